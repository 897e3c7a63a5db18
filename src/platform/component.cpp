#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace lc {

Component::~Component() { World::Current().UnregisterComponent(this); }

const std::string& Component::name() const {
    static const std::string kNone;
    return owner_ ? owner_->name() : kNone;
}


void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!owner_ || destroying_ || !owner_->activeInHierarchy()) return;
    if (value) {
        World::Current().AwakeAndEnable(this);
    } else if (onEnableCalled_) {
        onEnableCalled_ = false;
        World::Current().Reschedule(this);
        if (hasOnDisable_) OnDisable();
    }
}

void Component::SetFrameHooksPaused(bool paused) {
    if (frameHooksPaused_ == paused) return;
    frameHooksPaused_ = paused;
    World::Current().Reschedule(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner_ || destroying_ || !owner_->activeInHierarchy()) return {};  // as engines refuse it
    return World::Current().Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { World::Current().Routines().Stop(handle); }

void Component::StopAllCoroutines() { World::Current().Routines().StopAll(this); }

}  // namespace lc
