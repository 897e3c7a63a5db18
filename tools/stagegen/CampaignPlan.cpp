#include "CampaignPlan.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lc::stagegen {

namespace {

constexpr int kNormalStages = 300, kHandNormal = 12;
constexpr int kChallengeStages = 100, kHandChallenge = 3;
constexpr int kGroupSize = 20;
constexpr int kChallengeLevels = 10;
// Tools of a normal group's stages (the last of each group has one more), and
// of each challenge level.
constexpr int kGroupTools[15] = {1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5};
constexpr int kLevelTools[kChallengeLevels] = {2, 2, 3, 3, 3, 4, 4, 4, 5, 5};
// The generated stages of the first group take the tools one at a time, in
// the order the tutorials teach them.
constexpr const char* kFirstGroupTools[] = {"Put_In", "Put_Out", "Cut", "Join", "Put_In", "Cut", "Join"};
const std::vector<std::string> kAllKinds = {"Put_In", "Put_Out", "Cut", "Join"};
const std::vector<std::string> kEarlyKinds = {"Put_In", "Put_Out", "Cut"};

constexpr const char* kHeader =
    "name,mode,level,family,seed,attempt,tools,best,margin,tried,winning,median,star1,star2,star3,"
    "solution_percent,solution_stars,evaluations";

std::string StageName(Mode mode, int index) {
    char text[40];
    std::snprintf(text, sizeof text, "Stage_%s_%02d", mode == Mode::Normal ? "Normal" : "Challenge", index + 1);
    return text;
}

int ChallengeLevel(int index) {
    if (index < 2) return 1;  // the hand-made ones: 1, 1, 2
    if (index < 3) return 2;
    if (index < 11) return 1;
    if (index < 20) return 2;
    return 3 + (index - 20) / 10;
}

// How hard a slot should be, 0 (the first stages) to 1 (the last).
double Hardness(const Slot& slot) {
    if (slot.mode == Mode::Challenge) return 0.35 + 0.065 * (slot.level - 1);
    const int group = slot.index / kGroupSize, place = slot.index % kGroupSize;
    double h = (group + 0.8 * place / (kGroupSize - 1)) / 14.8;
    if (place == kGroupSize - 1) h += 0.06;  // each group ends on a harder stage
    return std::min(h, 1.0);
}

template <typename T>
bool Number(const std::string& text, T& value) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string> Split(const std::string& line, char by) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, by)) out.push_back(field);
    if (!line.empty() && line.back() == by) out.emplace_back();
    return out;
}

std::string Join(const std::vector<std::string>& parts, char by) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(1, by) : "") + parts[i];
    return out;
}

}  // namespace

std::string_view ModeName(Mode mode) { return mode == Mode::Normal ? "normal" : "challenge"; }

std::vector<Slot> PlanCampaign(uint64_t masterSeed) {
    std::vector<Slot> slots;
    for (int i = 0; i < kNormalStages; ++i) {
        Slot s;
        s.mode = Mode::Normal;
        s.index = i;
        s.level = i / kGroupSize + 1;
        s.name = StageName(Mode::Normal, i);
        if (i < kHandNormal) {
            s.family = "hand";
        } else {
            s.family = std::string(FamilyName(kAllFamilies[(i * 3 + i / kGroupSize) % 8]));
            s.seed = MixSeed(masterSeed, static_cast<uint64_t>(i));
        }
        slots.push_back(s);
    }
    for (int i = 0; i < kChallengeStages; ++i) {
        Slot s;
        s.mode = Mode::Challenge;
        s.index = i;
        s.level = ChallengeLevel(i);
        s.name = StageName(Mode::Challenge, i);
        if (i < kHandChallenge) {
            s.family = "hand";
        } else {
            s.family = std::string(FamilyName(kAllFamilies[(i * 5 + s.level) % 8]));
            s.seed = MixSeed(masterSeed, 1000u + static_cast<uint64_t>(i));
        }
        slots.push_back(s);
    }
    return slots;
}

