#pragma once
// The first hit of a line cast, shared by mesh and shape casts.

#include "platform/math.h"

namespace lc {

struct RayHit {
    Vector3 point;
    // Distance from the segment's start to `point`, in world units.
    float distance = 0;
    // Triangle of a mesh hit; -1 for spheres and boxes.
    int triangleIndex = -1;
};

}  // namespace lc
