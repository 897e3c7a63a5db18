#include "frame/GameSceneManager.h"

#include "frame/GameScene.h"
#include "gamedata/GameInfo.h"
#include "platform/log.h"
#include "screens/ui/FadeController.h"

namespace lc {

void GameSceneManager::Start() {
    if (CanChangeScene()) GameStart();
    StartCoroutine(GameInfo::UpdateAds());
    StartCoroutine(GameInfo::CheckRewardAd());
}

bool GameSceneManager::CanChangeScene() const {
    if (static_cast<int>(GameSceneList.size()) < kGameSceneCount) return false;
    for (const Ref<GameScene>& scene : GameSceneList)
        if (!scene) return false;
    return true;
}

GameScene* GameSceneManager::SceneOf(eGameScene GameState) const {
    const int index = static_cast<int>(GameState);
    if (index < 0 || index >= static_cast<int>(GameSceneList.size())) return nullptr;
    return GameSceneList[static_cast<size_t>(index)].Get();
}

void GameSceneManager::GameStart() {
    eCurrentScene = eGameScene::GS_LOGO;
    CurrentScene = SceneOf(eGameScene::GS_LOGO);
    if (GameScene* logo = CurrentScene.Get()) logo->Init(eGameScene::GS_NONE);
    SceneEntered.OnNext(eGameScene::GS_LOGO);

    Ref<GameSceneManager> self = this;
    DelegatePara toLobby(
        [self](std::vector<std::any>& args) {
            if (GameSceneManager* manager = self.Get()) manager->ChangeGameScene(args);
        },
        {std::any(eGameScene::GS_LOBBY)});
    FadeController* fade = FadeController::Instance();
    if (!fade) {
        // Without a cover there is nothing to wait for.
        Debug::LogWarning("GameSceneManager: no fade controller; the lobby opens at once");
        toLobby.Work();
        return;
    }
    fade->FadeInStart(std::move(toLobby), Color::white(), kLogoFadeInSeconds, kLogoStaySeconds, 0.0f);
}

void GameSceneManager::ChangeGameScene(eGameScene GameState) { StartCoroutine(ChangeGameScene_Cor(GameState)); }

void GameSceneManager::ChangeGameScene(std::vector<std::any>& GameState) {
    const eGameScene* scene = GameState.empty() ? nullptr : std::any_cast<eGameScene>(&GameState.front());
    if (!scene) {
        Debug::LogError("GameSceneManager: a scene change without a scene id");
        return;
    }
    ChangeGameScene(*scene);
}

Routine GameSceneManager::ChangeGameScene_Cor(eGameScene GameState) {
    if (!SceneOf(GameState)) {
        // Checked first: a request that cannot be met leaves the current screen up.
        Debug::LogError("GameSceneManager: no scene object for " + std::string(eGameSceneName(GameState)));
        co_return;
    }
    GameScene* leaving = CurrentScene.Get();
    if (leaving && leaving->FadeOutTime() <= 0.0f) {
        if (FadeController* fade = FadeController::Instance()) {
            Ref<FadeController> cover = fade;
            fade->FadeOutStart(leaving->FadeOutColor, kFadeOutSeconds);
            co_await WaitUntil([cover] { return !cover || cover->bFadeOutEnd; });
        }
    }
    ePreScene = eCurrentScene;
    if (GameScene* current = CurrentScene.Get()) current->Clear();
    GameScene* entering = SceneOf(GameState);
    if (!entering) co_return;  // gone while the screen faded out
    eCurrentScene = GameState;
    CurrentScene = entering;
    entering->Init(ePreScene);
    SceneEntered.OnNext(GameState);
    co_await NextFrame();
}

}  // namespace lc
