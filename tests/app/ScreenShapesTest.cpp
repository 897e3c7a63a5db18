// The game screen on screens of every shape: the play area is the 9:16 column
// letterboxed in the middle, the map at its opening framing lies inside it and
// clear of the in-game display, the display stays inside the column and the
// bands show the background. Every shipped map is held to the same framing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "linemap/GameMap.h"
#include "linemap/MapFile.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"
#include "screens/PopupManager.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    const fs::path root = fs::path(__FILE__).parent_path().parent_path().parent_path();
    return dir ? fs::path(dir) : root / "build" / "data";
}

struct Shape {
    int w, h;
};
// Tall and short phones, the reference, a small window, desktop landscape,
// a square and a tablet.
constexpr Shape kShapes[] = {{1080, 2400}, {1440, 3200}, {1080, 1920}, {540, 960}, {1280, 720},
                             {1920, 1080}, {1000, 1000}, {2048, 1536}, {720, 1600}};

// Pixels of the play area, y up from its bottom.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    std::string name;
    void Add(Vector2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    std::string Str() const {
        std::ostringstream s;
        s << name << " [" << x0 << ", " << y0 << " .. " << x1 << ", " << y1 << "]";
        return s.str();
    }
};

// What the display shows at the opening: every drawn element under the game
// screen's canvas, in pixels of a play area of the current Screen size.
std::vector<Box> DisplayBoxes() {
    std::vector<Box> out;
    const GameUIManager* hud = GameUIManager::Instance();
    if (!hud || !hud->Canvas_) return out;
    std::vector<Transform*> todo{hud->Canvas_.Get()};
    while (!todo.empty()) {
        Transform* t = todo.back();
        todo.pop_back();
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) continue;
        for (Transform* child : t->children()) todo.push_back(child);
        const auto* image = go->GetComponent<Image>();
        const auto* text = go->GetComponent<Text>();
        if (!(image && image->enabled()) && !(text && text->enabled() && !text->text().empty())) continue;
        const UiSpace space = RectTransform::ResolveObject(go);
        if (!space.canvas || space.local.empty()) continue;
        const Rect r = space.CanvasBounds();
        Box b;
        b.name = go->name();
        b.Add(space.canvas->CanvasToScreen({r.x, r.y}));
        b.Add(space.canvas->CanvasToScreen({r.xMax(), r.yMax()}));
        out.push_back(b);
    }
    return out;
}

// The map mesh at the camera's framing: the box around it and each triangle's.
struct MapShape {
    Box outline;
    std::vector<Box> triangles;
};
MapShape Project(const Camera& cam, const Mesh& mesh, const Matrix4x4& toWorld, std::string name) {
    MapShape m;
    m.outline.name = std::move(name);
    std::vector<Vector2> screen;
    for (const Vector3& v : mesh.vertices) {
        const Vector3 s = cam.WorldToScreenPoint(toWorld.MultiplyPoint(v));
        screen.push_back({s.x, s.y});
        m.outline.Add(screen.back());
    }
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        Box t;
        for (size_t k = 0; k < 3; ++k) t.Add(screen.at(static_cast<size_t>(mesh.triangles[i + k])));
        m.triangles.push_back(t);
    }
    return m;
}

// The map inside the play area (a pixel of slack for its soft edge), and no
// piece of a line under the display.
void ExpectFramed(const MapShape& map, const std::vector<Box>& display, float w, float h) {
    const Box& o = map.outline;
    EXPECT_GE(o.x0, -1.0f) << o.Str() << " leaves the play area " << w << "x" << h;
    EXPECT_GE(o.y0, -1.0f) << o.Str() << " leaves the play area " << w << "x" << h;
    EXPECT_LE(o.x1, w + 1.0f) << o.Str() << " leaves the play area " << w << "x" << h;
    EXPECT_LE(o.y1, h + 1.0f) << o.Str() << " leaves the play area " << w << "x" << h;
    for (const Box& d : display) {
        if (!o.Overlaps(d)) continue;
        const bool under = std::any_of(map.triangles.begin(), map.triangles.end(), [&](const Box& t) { return t.Overlaps(d); });
        EXPECT_FALSE(under) << o.Str() << " runs under " << d.Str();
    }
}

struct Rgb {
    int r, g, b;
};
Rgb At(const std::vector<uint8_t>& rgba, int w, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}
bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; }

