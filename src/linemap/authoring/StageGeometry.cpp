#include "linemap/authoring/StageGeometry.h"

#include <algorithm>
#include <cmath>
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

int64_t CellGrid::Cell(float v) const {
    // Far or broken places share the outermost cells rather than overflow.
    const double c = std::floor(static_cast<double>(v) / cell_);
    return c == c ? static_cast<int64_t>(std::clamp(c, -1e9, 1e9)) : 0;
}

void CellGrid::Add(Vector2 lo, Vector2 hi, int item) {
    for (int64_t y = Cell(lo.y); y <= Cell(hi.y); ++y)
        for (int64_t x = Cell(lo.x); x <= Cell(hi.x); ++x) cells_[Key(x, y)].push_back(item);
}

const std::vector<int>& CellGrid::At(Vector2 p) const {
    static const std::vector<int> kNone;
    auto it = cells_.find(Key(Cell(p.x), Cell(p.y)));
    return it == cells_.end() ? kNone : it->second;
}

namespace {
// Cells of a few segments each: the subdivided centrelines have pieces of 0.04 to 0.08.
constexpr float kSegmentCell = 0.25f;
}  // namespace

PolylineNearest::PolylineNearest(const std::vector<Vector2>& polyline, float reach)
    : polyline_(polyline), segments_(kSegmentCell) {
    // A little more than the reach, so that rounding at a cell's edge loses nothing.
    const float margin = reach * 1.01f + 1e-4f;
    float arc = 0;
    for (size_t i = 0; i + 1 < polyline.size(); ++i) {
        const Vector2 a = polyline[i], b = polyline[i + 1];
        arcAt_.push_back(arc);
        // Summed as NearestOnPolyline sums it, so that the arcs agree to the bit.
        arc += std::sqrt((b - a).sqrMagnitude());
        const Vector2 lo{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin};
        const Vector2 hi{std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin};
        segments_.Add(lo, hi, static_cast<int>(i));
    }
}

Nearest PolylineNearest::operator()(Vector2 p) const {
    if (polyline_.size() == 1) return {(polyline_[0] - p).magnitude(), 0};
    Nearest best{std::numeric_limits<float>::max(), 0};
    // In order of the segments, as NearestOnPolyline takes them: the first of equals wins.
    for (int i : segments_.At(p)) {
        Vector2 a = polyline_[static_cast<size_t>(i)], ab = polyline_[static_cast<size_t>(i) + 1] - a;
        float len2 = ab.sqrMagnitude();
        float t = len2 > 0 ? Mathf::Clamp01(Dot(p - a, ab) / len2) : 0.0f;
        float d = (a + ab * t - p).magnitude();
        if (d < best.distance) best = {d, arcAt_[static_cast<size_t>(i)] + t * std::sqrt(len2)};
    }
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
