/*
 * Turns a found plan into script text, plays a script through the headless game on a temporary
 * copy of the map, and checks the outcome against the search's evaluation. ReplaySolution calls
 * PlayOnMap, which writes the map through ReplayMap, runs it and hands back the report. Each
 * difference from the expected evaluation is then gathered as text, and the replay agrees exactly
 * when that text stays empty.
 */
#include "SolutionReplay.h"

#include <unistd.h>

#include <atomic>
#include <sstream>

#include "content/Content.h"

namespace lc::solver {

namespace {

// A map file of the replay's own, removed afterwards.
class ReplayMap {
public:
    // The process id keeps forked workers apart and the counter keeps calls within one process
    // apart, so two replays do not share a folder. An error from creating the folder is dropped;
    // callers test path_, which is emptied when the write fails, with the reason in error_.
    explicit ReplayMap(const MapFileData& map) {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("lineclaim-replay-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        path_ = dir_ / (map.name + ".map");
        if (!MapFile::Write(path_, map, error_)) path_.clear();
    }
    ~ReplayMap() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy's destructor would delete the folder while the other object still names it.
    ReplayMap(const ReplayMap&) = delete;
    ReplayMap& operator=(const ReplayMap&) = delete;
    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path dir_, path_;
    std::string error_;
};

// The solver applies a stroke in no time; a solution draws it as a finger
// would. Only where the finger ends counts, so the result is the same.
constexpr const char* kStrokeSeconds = "0.3";

// Swaps the last field of a drag for the drawn duration: "drag 1 2 3 4 0" becomes "drag 1 2 3 4
// 0.3". The duration must therefore be the last field, with no space after it. Other commands pass
// through unchanged.
std::string Drawn(const std::string& command) {
    if (command.rfind("drag ", 0) != 0) return command;
    const size_t last = command.find_last_of(' ');
    return command.substr(0, last + 1) + kStrokeSeconds;
}

std::string Percentages(const std::vector<int>& percent) {
    std::ostringstream out;
    for (size_t i = 0; i < percent.size(); ++i) out << (i ? " " : "") << percent[i];
    return out.str();
}

}  // namespace

std::string SolutionScript(const std::vector<ToolUse>& plan, const std::vector<std::string>& comment) {
    std::ostringstream out;
    for (const std::string& line : comment) out << "# " << line << "\n";
    // The opening zoom is over by then: touches land where the solver aimed them.
    out << "wait 0.5\n";
    for (size_t i = 0; i < plan.size(); ++i) {
        if (i > 0) out << "wait 0.2\n";
        out << Drawn(plan[i].command) << "\n";
    }
    out << "until-end\n";
    return out.str();
}

HeadlessReport PlayOnMap(const MapFileData& map, const std::string& script, const std::filesystem::path& dataDir) {
    const ReplayMap file(map);
    if (file.path().empty()) {
        HeadlessReport refused;
        refused.error = file.error();
        return refused;
    }
    HeadlessOptions run;
    run.mapFile = file.path();
    run.scriptText = script;
    run.scriptFile = "solution.script";
    run.dataDir = dataDir;
    // SolverWorld also boots with seed 1 and gives up after kMaxPlaySeconds, so the two runs start
    // from the same conditions.
    run.seed = 1;
    run.inMemoryStore = true;
    run.timeLimit = kMaxPlaySeconds;
    run.registerContent = RegisterAllContent;
    // The report is complete before `file` goes out of scope and takes the map's folder with it.
    return RunHeadless(run);
}

ReplayCheck ReplaySolution(const MapFileData& map, const std::string& script, const std::filesystem::path& dataDir,
                           int toolCount, const Evaluation& expected) {
    const HeadlessReport report = PlayOnMap(map, script, dataDir);
    ReplayCheck check;
    // An unfinished run has no result to compare, so `agreed` keeps its default of false and only
    // `why` is filled.
    if (report.status != HeadlessReport::Status::Finished) {
        check.why = "the replay did not finish: " + report.error;
        return check;
    }
    check.win = report.win;
    check.stars = report.stars;
    for (const HeadlessReport::Share& share : report.percent) check.percent.push_back(share.value);
    // Each mismatch adds a clause ending in "; ", so one replay can name several differences at
    // once.
    std::ostringstream why;
    if (!report.refusals.empty()) why << "the replay was refused a tool (" << report.refusals.front() << "); ";
    if (static_cast<int>(report.toolsUsed.size()) != toolCount)
        why << report.toolsUsed.size() << " tools used where the solution applies " << toolCount << "; ";
    if (check.win != expected.win) why << "won " << check.win << " where the search had " << expected.win << "; ";
    if (check.percent != expected.percent)
        why << "percentages " << Percentages(check.percent) << " where the search had " << Percentages(expected.percent)
            << "; ";
    if (expected.stars >= 0 && check.stars != expected.stars) why << check.stars << " stars where the search had " << expected.stars << "; ";
    if (report.dots != expected.dots) why << report.dots << " dots where the search had " << expected.dots << "; ";
    check.why = why.str();
    // Drops the separator after the last clause: "won 0 where the search had 1; " loses its final
    // two characters.
    if (check.why.size() >= 2) check.why.resize(check.why.size() - 2);
    check.agreed = check.why.empty();
    return check;
}

}  // namespace lc::solver
