#pragma once
// Segment-versus-triangle narrow phase of the mesh casts (rules in mesh_query.h).
// Inline: a cast along z runs it a handful of times, and a call would cost as
// much as the test itself.

#include <cmath>

#include "platform/math.h"

namespace lc::triangle_cast {

inline constexpr float kEdgeEpsilon = 1e-5f;
inline constexpr float kSurfaceEpsilon = 1e-5f;
inline constexpr float kCoplanarEpsilon = 1e-6f;
inline constexpr float kTieEpsilon = 1e-5f;

struct Segment {
    Vector3 from;
    Vector3 dir;  // to - from
    float length = 0;
    // Parameter slack that lets an end resting on a surface hit it.
    float slack = 0;
    // Parameter difference within which two hits are at the same distance.
    float tieWindow = 0;
    // Shorter than kSurfaceEpsilon: tested as the point `from`.
    bool isPoint = false;
    bool valid = false;  // both ends and their difference are finite
};

inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline Segment MakeSegment(const Vector3& from, const Vector3& to) {
    Segment s;
    s.from = from;
    s.dir = to - from;
    s.valid = IsFinite(from) && IsFinite(to) && IsFinite(s.dir);
    if (!s.valid) return s;
    s.length = s.dir.magnitude();
    s.isPoint = !(s.length >= kSurfaceEpsilon);
    if (!s.isPoint) {
        s.slack = kSurfaceEpsilon / s.length;
        s.tieWindow = kTieEpsilon * Mathf::Max(1.0f, s.length) / s.length;
    }
    return s;
}

struct Triangle {
    Vector3 v0, e1, e2;  // e1 = b - a, e2 = c - a
    // |e1| * |e2|: the scale of the coplanarity threshold.
    float edgeScale = 0;
};

inline Triangle MakeTriangle(Vector3 a, Vector3 b, Vector3 c) {
    Triangle t{a, b - a, c - a, 0};
    t.edgeScale = t.e1.magnitude() * t.e2.magnitude();
    return t;
}

// No area, or so thin that its plane is not defined within float precision.
inline bool IsDegenerate(const Triangle& t) {
    float n = Vector3::Cross(t.e1, t.e2).magnitude();
    return !(n > kCoplanarEpsilon * t.edgeScale);
}

// Moller-Trumbore with tolerant bounds. det = -dir . (e1 x e2), so comparing it
// with |dir| |e1| |e2| turns the parallel test into an angle, independent of scale.
inline bool CrossSegment(const Segment& s, const Triangle& tri, float& t) {
    Vector3 p = Vector3::Cross(s.dir, tri.e2);
    float det = Vector3::Dot(tri.e1, p);
    if (!(std::fabs(det) > kCoplanarEpsilon * s.length * tri.edgeScale)) return false;
    float inv = 1.0f / det;
    Vector3 w = s.from - tri.v0;
    float u = Vector3::Dot(w, p) * inv;
    if (u < -kEdgeEpsilon || u > 1.0f + kEdgeEpsilon) return false;
    Vector3 q = Vector3::Cross(w, tri.e1);
    float v = Vector3::Dot(s.dir, q) * inv;
    if (v < -kEdgeEpsilon || u + v > 1.0f + kEdgeEpsilon) return false;
    float hit = Vector3::Dot(tri.e2, q) * inv;
    if (hit < -s.slack || hit > 1.0f + s.slack) return false;
    t = Mathf::Clamp01(hit);
    return true;
}

inline bool ContainsPoint(Vector3 point, const Triangle& tri) {
    Vector3 n = Vector3::Cross(tri.e1, tri.e2);
    float nn = Vector3::Dot(n, n);
    if (!(nn > 0)) return false;
    Vector3 w = point - tri.v0;
    float height = Vector3::Dot(w, n) / std::sqrt(nn);
    if (!(std::fabs(height) <= kSurfaceEpsilon)) return false;
    float u = Vector3::Dot(Vector3::Cross(w, tri.e2), n) / nn;
    float v = Vector3::Dot(Vector3::Cross(tri.e1, w), n) / nn;
    return u >= -kEdgeEpsilon && v >= -kEdgeEpsilon && u + v <= 1.0f + kEdgeEpsilon;
}

inline bool Hit(const Segment& s, const Triangle& tri, float& t) {
    if (s.isPoint) {
        t = 0;
        return ContainsPoint(s.from, tri);
    }
    return CrossSegment(s, tri, t);
}

}  // namespace lc::triangle_cast
