#pragma once
// Casts along z into the map-mesh layer for the line-graph build. Plain
// evaluation goes through the physics scene and UtilFunc every time; fast
// evaluation casts straight into the map mesh's collider when it is the only
// collider on the layer (the answers are the same) and remembers the
// four-probe test when the same point is asked twice in a row.

#include "platform/math.h"
#include "platform/object.h"
#include "platform/physics/physics.h"

namespace lc {

class MeshCollider;

namespace construction {

class MapProbe {
public:
    explicit MapProbe(bool fast);

    // Physics::Linecast(from, to, hit, Layers::MaskOf(Layers::MapMesh)).
    bool Linecast(Vector3 from, Vector3 to, RaycastHit& hit);
    // UtilFunc::IsIntersectTriangle(p, offset, Layers::MapMesh).
    bool AroundOnMesh(Vector3 p, float offset);

private:
    bool fast_;
    Ref<MeshCollider> only_;
    bool hasLast_ = false;
    Vector3 lastPoint_;
    float lastOffset_ = 0;
    bool lastAnswer_ = false;
};

}  // namespace construction
}  // namespace lc
