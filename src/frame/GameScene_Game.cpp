#include "frame/GameScene_Game.h"

#include <utility>

#include "frame/SoundManager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "screens/ui/FadeController.h"

namespace lc {

void GameScene_Game::Init(eGameScene ePreScene) {
    GameScene::Init(ePreScene);
    fadeOutTime = 1.0f;
    SoundManager::Instance()->InitForGame();
    SceneLoad load = LoadSceneAdditiveOperation(kSceneName);
    // What the screen creates while it is up goes with its scene.
    SceneManager::SetActiveScene(kSceneName);
    StartCoroutine(GameEnter(std::move(load)));
}

void GameScene_Game::Clear() {
    GameScene::Clear();
    SceneManager::UnloadScene(kSceneName);
    SoundManager::Instance()->StopAll();
}

Routine GameScene_Game::GameEnter(SceneLoad load) {
    while (!load->isDone) co_await NextFrame();
    if (load->bFailed) Debug::LogError("GameScene_Game: the game scene could not be loaded");
    if (FadeController* fade = FadeController::Instance())
        fade->FadeInStart(DelegatePara{}, Color::black(), kFadeInSeconds, -1.0f, 1.0f);
}

}  // namespace lc
