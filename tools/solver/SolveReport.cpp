/*
 * Writes solved stages as text for a person. PrintSolve prints one stage and stops after the error
 * line if the stage has one; PrintSolveTimes prints a row for each stage and then sums them up.
 * Both only read the solves and write to the stream they are given.
 */
#include "SolveReport.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace lc::solver {

namespace {

// The format may use fewer than three conversions, since printf ignores surplus arguments, but
// each must take a double. Text beyond 95 characters is cut.
std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

std::string ToolList(const std::vector<std::string>& tools) {
    std::string list;
    for (const std::string& t : tools) list += (list.empty() ? "" : " ") + t;
    return list;
}

}  // namespace

void PrintSolve(const StageSolve& s, std::ostream& out) {
    out << s.name << ":";
    if (!s.error.empty()) {
        out << " " << s.error << "\n";
        return;
    }
    const SearchResult& r = s.search;
    const Evaluation& e = r.bestEval;
    out << " " << s.tools.size() << " tool" << (s.tools.size() == 1 ? "" : "s") << " (" << ToolList(s.tools) << ")\n";
    out << "  best " << e.player << " %" << (e.win ? ", won" : ", lost") << " by a margin of " << e.margin()
        << " points; percentages";
    for (int p : e.percent) out << " " << p;
    out << "\n  " << r.winning << " of " << r.tried << " applications tried win ("
        << Format("%.0f", 100.0 * r.share()) << " %), median winning " << r.medianWinning << " %; without tools "
        << (r.untouched.win ? "won" : "lost") << " at " << r.untouched.player << " %\n";
    out << "  stars at " << s.stars.one << ", " << s.stars.two << ", " << s.stars.three << "\n";
    if (s.replayed)
        out << "  headless replay: " << (s.replayDisagrees.empty() ? "agrees" : "DISAGREES: " + s.replayDisagrees)
            << "\n";
    out << "  solution:\n";
    size_t start = 0;
    // Indents the script line by line. For "a\nb\n" the start moves 0, 2, 4 and stops at the size,
    // so the final newline adds no blank line.
    while (start < s.script.size()) {
        const size_t end = s.script.find('\n', start);
        out << "    " << s.script.substr(start, end - start) << "\n";
        // A last line without a newline ends here; npos + 1 would wrap to 0 and print the script
        // for ever.
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void PrintSolveTimes(const std::vector<StageSolve>& solves, std::ostream& out) {
    out << "stage                   tools   evaluations   evals/s   seconds\n";
    std::vector<double> times;
    double seconds = 0, evaluations = 0;
    const StageSolve* worst = nullptr;
    for (const StageSolve& s : solves) {
        char row[160];
        // Names longer than 22 characters push the columns right instead of being cut; the whole
        // row is held to 159 characters.
        std::snprintf(row, sizeof row, "%-22s  %5zu  %12lld  %8.0f  %8.2f\n", s.name.c_str(), s.tools.size(),
                      s.search.evaluations, s.evalsPerSecond(), s.search.seconds);
        out << row;
        times.push_back(s.search.seconds);
        seconds += s.search.seconds;
        evaluations += static_cast<double>(s.search.evaluations);
        // The strict comparison keeps the earlier stage on a tie.
        if (!worst || s.search.seconds > worst->search.seconds) worst = &s;
    }
    // Without stages `worst` is null and there is no middle element to read.
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    // An even count averages the two middle times: 1, 2, 4, 9 gives 0.5 * (2 + 4) = 3.
    const double median = times.size() % 2 ? times[times.size() / 2]
                                           : 0.5 * (times[times.size() / 2 - 1] + times[times.size() / 2]);
    // The overall rate divides by the stages' summed search seconds, not by elapsed time, so
    // running stages side by side does not raise it by itself.
    out << "solve time: median " << Format("%.2f", median) << " s, worst " << Format("%.2f", worst->search.seconds)
        << " s (" << worst->name << "); " << Format("%.0f", seconds > 0 ? evaluations / seconds : 0.0)
        << " evaluations per second over " << solves.size() << " stage" << (solves.size() == 1 ? "" : "s") << "\n";
}

}  // namespace lc::solver
