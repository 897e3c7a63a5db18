#include "CampaignReport.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace lc::stagegen {

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

void PrintRows(const std::vector<Slot>& slots, Mode mode, const char* label, std::ostream& out) {
    std::map<int, std::vector<const Slot*>> byLevel;
    for (const Slot& s : slots)
        if (s.mode == mode && s.figures.tried > 0) byLevel[s.level].push_back(&s);
    for (const auto& [level, members] : byLevel) {
        std::vector<double> tools, margins, shares;
        int tried = 0, winning = 0;
        for (const Slot* s : members) {
            tools.push_back(static_cast<double>(s->figures.tools.size()));
            margins.push_back(s->figures.margin);
            shares.push_back(s->figures.share());
            tried += s->figures.tried;
            winning += s->figures.winning;
        }
        char row[160];
        std::snprintf(row, sizeof row, "%-9s %2d  %6zu  %11.1f  %12.1f  %10.0f %%  %9.0f %%\n", label, level,
                      members.size(), Median(tools), Median(margins), 100.0 * Median(shares),
                      tried ? 100.0 * winning / tried : 0.0);
        out << row;
    }
}

}  // namespace

void PrintDifficultyTable(const std::vector<Slot>& slots, std::ostream& out) {
    out << "             stages  median tools  median margin  median share  pooled share\n";
    PrintRows(slots, Mode::Normal, "group", out);
    PrintRows(slots, Mode::Challenge, "level", out);
}

}  // namespace lc::stagegen
