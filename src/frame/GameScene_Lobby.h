#pragma once
// The lobby screen: entering it loads the "Lobby" scene and, once it is there,
// clears the cover (from white the first time, after the logo; from black after
// a stage), wakes the lobby and starts its music. Leaving it unloads the scene
// and stops every sound, at once.

#include "frame/GameScene.h"
#include "platform/routine.h"

namespace lc {

class GameScene_Lobby : public GameScene {
public:
    static constexpr const char* kSceneName = "Lobby";
    static constexpr float kFadeInSeconds = 0.5f;

    bool bLogoToLobby = true;  // only the first entry comes from the logo

    void Init(eGameScene ePreScene) override;
    void Clear() override;

private:
    Routine LobbyEnter(SceneLoad load, eGameScene ePreScene);
};

}  // namespace lc
