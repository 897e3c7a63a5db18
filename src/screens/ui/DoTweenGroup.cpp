/*
 * Collects the tweens that share the group's id and plays them together in either direction. The
 * direction flag turns a repeated request into a no-op, and the hide time links a backward play to
 * FixedUpdate, which switches the object off once that time has come. Init must have run before a
 * play, since both plays walk the list it builds.
 */
#include "screens/ui/DoTweenGroup.h"

#include "platform/call_stack.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"

namespace lc {
namespace {

// The caller chain is worth its cost only when the line will be written.
void LogWithCaller(const char* what) {
    if (Debug::Threshold() > LogLevel::Log) return;
    Debug::Log(std::string("BackButtonTest,") + what + ":" + CallStackText(1));
}

}  // namespace

void DoTweenGroup::Init() {
    tweenAnimationList.clear();
    longTweenAnimation = nullptr;
    duration = 0;
    for (Tween* tween : gameObject()->GetComponentsInChildren<Tween>(true)) {
        if (tween->id != id) continue;
        tweenAnimationList.emplace_back(tween);
        // The strict comparison keeps the first of equal members, and the null test lets in a
        // first member of length 0. A delay of 0.5 with a duration of 1 gives 1.5 and beats a
        // plain 1.2.
        if (const float length = tween->delay + tween->duration; !longTweenAnimation || length > duration) {
            duration = length;
            longTweenAnimation = tween;
        }
    }
}

void DoTweenGroup::Play(bool forcePlay) {
    LogWithCaller("Play");
    if (direction == 1 && !forcePlay) return;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    direction = 1;
    // Cancels a hide still pending from a backward play; otherwise FixedUpdate would switch the
    // object off in the middle of this one.
    hideTime = 0;
    for (Ref<Tween>& member : tweenAnimationList)
        if (Tween* tween = member.Get()) tween->Restart();
}

void DoTweenGroup::PlayBackwards(bool isCompleteThenDeactive) {
    LogWithCaller("PlayBackwards");
    if (direction == 0) return;
    // Without a longest member no hide is booked, so an empty group stays visible.
    if (Tween* longest = longTweenAnimation.Get(); isCompleteThenDeactive && longest)
        hideTime = Time::time() + longest->duration;
    direction = 0;
    for (Ref<Tween>& member : tweenAnimationList)
        if (Tween* tween = member.Get()) tween->PlayBackwards();
}

void DoTweenGroup::SetUpAutoKill_FALSE() {
    Init();
    for (Ref<Tween>& member : tweenAnimationList)
        if (Tween* tween = member.Get()) tween->autoKill = false;
}

void DoTweenGroup::FixedUpdate() {
    if (hideTime > 0 && hideTime <= Time::time()) {
        hideTime = 0;
        gameObject()->SetActive(false);
    }
}

}  // namespace lc
