// Offscreen pictures of a stage compared with the ones kept in tests/golden:
// Normal:7 as it opens (the map under the in-game display), mid-play (dots
// running with their trails, the display's gauge moving) and at its result (the
// victory pop-up over the stage). A change of look must be on purpose: after
// one, write the pictures again with
//
//     LINECLAIM_UPDATE_GOLDEN=1 ctest --test-dir <build> -R GoldenPictures
//
// and commit them. A pixel differs when one of its channels is more than
// kChannelTolerance off; at most kDifferingShare of a picture's pixels may
// (room for the text rasteriser of another machine, nothing more). Each picture
// is also drawn by a fresh renderer: the one that drew every frame of the run,
// each only where it changed, must show exactly the same.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/HeadlessRun.h"
#include "gameplay/GameManager.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/headless/png_read.h"
#include "support/EngineFixture.h"
#include "support/SolutionRun.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 360, kH = 640;
constexpr int kChannelTolerance = 24;
constexpr double kDifferingShare = 0.002;

fs::path SourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }
fs::path GoldenDir() { return SourceRoot() / "tests" / "golden"; }

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : SourceRoot() / "build" / "data";
}

bool Updating() {
    const char* on = std::getenv("LINECLAIM_UPDATE_GOLDEN");
    return on && *on && std::string(on) != "0";
}

struct Shot {
    std::string name;
    std::vector<uint8_t> rgba;
    std::string savedTo;  // a copy of the picture, to look at or to keep
};

class GoldenPicturesTest : public testing::EngineTest {
protected:
    bool Take(const std::string& name, std::string& error) {
        Shot shot{name, {}, {}};
        if (!renderer.Render(kW, kH, error)) return false;
        int w = 0, h = 0;
        renderer.ReadPixels(shot.rgba, w, h);
        // The renderer that has drawn every frame (only where each changed)
        // shows what a fresh one does.
        OffscreenRenderer fresh;
        std::vector<uint8_t> whole;
        if (!fresh.Render(kW, kH, error) || !fresh.ReadPixels(whole, w, h)) return false;
        if (whole != shot.rgba) {
            fresh.SavePng((fs::temp_directory_path() / ("lineclaim-" + name + "-fresh.png")).string(), error);
            renderer.SavePng((fs::temp_directory_path() / ("lineclaim-" + name + "-kept.png")).string(), error);
            error = name + ": the picture drawn where it changed differs from a fresh drawing (both in " +
                    fs::temp_directory_path().string() + ")";
            return false;
        }
        const fs::path out = Updating() ? GoldenDir() / (name + ".png") : fs::temp_directory_path() / ("lineclaim-" + name + ".png");
        if (!renderer.SavePng(out.string(), error)) return false;
        shot.savedTo = out.string();
        shots.push_back(std::move(shot));
        return true;
    }
    void Compare(const Shot& shot) {
        SCOPED_TRACE(shot.name);
        std::vector<uint8_t> golden;
        int w = 0, h = 0;
        const fs::path path = GoldenDir() / (shot.name + ".png");
        std::string error;
        ASSERT_TRUE(ReadPngRgba(path.string(), golden, w, h, error)) << error << " (write it with LINECLAIM_UPDATE_GOLDEN=1)";
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
        size_t differing = 0;
        for (size_t i = 0; i + 3 < golden.size(); i += 4)
            for (size_t k = 0; k < 3; ++k)
                if (std::abs(static_cast<int>(golden[i + k]) - static_cast<int>(shot.rgba[i + k])) > kChannelTolerance) {
                    ++differing;
                    break;
                }
        EXPECT_LE(static_cast<double>(differing), kDifferingShare * kW * kH)
            << differing << " pixels differ from " << path << "; this run's picture is " << shot.savedTo;
    }

    OffscreenRenderer renderer;
    std::vector<Shot> shots;
};

TEST_F(GoldenPicturesTest, AStageItsDisplayAndItsVictoryPopUpLookAsKept) {
    HeadlessOptions run = testing::SolutionRun("Stage_Normal_07", DataDir());
    run.timeLimit = 120.0f;
    run.inMemoryStore = true;
    std::string error;
    float dotsFrom = -1, shownAt = -1;
    bool failed = false;
    run.afterFrame = [&](float now) {
        const GameManager* manager = GameManager::Instance();
        if (!manager) return false;
        const auto take = [&](const std::string& name) {
            failed = !Take(name, error);
            return failed;
        };
        if (shots.empty() && now >= 0.3f) return take("stage_open");
        if (dotsFrom < 0 && !manager->MovePointList.empty()) dotsFrom = now;
        if (shots.size() == 1 && dotsFrom >= 0 && now >= dotsFrom + 1.0f) return take("stage_play");
        if (shownAt < 0 && manager->LastResult.bShown) shownAt = now;
        // The pop-up has finished opening.
        if (shots.size() == 2 && shownAt >= 0 && now >= shownAt + 1.0f) return take("victory_popup") || true;
        return false;
    };
    const HeadlessReport report = RunHeadless(run);
    ASSERT_FALSE(failed) << error;
    ASSERT_EQ(shots.size(), 3u) << report.error;
    ASSERT_TRUE(report.win);
    if (Updating()) {
        GTEST_SKIP() << "golden pictures written to " << GoldenDir();
    }
    for (const Shot& shot : shots) Compare(shot);
}

}  // namespace
}  // namespace lc
