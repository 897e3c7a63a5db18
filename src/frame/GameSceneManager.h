#pragma once
// The scene switcher of the base scene: one per process, registered at creation
// and reached through Instance(). Its presence tells the game that it runs
// normally rather than as a scene opened for editing. On its first frame it
// starts the refill of the rewarded-advertisement allowance.

#include "platform/component.h"
#include "platform/object.h"

namespace lc {

class GameSceneManager : public Component {
public:
    static inline Ref<GameSceneManager> instance_;
    static GameSceneManager* Instance() { return instance_.Get(); }

protected:
    void Awake() override { instance_ = this; }
    void Start() override;
};

}  // namespace lc
