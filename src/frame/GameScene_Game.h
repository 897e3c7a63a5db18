#pragma once
// The game screen: entering it loads the "Game" scene, whose stage controller
// sets up the selected stage on its first frame, and clears the black cover
// once the scene is there. Leaving it unloads the scene and stops every sound,
// at once.

#include "frame/GameScene.h"
#include "platform/routine.h"

namespace lc {

class GameScene_Game : public GameScene {
public:
    static constexpr const char* kSceneName = "Game";
    static constexpr float kFadeInSeconds = 0.5f;

    void Init(eGameScene ePreScene) override;
    void Clear() override;

private:
    Routine GameEnter(SceneLoad load);
};

}  // namespace lc
