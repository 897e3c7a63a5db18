#include "frame/GameScene_Lobby.h"

#include <utility>

#include "frame/SoundManager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "screens/LobbyUIManager.h"
#include "screens/ui/FadeController.h"

namespace lc {

void GameScene_Lobby::Init(eGameScene ePreScene) {
    GameScene::Init(ePreScene);
    fadeOutTime = 1.0f;
    SoundManager::Instance()->InitForLobby();
    SceneLoad load = LoadSceneAdditiveOperation(kSceneName);
    // What the screen creates while it is up goes with its scene.
    SceneManager::SetActiveScene(kSceneName);
    StartCoroutine(LobbyEnter(std::move(load), ePreScene));
}

void GameScene_Lobby::Clear() {
    GameScene::Clear();
    if (LobbyUIManager* lobby = LobbyUIManager::Instance()) lobby->Active(false);
    SceneManager::UnloadScene(kSceneName);
    SoundManager::Instance()->StopAll();
}

Routine GameScene_Lobby::LobbyEnter(SceneLoad load, eGameScene ePreScene) {
    // Checked before the first wait: a scene that is already there shows in the
    // same frame, under the cover, rather than uncovered for one frame.
    while (!load->isDone) co_await NextFrame();
    if (load->bFailed) Debug::LogError("GameScene_Lobby: the lobby scene could not be loaded");
    const Color from = bLogoToLobby ? Color::white() : Color::black();
    bLogoToLobby = false;
    if (FadeController* fade = FadeController::Instance()) fade->FadeInStart(DelegatePara{}, from, kFadeInSeconds, -1.0f, 1.0f);
    if (LobbyUIManager* lobby = LobbyUIManager::Instance()) {
        lobby->Active(true);
        if (ePreScene == eGameScene::GS_GAME)
            lobby->InitForGameToLobby();
        else if (ePreScene == eGameScene::GS_LOGO)
            lobby->InitForLogoToLobby();
    }
    SoundManager::Instance()->Play(eSound::BGM_Lobby);
    co_await NextFrame();
}

}  // namespace lc
