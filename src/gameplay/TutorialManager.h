#pragma once
// The scripted hint sequence of a teaching stage. One per game screen, reached
// through Instance().

#include "gameplay/TutorialTypes.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance_;
    static TutorialManager* Instance() { return instance_.Get(); }

    eTutorialType TutorialType = eTutorialType::None;
    bool bTutoEnd = false;
    // While false every tool of the map is paused.
    ReactiveProperty<bool> ActingAble{true};
    float FirstWait = 1.2f;
    float EndWait = 1.9f;

protected:
    void Awake() override { instance_ = this; }
};

}  // namespace lc
