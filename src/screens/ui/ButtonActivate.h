#pragma once
// A button that shows or hides a target: with `value` true it shows the target
// and plays its tween group forwards; with `value` false it plays the group
// backwards and hides the target when the longest tween is done. A target
// without tweens (of the group's id) is simply switched on or off.
//
// On its first frame it takes the button on its own object and the target's
// DoTweenGroup, adding one when the target has none.

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class Button;
class DoTweenGroup;
class GameObject;

class ButtonActivate : public Component {
public:
    Ref<GameObject> target;
    bool value = true;
    Ref<Button> button;
    Ref<DoTweenGroup> tweenGroup;

    // What a click does (the back key calls it too).
    void Play();

protected:
    void Start() override;

private:
    Subscription click_;
};

}  // namespace lc