DraftRules RulesFor(const Slot& slot, GenRandom& r) {
    DraftRules rules;
    rules.name = slot.name;
    rules.family = FamilyFromName(slot.family).value_or(Family::Grid);
    const double h = Hardness(slot);
    if (slot.mode == Mode::Challenge) {
        rules.complexity = static_cast<float>(0.4 + 0.5 * h) + r.Range(0.0f, 0.1f);
        rules.toolCount = kLevelTools[std::clamp(slot.level, 1, kChallengeLevels) - 1];
        rules.kinds = kAllKinds;
        rules.fewestOpponents = 2;
        rules.mostOpponents = 4;
        rules.hardness = static_cast<float>(h);
        return rules;
    }
    const int group = slot.index / kGroupSize, place = slot.index % kGroupSize;
    rules.complexity = static_cast<float>(0.15 + 0.75 * h) + r.Range(0.0f, 0.1f);
    // The last stage of a group takes one tool more; the first group's, which
    // follows hand-made stages of up to three tools, two more.
    rules.toolCount = kGroupTools[group] + (place == kGroupSize - 1 ? (group == 0 ? 2 : 1) : 0);
    rules.kinds = group == 1 ? kEarlyKinds : kAllKinds;
    if (group == 0 && place < kGroupSize - 1) rules.fixedTools = {kFirstGroupTools[(place - kHandNormal) % 7]};
    rules.fewestOpponents = group < 6 ? 1 : 2;
    rules.mostOpponents = group < 2 ? 2 : group < 6 ? 3 : 4;
    rules.hardness = static_cast<float>(h);
    return rules;
}

Band BandFor(const Slot& slot, const std::vector<std::string>& tools, int widen) {
    const double h = Hardness(slot);
    double strokes = 0;
    for (const std::string& t : tools) strokes += t == "Join" ? 1.0 : t == "Cut" ? 0.5 : 0.0;
    strokes /= std::max<size_t>(tools.size(), 1);
    Band b;
    b.shareHi = std::min(1.0, 0.9 - 0.78 * h + 0.1 * widen);
    b.shareLo = std::max(0.01, 0.45 - 0.5 * h - 0.4 * strokes - 0.1 * widen);
    b.marginMax = std::max(25, static_cast<int>(100 - 70 * h)) + 15 * widen;
    return b;
}

bool ReadCampaign(const std::string& path, std::vector<Slot>& slots, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the campaign";
        return false;
    }
    std::string line;
    int lineNo = 0;
    std::vector<Slot> read;
    int counts[2] = {0, 0};
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNo == 1) {
            if (line != kHeader) {
                error = path + ":1: not the campaign's header";
                return false;
            }
            continue;
        }
        if (line.empty()) continue;
        const std::vector<std::string> f = Split(line, ',');
        auto bad = [&](const std::string& what) {
            error = path + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (f.size() != 18) return bad("wants 18 fields, has " + std::to_string(f.size()));
        Slot s;
        s.name = f[0];
        if (f[1] != "normal" && f[1] != "challenge") return bad("mode is normal or challenge");
        s.mode = f[1] == "normal" ? Mode::Normal : Mode::Challenge;
        s.index = counts[s.mode == Mode::Normal ? 0 : 1]++;
        if (!Number(f[2], s.level) || s.level < 1) return bad("level must be 1 or more");
        s.family = f[3];
        if (!s.hand() && !FamilyFromName(s.family)) return bad("unknown family " + s.family);
        if (!s.hand() && !Number(f[4], s.seed)) return bad("a generated stage needs its seed");
        if (!f[5].empty() && !Number(f[5], s.attempt)) return bad("attempt must be a number");
        Figures& g = s.figures;
        if (!f[6].empty()) g.tools = Split(f[6], '+');
        int* ints[] = {&g.best, &g.margin, &g.tried, &g.winning, &g.median, &g.stars[0], &g.stars[1], &g.stars[2],
                       &g.solutionPercent, &g.solutionStars};
        for (int k = 0; k < 10; ++k)
            if (!f[7 + static_cast<size_t>(k)].empty() && !Number(f[7 + static_cast<size_t>(k)], *ints[k]))
                return bad("field " + std::to_string(8 + k) + " must be a number");
        if (!f[17].empty() && !Number(f[17], g.evaluations)) return bad("evaluations must be a number");
        read.push_back(std::move(s));
    }
    slots = std::move(read);
    return true;
}

bool WriteCampaign(const std::string& path, const std::vector<Slot>& slots, std::string& error) {
    std::ostringstream out;
    out << kHeader << "\n";
    for (const Slot& s : slots) {
        const Figures& g = s.figures;
        out << s.name << "," << ModeName(s.mode) << "," << s.level << "," << s.family << ","
            << (s.hand() ? "" : std::to_string(s.seed)) << "," << (s.attempt >= 0 ? std::to_string(s.attempt) : "")
            << "," << Join(g.tools, '+') << "," << g.best << "," << g.margin << "," << g.tried << "," << g.winning
            << "," << g.median << "," << g.stars[0] << "," << g.stars[1] << "," << g.stars[2] << ","
            << g.solutionPercent << "," << g.solutionStars << "," << g.evaluations << "\n";
    }
    const std::string part = path + ".part";
    {
        std::ofstream file(part, std::ios::binary);
        file << out.str();
        if (!file) {
            error = "cannot write " + part;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) error = "cannot replace " + path + ": " + ec.message();
    return !ec;
}

}  // namespace lc::stagegen
