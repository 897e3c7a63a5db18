// The lineclaim executable: reads the command line and runs the chosen mode.

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/Content.h"
#include "app/ScreenshotMode.h"
#include "app/WindowMode.h"
#include "frame/CommandLine.h"
#include "frame/GameBoot.h"
#include "frame/HeadlessRun.h"
#include "frame/packages/ContentUpdateRun.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace {

// The build passes the project's version, so the program and its package agree.
constexpr const char* kVersion = "lineclaim " LINECLAIM_VERSION;

int Fail(const std::string& why) {
    std::fprintf(stderr, "lineclaim: %s\n", why.c_str());
    return 2;
}

int RunHeadlessMode(const lc::CommandLine& options, const char* executable) {
    lc::HeadlessOptions run = lc::HeadlessOptionsFrom(options);
    run.registerContent = lc::RegisterAllContent;
    if (run.dataDir.empty() && !lc::FindDataDir(executable, run.dataDir))
        return Fail("no data folder found next to the executable; name one with --data-dir");
    // As in the shipped game, the engine log keeps only exceptions; the run
    // reports its own faults.
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    const lc::HeadlessReport report = lc::RunHeadless(run);
    if (report.status != lc::HeadlessReport::Status::Finished)
        std::fprintf(stderr, "lineclaim: %s\n", report.error.c_str());
    else if (!report.storeProblem.empty())
        std::fprintf(stderr, "lineclaim: %s\n", report.storeProblem.c_str());
    if (options.json)
        std::printf("%s\n", lc::HeadlessReportJson(report).c_str());
    else if (report.status == lc::HeadlessReport::Status::Finished)
        std::fputs(lc::HeadlessReportSummary(report).c_str(), stdout);
    return report.ExitCode();
}

// The data folder only supplies the download limits here; without one the
// built-in limits apply.
int RunContentUpdateMode(const lc::CommandLine& options, const char* executable) {
    lc::ContentUpdateOptions update;
    update.url = options.contentUrl;
    update.yes = options.yes;
    update.askAtTerminal = isatty(STDIN_FILENO) != 0;
    update.redrawProgress = isatty(STDOUT_FILENO) != 0;
    update.dataDir = options.dataDir;
    update.saveDir = options.saveDir;
    if (update.dataDir.empty()) lc::FindDataDir(executable, update.dataDir);
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    return lc::RunContentUpdate(update, std::cin, std::cout, std::cerr);
}

// Exit status of a fault that nothing else caught.
constexpr int kInternalFault = 3;

}  // namespace

static int Main(int argc, char** argv) {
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
        case lc::CommandLine::Mode::UpdateContent: return RunContentUpdateMode(options, executable.c_str());
    }
    return Fail("unknown mode");
}

// No exception leaves the program: each becomes one line naming it and its own
// exit status, so a script can tell it from a bad argument or an unsettled stage.
int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lineclaim: internal fault: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "lineclaim: internal fault of an unknown kind\n");
    }
    return kInternalFault;
}
