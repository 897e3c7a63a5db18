// The indexed nearest-point question of the graph check answers as the plain
// walk of the polyline does, to the bit, for every place within its reach.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "linemap/authoring/StageGeometry.h"

namespace lc {
namespace {

using stage_geometry::NearestOnPolyline;
using stage_geometry::PolylineNearest;

// A subdivided bent line with a loop-like return, as the mesh emits them.
std::vector<Vector2> BentLine() {
    std::vector<Vector2> pts;
    for (int k = 0; k <= 200; ++k) pts.push_back({-3.0f + 0.06f * static_cast<float>(k), 0.013f});
    for (int k = 1; k <= 100; ++k) pts.push_back({9.0f, 0.013f + 0.06f * static_cast<float>(k)});
    for (int k = 1; k <= 150; ++k) pts.push_back({9.0f - 0.06f * static_cast<float>(k), 6.013f});
    return pts;
}

TEST(StageGeometryTest, IndexedNearestIsThePlainOneWithinReach) {
    const std::vector<Vector2> line = BentLine();
    const float reach = 0.06f;
    const PolylineNearest nearest(line, reach);
    int near = 0;
    for (int i = 0; i < 4000; ++i) {
        // Places scattered along and across the line, some on a vertex or a cell edge.
        const float s = static_cast<float>(i) * 0.00731f;
        const Vector2 p{-3.2f + std::fmod(s * 7.3f, 12.6f), std::fmod(s * 3.1f, 6.3f) - 0.15f};
        const auto plain = NearestOnPolyline(p, line);
        const auto indexed = nearest(p);
        if (plain.distance <= reach) {
            ++near;
            EXPECT_EQ(indexed.distance, plain.distance) << p.x << " " << p.y;
            EXPECT_EQ(indexed.arc, plain.arc) << p.x << " " << p.y;
        } else {
            EXPECT_GT(indexed.distance, reach) << p.x << " " << p.y;
        }
    }
    EXPECT_GT(near, 50);
    for (const Vector2& v : {line.front(), line[200], line.back(), Vector2{2.5f, 0.013f}}) {
        EXPECT_EQ(nearest(v).distance, NearestOnPolyline(v, line).distance);
        EXPECT_EQ(nearest(v).arc, NearestOnPolyline(v, line).arc);
    }
}

}  // namespace
}  // namespace lc
