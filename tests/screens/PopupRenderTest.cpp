#include <cstdlib>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "platform/camera.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/input.h"
#include "platform/render.h"
#include "screens/CharacterItemBuyPresenter.h"
#include "screens/VictoryPresenter.h"

namespace lc {
namespace {

struct Rgba {
    int r, g, b;
};

// Pop-ups drawn offscreen at half the reference size (one pixel is two canvas
// units) over a light background, so that the dimming shows.
class PopupRenderTest : public test::ScreensTest {
protected:
    static constexpr int kW = 540, kH = 960;

    void SetUp() override {
        ScreensTest::SetUp();
        OpenLobby();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        go->AddComponent<Camera>()->backgroundColor = Color(0.8f, 0.8f, 0.8f);
        Screen::SetSize(kW, kH);
    }
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        ScreensTest::TearDown();
    }
    void Render(const std::string& name) {
        std::string error;
        ASSERT_TRUE(RenderToPixels(kW, kH, pixels, error)) << error;
        // Set LINECLAIM_RENDER_DIR to look at the layouts.
        if (const char* dir = std::getenv("LINECLAIM_RENDER_DIR")) {
            ASSERT_TRUE(RenderToPng(std::string(dir) + "/" + name + ".png", kW, kH, error)) << error;
        }
    }
    // The pixel of a canvas point (reference units from the centre, y up).
    Rgba At(Vector2 canvas) const {
        const int x = static_cast<int>(kW / 2 + canvas.x / 2), y = static_cast<int>(kH / 2 - canvas.y / 2);
        const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    static bool IsGold(Rgba p) { return p.r > 200 && p.g > 140 && p.b < 120; }
    int DistinctColours() const {
        std::vector<uint32_t> seen;
        for (size_t i = 0; i + 3 < pixels.size() && seen.size() < 64; i += 4 * 97) {
            const uint32_t c = (uint32_t{pixels[i]} << 16) | (uint32_t{pixels[i + 1]} << 8) | pixels[i + 2];
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
        return static_cast<int>(seen.size());
    }
    std::vector<uint8_t> pixels;
};

// A stage's lines make the world start with a drawn layer instead of a plain
// fill; the dimming must still let the stage show through.
TEST_F(PopupRenderTest, TheDimmingLetsTheStageShowThroughWhenTheWorldHasLines) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->positions = {{-1, 0, 0}, {1, 0, 0}};
    Popups().PopupShow(eButton::Victory, ePopupType::Fixed, -1, 0.0f);
    RunSeconds(1.0f);
    Render("victory_over_lines");
    const Rgba corner = At({-530, 950});
    EXPECT_GT(corner.r, 40);  // 0.8 grey under a 72 % backdrop, not the backdrop alone
    EXPECT_LT(corner.r, 80);
}

TEST_F(PopupRenderTest, TheVictoryPopUpDrawsItsPanelStarsAndDimsTheScreen) {
    auto* victory = Popups().PopupShow(eButton::Victory, ePopupType::Fixed, -1, 0.0f)->GetComponent<VictoryPresenter>();
    victory->Init(2, 67, true);
    RunSeconds(2.0f);
    Render("victory");
    const Rgba corner = At({-530, 950});
    EXPECT_LT(corner.r, 80);  // the backdrop over the light background
    const Rgba panel = At({-430, 120});
    EXPECT_NEAR(panel.r, 28, 6);
    EXPECT_NEAR(panel.g, 33, 6);
    EXPECT_NEAR(panel.b, 48, 6);
    EXPECT_TRUE(IsGold(At({-235, 245})));   // first star lit
    EXPECT_TRUE(IsGold(At({0, 290})));      // second star lit
    EXPECT_FALSE(IsGold(At({235, 245})));   // third star dark
    EXPECT_TRUE(IsGold(At({-200, -170})));  // the new-record badge
}

TEST_F(PopupRenderTest, EveryLayoutDrawsSomething) {
    LoadPromotions();
    const struct {
        eButton id;
        ePopupType flags;
        const char* name;
    } layouts[] = {
        {eButton::GoLobby, ePopupType::TwoButton | ePopupType::NoTitle, "two_button"},
        {eButton::NoNextStage, ePopupType::OneButton | ePopupType::NoTitle, "one_button"},
        {eButton::NotCut, ePopupType::OnlyText, "notice"},
        {eButton::Defeat, ePopupType::Fixed, "defeat"},
        {eButton::Victory_Challenge, ePopupType::Fixed, "victory_challenge"},
        {eButton::Defeat_Challenge, ePopupType::Fixed, "defeat_challenge"},
        {eButton::CharacterItem_Buy, ePopupType::Fixed, "buy"},
        {eButton::CrossPromotion, ePopupType::Fixed, "promotion"},
        {eButton::CrossPromotionSuccess, ePopupType::Fixed, "promotion_reward"},
    };
    for (const auto& layout : layouts) {
        Popups().PopupShow(layout.id, layout.flags, -1, 0.0f);
        RunSeconds(0.4f);
        Render(layout.name);
        EXPECT_GE(DistinctColours(), 4) << layout.name;
        Popups().ClearAllPopup();
        RunSeconds(0.1f);
    }
}

}  // namespace
}  // namespace lc
