#include "platform/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lc {

namespace {

// Widens the separating-axis projections so that nearly parallel edges, whose
// cross product is noise, never report a false separation.
constexpr float kParallelSlack = 1e-6f;

Vector3 Column(const Matrix4x4& m, int c) { return {m.m[c][0], m.m[c][1], m.m[c][2]}; }

bool Usable(Vector3 v) { return v.sqrMagnitude() > 1e-30f; }

Vector3 Unit(Vector3 v) { return v / v.magnitude(); }

// Any unit vector perpendicular to the unit vector `a`.
Vector3 Perpendicular(Vector3 a) {
    Vector3 other = std::fabs(a.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Unit(Vector3::Cross(a, other));
}

// Orthonormal axes as close to the given columns as the order allows; a column
// of zero length (a flat collider) is replaced by a perpendicular direction.
void SquareUp(Vector3 c0, Vector3 c1, Vector3 c2, Vector3 axes[3]) {
    if (Usable(c0))
        axes[0] = Unit(c0);
    else if (Usable(Vector3::Cross(c1, c2)))
        axes[0] = Unit(Vector3::Cross(c1, c2));
    else
        axes[0] = Vector3::right();
    Vector3 rest = c1 - axes[0] * Vector3::Dot(axes[0], c1);
    if (!Usable(rest)) rest = Vector3::Cross(c2, axes[0]);
    axes[1] = Usable(rest) ? Unit(rest) : Perpendicular(axes[0]);
    axes[2] = Vector3::Cross(axes[0], axes[1]);
}

bool EmptySphere(const Sphere& s) { return !(s.radius >= 0) || !std::isfinite(s.radius); }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool FiniteSegment(Vector3 from, Vector3 to) { return Finite(from) && Finite(to) && Finite(to - from); }

float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

}  // namespace

Sphere Sphere::FromTransform(const Matrix4x4& world, Vector3 localCenter, float localRadius) {
    float scale = std::max({Column(world, 0).magnitude(), Column(world, 1).magnitude(),
                            Column(world, 2).magnitude()});
    return {world.MultiplyPoint(localCenter), localRadius * scale};
}

OrientedBox OrientedBox::FromTransform(const Matrix4x4& world, Vector3 localCenter,
                                       Vector3 localSize) {
    OrientedBox box;
    Vector3 c0 = Column(world, 0), c1 = Column(world, 1), c2 = Column(world, 2);
    box.center = world.MultiplyPoint(localCenter);
    SquareUp(c0, c1, c2, box.axes);
    box.halfExtents = {std::fabs(localSize.x) * c0.magnitude() * 0.5f,
                       std::fabs(localSize.y) * c1.magnitude() * 0.5f,
                       std::fabs(localSize.z) * c2.magnitude() * 0.5f};
    return box;
}

OrientedBox OrientedBox::FromTRS(Vector3 position, Quaternion rotation, Vector3 scale,
                                 Vector3 localCenter, Vector3 localSize) {
    float norm = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y +
                           rotation.z * rotation.z + rotation.w * rotation.w);
    Quaternion q = norm > 0 && std::isfinite(norm)
                       ? Quaternion{rotation.x / norm, rotation.y / norm, rotation.z / norm,
                                    rotation.w / norm}
                       : Quaternion::identity();
    OrientedBox box;
    box.center = position + q * Vector3{scale.x * localCenter.x, scale.y * localCenter.y,
                                        scale.z * localCenter.z};
    box.axes[0] = q * Vector3::right();
    box.axes[1] = q * Vector3::up();
    box.axes[2] = q * Vector3::forward();
    box.halfExtents = {std::fabs(scale.x * localSize.x) * 0.5f,
                       std::fabs(scale.y * localSize.y) * 0.5f,
                       std::fabs(scale.z * localSize.z) * 0.5f};
    return box;
}

Vector3 OrientedBox::ClosestPoint(Vector3 p) const {
    Vector3 d = p - center, q = center;
    for (int i = 0; i < 3; ++i) {
        float h = Component(halfExtents, i);
        q += axes[i] * Mathf::Clamp(Vector3::Dot(d, axes[i]), -h, h);
    }
    return q;
}

bool Overlap(const Sphere& a, const Sphere& b) {
    if (EmptySphere(a) || EmptySphere(b)) return false;
    float r = a.radius + b.radius;
    return (a.center - b.center).sqrMagnitude() <= r * r;
}

bool Overlap(const Sphere& sphere, const OrientedBox& box) {
    if (EmptySphere(sphere)) return false;
    Vector3 q = box.ClosestPoint(sphere.center);
    return (q - sphere.center).sqrMagnitude() <= sphere.radius * sphere.radius;
}

bool Overlap(const OrientedBox& a, const OrientedBox& b) {
    float R[3][3], absR[3][3], t[3], ea[3], eb[3];
    Vector3 offset = b.center - a.center;
    for (int i = 0; i < 3; ++i) {
        ea[i] = Component(a.halfExtents, i);
        eb[i] = Component(b.halfExtents, i);
        t[i] = Vector3::Dot(offset, a.axes[i]);
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(R[i][j]) + kParallelSlack;
        }
    }
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float dist = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(dist) > ra + eb[j]) return false;
    }
    // Axes a_i x b_j.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float dist = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(dist) > ra + rb) return false;
        }
    }
    return true;
}

namespace {
void FillHit(Vector3 from, Vector3 to, double t, RayHit& hit) {
    Vector3 d = to - from;
    hit.point = from + d * static_cast<float>(t);
    hit.distance = static_cast<float>(t) * d.magnitude();
    hit.triangleIndex = -1;
}
}  // namespace

bool Linecast(Vector3 from, Vector3 to, const Sphere& sphere, RayHit& hit) {
    if (EmptySphere(sphere) || !Finite(sphere.center) || !FiniteSegment(from, to)) return false;
    // Roots of |m + d t|^2 = r^2, in double: long casts at small spheres cancel badly in float.
    double mx = from.x - sphere.center.x, my = from.y - sphere.center.y, mz = from.z - sphere.center.z;
    double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    double r = sphere.radius;
    double c = mx * mx + my * my + mz * mz - r * r;
    if (c <= 0) {
        FillHit(from, to, 0.0, hit);
        return true;
    }
    double a = dx * dx + dy * dy + dz * dz, b = mx * dx + my * dy + mz * dz;
    if (a == 0 || b >= 0) return false;
    double disc = b * b - a * c;
    if (disc < 0) return false;
    double t = (-b - std::sqrt(disc)) / a;
    if (t > 1) return false;
    FillHit(from, to, t, hit);
    return true;
}

bool Linecast(Vector3 from, Vector3 to, const OrientedBox& box, RayHit& hit) {
    if (!Finite(box.center) || !FiniteSegment(from, to)) return false;
    Vector3 start = from - box.center, dir = to - from;
    double tMin = 0, tMax = 1;
    for (int i = 0; i < 3; ++i) {
        double p = Vector3::Dot(start, box.axes[i]), d = Vector3::Dot(dir, box.axes[i]);
        double h = Component(box.halfExtents, i);
        if (d == 0) {
            if (std::fabs(p) > h) return false;
            continue;
        }
        double t0 = (-h - p) / d, t1 = (h - p) / d;
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return false;
    }
    FillHit(from, to, tMin, hit);
    return true;
}

}  // namespace lc
