/*
 * Multiplies the target's local rotation by one fixed step per frame, and does nothing without a
 * target.
 */
#include "screens/ui/RotateObject.h"

#include "platform/transform.h"

namespace lc {

void RotateObject::Update() {
    if (Transform* t = rotateObj.Get()) t->SetLocalRotation(t->localRotation() * Quaternion::Euler(mySpeed.x, mySpeed.y, mySpeed.z));
}

}  // namespace lc
