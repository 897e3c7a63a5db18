// A stage played to a win through its solution and photographed offscreen at
// phone size once every dot has stopped: each claimed line shows its dot's
// colour, the map shows wherever a line runs and the background everywhere else.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/ui/canvas.h"
#include "support/EngineFixture.h"
#include "support/SolutionRun.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 1080, kH = 1920;
// Rows between the top of the in-game display and its buttons; the world is
// photographed without the display, but the camera frames the map for it.
constexpr int kTopRow = 480, kBottomRow = 1650;

fs::path SourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : SourceRoot() / "build" / "data";
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool Near(Rgb o, int tolerance) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
};

Rgb ToRgb(Color c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

// What the photograph needs of the world, taken while it is alive.
struct Photo {
    std::vector<uint8_t> rgba;
    struct Spot {
        int x = 0, y = 0;  // pixel, y from the top
        Vector3 world;
        bool claimed = false;
        Rgb expected;  // the claiming dot's colour
    };
    std::vector<Spot> linePoints;
    std::vector<Vector3> cuts;
    Rgb background;
    // Pixels of a grid over the play area with where they look in the world.
    std::vector<Spot> grid;

    Rgb At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    static bool InBand(const Spot& s) { return s.x >= 0 && s.x < kW && s.y >= kTopRow && s.y <= kBottomRow; }
};

// Projects at the photograph's size.
Photo::Spot SpotOf(const Camera& cam, Vector3 world) {
    const Vector3 screen = cam.WorldToScreenPoint(world);
    return {static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(static_cast<float>(kH) - screen.y)), world,
            false, {}};
}

bool TakePhoto(Photo& photo, std::string& error) {
    const Camera* cam = Camera::main();
    const GameMap* map = GameMap::Instance();
    if (!cam || !map) {
        error = "no camera or map";
        return false;
    }
    std::vector<Canvas*> hidden;
    for (Canvas* c : GameObject::FindObjectsOfType<Canvas>())
        if (c->enabled()) {
            c->SetEnabled(false);
            hidden.push_back(c);
        }
    const bool ok = RenderToPixels(kW, kH, photo.rgba, error);
    for (Canvas* c : hidden) c->SetEnabled(true);
    const int w = Screen::width(), h = Screen::height();
    Screen::SetSize(kW, kH);
    for (const LinePoint& p : map->LinePointList) {
        Photo::Spot s = SpotOf(*cam, p.CurrentPoint);
        s.claimed = p.bSelected && p.eActor != eActor::None;
        if (s.claimed) s.expected = ToRgb(GameInfo::Instance().GetActorColor_Simple(p.eActor));
        photo.linePoints.push_back(s);
    }
    for (int y = kTopRow; y <= kBottomRow; y += 24)
        for (int x = 12; x < kW; x += 24) {
            const Vector3 world = cam->ScreenToWorldPoint({static_cast<float>(x) + 0.5f, static_cast<float>(kH - y) - 0.5f, 0});
            photo.grid.push_back({x, y, world, false, {}});
        }
    for (GameObject* go : GameObject::FindObjectsOfType<GameObject>())
        if (go->name() == "CuttingBlock" && go->activeInHierarchy()) photo.cuts.push_back(go->transform()->position());
    Screen::SetSize(w, h);
    photo.background = ToRgb(cam->backgroundColor);
    return ok;
}

float FlatDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

class StagePictureTest : public testing::EngineTest {
protected:
    // Plays `stage` by its solution; the photograph is taken in the frame in
    // which the last dot has stopped, before the result is shown.
    void PlayAndPhotograph(const std::string& stage) {
        HeadlessOptions run = testing::SolutionRun(stage, DataDir());
        run.timeLimit = 120.0f;
        bool taken = false;
        std::string error;
        run.afterFrame = [&](float) {
            const GameManager* manager = GameManager::Instance();
            if (!taken && manager && manager->IsAllMovePointEnd() && !manager->LastResult.bShown) {
                taken = TakePhoto(photo, error);
                if (!taken) return true;
            }
            // With a hook the run goes on until the hook ends it: here, at the result.
            return manager && manager->LastResult.bShown;
        };
        report = RunHeadless(run);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
        ASSERT_TRUE(report.win);
        ASSERT_TRUE(taken) << error;
    }
    bool UnderACut(Vector3 p) const {
        return std::any_of(photo.cuts.begin(), photo.cuts.end(), [&](Vector3 c) { return FlatDistance(c, p) < 0.15f; });
    }
    Photo photo;
    HeadlessReport report;
};

TEST_F(StagePictureTest, ClaimedLinesShowTheirColoursAndTheMapStandsOutOfTheBackground) {
    for (const std::string stage : {"Stage_Normal_08", "Stage_Normal_12"}) {
        SCOPED_TRACE(stage);
        photo = {};
        PlayAndPhotograph(stage);
        if (HasFatalFailure()) return;

        int claimed = 0, rightColour = 0, onLine = 0, notBackground = 0;
        for (const Photo::Spot& s : photo.linePoints) {
            if (!Photo::InBand(s) || UnderACut(s.world)) continue;
            const Rgb seen = photo.At(s.x, s.y);
            ++onLine;
            notBackground += !seen.Near(photo.background, 12);
            if (!s.claimed) continue;
            ++claimed;
            rightColour += seen.Near(s.expected, 24);
        }
        ASSERT_GT(claimed, 100);
        EXPECT_EQ(notBackground, onLine);
        // Where two colours meet, the one on top shows; and a dot's last point
        // before a line's end may keep some of the colour underneath.
        EXPECT_GE(rightColour, claimed * 99 / 100) << rightColour << " of " << claimed;

        int away = 0, plainBackground = 0;
        for (const Photo::Spot& g : photo.grid) {
            const bool nearLine = std::any_of(photo.linePoints.begin(), photo.linePoints.end(),
                                              [&](const Photo::Spot& p) { return FlatDistance(p.world, g.world) < 0.45f; });
            if (nearLine) continue;
            ++away;
            plainBackground += photo.At(g.x, g.y).Near(photo.background, 0);
        }
        ASSERT_GT(away, 200);
        EXPECT_EQ(plainBackground, away);
    }
}

}  // namespace
}  // namespace lc
