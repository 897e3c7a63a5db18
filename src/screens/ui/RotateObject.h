#pragma once
// Turns another object by fixed Euler angles every frame (degrees per frame, so
// the speed follows the frame rate, as the layouts that use it expect).

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"

namespace lc {

class RotateObject : public Component {
public:
    Ref<Transform> rotateObj;
    Vector3 mySpeed;

protected:
    void Update() override;
};

}  // namespace lc
