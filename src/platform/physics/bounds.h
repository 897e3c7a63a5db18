#pragma once
// Axis-aligned box in world space (mesh extents, broad-phase volumes).

#include "platform/math.h"

namespace lc {

struct Bounds {
    Vector3 min;
    Vector3 max;

    constexpr Vector3 center() const { return (min + max) * 0.5f; }
    constexpr Vector3 size() const { return max - min; }
    constexpr Vector3 extents() const { return (max - min) * 0.5f; }
    // Points on the faces count as inside.
    constexpr bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }
    constexpr void Encapsulate(Vector3 p) {
        min = {Mathf::Min(min.x, p.x), Mathf::Min(min.y, p.y), Mathf::Min(min.z, p.z)};
        max = {Mathf::Max(max.x, p.x), Mathf::Max(max.y, p.y), Mathf::Max(max.z, p.z)};
    }
};

}  // namespace lc
