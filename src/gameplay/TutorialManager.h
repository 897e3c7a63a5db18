#pragma once
// The scripted hint sequence of a teaching stage. One per game screen, reached
// through Instance().

#include "common/TutorialTypes.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class GameObject;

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
    Ref<GameObject> TutorialParent;  // root of the overlay

    // Back to no tutorial for a new attempt: the overlay is hidden.
    void Clear();
    // Enters the tutorial of a stage: remembers its kind and shows the overlay.
    // Holding play (GameManager::bPause) and the tools (ActingAble) is the job of
    // the hint script that later releases them, so nothing is held here.
    void Init(eTutorialType TutorialType_);
    // The overlay root is showing.
    bool IsTutorialView() const;
    bool IsAdsTutorialMode() const { return TutorialType == eTutorialType::Ads; }
    bool IsChallengeTutorialMode() const { return TutorialType == eTutorialType::Challenge; }

protected:
    void Awake() override { instance_ = this; }
};

}  // namespace lc
