// A scroll view's mask leaves out what lies wholly outside it: not drawn, not
// hit. What reaches back inside from an object outside (a child beyond its
// parent's rectangle, a string wider than its label) still shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui_text.h"
#include "UiFixture.h"

namespace lc {
namespace {

class UiCullingTest : public testing::UiTest {
protected:
    static constexpr int kW = 90, kH = 160;  // 12 canvas units a pixel

    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas();
        // The view spans canvas x 360..720; the content holds two pages side by side.
        GameObject* view = MakeBox(canvas->transform(), "view", {0, 0}, {360, 360});
        view->GetComponent<Image>()->color = Color::clear();
        view->AddComponent<RectMask2D>();
        GameObject* c = MakeBox(view->transform(), "content", {0, 0}, {360, 360});
        c->GetComponent<Image>()->color = Color::clear();
        content = c->GetComponent<RectTransform>();
        MakeBox(c->transform(), "here", {0, 0}, {360, 360})->GetComponent<Image>()->color = Color(0, 0, 1);
        // 40 units to the right of the view: outside it, yet on the screen.
        away = MakeBox(c->transform(), "away", {400, 0}, {360, 360});
        away->GetComponent<Image>()->color = Color(0, 1, 0);
        // A child of the page outside that lies in the middle of the view.
        MakeBox(away->transform(), "reach", {-400, 0}, {120, 120})->GetComponent<Image>()->color = Color(1, 1, 0);
    }

    static std::vector<std::string> Listed() {
        std::vector<UiDrawItem> items;
        CollectUiDrawList(items);
        std::vector<std::string> names;
        for (const UiDrawItem& item : items)
            names.push_back(item.image ? item.image->gameObject()->name() : item.text->gameObject()->name() + ":text");
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    std::vector<uint8_t> Fresh() {
        std::vector<uint8_t> rgba;
        std::string error;
        EXPECT_TRUE(RenderToPixels(kW, kH, rgba, error)) << error;
        return rgba;
    }
    std::vector<uint8_t> Kept() {
        std::string error;
        EXPECT_TRUE(kept.Render(kW, kH, error)) << error;
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(kept.ReadPixels(rgba, w, h));
        return rgba;
    }
    static std::vector<int> Pixel(const std::vector<uint8_t>& rgba, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    RectTransform* content = nullptr;
    GameObject* away = nullptr;
    OffscreenRenderer kept;  // keeps its picture: draws only what changed
};

TEST_F(UiCullingTest, WhatLiesOutsideTheMaskIsNeitherListedNorHit) {
    const std::vector<std::string> names = Listed();
    EXPECT_TRUE(Has(names, "here"));
    EXPECT_FALSE(Has(names, "away"));
    EXPECT_TRUE(Has(names, "reach"));  // its parent is outside; it is not
    EXPECT_EQ(EventSystem::RaycastTop(At({400, 0})), nullptr);
    EXPECT_EQ(EventSystem::RaycastTop(At({0, 0}))->name(), "reach");

    content->anchoredPosition = {-400, 0};  // the second page scrolls in, the first out
    const std::vector<std::string> moved = Listed();
    EXPECT_TRUE(Has(moved, "away"));
    EXPECT_FALSE(Has(moved, "here"));
    EXPECT_FALSE(Has(moved, "reach"));
    EXPECT_EQ(EventSystem::RaycastTop(At({0, 0}))->name(), "away");
}

TEST_F(UiCullingTest, AStringWiderThanItsLabelStillShowsInsideTheMask) {
    // The label's rectangle is 60 units right of the view; its words spill far wider.
    GameObject* label = MakeBox(content->transform(), "label", {300, 100}, {120, 60});
    label->GetComponent<Image>()->color = Color::clear();
    label->AddComponent<Text>()->SetText("A caption far too wide for its label");
    EXPECT_TRUE(Has(Listed(), "label:text"));
    // A nested mask outside the view leaves nothing of its subtree to show.
    label->AddComponent<RectMask2D>();
    MakeBox(label->transform(), "inner", {-300, -100}, {120, 120});
    EXPECT_FALSE(Has(Listed(), "inner"));
}

TEST_F(UiCullingTest, PagesScrolledInAndOutDrawAsAFreshRendererDoes) {
    for (float x : {0.0f, -400.0f, -200.0f, 0.0f}) {
        content->anchoredPosition = {x, 0};
        const std::vector<uint8_t> kept = Kept(), fresh = Fresh();
        ASSERT_EQ(kept, fresh) << "content at " << x;
        if (x == 0.0f) {
            EXPECT_EQ(Pixel(kept, 45, 80), (std::vector<int>{255, 255, 0}));  // the child reaching in
            EXPECT_EQ(Pixel(kept, 33, 80), (std::vector<int>{0, 0, 255}));
            EXPECT_EQ(Pixel(kept, 70, 80), (std::vector<int>{0, 0, 0}));  // outside the view
        }
        if (x == -400.0f) {
            EXPECT_EQ(Pixel(kept, 45, 80), (std::vector<int>{0, 255, 0}));
        }
    }
}

}  // namespace
}  // namespace lc
