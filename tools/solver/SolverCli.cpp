/*
 * Reads the command line, solves the named stages through RunParallel and turns the outcomes into
 * a report and one exit status. Each task solves one file and returns its StageSolve as JSON,
 * because a forked worker cannot hand back an object directly. The parent decodes the texts in
 * stage order, prints each, writes the solution scripts if asked, and keeps the gravest status
 * met.
 */
#include "SolverCli.h"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "ParallelJobs.h"
#include "SolveReport.h"
#include "StageSolve.h"
#include "frame/GameBoot.h"

namespace lc::solver {

namespace {

// The values rise with gravity, which is what lets std::max merge the status of several stages.
constexpr int kSolved = 0, kRefused = 1, kUsage = 2, kDisagreed = 3;

constexpr const char* kUsageText =
    "usage: solver [--jobs N] [--data-dir DIR] [--solutions DIR] [--beam N] [--no-replay] STAGE...\n"
    "       STAGE: a stage source (.stage) or a compiled map (.map)\n";

struct CliOptions {
    SolveOptions solve;
    int jobs = 1;
    std::filesystem::path solutionDir;
    std::vector<std::filesystem::path> stages;
};

// The whole text has to be the number: "4x" stops at the x and is refused, as are an empty text
// and a value too large for int.
bool ParseInt(const std::string& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool Parse(const std::vector<std::string>& args, CliOptions& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves `i` onto it, so the main loop
        // does not read it again as a stage. It is taken even when it starts with '-'.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--jobs" || a == "-j") {
            // The comma expression sets the message and returns false. A message already set by
            // value(), that the argument is missing, is kept over the general one.
            if (!value(v) || !ParseInt(v, o.jobs) || o.jobs < 1) return error = error.empty() ? "--jobs wants a count of 1 or more" : error, false;
        } else if (a == "--beam") {
            if (!value(v) || !ParseInt(v, o.solve.search.beamWidth) || o.solve.search.beamWidth < 1)
                return error = error.empty() ? "--beam wants a width of 1 or more" : error, false;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            o.solve.dataDir = v;
        } else if (a == "--solutions") {
            if (!value(v)) return false;
            o.solutionDir = v;
        } else if (a == "--no-replay") {
            o.solve.replay = false;
        } else if (!a.empty() && a.front() == '-') {
            error = "unknown option " + a;
            return false;
        } else {
            o.stages.emplace_back(a);
        }
    }
    if (o.stages.empty()) error = "no stage to solve";
    return error.empty();
}

// An error from create_directories is dropped; failure is judged by the stream's state. An
// existing script of the same name is replaced.
bool WriteSolution(const std::filesystem::path& dir, const StageSolve& s, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / (s.name + ".script");
    std::ofstream out(file, std::ios::binary);
    out << s.script;
    if (!out) error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

}  // namespace

int RunSolverCli(const std::vector<std::string>& args, const std::string& executable, std::ostream& out,
                 std::ostream& err) {
    CliOptions o;
    std::string error;
    if (!Parse(args, o, error)) {
        err << "solver: " << error << "\n" << kUsageText;
        return kUsage;
    }
    // The search for a data folder runs only when --data-dir gave none.
    if (o.solve.dataDir.empty() && !FindDataDir(executable, o.solve.dataDir)) {
        err << "solver: no game data folder found; name one with --data-dir\n";
        return kUsage;
    }
    // The index ties text i to o.stages[i], which is how a stage whose worker died can still be
    // named below.
    const auto texts = RunParallel(static_cast<int>(o.stages.size()), o.jobs,
                                   [&](int i) { return ToJson(SolveFile(o.stages[static_cast<size_t>(i)], o.solve)); });
    std::vector<StageSolve> solves;
    int status = kSolved;
    for (size_t i = 0; i < texts.size(); ++i) {
        StageSolve s;
        // The empty optional must be tested first, since the second test dereferences it.
        if (!texts[i] || !FromJson(*texts[i], s)) {
            err << "solver: " << o.stages[i].string() << ": the worker solving it stopped without a result\n";
            status = std::max(status, kRefused);
            continue;
        }
        PrintSolve(s, out);
        if (!s.error.empty()) {
            err << "solver: " << s.name << ": " << s.error << "\n";
            status = std::max(status, kRefused);
            // A stage with an error is printed but stays out of the table of times.
            continue;
        }
        // The order of these cases matters: a script is written only for a stage that wins and has
        // no replay disagreement. All three cases still reach the table of times.
        if (!s.replayDisagrees.empty()) {
            err << "solver: " << s.name << ": the headless replay of the solution DISAGREES with the search: "
                << s.replayDisagrees << "\n";
            // Plain assignment is enough here, as this is the highest status, and later calls to
            // std::max cannot lower it.
            status = kDisagreed;
        } else if (!s.search.bestEval.win) {
            err << "solver: " << s.name << ": no winning application found; the best loses at "
                << s.search.bestEval.player << " %\n";
            status = std::max(status, kRefused);
        } else if (!o.solutionDir.empty() && !WriteSolution(o.solutionDir, s, error)) {
            err << "solver: " << error << "\n";
            status = std::max(status, kRefused);
        }
        // The move comes last because everything above still reads `s`.
        solves.push_back(std::move(s));
    }
    out << "settings: " << DescribeSettings(o.solve.search.resolution, o.solve.search.beamWidth)
        << " (spacings widen on maps with many candidates)\n";
    PrintSolveTimes(solves, out);
    return status;
}

}  // namespace lc::solver
