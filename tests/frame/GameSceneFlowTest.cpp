// The scene flow from a cold start: the logo under its white cover, the lobby
// fading in from white, the game and the way back fading in from black, and
// the start-up object that runs once.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/BaseScene.h"
#include "content/PopupPrefabs.h"
#include "frame/AppInit.h"
#include "frame/BaseScene.h"
#include "frame/GameBoot.h"
#include "frame/GameSceneManager.h"
#include "frame/GameScene_Lobby.h"
#include "frame/GameScene_Logo.h"
#include "frame/SoundManager.h"
#include "gamedata/GameDataGenerator.h"
#include "gamedata/GameInfo.h"
#include "gamedata/GameTextManager.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources_prefab.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/IndicatorController.h"
#include "screens/LobbyUIManager.h"
#include "screens/PopupManager.h"
#include "screens/ui/FadeController.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : fs::path(__FILE__).parent_path().parent_path().parent_path() / "build" / "data";
}

// Stand-ins for the lobby and the game: a lobby manager on its canvas, and an
// empty game scene.
void BuildStandInLobby() {
    GameObject* root = GameObject::Create("StandInLobby");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<LobbyUIManager>()->Canvas_ = root->transform();
}

void BuildStandInGame() { GameObject::Create("StandInGame"); }

struct Entry {
    eGameScene scene;
    float at;
};

class GameSceneFlowTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BootOptions boot;
        boot.dataDir = DataDir();
        boot.inMemoryStore = true;
        boot.registerContent = [] {
            RegisterBaseScene();
            RegisterPopupContent();
            SceneManager::RegisterScene(GameScene_Lobby::kSceneName, BuildStandInLobby);
            SceneManager::RegisterScene("Game", BuildStandInGame);
        };
        std::string error;
        ASSERT_TRUE(PrepareBoot(boot, error)) << error;
        pages = LobbyUIManager::PageShown.Subscribe([this](const eLobbyType& page) { shown.push_back(page); });
    }
    void TearDown() override {
        pages.Dispose();
        AppInit::ResetForNewWorld();
        BaseScene::Register(nullptr);
        SceneManager::ClearRegistry();
        Resources::ClearPrefabs();
        GameDataGenerator().Unload();
        GameTextManager::Instance().Destroy();
        GameInfo::ResetInstance();
        AudioClipAssets::Clear();
        Debug::SetThreshold(LogLevel::Log);
        EngineTest::TearDown();
    }

    // Builds the base scene and listens to the switcher.
    GameSceneManager& ColdStart() {
        EXPECT_TRUE(BaseScene::Build());
        EXPECT_EQ(AppInit::StartupError(), "");
        GameSceneManager* manager = GameSceneManager::Instance();
        entered = manager->SceneEntered.Subscribe(
            [this](const eGameScene& scene) { entries.push_back({scene, Time::realtimeSinceStartup()}); });
        return *manager;
    }
    bool RunUntilScene(eGameScene scene, float seconds) {
        return frames.RunUntil([scene] { return GameSceneManager::Instance()->eCurrentScene == scene; }, seconds);
    }
    static FadeController& Fade() { return *FadeController::Instance(); }
    static bool CoverShown() { return Fade().FadeImageObject->activeSelf(); }
    static Color Cover() { return Fade().FadeImage->color; }
    static bool Playing(eSound sound) {
        AudioSource* player = SoundManager::Instance()->Player(sound);
        return player && player->isPlaying();
    }

    HeadlessDriver frames{1.0f / 120.0f};
    std::vector<Entry> entries;
    std::vector<eLobbyType> shown;
    Subscription entered, pages;
};

