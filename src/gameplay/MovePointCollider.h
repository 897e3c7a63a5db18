#pragma once
// Sits on a dot's collider object and hands its contacts to the dot.

#include "platform/component.h"
#include "platform/object.h"

namespace lc {

class MovePoint;

class MovePointCollider : public Component {
public:
    Ref<MovePoint> Parent;

protected:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace lc
