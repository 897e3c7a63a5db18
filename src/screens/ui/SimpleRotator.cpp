/*
 * Puts the step on the left of the world rotation, so the axis stays vertical however the object
 * is tilted.
 */
#include "screens/ui/SimpleRotator.h"

#include "platform/time.h"
#include "platform/transform.h"

namespace lc {

void SimpleRotator::Update() {
    Transform* t = transform();
    t->SetRotation(Quaternion::AngleAxis(speed * Time::deltaTime(), Vector3::up()) * t->rotation());
}

}  // namespace lc