TEST_F(GameSceneFlowTest, AColdStartShowsTheLogoUnderWhiteAndReachesTheLobbyFadingInFromWhite) {
    GameSceneManager& manager = ColdStart();
    // The first frame draws only the white: the logo under it comes on show at its end.
    std::vector<bool> emblemDrawn;
    Engine::SetRenderHook([&emblemDrawn] {
        const GameObject* emblem = GameObject::Find("LogoImage");
        emblemDrawn.push_back(emblem && emblem->activeInHierarchy());
    });
    frames.RunFrames(2);
    Engine::SetRenderHook({});
    EXPECT_EQ(emblemDrawn, (std::vector<bool>{false, true}));
    ASSERT_EQ(manager.eCurrentScene, eGameScene::GS_LOGO);
    auto* logo = static_cast<GameScene_Logo*>(manager.CurrentScene.Get());
    Ref<GameObject> logoUI = logo->LogoUI;
    EXPECT_TRUE(logoUI->activeInHierarchy());
    EXPECT_EQ(manager.ePreScene, eGameScene::GS_NONE);
    EXPECT_GT(Cover().a, 0.95f);  // the first frame is all white
    EXPECT_EQ(Cover().r, 1.0f);
    EXPECT_TRUE(logoUI->transform()->Find("LogoImage")->gameObject()->activeInHierarchy());

    frames.RunSeconds(0.75f - Time::time());
    EXPECT_NEAR(Cover().a, 0.5f, 0.03f);  // halfway through the 1.5 s fade-in
    frames.RunSeconds(2.0f - Time::time());
    EXPECT_LT(Cover().a, 0.01f);  // staying
    EXPECT_EQ(manager.eCurrentScene, eGameScene::GS_LOGO);
    frames.RunSeconds(3.25f - Time::time());
    EXPECT_NEAR(Cover().a, 0.5f, 0.05f);  // the logo leaves, fading to white
    EXPECT_EQ(Cover().r, 1.0f);

    ASSERT_TRUE(RunUntilScene(eGameScene::GS_LOBBY, 2.0f));
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3.5f, 0.05f);
    EXPECT_EQ(manager.ePreScene, eGameScene::GS_LOGO);
    EXPECT_TRUE(SceneManager::IsLoaded(GameScene_Lobby::kSceneName));
    EXPECT_TRUE(CoverShown());
    EXPECT_GT(Cover().a, 0.95f);
    EXPECT_EQ(Cover().b, 1.0f);  // from white
    frames.RunSeconds(0.25f);
    EXPECT_NEAR(Cover().a, 0.5f, 0.05f);
    frames.RunSeconds(0.35f);
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(logoUI);  // never shown again
    EXPECT_TRUE(Playing(eSound::BGM_Lobby));
    EXPECT_EQ(shown, std::vector<eLobbyType>{eLobbyType::Main});  // from the logo: nothing more
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].scene, eGameScene::GS_LOGO);
    EXPECT_EQ(entries[1].scene, eGameScene::GS_LOBBY);
}

TEST_F(GameSceneFlowTest, TheGameIsEnteredAtOnceAndTheWayBackFadesInFromBlack) {
    GameSceneManager& manager = ColdStart();
    ASSERT_TRUE(RunUntilScene(eGameScene::GS_LOBBY, 5.0f));
    frames.RunSeconds(1.0f);
    ASSERT_TRUE(Playing(eSound::BGM_Lobby));
    shown.clear();

    manager.ChangeGameScene(eGameScene::GS_GAME);
    // No fade-out: the lobby is gone in the same call, its sounds with it.
    EXPECT_EQ(manager.eCurrentScene, eGameScene::GS_GAME);
    EXPECT_EQ(manager.ePreScene, eGameScene::GS_LOBBY);
    EXPECT_FALSE(SceneManager::IsLoaded(GameScene_Lobby::kSceneName));
    EXPECT_TRUE(SceneManager::IsLoaded("Game"));
    EXPECT_FALSE(Playing(eSound::BGM_Lobby));
    EXPECT_TRUE(CoverShown());
    EXPECT_EQ(Cover(), Color::black());
    frames.RunSeconds(0.6f);
    EXPECT_FALSE(CoverShown());

    manager.ChangeGameScene(eGameScene::GS_LOBBY);
    EXPECT_EQ(manager.eCurrentScene, eGameScene::GS_LOBBY);
    EXPECT_FALSE(SceneManager::IsLoaded("Game"));
    EXPECT_EQ(Cover(), Color::black());  // every entry after the first is from black
    frames.RunSeconds(0.6f);
    EXPECT_FALSE(CoverShown());
    // The return from a stage opens the stage list; from the logo it would stay on Main.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.back(), eLobbyType::StageSelect);
    EXPECT_TRUE(Playing(eSound::BGM_Lobby));
}

TEST_F(GameSceneFlowTest, ASecondStartUpObjectDestroysItselfAndInitialisesNothing) {
    ColdStart();
    frames.RunFrames(1);
    GameInfo* state = &GameInfo::Instance();
    Time::SetTargetFrameRate(60);
    GameObject* copy = GameObject::Create("AppInit");
    Ref<AppInit> second = copy->AddComponent<AppInit>();
    frames.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(&GameInfo::Instance(), state);  // the game state was not built again
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(GameSceneFlowTest, TheSignInPromptsOpenTheirPopUpAndClearTheWaitingDisplay) {
    ColdStart();
    frames.RunFrames(1);
    struct Case {
        const AppInit::PromptAction& prompt;
        eButton popup;
    };
    for (const Case& c : {Case{AppInit::showLoginRetryAction, eButton::LogInFail_Retry},
                          Case{AppInit::showLoginNeededAction, eButton::LogIn_try}}) {
        SCOPED_TRACE(eButtonName(c.popup));
        IndicatorController::Instance()->Show();
        c.prompt();
        EXPECT_TRUE(PopupManager::Instance()->IsOpen(c.popup));
        EXPECT_FALSE(IndicatorController::Instance()->IsShowing());
    }
}

}  // namespace
}  // namespace lc
