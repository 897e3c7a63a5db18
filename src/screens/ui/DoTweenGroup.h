#pragma once
// Drives the tweens of one object and its descendants that share an id as one
// animation: play them all from the start, or all backwards and then (optionally)
// hide the object once the longest of them would have finished.
//
// The members are collected at creation (Awake), so add the group after the
// tweens and set its id inside the same construction (a prefab builder), or call
// Init() again once they are in place. A group starts in the backward state: its
// first PlayBackwards does nothing, its first Play always runs.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/tween.h"

namespace lc {

class DoTweenGroup : public Component {
public:
    // The animation id of the members; tweens with another id are left alone.
    std::string id;
    std::vector<Ref<Tween>> tweenAnimationList;
    // The member with the largest delay + duration (the first such one).
    Ref<Tween> longTweenAnimation;

    int Count() const { return static_cast<int>(tweenAnimationList.size()); }
    // The largest delay + duration among the members (0 without members).
    float Duration() const { return duration; }
    // 1 after a forward play, 0 after a backward play or before any play.
    int Direction() const { return direction; }
    // Game time at which the object hides itself, 0 for none.
    float HideTime() const { return hideTime; }

    // Collects the members: this object's tweens first, then each child's, depth first.
    void Init();
    // Shows the object and restarts every member; does nothing when already
    // played forwards, unless forcePlay.
    void Play(bool forcePlay);
    // Plays every member backwards; when isCompleteThenDeactive, the object hides
    // after the longest member's duration (its delay not counted), on the first
    // physics step at or after that time. Does nothing when already backwards.
    void PlayBackwards(bool isCompleteThenDeactive);
    // Init(), then keeps the members alive after they complete so they can replay.
    void SetUpAutoKill_FALSE();

protected:
    void Awake() override { Init(); }
    void FixedUpdate() override;

private:
    int direction = 0;
    float duration = 0;
    float hideTime = 0;
};

}  // namespace lc
