#pragma once
// The waiting display that covers the screen while the game waits for an
// advertisement, sign-in or the cloud. One lives in the base scene and is
// reached through Instance() (null when none was built, so callers check).

#include "platform/component.h"
#include "platform/object.h"

namespace lc {

class GameObject;

class IndicatorController : public Component {
public:
    static inline Ref<IndicatorController> instance_;
    static IndicatorController* Instance() { return instance_.Get(); }

    Ref<GameObject> Indicator;  // covers the screen and takes every touch while shown

    void Show();
    void Clear();
    bool IsShowing() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace lc
