#include "linemap/authoring/StageGeometry.h"

#include <limits>

namespace lc::stage_geometry {

namespace {
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0 ? Mathf::Clamp01(Dot(p - a, ab) / len2) : 0.0f;
    return (a + ab * t - p).magnitude();
}

Nearest NearestOnPolyline(Vector2 p, const std::vector<Vector2>& polyline) {
    Nearest best{std::numeric_limits<float>::max(), 0};
    float arc = 0;
    for (size_t i = 0; i + 1 < polyline.size(); ++i) {
        Vector2 a = polyline[i], ab = polyline[i + 1] - a;
        float len2 = ab.sqrMagnitude();
        float t = len2 > 0 ? Mathf::Clamp01(Dot(p - a, ab) / len2) : 0.0f;
        float d = (a + ab * t - p).magnitude();
        if (d < best.distance) best = {d, arc + t * std::sqrt(len2)};
        arc += std::sqrt(len2);
    }
    if (polyline.size() == 1) best = {(polyline[0] - p).magnitude(), 0};
    return best;
}

float PolylineLength(const std::vector<Vector2>& polyline) {
    float total = 0;
    for (size_t i = 0; i + 1 < polyline.size(); ++i) total += (polyline[i + 1] - polyline[i]).magnitude();
    return total;
}

bool SegmentsCross(Vector2 a0, Vector2 a1, Vector2 b0, Vector2 b1, Vector2& at) {
    Vector2 da = a1 - a0, db = b1 - b0;
    float den = Cross(da, db);
    if (std::fabs(den) < 1e-9f) return false;
    float t = Cross(b0 - a0, db) / den;
    float u = Cross(b0 - a0, da) / den;
    constexpr float kInside = 1e-4f;
    if (t <= kInside || t >= 1 - kInside || u <= kInside || u >= 1 - kInside) return false;
    at = a0 + da * t;
    return true;
}

}  // namespace lc::stage_geometry
