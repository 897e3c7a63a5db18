#pragma once
// Solid spheres and boxes in world space: overlap tests for contacts and
// first-hit segment casts.
//
// Rules:
// - Touching counts as overlapping.
// - Shapes are solid: a segment that starts inside one hits it at distance 0;
//   a zero-length segment hits when its point is inside or on the surface.
// - A sphere with a negative or non-finite radius is empty: it never overlaps
//   and is never hit.

#include "platform/math.h"
#include "platform/physics/ray_hit.h"

namespace lc {

struct Sphere {
    Vector3 center;
    float radius = 0;

    // A sphere collider under `world`: the radius grows with the largest axis scale.
    static Sphere FromTransform(const Matrix4x4& world, Vector3 localCenter, float localRadius);
};

// A box that is axis-aligned in its own space, placed in the world.
struct OrientedBox {
    Vector3 center;
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // orthonormal
    Vector3 halfExtents;

    // A box collider of `localSize` around `localCenter` under `world`. A matrix
    // with shear (non-uniform scale under a rotated parent) is squared up: the
    // box keeps the directions of the first two local axes and each axis's length.
    static OrientedBox FromTransform(const Matrix4x4& world, Vector3 localCenter, Vector3 localSize);
    static OrientedBox FromTRS(Vector3 position, Quaternion rotation, Vector3 scale,
                               Vector3 localCenter, Vector3 localSize);

    // The point of the box nearest to `p` (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const;
};

bool Overlap(const Sphere& a, const Sphere& b);
bool Overlap(const Sphere& sphere, const OrientedBox& box);
inline bool Overlap(const OrientedBox& box, const Sphere& sphere) { return Overlap(sphere, box); }
// Separating-axis test over the 15 candidate axes.
bool Overlap(const OrientedBox& a, const OrientedBox& b);

// First point of the segment inside the shape; hit.triangleIndex is -1. False
// when an end of the segment or the shape is not finite.
bool Linecast(Vector3 from, Vector3 to, const Sphere& sphere, RayHit& hit);
bool Linecast(Vector3 from, Vector3 to, const OrientedBox& box, RayHit& hit);

}  // namespace lc
