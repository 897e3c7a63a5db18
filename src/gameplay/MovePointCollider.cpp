#include "gameplay/MovePointCollider.h"

#include "gameplay/MovePoint.h"

namespace lc {

void MovePointCollider::OnCollisionEnter(const Collision& collision) {
    if (MovePoint* parent = Parent.Get()) parent->CollisionEnter(collision);
}

}  // namespace lc
