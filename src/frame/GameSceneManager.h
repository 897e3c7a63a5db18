#pragma once
// The scene switcher of the base scene: one per process, registered at creation
// and reached through Instance(). It moves the game between its screens (logo,
// lobby, game), each a GameScene object of the base scene listed in
// GameSceneList in eGameScene order. On its first frame it shows the logo and
// schedules the lobby, and it starts the refill of the rewarded-advertisement
// allowance and the routine that keeps a rewarded video loaded.
//
// Its presence tells the game that it runs normally rather than as a scene
// opened for editing. A development launch straight into one stage creates a
// manager without a scene list: that stage's progress is kept, but there is no
// lobby to go back to (CanChangeScene() is false).

#include <any>
#include <vector>

#include "common/GameSceneTypes.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/routine.h"

namespace lc {

class GameScene;

class GameSceneManager : public Component {
public:
    static inline Ref<GameSceneManager> instance_;
    static GameSceneManager* Instance() { return instance_.Get(); }

    eGameScene ePreScene = eGameScene::GS_NONE;
    eGameScene eCurrentScene = eGameScene::GS_NONE;
    Ref<GameScene> CurrentScene;
    std::vector<Ref<GameScene>> GameSceneList;  // wired by the base scene's layout

    // Raised once a scene has been entered (after its Init), with its id.
    Subject<eGameScene> SceneEntered;

    // True when every screen of eGameScene has its object in GameSceneList.
    bool CanChangeScene() const;

    // Starts the switch routine on the manager and returns at once.
    void ChangeGameScene(eGameScene GameState);
    // The same through a deferred call: the first element is an eGameScene.
    void ChangeGameScene(std::vector<std::any>& GameState);
    // The switch routine: fades the current scene out unless it leaves at once
    // (FadeOutTime above 0), clears it and enters the new one.
    Routine ChangeGameScene_Cor(eGameScene GameState);
    // Enters the logo and schedules the switch to the lobby once its fade ends.
    void GameStart();

    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr float kLogoFadeInSeconds = 1.5f;
    static constexpr float kLogoStaySeconds = 1.5f;

protected:
    void Awake() override { instance_ = this; }
    void Start() override;

private:
    GameScene* SceneOf(eGameScene GameState) const;
};

}  // namespace lc
