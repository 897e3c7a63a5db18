#include <cstdlib>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "platform/camera.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/render.h"
#include "platform/ui_text.h"
#include "screens/VictoryPresenter.h"

namespace lc {
namespace {

struct CanvasSize {
    int w, h;
};

// 0.8, 0.88, 0.9, 1, 1.25, 1.5 and 2 times the reference canvas, and a landscape screen.
constexpr CanvasSize kSizes[] = {{864, 1536},  {950, 1689},  {972, 1728},  {1080, 1920},
                                 {1350, 2400}, {1620, 2880}, {2160, 3840}, {1920, 1080}};

// Every message layout, the notice, and every pop-up with a layout of its own.
constexpr struct {
    eButton id;
    ePopupType flags;
    const char* name;
} kPopups[] = {
    {eButton::NoLobby, ePopupType::NoButton | ePopupType::NoTitle, "no_button"},
    {eButton::NoLobby, ePopupType::NoButton | ePopupType::Title, "no_button_title"},
    {eButton::ChallengeComplete, ePopupType::OneButton | ePopupType::NoTitle, "one_button"},
    {eButton::NoNextStage, ePopupType::OneButton | ePopupType::Title, "one_button_title"},
    {eButton::GoLobby, ePopupType::TwoButton | ePopupType::NoTitle, "two_button"},
    {eButton::ShowGradeGuide, ePopupType::TwoButton | ePopupType::Title, "two_button_title"},
    {eButton::ActingAdd, ePopupType::OnlyText, "notice"},
    {eButton::Victory, ePopupType::Fixed, "victory"},
    {eButton::Defeat, ePopupType::Fixed, "defeat"},
    {eButton::Victory_Challenge, ePopupType::Fixed, "victory_challenge"},
    {eButton::Defeat_Challenge, ePopupType::Fixed, "defeat_challenge"},
    {eButton::CharacterItem_Buy, ePopupType::Fixed, "buy"},
    {eButton::CrossPromotion, ePopupType::Fixed, "promotion"},
    {eButton::CrossPromotionSuccess, ePopupType::Fixed, "promotion_reward"},
};

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
    }
    // The pixels up to `reach` away share one colour.
    bool Even(int x, int y, int reach) const {
        const uint8_t* c = At(x, y);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                for (int k = 0; k < 3; ++k)
                    if (std::abs(At(x + dx, y + dy)[k] - c[k]) > 2) return false;
        return true;
    }
};

