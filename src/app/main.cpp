// The lineclaim executable: reads the command line and runs the chosen mode.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "content/Content.h"
#include "app/ScreenshotMode.h"
#include "app/WindowMode.h"
#include "frame/CommandLine.h"
#include "frame/HeadlessRun.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/resources.h"

namespace {

// The build passes the project's version, so the program and its package agree.
constexpr const char* kVersion = "lineclaim " LINECLAIM_VERSION;

int Fail(const std::string& why) {
    std::fprintf(stderr, "lineclaim: %s\n", why.c_str());
    return 2;
}

// The data folder: next to the executable or in the install prefix (as the
// resource layer finds it), else in a folder above it, as in a build tree where
// the executable sits a few folders below the assembled data.
bool FindDataDir(const char* executable, std::filesystem::path& dir) {
    if (lc::Resources::LocateDataDir(executable)) {
        dir = lc::Resources::DataDir();
        return true;
    }
    std::error_code ec;
    std::filesystem::path at = std::filesystem::weakly_canonical(executable, ec).parent_path();
    for (int up = 0; up < 4 && !at.empty(); ++up, at = at.parent_path()) {
        if (std::filesystem::is_directory(at / "data" / "csv", ec)) {
            dir = at / "data";
            return true;
        }
        if (at == at.parent_path()) break;
    }
    return false;
}

int RunHeadlessMode(const lc::CommandLine& options, const char* executable) {
    lc::HeadlessOptions run;
    run.stage = options.stage;
    run.mapFile = options.mapFile;
    run.scriptFile = options.scriptFile;
    run.saveDir = options.saveDir;
    run.seed = options.seed;
    run.lang = options.lang;
    run.timeLimit = options.timeLimit;
    run.registerContent = lc::RegisterAllContent;
    if (!options.dataDir.empty()) {
        run.dataDir = options.dataDir;
    } else if (!FindDataDir(executable, run.dataDir)) {
        return Fail("no data folder found next to the executable; name one with --data-dir");
    }
    // As in the shipped game, the engine log keeps only exceptions; the run
    // reports its own faults.
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    const lc::HeadlessReport report = lc::RunHeadless(run);
    if (report.status != lc::HeadlessReport::Status::Finished)
        std::fprintf(stderr, "lineclaim: %s\n", report.error.c_str());
    if (options.json)
        std::printf("%s\n", lc::HeadlessReportJson(report).c_str());
    else if (report.status == lc::HeadlessReport::Status::Finished)
        std::fputs(lc::HeadlessReportSummary(report).c_str(), stdout);
    return report.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const lc::CommandLineResult parsed = lc::ParseCommandLine(args);
    if (!parsed.ok()) return Fail(parsed.error);
    const lc::CommandLine& options = parsed.options;
    // The data folder is looked for beside the program's real file, wherever it was started from.
    const std::string executable = lc::ExecutableFile(argv[0]).string();
    switch (options.mode) {
        case lc::CommandLine::Mode::Help: std::fputs(lc::CommandLineHelp().c_str(), stdout); return 0;
        case lc::CommandLine::Mode::Version: std::puts(kVersion); return 0;
        case lc::CommandLine::Mode::Headless: return RunHeadlessMode(options, executable.c_str());
        case lc::CommandLine::Mode::Window: return lc::RunWindowMode(options, executable.c_str());
        case lc::CommandLine::Mode::Screenshot: return lc::RunScreenshotMode(options, executable.c_str());
    }
    return Fail("unknown mode");
}
