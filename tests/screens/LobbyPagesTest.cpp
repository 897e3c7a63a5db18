#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "frame/GameObjectExtensionMethods.h"
#include "gamedata/DeviceKeys.h"
#include "gamedata/GameTextManager.h"
#include "gamedata/TextIds.h"
#include "platform/application.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "platform/ui_text.h"

namespace lc {
namespace {

using test::LobbyTest;

// What is on show, by page: "Main", "Mode", "Stage", "Shop", "Option", "Language", "Tutorial".
std::string Visible(const LobbyUIManager& lobby) {
    std::string out;
    auto add = [&out](const char* name, bool on) {
        if (!on) return;
        if (!out.empty()) out += "+";
        out += name;
    };
    auto active = [](const Ref<GameObject>& go) { return go && go->activeSelf(); };
    const GameObject* stage = lobby.Panel_Stage.Get();
    add("Main", active(lobby.Panel_Main));
    add("Mode", active(lobby.Panel_Mode));
    add("Stage", stage && stage->activeSelf() && stage->transform()->localScale().y == 1.0f);
    add("Shop", active(lobby.Panel_Shop));
    add("Option", active(lobby.Panel_Option));
    add("Language", active(lobby.Panel_Language));
    add("Tutorial", active(lobby.Panel_Tutorial));
    return out;
}

struct Step {
    const char* press;  // an object to tap, or "back"
    eLobbyType page;
    const char* visible;
};

struct Walk {
    const char* name;
    int cleared;  // normal stages cleared in a row: 30 opens the challenge mode
    std::vector<Step> steps;
};

class LobbyPageWalkTest : public LobbyTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(LobbyPageWalkTest, EveryPressAndBackKeyShowsThePageOfThePageSwitch) {
    const Walk& walk = GetParam();
    LoadLobby(40, walk.cleared);
    ASSERT_EQ(Visible(Lobby()), "Main");
    std::vector<eLobbyType> expected{eLobbyType::Main};
    for (const Step& step : walk.steps) {
        if (std::string(step.press) == "back") Back();
        else Click(step.press);
        EXPECT_EQ(Lobby().GetLobbyType(), step.page) << "after " << step.press;
        EXPECT_EQ(Visible(Lobby()), step.visible) << "after " << step.press;
        EXPECT_EQ(Lobby().Button_Start->gameObject()->activeSelf(), step.page == eLobbyType::Main) << step.press;
        expected.push_back(step.page);
    }
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, LobbyPageWalkTest,
    ::testing::Values(
        Walk{"ChallengeClosed",
             0,
             {{"Button_Start", eLobbyType::StageSelect, "Stage"},
              {"back", eLobbyType::Main, "Main"},
              {"Button_Start", eLobbyType::StageSelect, "Stage"},
              {"Button_StageClose", eLobbyType::Main, "Main"},
              {"Button_Option", eLobbyType::Option, "Main+Option"},
              {"Button_Language", eLobbyType::LanguageChange, "Main+Option+Language"},
              {"back", eLobbyType::Option, "Main+Option"},
              {"Button_Tutorial", eLobbyType::Tutorial_Select, "Main+Option+Tutorial"},
              {"Button_Tutorial_Select_Close", eLobbyType::Option, "Main+Option"},
              {"Button_Language", eLobbyType::LanguageChange, "Main+Option+Language"},
              {"Button_Language_Close", eLobbyType::Option, "Main+Option"},
              {"back", eLobbyType::Main, "Main"},
              {"Button_Option", eLobbyType::Option, "Main+Option"},
              {"Button_Option_Close", eLobbyType::Main, "Main"},
              {"Button_Shop", eLobbyType::Shop, "Shop"},
              {"back", eLobbyType::Main, "Main"},
              {"Button_Shop", eLobbyType::Shop, "Shop"},
              {"Button_ShopClose", eLobbyType::Main, "Main"}}},
        Walk{"ChallengeOpen",
             30,
             {{"Button_Start", eLobbyType::ModeSelect, "Main+Mode"},
              {"Button_NormalMode", eLobbyType::StageSelect, "Stage"},
              {"back", eLobbyType::ModeSelect, "Main+Mode"},
              {"Button_ModeSelectClose_Down", eLobbyType::Main, "Main"},
              {"Button_Start", eLobbyType::ModeSelect, "Main+Mode"},
              {"back", eLobbyType::Main, "Main"},
              {"Button_Start", eLobbyType::ModeSelect, "Main+Mode"},
              {"Button_NormalMode", eLobbyType::StageSelect, "Stage"},
              {"Button_StageClose", eLobbyType::ModeSelect, "Main+Mode"},
              {"Button_ModeSelectClose_Up", eLobbyType::Main, "Main"}}}),
    [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

TEST_F(LobbyTest, TwentyNineStagesClearedStartStagesThirtyOfferTheModes) {
    LoadLobby(40, 29);
    Click("Button_Start");
    EXPECT_EQ(Lobby().GetLobbyType(), eLobbyType::StageSelect);
    Back();

    // A victory on the thirtieth stage opens the challenge mode.
    Info().SetCurrentSelectedStage(eStageType::Normal, 29);
    Info().CurrentStageResultRecord(true, 3, 90.0f);
    ASSERT_TRUE(Info().IsChallengeOpen());
    Click("Button_Start");
    EXPECT_EQ(Lobby().GetLobbyType(), eLobbyType::ModeSelect);
}

TEST_F(LobbyTest, TheFirstReturnAfterTheChallengeOpensShowsItsNoticeOnce) {
    LoadLobby(40, 29);
    Info().SetCurrentSelectedStage(eStageType::Normal, 29);
    Info().CurrentStageResultRecord(true, 3, 90.0f);

    Lobby().InitForGameToLobby();
    EXPECT_EQ(Lobby().GetLobbyType(), eLobbyType::StageSelect);  // back from a normal stage
    RunSeconds(0.2f);
    EXPECT_FALSE(Popups().IsOpen(eButton::ChallengeMode_Open));
    RunSeconds(0.2f);
    EXPECT_TRUE(Popups().IsOpen(eButton::ChallengeMode_Open));
    EXPECT_FALSE(Info().IsChallengeOpenPopupView());
    RunSeconds(2.0f);
    EXPECT_FALSE(Popups().IsOpen(eButton::ChallengeMode_Open));  // it goes by itself

    Lobby().InitForGameToLobby();
    RunSeconds(1.0f);
    EXPECT_FALSE(Popups().IsOpen(eButton::ChallengeMode_Open));
}

TEST_F(LobbyTest, BackFromAChallengeStageOpensTheModeChoice) {
    LoadLobby(40, 30, 3, {1, 1, 2});
    Info().CurrentStageInfo = Info().ChallengeStageInfoList.front();
    Info().CurrentStageInfo->bClear = true;
    Lobby().InitForGameToLobby();
    EXPECT_EQ(Lobby().GetLobbyType(), eLobbyType::ModeSelect);
    EXPECT_FALSE(Info().ChallengeStageInfoList.front()->bClear);  // the run is reset
}

TEST_F(LobbyTest, BackOnTheMainPageAsksBeforeTheGameQuits) {
    LoadLobby(20);
    Back();
    ASSERT_TRUE(Popups().IsOpen(eButton::GameExit));
    Back();  // a second press closes the question
    EXPECT_FALSE(Popups().IsOpen(eButton::GameExit));
    EXPECT_FALSE(Application::IsQuitRequested());

    Back();
    ASSERT_TRUE(Popups().PressPopupButton(eButton::GameExit, true));
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ClearQuitRequest();
}

// A tap released and the back key pressed in one frame both count, in the
// order they came: the tap opens the option page and the back key closes it, or
// when the back key came first, it asks about quitting and the release then
// falls on the question, not on the page below it.
TEST_F(LobbyTest, ATapAndTheBackKeyInOneFrameBothCountInTheirOrder) {
    LoadLobby(20);
    const auto centre = [](const char* name) {
        const UiSpace space = RectTransform::ResolveObject(GameObject::Find(name));
        return space.canvas->CanvasToScreen(space.toCanvas.Apply(space.local.center()));
    };
    const Vector2 option = centre("Button_Option");
    input.tracker().FingerDown(0, option);
    driver.RunFrames(1);
    input.tracker().FingerUp(0, option);
    input.tracker().Back();
    driver.RunFrames(1);
    EXPECT_EQ(Lobby().GetLobbyType(), eLobbyType::Option);
    driver.RunFrames(3);
    EXPECT_EQ(Lobby().GetLobbyType(), eLobbyType::Main);
    EXPECT_FALSE(Popups().IsOpen(eButton::GameExit));

    input.tracker().FingerDown(0, option);
    driver.RunFrames(1);
    input.tracker().Back();
    input.tracker().FingerUp(0, option);
    driver.RunFrames(3);
    EXPECT_TRUE(Popups().IsOpen(eButton::GameExit));
    EXPECT_EQ(Lobby().GetLobbyType(), eLobbyType::Main);
}

TEST_F(LobbyTest, TheSoundSwitchesStartAsStoredAndStoreEachChange) {
    Info().SaveBGM(true);
    Info().SaveEffectSound(false);
    LoadLobby(20);
    Click("Button_Option");
    EXPECT_TRUE(Lobby().Toggle_BGM->isOn.Value());
    EXPECT_FALSE(Lobby().Toggle_Sound->isOn.Value());
    Click("Toggle_BGM");
    Click("Toggle_Sound");
    EXPECT_EQ(Info().GetSaveBGM(), eSoundOnOff::Off);
    EXPECT_EQ(Info().GetSaveEffectSound(), eSoundOnOff::On);
}

TEST_F(LobbyTest, TheLookSwitchesStartOffAndAreRememberedInTheStore) {
    LoadLobby(20);
    Click("Button_Option");
    EXPECT_FALSE(Lobby().Toggle_ColourBlind->isOn.Value());
    EXPECT_FALSE(Lobby().Toggle_LinePatterns->isOn.Value());
    Click("Toggle_ColourBlind");
    Click("Toggle_LinePatterns");
    EXPECT_TRUE(Info().bColourBlindColours);
    EXPECT_TRUE(Info().bLinePatterns);
    // As a new start reads them.
    Info().bColourBlindColours = Info().bLinePatterns = false;
    Info().LoadLookPreferences();
    EXPECT_TRUE(Info().bColourBlindColours);
    EXPECT_TRUE(Info().bLinePatterns);
    Click("Toggle_LinePatterns");
    Info().LoadLookPreferences();
    EXPECT_TRUE(Info().bColourBlindColours);
    EXPECT_FALSE(Info().bLinePatterns);
    Info().SaveColourBlindColours(false);
}

TEST_F(LobbyTest, CoinLabelsOfTheMainAndShopPagesFollowTheCoins) {
    LoadLobby(20);
    Info().SetAddedCoin(120);
    Click("Button_Shop");
    for (const Ref<GameObject>* page : {&Lobby().Panel_Main, &Lobby().Panel_Shop}) {
        const Text* label = GameObjectExtensionMethods::FindInChildren<Text>(page->Get(), "StarText");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "120");
    }
}

class LobbyLanguageTest : public LobbyTest {
protected:
    Toggle* LanguageToggle(const char* name) {
        GameObject* go = GameObject::Find(std::string("Toggle_Language_") + name);
        return go ? go->GetComponent<Toggle>() : nullptr;
    }
};

TEST_F(LobbyLanguageTest, EachEntryReadsInItsOwnLanguageAndTheCurrentOneIsOn) {
    LoadLobby(20);
    Click("Button_Option");
    Click("Button_Language");
    ASSERT_NE(LanguageToggle("Arabic"), nullptr);
    EXPECT_TRUE(LanguageToggle("English")->isOn.Value());
    EXPECT_FALSE(LanguageToggle("Thai")->isOn.Value());
    const GameTextManager& texts = GameTextManager::Instance();
    const Text* thai = GameObject::Find("Toggle_Language_Thai")->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(thai->text(), texts.GetText(TextIds::UI_Language_Thai, ELanguage::Thai));
    EXPECT_NE(thai->text(), texts.GetText(TextIds::UI_Language_Thai, ELanguage::English));
}

TEST_F(LobbyLanguageTest, BackDuringTheConfirmationRestoresTheLanguageAndConfirmingKeepsTheNewOne) {
    LoadLobby(20);
    Click("Button_Option");
    Click("Button_Language");
    Click("Toggle_Language_French");
    ASSERT_TRUE(Popups().IsOpen(eButton::ChangeLanguage));
    EXPECT_EQ(GameTextManager::Instance()._language, ELanguage::French);  // the question is asked in French

    Back();
    EXPECT_FALSE(Popups().IsOpen(eButton::ChangeLanguage));
    EXPECT_EQ(GameTextManager::Instance()._language, ELanguage::English);
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::game_language), static_cast<int>(ELanguage::English));
    EXPECT_TRUE(LanguageToggle("English")->isOn.Value());
    EXPECT_EQ(Lobby().GetLobbyType(), eLobbyType::LanguageChange);

    // The same entry can be chosen again, and confirmed.
    Click("Toggle_Language_French");
    ASSERT_TRUE(Popups().PressPopupButton(eButton::ChangeLanguage, true));
    driver.RunFrames(2);
    EXPECT_EQ(Info().gameLanguage.Value(), ELanguage::French);
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::game_language), static_cast<int>(ELanguage::French));
    EXPECT_TRUE(Popups().IsOpen(eButton::ChangeLanguage_Success));
}

}  // namespace
}  // namespace lc
