#pragma once
// Small plane helpers over the centrelines of authored lines.

#include <vector>

#include "platform/math.h"

namespace lc::stage_geometry {

// Distance from p to the segment a-b.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b);

// Distance from p to the polyline and the arc length of the nearest place on it.
struct Nearest {
    float distance = 0;
    float arc = 0;
};
Nearest NearestOnPolyline(Vector2 p, const std::vector<Vector2>& polyline);

// Total length of the polyline.
float PolylineLength(const std::vector<Vector2>& polyline);

// Proper crossing of segments a0-a1 and b0-b1 (parameters strictly inside
// both); `at` is the crossing.
bool SegmentsCross(Vector2 a0, Vector2 a1, Vector2 b0, Vector2 b1, Vector2& at);

}  // namespace lc::stage_geometry
