#pragma once
// Small plane helpers over the centrelines of authored lines.

#include <cstdint>
#include <unordered_map>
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

// Items kept by the square cells of the plane they touch, for questions about
// what lies near a place.
class CellGrid {
public:
    explicit CellGrid(float cell) : cell_(cell) {}
    // Adds `item` to every cell that the box lo-hi touches.
    void Add(Vector2 lo, Vector2 hi, int item);
    // The items of the cell that holds p, in the order they were added (each once).
    const std::vector<int>& At(Vector2 p) const;
    // Calls f(item) for the items of every cell that the box lo-hi touches
    // (an item in several of them comes several times).
    template <typename F>
    void ForEachNear(Vector2 lo, Vector2 hi, F&& f) const {
        for (int64_t y = Cell(lo.y); y <= Cell(hi.y); ++y)
            for (int64_t x = Cell(lo.x); x <= Cell(hi.x); ++x)
                if (auto it = cells_.find(Key(x, y)); it != cells_.end())
                    for (int item : it->second) f(item);
    }

private:
    int64_t Cell(float v) const;
    static int64_t Key(int64_t x, int64_t y) { return (x << 32) ^ (y & 0xffffffff); }
    float cell_;
    std::unordered_map<int64_t, std::vector<int>> cells_;
};

// NearestOnPolyline for many places against one long polyline, found among
// the segments near each place: the same answer for every place within
// `reach` of the polyline; a place further away gets a distance above `reach`
// (not its true distance) and no arc.
class PolylineNearest {
public:
    PolylineNearest(const std::vector<Vector2>& polyline, float reach);
    Nearest operator()(Vector2 p) const;

private:
    const std::vector<Vector2>& polyline_;
    std::vector<float> arcAt_;  // arc length at the start of each segment
    CellGrid segments_;
};

// Total length of the polyline.
float PolylineLength(const std::vector<Vector2>& polyline);

// Proper crossing of segments a0-a1 and b0-b1 (parameters strictly inside
// both); `at` is the crossing.
bool SegmentsCross(Vector2 a0, Vector2 a1, Vector2 b0, Vector2 b1, Vector2& at);

}  // namespace lc::stage_geometry
