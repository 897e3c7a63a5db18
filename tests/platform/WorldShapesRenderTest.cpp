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

// The view is therefore 9 units wide and 16 high, with x from -4.5 to 4.5 and y from -8 to 8 while
// the camera is at the origin.
constexpr int kW = 180, kH = 320;  // 20 pixels a world unit (half height 8)

// Sets up an empty black world with a camera, and helpers that add shapes, render them offscreen
// and look up single pixels. Each Render overwrites pixels, w and h, so a test that compares two
// frames has to copy the first before it draws the second.
class WorldShapesRenderTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeCamera();
    }
    // Kept apart from SetUp because a test that resets the world loses its camera and has to make
    // another. It also points the camera member at the new one.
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
        // The loop ends from inside, once a row has been placed on y1. Rows past the end are
        // pulled back to it, so the last piece may be shorter: from -6.1 in steps of 0.37, the
        // 33rd step reaches 6.11 and is set to 6.1. The piece length must be above zero, or the
        // loop would not end.
        for (float y = y0;; y += pieceLength) {
            const float at = std::min(y, y1);
            mesh->vertices.push_back({x - width / 2, at, 0});
            mesh->vertices.push_back({x + width / 2, at, 0});
            const int n = mesh->vertexCount();
            // Each new row closes a quad with the row before it, so neighbouring quads share two
            // vertices. With n = 4 the triangles are 0, 1, 2 and 1, 3, 2, which wind the same way.
            // The first row alone has nothing to join.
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
        // Pixels are read only if the drawing worked. On failure the test is marked as failed and
        // false is returned, so that the caller can stop before it looks at old or empty pixels.
        const bool ok = r.Render(kW, kH, error) && r.ReadPixels(pixels, w, h);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    uint32_t Pixel(int x, int y) const {
        // Four bytes a pixel, row after row from the top. Alpha is left out and red sits in the
        // lowest byte, so pure blue reads as 0xff0000. There is no range check: the position must
        // lie inside the last rendered picture.
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16;
    }
    // World x to the pixel column, world y to the pixel row.
    static int Column(float x) { return static_cast<int>((x + 4.5f) * 20.0f); }
    // Rows count downwards while world y counts upwards, so y = 8 is row 0 and y = 0 is row 160.
    // Both helpers assume a camera at the origin.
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
             // The points are 0.13 units, or 2.6 pixels, apart, so the stroke has many joins at
             // which a seam could show.
             for (float y = -6.1f; y <= 6.1f; y += 0.13f) line->positions.push_back({0.33f, y, 0});
             line->SetWidth(0.6f);
             line->SetColor(Color(1, 0, 0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the shape of the case before, and the camera with it, so that each case is alone
        // in the picture.
        World::Reset();
        MakeCamera();
        c.build();
        OffscreenRenderer r;
        if (!Render(r)) return;
        // The scan stays inside the stroke's edges, where pixels may be blended. The stroke is 12
        // pixels wide and 9 columns are checked, and the rows stop at 5.8 although it runs to 6.1.
        // One pixel of another colour fails the test.
        for (int y = Row(5.8f); y <= Row(-5.8f); ++y)
            for (int x = Column(0.33f) - 4; x <= Column(0.33f) + 4; ++x) ASSERT_EQ(Pixel(x, y), kRed) << x << "," << y;
        // Just past the end and well to the side there must be plain background, so the stroke
        // neither overshoots nor spreads.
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
    // The three shapes overlap at the centre. The line reaches 0.25 up, the sprite 1 and the map
    // 3, so y = 0, 0.6 and 2 each have a different shape on top.
    EXPECT_EQ(Pixel(Column(0), Row(0)), 0xff0000u);     // the line over the sprite
    EXPECT_EQ(Pixel(Column(0), Row(0.6f)), 0x00ff00u);  // the sprite over the map
    EXPECT_EQ(Pixel(Column(0), Row(2)), kRed);
}

TEST_F(WorldShapesRenderTest, AStillFrameIsDrawnAgainUntilSomethingChanges) {
    auto mesh = StripMesh(0, -3, 3, 1, 0.5f, Color(1, 0, 0));
    MeshRenderer* map = AddMesh(mesh);
    OffscreenRenderer r;
    if (!Render(r)) return;
    // A copy, as the next Render writes into the same buffer.
    const std::vector<uint8_t> first = pixels;
    Render(r);
    EXPECT_EQ(pixels, first);

    // SetColors alone has to be enough for the renderer to notice the change. The last test writes
    // into the colours directly and therefore raises the mesh's version itself.
    mesh->SetColors(std::vector<Color>(mesh->vertices.size(), Color(0, 0, 1)));  // a dot claimed it
    Render(r);
    EXPECT_EQ(Pixel(Column(0), Row(0)), 0xff0000u);

    // Moving the camera 2 units right shifts the picture left, so the strip at world x = 0 now
    // appears where Column(-2) points.
    camera->transform()->SetPosition({2, 0, -10});
    Render(r);
    EXPECT_EQ(Pixel(Column(0), Row(0)), 0u);
    EXPECT_EQ(Pixel(Column(-2), Row(0)), 0xff0000u);

    map->gameObject()->SetActive(false);
    Render(r);
    EXPECT_EQ(Pixel(Column(-2), Row(0)), 0u);
}

// A frame drawn again only where it changed must come out as the whole frame
// drawn afresh, pixel for pixel: a dot claiming part of the map, trails growing
// and turning, a translucent line moving over them, shapes coming and going.
TEST_F(WorldShapesRenderTest, DrawingOnlyWhatChangedGivesTheFramesAFreshDrawingGives) {
    auto mesh = StripMesh(0.3f, -6, 6, 0.5f, 0.4f, Color(0.6f, 0.6f, 0.65f));
    AddMesh(mesh);
    auto across = StripMesh(-1.7f, -2, 5, 0.3f, 0.25f, Color(0.3f, 0.7f, 0.3f));
    AddMesh(across);
    auto* sprite = GameObject::Create("dot")->AddComponent<SpriteRenderer>();
    sprite->sprite = std::make_shared<Sprite>(Sprite{Sprite::Shape::Circle, "dot", {0.8f, 0.8f}, 0, 0, 0, {}});
    sprite->sortingOrder = 1;
    std::vector<TrailRenderer*> trails;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("runner");
        go->transform()->SetPosition({-3.0f + 2.5f * static_cast<float>(i), -5, 0});
        auto* t = go->AddComponent<TrailRenderer>();
        // The trails live far longer than the 40 frames, so they only grow. Each step of at least
        // 0.2 is also longer than minVertexDistance.
        t->time = 100;
        t->startWidth = t->endWidth = 0.3f;
        t->minVertexDistance = 0.05f;
        t->startColor = t->endColor = Color(0.2f, 0.4f + 0.2f * static_cast<float>(i), 1.0f);
        t->sortingOrder = 2;
        trails.push_back(t);
    }
    auto* glass = GameObject::Create("guide")->AddComponent<LineRenderer>();
    glass->positions = {{-4, 1, 0}, {4, 1.5f, 0}};
    glass->SetWidth(0.7f);
    glass->SetColor(Color(1, 1, 0, 0.5f));
    glass->sortingOrder = 3;

    // This renderer lives through all the frames and may reuse what it drew before. The one made
    // inside the loop has no earlier frame, so it has to draw everything.
    OffscreenRenderer kept;
    LineRenderer* late = nullptr;
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (size_t i = 0; i < trails.size(); ++i) {
            Transform* t = trails[i]->transform();
            const Vector3 p = t->position();
            // Up, then off to the side: the trails turn.
            t->SetPosition(frame < 20 ? Vector3{p.x, p.y + 0.3f, 0} : Vector3{p.x + 0.2f * static_cast<float>(i + 1), p.y, 0});
        }
        if (frame % 3 == 0) {  // a dot claims the next piece of the map
            // Colours two rows, which is one quad: frame 3 takes vertices 6 to 9. Towards the end
            // the start lies past the last vertex, as with 78 in frame 39, and the version then
            // goes up with no colour changed.
            for (int v = frame * 2; v < frame * 2 + 4 && v < mesh->vertexCount(); ++v)
                mesh->colors[static_cast<size_t>(v)] = Color(1, 0.2f, 0.2f);
            ++mesh->version;
        }
        // Shows only in frames 0 to 7, as the positions are replaced just below from frame 8 on.
        glass->positions[1].y = 1.5f + 0.1f * static_cast<float>(frame);
        // A jump away: what it covered shows again.
        if (frame >= 8) glass->positions = {{-4, -6.5f, 0}, {-2.5f, -6.5f + 0.01f * static_cast<float>(frame), 0}};
        sprite->transform()->SetPosition({0.3f, -6.0f + 0.3f * static_cast<float>(frame), 0});
        if (frame == 12) across->SetColors(std::vector<Color>(across->vertices.size(), Color(0.9f, 0.5f, 0.1f)));
        if (frame == 15) trails[1]->gameObject()->SetActive(false);
        // This line exists only from frame 25 and is hidden in frame 30, so the kept picture has
        // to take in a shape it has never seen and then uncover what lay beneath.
        if (frame == 25) {
            late = GameObject::Create("late")->AddComponent<LineRenderer>();
            late->positions = {{2, -6, 0}, {2.5f, 6, 0}};
            late->SetWidth(0.2f);
            late->SetColor(Color(0.8f, 0.1f, 0.9f));
        }
        if (frame == 30) late->gameObject()->SetActive(false);
        // The frame has to run before the drawing, so that the trails take in the positions set
        // above.
        driver.RunFrames(1);
        if (!Render(kept)) return;
        const std::vector<uint8_t> partly = pixels;
        OffscreenRenderer fresh;
        if (!Render(fresh)) return;
        // Compares every byte. As the kept renderer builds on its own earlier frames, a spot it
        // failed to redraw can still be caught some frames later.
        ASSERT_EQ(partly, pixels);
    }
}

}  // namespace
}  // namespace lc
