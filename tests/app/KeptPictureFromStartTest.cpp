// The game from its cold start to the first stage's victory pop-up, drawn by
// one offscreen renderer frame after frame (each only where it changed, as the
// window's software path keeps its picture): at the end it must show what a
// fresh renderer draws. The pop-up's star holders pop in with a scale; the
// picture is taken once all of the pop-up has come to rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "platform/headless/offscreen_renderer.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : fs::path(__FILE__).parent_path().parent_path().parent_path() / "build" / "data";
}

constexpr int kW = 540, kH = 960;
constexpr auto kScreen = OffscreenRenderer::Framing::Screen;

class KeptPictureFromStartTest : public testing::EngineTest {};

TEST_F(KeptPictureFromStartTest, TheVictoryPopUpDrawnFrameAfterFrameShowsWhatAFreshRendererDraws) {
    HeadlessOptions run;
    run.fromStart = true;
    run.scriptText =
        "click Button_Start\nclick StageSlot_0\n"
        "wait 0.5\ntap 3.5 -5.5\nwait 0.2\ntap 3.5 -5.5\nwait 4.6\ntap 0.013 2.5\nuntil-end\nwait 4\n";
    run.dataDir = DataDir();
    run.seed = 1;
    run.timeLimit = 90.0f;
    run.inMemoryStore = true;
    run.registerContent = RegisterAllContent;
    OffscreenRenderer kept;
    std::string error;
    bool failed = false, compared = false;
    std::vector<uint8_t> was, fresh;
    run.afterFrame = [&](float) {
        failed = failed || !kept.Render(kW, kH, error, kScreen);
        return failed;
    };
    run.afterScript = [&](float) {
        int w = 0, h = 0;
        OffscreenRenderer whole;
        failed = !whole.Render(kW, kH, error, kScreen) || !whole.ReadPixels(fresh, w, h) || !kept.ReadPixels(was, w, h);
        compared = !failed;
        if (!failed && was != fresh) {
            whole.SavePng((fs::temp_directory_path() / "lineclaim-tour-victory-fresh.png").string(), error);
            kept.SavePng((fs::temp_directory_path() / "lineclaim-tour-victory-kept.png").string(), error);
        }
        return true;
    };
    const HeadlessReport report = RunHeadless(run);
    ASSERT_FALSE(failed) << error;
    ASSERT_TRUE(compared) << report.error;
    size_t differing = 0;
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1, most = 0;
    for (size_t i = 0; i + 3 < was.size(); i += 4) {
        int off = 0;
        for (size_t k = 0; k < 4; ++k) off = std::max(off, std::abs(was[i + k] - fresh[i + k]));
        if (off == 0) continue;
        ++differing;
        most = std::max(most, off);
        const int x = static_cast<int>(i / 4) % kW, y = static_cast<int>(i / 4) / kW;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    EXPECT_EQ(differing, 0u) << "pixels in x " << x0 << ".." << x1 << ", y " << y0 << ".." << y1 << " differ, by up to " << most
                             << " (both pictures in " << fs::temp_directory_path().string() << ")";
}

}  // namespace
}  // namespace lc