// Every pop-up drawn offscreen at each size must show what it shows at half the
// reference size, where nothing is big. Big panels and stars once came out with
// notched corners and torn points there, and the Defeat panel read outside its
// texture, from about 0.88 of the reference size up.
class PopupCanvasSizesTest : public test::ScreensTest, public ::testing::WithParamInterface<CanvasSize> {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        OpenLobby();
        LoadPromotions();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        go->AddComponent<Camera>()->backgroundColor = Color(0.8f, 0.8f, 0.8f);
    }
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        ScreensTest::TearDown();
    }

    static Picture Render(OffscreenRenderer& renderer, int w, int h, const std::string& name) {
        Picture p;
        std::string error;
        EXPECT_TRUE(renderer.Render(w, h, error) && renderer.ReadPixels(p.rgba, p.w, p.h)) << name << ": " << error;
        // Set LINECLAIM_RENDER_DIR to look at the pictures.
        if (const char* dir = std::getenv("LINECLAIM_RENDER_DIR"))
            renderer.SavePng(std::string(dir) + "/" + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png", error);
        return p;
    }

    struct Comparison {
        int compared = 0, differ = 0;
    };
    // Every `step`th pixel of `a` with an even area `reach` around it, against
    // the pixel of `b` that `where` names for it.
    template <typename Where>
    static Comparison Compare(const Picture& a, const Picture& b, int step, int reach, Where where) {
        Comparison c;
        for (int y = reach; y + reach < a.h; y += step)
            for (int x = reach; x + reach < a.w; x += step) {
                if (!a.Even(x, y, reach)) continue;
                const auto [bx, by] = where(x, y);
                if (bx < 0 || by < 0 || bx >= b.w || by >= b.h) continue;
                const uint8_t *p = a.At(x, y), *q = b.At(bx, by);
                ++c.compared;
                if (std::abs(p[0] - q[0]) > 16 || std::abs(p[1] - q[1]) > 16 || std::abs(p[2] - q[2]) > 16) ++c.differ;
            }
        return c;
    }
    // Every other pixel of the half-size picture against the same point of the canvas on `big`.
    static Comparison CompareScaled(const Picture& half, const Picture& big) {
        const float scale = Canvas::ScaleFor({static_cast<float>(big.w), static_cast<float>(big.h)}, Canvas::kReferenceResolution);
        return Compare(half, big, 2, 1, [&](int x, int y) {
            // Canvas units from the centre of the screen, y down.
            const float ux = (static_cast<float>(x) + 0.5f) * 2.0f - 540.0f, uy = (static_cast<float>(y) + 0.5f) * 2.0f - 960.0f;
            return std::pair{static_cast<int>(static_cast<float>(big.w) * 0.5f + ux * scale),
                             static_cast<int>(static_cast<float>(big.h) * 0.5f + uy * scale)};
        });
    }
    GameObject* Show(eButton id, ePopupType flags, const char* name) {
        GameObject* shown = Popups().PopupShow(id, flags, -1, 0.0f);
        EXPECT_NE(shown, nullptr) << name;
        if (!shown) return nullptr;
        if (auto* victory = shown->GetComponent<VictoryPresenter>()) victory->Init(3, 83, true);
        RunSeconds(1.5f);  // open, its stars in
        // Line breaks move with the font's whole-pixel sizes: the shapes are compared without text.
        for (Text* text : shown->GetComponentsInChildren<Text>(true)) text->SetEnabled(false);
        return shown;
    }
};

TEST_P(PopupCanvasSizesTest, EveryPopUpShowsWhatItShowsAtHalfTheReferenceSize) {
    const CanvasSize size = GetParam();
    OffscreenRenderer half, big;
    for (const auto& popup : kPopups) {
        if (!Show(popup.id, popup.flags, popup.name)) continue;
        // No frame between the two: an animated picture shows the same frame on both.
        const Picture small = Render(half, 540, 960, popup.name);
        const Comparison c = CompareScaled(small, Render(big, size.w, size.h, popup.name));
        EXPECT_GT(c.compared, 60000) << popup.name;
        EXPECT_LE(c.differ, 8) << popup.name << ": " << c.differ << " of " << c.compared << " points differ";
        Popups().ClearAllPopup();
        RunSeconds(0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PopupCanvasSizesTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<CanvasSize>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// A turned panel is no upright rectangle: its textures go out as triangles,
// split for the software renderer, and must show the same panel.
TEST_F(PopupCanvasSizesTest, AQuarterTurnedPopUpShowsTheSamePanelOnTwiceTheReferenceSize) {
    constexpr int kW = 2160, kH = 3840;
    GameObject* shown = Show(eButton::Defeat, ePopupType::Fixed, "defeat");
    ASSERT_NE(shown, nullptr);
    OffscreenRenderer renderer;
    const Picture upright = Render(renderer, kW, kH, "defeat_upright");
    shown->transform()->SetLocalEulerAngles({0, 0, 90});
    const Picture turned = Render(renderer, kW, kH, "defeat_turned");
    // A quarter turn to the left: right of the centre comes to lie above it.
    const Comparison c = Compare(upright, turned, 2, 2, [](int x, int y) { return std::pair{kW / 2 + (y - kH / 2), kH / 2 - (x - kW / 2)}; });
    EXPECT_GT(c.compared, 200000);
    EXPECT_LE(c.differ, 8) << c.differ << " of " << c.compared << " points differ";
}

}  // namespace
}  // namespace lc