class ScreenShapesTest : public testing::EngineTest {
protected:
    // Opens `stage`, waits for the opening zoom and runs `check` in that frame.
    template <typename Check>
    void AtOpening(const std::string& stage, Check check) {
        HeadlessOptions run;
        run.stage = stage;
        run.scriptText = "wait 2\n";
        run.dataDir = DataDir();
        run.seed = 1;
        run.registerContent = RegisterAllContent;
        bool checked = false;
        run.afterFrame = [&](float now) {
            if (now < 0.6f) return false;
            check();
            checked = true;
            return true;
        };
        const HeadlessReport report = RunHeadless(run);
        ASSERT_TRUE(checked) << report.error;
    }
};

TEST_F(ScreenShapesTest, TheMapAndTheDisplayKeepTheirPlacesInTheLetterboxedColumnOfEveryShape) {
    AtOpening("Normal:10", [] {
        const Camera* cam = Camera::main();
        const GameMap* map = GameMap::Instance();
        ASSERT_TRUE(cam && map && map->MeshList && map->MeshList->sharedMesh);
        ASSERT_FLOAT_EQ(cam->orthographicSize, GameManager::Instance()->CamZoomOrigin);
        const Color bg = cam->backgroundColor;
        const Rgb background{static_cast<int>(std::lround(bg.r * 255)), static_cast<int>(std::lround(bg.g * 255)),
                             static_cast<int>(std::lround(bg.b * 255))};
        const int keepW = Screen::width(), keepH = Screen::height();
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
            const Rect area = PlayAreaRect(shape.w, shape.h);
            EXPECT_NEAR(area.width / area.height, 9.0f / 16.0f, 2.0f / area.height);
            EXPECT_TRUE(area.width == static_cast<float>(shape.w) || area.height == static_cast<float>(shape.h));

            Screen::SetSize(static_cast<int>(area.width), static_cast<int>(area.height));
            const std::vector<Box> display = DisplayBoxes();
            ASSERT_GT(display.size(), 10u);
            for (const Box& d : display) {
                EXPECT_GE(d.x0, -0.5f) << d.Str() << " leaves the column";
                EXPECT_LE(d.x1, area.width + 0.5f) << d.Str() << " leaves the column";
                EXPECT_GE(d.y0, -0.5f) << d.Str() << " leaves the column";
                EXPECT_LE(d.y1, area.height + 0.5f) << d.Str() << " leaves the column";
            }
            const MapShape mapShape = Project(*cam, *map->MeshList->sharedMesh,
                                              map->MeshList->transform()->localToWorldMatrix(), "the map");
            ExpectFramed(mapShape, display, area.width, area.height);
            Screen::SetSize(keepW, keepH);

            std::vector<uint8_t> rgba;
            std::string error;
            ASSERT_TRUE(RenderToPixels(shape.w, shape.h, rgba, error, OffscreenRenderer::Framing::Screen)) << error;
            // Every band shows the background; where the map's middle row
            // crosses a band, the band is still the background, not the map.
            const int midY = shape.h / 2;
            if (area.x >= 2) {
                EXPECT_TRUE(Near(At(rgba, shape.w, 0, midY), background));
                EXPECT_TRUE(Near(At(rgba, shape.w, shape.w - 1, shape.h - 1), background));
            }
            if (area.y >= 2) {
                EXPECT_TRUE(Near(At(rgba, shape.w, shape.w / 2, 0), background));
                EXPECT_TRUE(Near(At(rgba, shape.w, shape.w / 2, shape.h - 1), background));
            }
            // The map is drawn where the column's camera puts it: the line point
            // farthest to a side shows a line, not the background.
            const LinePoint* side = &map->LinePointList.front();
            for (const LinePoint& p : map->LinePointList)
                if (std::fabs(p.CurrentPoint.x) > std::fabs(side->CurrentPoint.x)) side = &p;
            Screen::SetSize(static_cast<int>(area.width), static_cast<int>(area.height));
            const Vector3 onLine = cam->WorldToScreenPoint(side->CurrentPoint);
            Screen::SetSize(keepW, keepH);
            const int lx = static_cast<int>(area.x + onLine.x), ly = static_cast<int>(area.y + area.height - onLine.y);
            EXPECT_FALSE(Near(At(rgba, shape.w, lx, ly), background)) << "no line at " << lx << ", " << ly;
            // The home button is drawn inside the column, where the display puts it.
            const GameObject* home = GameUIManager::Instance()->HomeButton->gameObject();
            Screen::SetSize(static_cast<int>(area.width), static_cast<int>(area.height));
            const UiSpace space = RectTransform::ResolveObject(home);
            const Vector2 c = space.canvas->CanvasToScreen(space.toCanvas.Apply(space.local.center()));
            Screen::SetSize(keepW, keepH);
            const int px = static_cast<int>(area.x + c.x), py = static_cast<int>(area.y + area.height - c.y);
            EXPECT_FALSE(Near(At(rgba, shape.w, px, py), background)) << "no home button at " << px << ", " << py;
        }
    });
}

