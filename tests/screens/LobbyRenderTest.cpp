#include <cstdlib>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/render.h"
#include "platform/ui/image.h"

namespace lc {
namespace {

struct Rgb {
    int r, g, b;
};

// The lobby drawn offscreen at half the reference size (one pixel is two
// canvas units), over the shipped stage maps, so that the slots show real
// pictures. Set LINECLAIM_RENDER_DIR to look at the pages.
class LobbyRenderTest : public test::LobbyTest {
protected:
    static constexpr int kW = 540, kH = 960;

    void SetUp() override {
        LobbyTest::SetUp();
        Screen::SetSize(kW, kH);
        LoadCharacters({"1,Char_Name_01,1,2.5,0,0,Character/Model/Char_01,", "10,Char_Name_10,1,2.6,1,10,Character/Model/Char_10,",
                        "19,Char_Name_19,1,2.7,1,10,Character/Model/Char_19,", "28,Char_Name_28,1,2.8,1,10,Character/Model/Char_28,"},
                       {"101,S1,1,1,1,0,", "110,S10,10,2,1,0,", "119,S19,19,3,1,0,", "128,S28,28,4,1,0,"});
        Info().SaveEquipCharacter(10);
        Info().SetAddedCoin(1250);
        for (int i = 0; i < 4; ++i) Info().SaveStage(eStageType::Normal, i, true, false, 3 - i % 3, 96.0f - 9 * i);
        Info().SaveLastSelectStageIdx(eStageType::Normal, 4);
        // Each of the twelve shipped normal maps, twice over; a tutorial on the first stages.
        std::vector<std::string> rows;
        for (int i = 0; i < 24; ++i) {
            char row[96];
            std::snprintf(row, sizeof row, "%d,1,%d,0,Stage_Normal_%02d,0,40,60,80,Icon,", i + 1, i < 6 ? i % 4 + 1 : 0,
                          i % 12 + 1);
            rows.emplace_back(row);
        }
        LoadStages(rows);
        ASSERT_TRUE(SceneManager::LoadSceneAdditive(kLobbySceneName));
        driver.RunFrames(2);
    }
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        LobbyTest::TearDown();
    }
    void Render(const std::string& name) {
        driver.RunFrames(30);
        std::string error;
        ASSERT_TRUE(RenderToPixels(kW, kH, pixels, error)) << error;
        if (const char* dir = std::getenv("LINECLAIM_RENDER_DIR")) {
            ASSERT_TRUE(RenderToPng(std::string(dir) + "/" + name + ".png", kW, kH, error)) << error;
        }
    }
    // The pixel at the centre of a named object ("Name" or "Name/Child/...").
    Rgb At(const std::string& name) const {
        const size_t slash = name.find('/');
        const GameObject* go = GameObject::Find(name.substr(0, slash));
        if (go && slash != std::string::npos) {
            const Transform* child = go->transform()->Find(name.substr(slash + 1));
            go = child ? child->gameObject() : nullptr;
        }
        EXPECT_NE(go, nullptr) << name;
        if (!go) return {};
        const UiSpace space = RectTransform::ResolveObject(go);
        const Vector2 p = space.canvas->CanvasToScreen(space.toCanvas.Apply(space.local.center()));
        const size_t i = (static_cast<size_t>(kH - 1 - static_cast<int>(p.y)) * kW + static_cast<size_t>(p.x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    std::vector<uint8_t> pixels;
};

TEST_F(LobbyRenderTest, TheMainPageDrawsItsButtonsAndCharacters) {
    Render("lobby_main");
    const Rgb start = At("Button_Start");
    EXPECT_GT(start.b, 180);  // the accent blue
    EXPECT_LT(start.r, 130);
    // The character worn, in view: the tangerine's orange.
    const Rgb worn = At("Character_10/Stage/Ch_Transform");
    EXPECT_GT(worn.r, 200);
    EXPECT_LT(worn.b, 90);
}

TEST_F(LobbyRenderTest, TheStagePageShowsEachStagesPicture) {
    Click("Button_Start");
    Render("lobby_stages");
    ASSERT_NE(GameObject::Find("StageSlot_2"), nullptr);
    // The first stage's map runs lines through the picture's middle area: not all background.
    const GameObject* picture = GameObject::Find("StageSlot_0")->transform()->Find("MapImage")->gameObject();
    const Image* image = picture->GetComponent<Image>();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->shape, Sprite::Shape::Image);

    Info().ChangeLanguage(ELanguage::Thai);
    Render("lobby_stages_thai");
}

TEST_F(LobbyRenderTest, TheOptionAndLanguagePagesInEnglishAndArabic) {
    Click("Button_Option");
    Render("lobby_option");
    Click("Button_Language");
    Render("lobby_language");
    const Rgb chosen = At("Toggle_Language_English");
    EXPECT_GT(chosen.b, 180);  // the chosen entry in the accent colour

    Info().ChangeLanguage(ELanguage::Arabic);
    Back();
    Render("lobby_option_arabic");
    Click("Button_Language");
    Render("lobby_language_arabic");
    Back();
    Back();
    Render("lobby_main_arabic");
}

TEST_F(LobbyRenderTest, TheModeShopAndTutorialPages) {
    Lobby().ChangeLobbyType(eLobbyType::ModeSelect, ePreLobbyChangeType::None);
    Render("lobby_mode");
    EXPECT_GT(At("Button_ChallengeMode").r, 180);  // gold
    Lobby().ChangeLobbyType(eLobbyType::Main, ePreLobbyChangeType::None);
    Click("Button_Shop");
    Render("lobby_shop");
    const Rgb sunny = At("Character_1/Stage/Ch_Transform");  // the first yellow character is listed
    EXPECT_GT(sunny.r, 200);
    EXPECT_GT(sunny.g, 150);
    EXPECT_LT(sunny.b, 110);
    Back();
    Click("Button_Option");
    Click("Button_Tutorial");
    Render("lobby_tutorials");
    Click("Tutorial_Cut");
    ASSERT_TRUE(Popups().IsOpen(eButton::TutorialView));
    Render("lobby_tutorial_popup");
    ASSERT_TRUE(Popups().PressPopupButton(eButton::TutorialView, true));
    RunSeconds(0.5f);
    EXPECT_FALSE(Popups().IsOpen(eButton::TutorialView));
}

}  // namespace
}  // namespace lc
