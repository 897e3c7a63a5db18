/*
 * Draws small scenes into a 90 x 160 pixel image and checks single pixels. SetUp places the
 * camera, a test adds quads in world units or boxes in canvas units, and Render() fills the buffer
 * that Pixel() reads, so it must run first. The view is 16 world units high, hence 10 pixels to a
 * unit with the origin at the image centre; the canvas is 1080 units wide, hence 12 units to a
 * pixel. The last two tests call the PNG writer and a renderer of their own instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/camera.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/render.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui_text.h"
#include "ScopedTempDir.h"
#include "UiFixture.h"

namespace lc {
namespace {

struct Rgba {
    int r, g, b, a;
};

class OffscreenRenderTest : public testing::UiTest {
protected:
    static constexpr int kW = 90, kH = 160;

    void SetUp() override {
        UiTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = 8;  // 9 x 16 world units on screen
        cam->backgroundColor = Color::black();
    }
    // An axis-aligned quad of one colour between two world corners.
    static MeshRenderer* Quad(Vector2 lo, Vector2 hi, Color c, int sortingOrder = 0) {
        GameObject* go = GameObject::Create("quad");
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
        // The corners run counter-clockwise from the lower left, and the two triangles share the
        // diagonal from corner 0 to corner 2.
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        mesh->colors.assign(4, c);
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto* r = go->AddComponent<MeshRenderer>();
        r->sortingOrder = sortingOrder;
        return r;
    }
    void Render() {
        std::string error;
        ASSERT_TRUE(RenderToPixels(kW, kH, pixels, error)) << error;
    }
    // Pixel at x from the left, y from the top.
    Rgba Pixel(int x, int y) const {
        // Rows follow each other from the top, four bytes to a pixel: (45, 20) starts at (20 * 90
        // + 45) * 4 = 7380.
        const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // Each channel may be off by 2 to allow for rounding; alpha is not compared.
    static void ExpectColour(Rgba p, int r, int g, int b) {
        EXPECT_NEAR(p.r, r, 2);
        EXPECT_NEAR(p.g, g, 2);
        EXPECT_NEAR(p.b, b, 2);
    }
    std::vector<uint8_t> pixels;
};

TEST_F(OffscreenRenderTest, AColouredMeshShowsWhereTheCameraSeesIt) {
    Quad({-4.5f, 0}, {4.5f, 8}, Color(1, 0, 0));  // the upper half of the view
    Render();
    ExpectColour(Pixel(45, 20), 255, 0, 0);
    ExpectColour(Pixel(45, 140), 0, 0, 0);  // below: the background
    // y = 0 falls between rows 79 and 80, so row 78 is still inside the quad.
    ExpectColour(Pixel(5, 78), 255, 0, 0);   // just above the middle line
}

TEST_F(OffscreenRenderTest, PerVertexColoursAreInterpolated) {
    MeshRenderer* r = Quad({-4.5f, -8}, {4.5f, 8}, Color::white());
    // In vertex order this makes both left corners red and both right corners blue, so the colour
    // changes only along x and is about half of each in the middle column.
    r->GetComponent<MeshFilter>()->sharedMesh->SetColors({Color(1, 0, 0), Color(0, 0, 1), Color(0, 0, 1), Color(1, 0, 0)});
    Render();
    const Rgba left = Pixel(2, 80), right = Pixel(87, 80), mid = Pixel(45, 80);
    EXPECT_GT(left.r, 240);
    EXPECT_GT(right.b, 240);
    EXPECT_NEAR(mid.r, 128, 12);
    EXPECT_NEAR(mid.b, 128, 12);
}

TEST_F(OffscreenRenderTest, SortingOrderDecidesWhatIsOnTop) {
    Quad({-2, -2}, {2, 2}, Color(0, 1, 0), 5);
    Quad({-4, -4}, {4, 4}, Color(0, 0, 1), 0);  // created later, drawn below
    Render();
    ExpectColour(Pixel(45, 80), 0, 255, 0);
    // Row 110 is about 3 units below the centre: outside the green quad, which ends at 2, but
    // inside the blue one, which ends at 4.
    ExpectColour(Pixel(45, 80 + 30), 0, 0, 255);
}

TEST_F(OffscreenRenderTest, TheUiDrawsOverTheWorldInSiblingOrder) {
    Quad({-4.5f, -8}, {4.5f, 8}, Color(1, 0, 0));
    GameObject* canvas = MakeCanvas();
    MakeBox(canvas->transform(), "below", {0, 0}, {540, 540})->GetComponent<Image>()->color = Color(0, 0, 1);
    MakeBox(canvas->transform(), "above", {0, 0}, {180, 180})->GetComponent<Image>()->color = Color(0, 1, 0);
    Render();
    // The boxes are 540 / 12 = 45 and 180 / 12 = 15 pixels wide, so the centre lies in both,
    // column 65 in the blue one only and column 2 in neither.
    ExpectColour(Pixel(45, 80), 0, 255, 0);
    ExpectColour(Pixel(45 + 20, 80), 0, 0, 255);  // 20 px = 240 canvas units from the centre
    ExpectColour(Pixel(2, 80), 255, 0, 0);
}

// An opaque box on whole pixels goes out as a rectangle fill on the software
// renderer: it must cover the very pixels its two triangles would, no more.
TEST_F(OffscreenRenderTest, AnOpaqueBoxOnWholePixelsCoversExactlyItsPixels) {
    Quad({-4.5f, -8}, {4.5f, 8}, Color(1, 0, 0));
    GameObject* canvas = MakeCanvas();
    // 40 x 50 pixels around the centre: columns 25..64, rows 55..104.
    MakeBox(canvas->transform(), "box", {0, 0}, {480, 600})->GetComponent<Image>()->color = Color(0, 1, 0);
    Render();
    for (auto [x, y] : {std::pair{25, 55}, {64, 55}, {25, 104}, {64, 104}}) ExpectColour(Pixel(x, y), 0, 255, 0);
    // Each probe is one pixel past a single edge of the box, where the red quad must still show.
    for (auto [x, y] : {std::pair{24, 55}, {65, 55}, {25, 54}, {25, 105}, {64, 105}, {65, 104}})
        ExpectColour(Pixel(x, y), 255, 0, 0);
}

TEST_F(OffscreenRenderTest, AFadedGroupBlendsWithWhatLiesBelow) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = MakeBox(canvas->transform(), "box", {0, 0}, {1080, 1920});
    box->GetComponent<Image>()->color = Color::white();
    box->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Render();
    // Half of white over the black background: 0.5 * 255 = 127.5.
    ExpectColour(Pixel(45, 80), 128, 128, 128);
}

TEST_F(OffscreenRenderTest, ScreenshotsAreWrittenAsPngAndBadRequestsAreRefused) {
    Quad({-4.5f, 0}, {4.5f, 8}, Color(1, 0, 0));
    ScopedTempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(RenderToPng(path, kW, kH, error)) << error;
    std::ifstream in(path, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // The PNG signature begins with a non-ASCII byte, followed by these three letters.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_FALSE(RenderToPng(path, 0, 100, error));
    EXPECT_NE(error.find("out of range"), std::string::npos);
    EXPECT_FALSE(RenderToPng((dir.Path() / "missing" / "shot.png").string(), kW, kH, error));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing" / "shot.png.partial"));
    EXPECT_EQ(Screen::width(), 1080);  // the frame's size does not stay behind
}

TEST_F(OffscreenRenderTest, TextIsRasterisedOnceAndThenReused) {
    GameObject* canvas = MakeCanvas();
    GameObject* label = MakeBox(canvas->transform(), "label", {0, 0}, {900, 200});
    label->GetComponent<Image>()->color = Color::clear();
    auto* text = label->AddComponent<Text>();
    text->SetText("Stage 1");
    // One renderer serves all the frames, because the counter belongs to it and adds up over them.
    OffscreenRenderer r;
    std::string error;
    for (int i = 0; i < 3; ++i) {
        text->color = Color(1, 1, 1, 1.0f - 0.3f * static_cast<float>(i));  // a fade needs no new glyphs
        ASSERT_TRUE(r.Render(kW, kH, error)) << error;
    }
    EXPECT_EQ(r.textRasterizations(), 1u);
    text->SetText("Stage 2");
    ASSERT_TRUE(r.Render(kW, kH, error));
    // Only the changed string adds to the count; the three fades before it shared one
    // rasterisation.
    EXPECT_EQ(r.textRasterizations(), 2u);
}

}  // namespace
}  // namespace lc
