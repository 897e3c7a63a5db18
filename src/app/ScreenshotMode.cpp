#include "app/ScreenshotMode.h"

#include <cstdio>
#include <string>

#include "content/Content.h"
#include "frame/GameBoot.h"
#include "frame/HeadlessRun.h"
#include "gameplay/GameManager.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/log.h"

namespace lc {

namespace {
// A screenshot is of the screen: the play area letterboxed as in the window.
constexpr auto kScreen = OffscreenRenderer::Framing::Screen;
}  // namespace

int RunScreenshotMode(const CommandLine& options, const char* executable) {
    HeadlessOptions run = HeadlessOptionsFrom(options);
    if (!run.fromStart && run.stage.empty() && run.mapFile.empty()) run.stage = "Normal:0";
    if (options.scriptFile.empty()) run.scriptText = "";
    run.registerContent = RegisterAllContent;
    if (run.dataDir.empty() && !FindDataDir(executable, run.dataDir)) {
        std::fprintf(stderr, "lineclaim: no data folder found next to the executable; name one with --data-dir\n");
        return 2;
    }
    const int width = options.width > 0 ? options.width : 1080;
    const int height = options.height > 0 ? options.height : 1920;
    // Without --at: a second after the result shows when a script plays the
    // stage, else half a second after the stage opens.
    const bool scripted = !options.scriptFile.empty();
    float resultAt = -1.0f;
    bool written = false;
    std::string renderError;
    run.afterFrame = [&](float now) {
        bool due = false;
        if (options.atSeconds >= 0) {
            due = now + 1e-4f >= options.atSeconds;
        } else if (scripted) {
            const GameManager* manager = GameManager::Instance();
            if (resultAt < 0 && manager && manager->LastResult.bShown) resultAt = now;
            due = resultAt >= 0 && now >= resultAt + 1.0f;
        } else {
            due = now >= 0.5f;
        }
        if (!due) return false;
        written = RenderToPng(options.screenshotOut, width, height, renderError, kScreen);
        return true;
    };
    if (options.fromStart && options.atSeconds < 0) {
        // From the start without --at: a second after the script has played
        // (with no script, the logo at 1 s).
        run.afterFrame = nullptr;
        run.afterScript = [&](float since) {
            if (since < 1.0f) return false;
            written = RenderToPng(options.screenshotOut, width, height, renderError, kScreen);
            return true;
        };
    }
    Debug::SetThreshold(LogLevel::Exception);
    HeadlessReport report = RunHeadless(run);
    if (report.status == HeadlessReport::Status::BadInput) {
        std::fprintf(stderr, "lineclaim: %s\n", report.error.c_str());
        return 2;
    }
    if (report.status == HeadlessReport::Status::Finished && !report.storeProblem.empty())
        std::fprintf(stderr, "lineclaim: %s\n", report.storeProblem.c_str());
    if (!written) {
        // A run that gave up (no map, never settled) says why; else the picture did.
        std::string why = !renderError.empty() ? renderError : report.error;
        if (why.empty()) why = "the run ended before the picture was due";
        std::fprintf(stderr, "lineclaim: %s\n", why.c_str());
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", options.screenshotOut.c_str(), width, height);
    return 0;
}

}  // namespace lc
