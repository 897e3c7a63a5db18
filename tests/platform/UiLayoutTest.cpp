/*
 * Checks the arithmetic that turns a screen size and a widget's layout values into rectangles. The
 * first two tests call the scaling and letterbox functions directly with tables of sizes. The
 * others build a small canvas tree, set anchors, pivot, size or position, and read the result back
 * through CanvasRect, which counts in canvas units from the bottom left. No frame is run here, so
 * each expected value has to be ready as soon as it is read.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout_group.h"
#include "UiFixture.h"

namespace lc {
namespace {

// Compares within a hundredth of a unit, because the rectangles come out of float sums and scales.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

TEST(CanvasScaling, TheWholeReferenceAreaFitsAndTheCanvasCoversTheScreen) {
    struct Case {
        int w, h;
        float scale, canvasW, canvasH;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, 1080, 1920},      // the reference itself
        {540, 960, 0.5f, 1080, 1920},        // same shape, smaller
        {1920, 1080, 0.5625f, 3413.33f, 1920},  // landscape: height decides, canvas widens
        {1080, 2400, 1.0f, 1080, 2400},      // taller phone: width decides, canvas heightens
        {720, 1920, 0.6667f, 1080, 2880},
    };
    for (const Case& c : cases) {
        // The scale is the smaller of the two side ratios. For 1920x1080 these are 1920/1080 =
        // 1.78 and 1080/1920 = 0.5625, so 0.5625 is used and the canvas becomes 1920/0.5625 =
        // 3413.33 units wide and 1920 high.
        const float s = Canvas::ScaleFor({static_cast<float>(c.w), static_cast<float>(c.h)}, Canvas::kReferenceResolution);
        EXPECT_NEAR(s, c.scale, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(c.w / s, c.canvasW, 0.05f) << c.w << "x" << c.h;
        EXPECT_NEAR(c.h / s, c.canvasH, 0.05f) << c.w << "x" << c.h;
        // Neither canvas side may fall below the reference, or widgets laid out for 1080x1920
        // would be cut off. The 0.01 only absorbs rounding in the division.
        EXPECT_GE(c.w / s + 0.01f, 1080.0f);
        EXPECT_GE(c.h / s + 0.01f, 1920.0f);
    }
}

TEST(CanvasScaling, LetterboxIsTheLargestCentredNineBySixteenArea) {
    struct Case {
        int w, h;
        Rect expect;
    };
    // Sizes and offsets are cut down to whole pixels. At 1920x1080 the width is 1080 * 9/16 =
    // 607.5, kept as 607, and the left band is (1920 - 607) / 2 = 656.5, kept as 656. A screen
    // with no width gives an empty rectangle.
    const Case cases[] = {
        {1920, 1080, {656, 0, 607, 1080}},
        {1080, 1920, {0, 0, 1080, 1920}},
        {1000, 1000, {219, 0, 562, 1000}},
        {1080, 2400, {0, 240, 1080, 1920}},
        {2160, 3840, {0, 0, 2160, 3840}},
        {0, 100, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rect r = LetterboxRect(c.w, c.h, 9.0f / 16.0f);
        EXPECT_EQ(r, c.expect) << c.w << "x" << c.h << " gave " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        EXPECT_LE(r.xMax(), static_cast<float>(c.w));
        EXPECT_LE(r.yMax(), static_cast<float>(c.h));
    }
}

class RectTransformTest : public testing::UiTest {};

TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionPlaceTheRectangle) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, pos;
        Rect expect;
    };
    // The anchors pick an area of the 1080x1920 parent, sizeDelta is added to that area's size,
    // and the pivot is the point that pos moves. For the top-left corner the anchor is (0, 1920),
    // so the pivot lands on (20, 1890); as it is the box's top edge, the box starts at 1890 - 50 =
    // 1840.
    const Case cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}, {50, 100, 980, 1720}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {20, -30}, {20, 1840, 100, 50}},
        {"right edge strip", {1, 0}, {1, 1}, {1, 0.5f}, {100, 0}, {0, 0}, {980, 0, 100, 1920}},
        {"bottom bar, pivot low", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 10}, {0, 10, 1080, 150}},
    };
    GameObject* canvas = MakeCanvas();
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.what, canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->anchoredPosition = c.pos;
        SCOPED_TRACE(c.what);
        ExpectRect(rt->CanvasRect(), c.expect.x, c.expect.y, c.expect.width, c.expect.height);
    }
}

TEST_F(RectTransformTest, ParentScaleAndRectCarryToChildren) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeBox(canvas->transform(), "panel", {100, 0}, {400, 400});
    // Scaling works about the pivot, here the middle, so the panel shrinks without leaving its
    // place. The child is laid out in the panel's unscaled 400x400 space as 200x400, and the scale
    // then halves it.
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    GameObject* child = GameObject::Create("child", panel->transform());
    auto* rt = child->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    // The panel covers 200x200 around (640, 960); the child its left half.
    ExpectRect(rt->CanvasRect(), 540, 860, 100, 200);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheWidget) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = MakeBox(canvas->transform(), "box", {0, 0}, {100, 100});
    auto* rt = box->GetComponent<RectTransform>();
    ExpectRect(rt->CanvasRect(), 490, 910, 100, 100);
    // The offset is written to the transform only, and both the rectangle and anchoredPosition
    // have to pick it up: 540 + 200 - 50 = 690 and 960 - 100 - 50 = 810.
    box->transform()->SetLocalPosition({200, -100, 0});
    ExpectRect(rt->CanvasRect(), 690, 810, 100, 100);
    EXPECT_EQ(rt->anchoredPosition, (Vector2{200, -100}));
    // And the anchored position still wins when it is the one that changed.
    rt->anchoredPosition = {0, 300};
    ExpectRect(rt->CanvasRect(), 490, 1210, 100, 100);
    // The two positions describe one place, so whichever was written last has to show in the
    // other.
    EXPECT_EQ(box->transform()->localPosition(), (Vector3{0, 300, 0}));
}

TEST_F(RectTransformTest, EdgeAnchorsFollowAWiderScreen) {
    Screen::SetSize(1920, 1080);  // canvas 3413.3 x 1920
    GameObject* canvas = MakeCanvas();
    GameObject* go = GameObject::Create("right", canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 0.5f};
    // With the pivot on the right edge and no offset, the box's right side lies exactly on the
    // anchor, so xMax equals the canvas width.
    rt->pivot = {1, 0.5f};
    rt->sizeDelta = {100, 100};
    EXPECT_NEAR(rt->CanvasRect().xMax(), 1920.0f / 0.5625f, 0.05f);
}

TEST_F(RectTransformTest, HorizontalLayoutLinesChildrenUpWithSpacing) {
    GameObject* canvas = MakeCanvas();
    GameObject* row = MakeBox(canvas->transform(), "row", {0, 0}, {1000, 200});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->padding.left = 10;
    layout->childAlignment = TextAnchor::MiddleLeft;
    MakeBox(row->transform(), "a", {}, {100, 50});
    MakeBox(row->transform(), "b", {}, {200, 80})->SetActive(true);
    // An inactive child must take neither width nor spacing. If it counted, c would be pushed 999
    // + 20 units further right.
    MakeBox(row->transform(), "hidden", {}, {999, 50})->SetActive(false);
    MakeBox(row->transform(), "c", {}, {50, 50});
    layout->Rebuild();
    const float left = 40;  // the row's left edge: 540 - 500
    auto rectOf = [&](const char* n) { return row->transform()->Find(n)->gameObject()->GetComponent<RectTransform>()->CanvasRect(); };
    ExpectRect(rectOf("a"), left + 10, 935, 100, 50);
    // Each child starts after the padding, the widths before it and one spacing for each gap: b at
    // 10 + 100 + 20 = 130, c at 130 + 200 + 20 = 350. Vertically they are centred on 960, so b, 80
    // high, starts at 920.
    ExpectRect(rectOf("b"), left + 130, 920, 200, 80);
    ExpectRect(rectOf("c"), left + 350, 935, 50, 50);
    // The preferred width is what the active children need, 400, and not the 1000 the row was
    // given.
    EXPECT_FLOAT_EQ(layout->preferredWidth(), 10 + 100 + 20 + 200 + 20 + 50);
}

}  // namespace
}  // namespace lc
