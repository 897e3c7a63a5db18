#include "frame/FirstStage.h"

#include "frame/GameSceneManager.h"
#include "gamedata/GameInfo.h"
#include "platform/game_object.h"
#include "screens/LobbyUIManager.h"
#include "screens/ui/FadeController.h"

namespace lc {

namespace {

bool LobbyIsUp() {
    const GameSceneManager* scenes = GameSceneManager::Instance();
    if (!scenes || scenes->eCurrentScene != eGameScene::GS_LOBBY || !LobbyUIManager::Instance()) return false;
    // Switching while the lobby's fade still runs would cut the game's own fade short.
    const FadeController* fade = FadeController::Instance();
    const GameObject* cover = fade ? fade->FadeImageObject.Get() : nullptr;
    return !cover || !cover->activeSelf();
}

Routine EnterWhenLobbyIsUp(eStageType StageType, int StageIdx) {
    co_await WaitUntil(LobbyIsUp);
    GameInfo::Instance().SetCurrentSelectedStage(StageType, StageIdx);
    if (GameSceneManager* scenes = GameSceneManager::Instance()) scenes->ChangeGameScene(eGameScene::GS_GAME);
}

}  // namespace

void EnterStageOnceTheLobbyIsUp(eStageType StageType, int StageIdx) {
    if (GameSceneManager* scenes = GameSceneManager::Instance())
        scenes->StartCoroutine(EnterWhenLobbyIsUp(StageType, StageIdx));
}

}  // namespace lc