// A pop-up's dimming covers the whole screen: on a tall and on a wide screen
// the bands show what the column's bare corner shows under it, and the
// background again once the pop-up has gone.
TEST_F(ScreenShapesTest, APopUpsDimmingCoversTheBandsToo) {
    HeadlessOptions run;
    run.stage = "Normal:10";
    run.scriptText = "wait 3\n";
    run.dataDir = DataDir();
    run.seed = 1;
    run.registerContent = RegisterAllContent;
    int checks = 0;
    const auto expectBands = [&](bool dimmed) {
        const Color bg = Camera::main()->backgroundColor;
        const Rgb background{static_cast<int>(std::lround(bg.r * 255)), static_cast<int>(std::lround(bg.g * 255)),
                             static_cast<int>(std::lround(bg.b * 255))};
        for (const Shape shape : {Shape{1080, 2400}, Shape{1920, 1080}}) {
            SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h) + (dimmed ? " dimmed" : ""));
            std::vector<uint8_t> rgba;
            std::string error;
            ASSERT_TRUE(RenderToPixels(shape.w, shape.h, rgba, error, OffscreenRenderer::Framing::Screen)) << error;
            const Rect area = PlayAreaRect(shape.w, shape.h);
            const Rgb band = At(rgba, shape.w, 0, 0);
            const Rgb corner = At(rgba, shape.w, static_cast<int>(area.x) + 2, static_cast<int>(area.y) + 2);
            EXPECT_TRUE(Near(band, corner)) << band.r << "," << band.g << "," << band.b << " beside " << corner.r << ","
                                            << corner.g << "," << corner.b;
            EXPECT_EQ(Near(band, background), !dimmed);
            ++checks;
        }
    };
    int phase = 0;
    run.afterFrame = [&](float now) {
        if (phase == 0 && now >= 0.6f) {
            expectBands(false);
            PopupManager::Instance()->PopupShow(eButton::GoLobby, ePopupType::TwoButton | ePopupType::NoTitle, -1, 0.0f);
            phase = 1;
        } else if (phase == 1 && now >= 1.4f) {  // opened
            expectBands(true);
            PopupManager::Instance()->PopupimmediateDestroy(eButton::GoLobby);
            phase = 2;
        } else if (phase == 2) {
            expectBands(false);
            return true;
        }
        return false;
    };
    const HeadlessReport report = RunHeadless(run);
    EXPECT_EQ(checks, 6) << report.error;
}

// The framing is the same on every shape, so one shape holds for all: every
// shipped map at the opening framing inside the column and clear of the display.
TEST_F(ScreenShapesTest, EveryShippedMapLiesClearOfTheDisplayAtTheOpeningFraming) {
    AtOpening("Normal:10", [] {
        const Camera* cam = Camera::main();
        const GameMap* map = GameMap::Instance();
        ASSERT_TRUE(cam && map && map->MeshList);
        const Matrix4x4 toWorld = map->MeshList->transform()->localToWorldMatrix();
        const int keepW = Screen::width(), keepH = Screen::height();
        Screen::SetSize(1080, 1920);
        const std::vector<Box> display = DisplayBoxes();
        int maps = 0;
        for (const auto& entry : fs::directory_iterator(DataDir() / "maps")) {
            if (entry.path().extension() != ".map") continue;
            MapFileData data;
            std::string error;
            ASSERT_TRUE(MapFile::Read(entry.path(), data, error)) << error;
            ExpectFramed(Project(*cam, data.mesh, toWorld, entry.path().stem().string()), display, 1080, 1920);
            ++maps;
        }
        Screen::SetSize(keepW, keepH);
        EXPECT_GE(maps, 300);
    });
}

}  // namespace
}  // namespace lc
