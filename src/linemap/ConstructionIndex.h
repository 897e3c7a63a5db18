#pragma once
// Spatial indexes that let the line-graph build skip tests whose answer is
// known without running them. Every index here is conservative: it may offer a
// candidate that fails, never hide one that would pass.

#include <cstdint>
#include <algorithm>
#include <vector>

#include "platform/math.h"

namespace lc::construction {

// x-y box.
struct Box2 {
    float minX, minY, maxX, maxY;
    static Box2 Around(Vector3 p) { return {p.x, p.y, p.x, p.y}; }
    void Add(Vector3 p);
    Box2 Grown(float margin) const { return {minX - margin, minY - margin, maxX + margin, maxY + margin}; }
    bool Meets(const Box2& o) const {
        return minX <= o.maxX && maxX >= o.minX && minY <= o.maxY && maxY >= o.minY;
    }
};

// Point indices bucketed by x-y cell over a known area, for "any point within
// r of p" with r below the cell size. Points outside the area go to its border
// cells, which keeps the answer right for them too.
class PointBuckets {
public:
    PointBuckets(const Box2& area, float cell);
    void Add(int index, Vector3 p);
    // Calls visit(index) for the points of the 3 x 3 cells around p, in no order.
    template <typename Visit>
    void ForEachNear(Vector3 p, Visit&& visit) const {
        const int cx = CellX(p.x), cy = CellY(p.y);
        for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, cellsY_ - 1); ++y)
            for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, cellsX_ - 1); ++x)
                for (int i = head_[static_cast<size_t>(y) * cellsX_ + x]; i >= 0; i = next_[static_cast<size_t>(i)])
                    visit(i);
    }

private:
    int CellX(float v) const;
    int CellY(float v) const;
    float originX_ = 0, originY_ = 0, inv_ = 1;
    int cellsX_ = 1, cellsY_ = 1;
    std::vector<int> head_;  // last index added to each cell, -1 for none
    std::vector<int> next_;  // by index: the one added before it to its cell
};

// The x-y box around a set of points (a unit box around the origin for none).
Box2 BoxAround(const std::vector<Vector3>& points);

// Which x-y cells some collider may cover. A point in an empty cell is missed
// by every cast along z.
class CoverageGrid {
public:
    // Boxes of everything a cast could hit; `cell` is the intended cell size.
    CoverageGrid(const std::vector<Box2>& boxes, float cell);
    bool CertainlyOff(float x, float y) const;
    // The diagonal of the largest box: nothing hit is wider than this.
    float LargestBox() const { return largestBox_; }

private:
    float largestBox_ = 0;
    float originX_ = 0, originY_ = 0, inv_ = 1;
    int cellsX_ = 0, cellsY_ = 0;
    std::vector<uint8_t> covered_;
};

// Boxes by index; Query lists, in ascending order, the indices whose box meets
// the given one.
class BoxGrid {
public:
    BoxGrid(const std::vector<Box2>& boxes, const std::vector<bool>& present, float cell);
    void Query(const Box2& box, std::vector<int>& out);

private:
    template <typename Visit>
    void ForCells(const Box2& b, Visit&& visit);
    std::vector<Box2> boxes_;
    float originX_ = 0, originY_ = 0, inv_ = 1;
    int cellsX_ = 1, cellsY_ = 1;
    std::vector<std::vector<int>> cells_;
    std::vector<uint32_t> stamp_;
    uint32_t query_ = 0;
};

}  // namespace lc::construction
