#pragma once
// Spatial indexes that let the line-graph build skip tests whose answer is
// known without running them. Every index here is conservative: it may offer a
// candidate that fails, never hide one that would pass.

#include <cstdint>
#include <unordered_map>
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

// Point indices bucketed by x-y cell, for "any point within r of p" with r
// below the cell size.
class PointBuckets {
public:
    explicit PointBuckets(float cell) : inv_(1.0f / cell) {}
    void Add(int index, Vector3 p) { cells_[Key(Cell(p.x), Cell(p.y))].push_back(index); }
    // Calls visit(index) for the points of the 3 x 3 cells around p, in no order.
    template <typename Visit>
    void ForEachNear(Vector3 p, Visit&& visit) const {
        int64_t cx = Cell(p.x), cy = Cell(p.y);
        for (int64_t dy = -1; dy <= 1; ++dy)
            for (int64_t dx = -1; dx <= 1; ++dx) {
                auto it = cells_.find(Key(cx + dx, cy + dy));
                if (it == cells_.end()) continue;
                for (int index : it->second) visit(index);
            }
    }

private:
    int64_t Cell(float v) const { return static_cast<int64_t>(std::floor(static_cast<double>(v) * inv_)); }
    static int64_t Key(int64_t x, int64_t y) { return (x << 32) ^ (y & 0xffffffff); }
    float inv_;
    std::unordered_map<int64_t, std::vector<int>> cells_;
};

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
