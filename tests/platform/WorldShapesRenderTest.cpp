// Meshes, lines and trails as the renderer draws them: solid strokes without
// seams, in sorting order with sprites, and a still frame drawn again from its
// layer only while nothing it shows has changed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/render.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

constexpr int kW = 180, kH = 320;  // 20 pixels a world unit (half height 8)

class WorldShapesRenderTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeCamera();
    }
    void MakeCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 8;
        camera->backgroundColor = Color::black();
    }
    // A vertical line as a stage map draws it: a strip of short quads of one colour.
    static std::shared_ptr<Mesh> StripMesh(float x, float y0, float y1, float width, float pieceLength, Color c) {
        auto mesh = std::make_shared<Mesh>();
        for (float y = y0;; y += pieceLength) {
            const float at = std::min(y, y1);
            mesh->vertices.push_back({x - width / 2, at, 0});
            mesh->vertices.push_back({x + width / 2, at, 0});
            const int n = mesh->vertexCount();
            if (n >= 4) mesh->triangles.insert(mesh->triangles.end(), {n - 4, n - 3, n - 2, n - 3, n - 1, n - 2});
            if (at >= y1) break;
        }
        mesh->colors.assign(mesh->vertices.size(), c);
        return mesh;
    }
    static MeshRenderer* AddMesh(const std::shared_ptr<Mesh>& mesh, int sortingOrder = 0) {
        GameObject* go = GameObject::Create("map");
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto* r = go->AddComponent<MeshRenderer>();
        r->sortingOrder = sortingOrder;
        return r;
    }
    bool Render(OffscreenRenderer& r) {
        std::string error;
        const bool ok = r.Render(kW, kH, error) && r.ReadPixels(pixels, w, h);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    uint32_t Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16;
    }
    // World x to the pixel column, world y to the pixel row.
    static int Column(float x) { return static_cast<int>((x + 4.5f) * 20.0f); }
    static int Row(float y) { return static_cast<int>((8.0f - y) * 20.0f); }

    Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
};

constexpr uint32_t kRed = 0x0000ff;

TEST_F(WorldShapesRenderTest, LinesAreSolidStrokesFromEndToEnd) {
    struct Case {
        const char* name;
        std::function<void()> build;
    };
    const std::vector<Case> cases = {
        {"map mesh", [] { AddMesh(StripMesh(0.33f, -6.1f, 6.1f, 0.6f, 0.37f, Color(1, 0, 0))); }},
        {"line", [] {
             auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
             for (float y = -6.1f; y <= 6.1f; y += 0.13f) line->positions.push_back({0.33f, y, 0});
             line->SetWidth(0.6f);
             line->SetColor(Color(1, 0, 0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        MakeCamera();
        c.build();
        OffscreenRenderer r;
        if (!Render(r)) return;
        for (int y = Row(5.8f); y <= Row(-5.8f); ++y)
            for (int x = Column(0.33f) - 4; x <= Column(0.33f) + 4; ++x) ASSERT_EQ(Pixel(x, y), kRed) << x << "," << y;
        EXPECT_EQ(Pixel(Column(0.33f), Row(6.5f)), 0u);
        EXPECT_EQ(Pixel(Column(-1.0f), Row(0)), 0u);
    }
}

TEST_F(WorldShapesRenderTest, ShapesAndSpritesKeepTheirSortingOrder) {
    AddMesh(StripMesh(0, -3, 3, 4, 0.5f, Color(1, 0, 0)), 0);
    auto* sprite = GameObject::Create("dot")->AddComponent<SpriteRenderer>();
    sprite->sprite = std::make_shared<Sprite>(Sprite{Sprite::Shape::Rect, "square", {2, 2}, 0, 0, 0, {}});
    sprite->color = Color(0, 1, 0);
    sprite->sortingOrder = 5;
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->positions = {{-3, 0, 0}, {3, 0, 0}};
    line->SetWidth(0.5f);
    line->SetColor(Color(0, 0, 1));
    line->sortingOrder = 10;
    OffscreenRenderer r;
    if (!Render(r)) return;
    EXPECT_EQ(Pixel(Column(0), Row(0)), 0xff0000u);     // the line over the sprite
    EXPECT_EQ(Pixel(Column(0), Row(0.6f)), 0x00ff00u);  // the sprite over the map
    EXPECT_EQ(Pixel(Column(0), Row(2)), kRed);
}

TEST_F(WorldShapesRenderTest, AStillFrameIsDrawnAgainUntilSomethingChanges) {
    auto mesh = StripMesh(0, -3, 3, 1, 0.5f, Color(1, 0, 0));
    MeshRenderer* map = AddMesh(mesh);
    OffscreenRenderer r;
    if (!Render(r)) return;
    const std::vector<uint8_t> first = pixels;
    Render(r);
    EXPECT_EQ(pixels, first);

    mesh->SetColors(std::vector<Color>(mesh->vertices.size(), Color(0, 0, 1)));  // a dot claimed it
    Render(r);
    EXPECT_EQ(Pixel(Column(0), Row(0)), 0xff0000u);

    camera->transform()->SetPosition({2, 0, -10});
    Render(r);
    EXPECT_EQ(Pixel(Column(0), Row(0)), 0u);
    EXPECT_EQ(Pixel(Column(-2), Row(0)), 0xff0000u);

    map->gameObject()->SetActive(false);
    Render(r);
    EXPECT_EQ(Pixel(Column(-2), Row(0)), 0u);
}

}  // namespace
}  // namespace lc
