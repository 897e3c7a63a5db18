#include "linemap/ConstructionIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lc::construction {

namespace {

// Grids stay within this many cells; beyond it the cells grow.
constexpr double kMaxCells = 4.0e6;

struct Extent {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = -std::numeric_limits<float>::max(), maxY = maxX;
    void Add(const Box2& b) {
        minX = std::min(minX, b.minX);
        minY = std::min(minY, b.minY);
        maxX = std::max(maxX, b.maxX);
        maxY = std::max(maxY, b.maxY);
    }
    bool Empty() const { return minX > maxX; }
};

// Cell size no smaller than asked, with the cell count bounded.
double FitCell(const Extent& e, double cell) {
    double w = static_cast<double>(e.maxX) - e.minX, h = static_cast<double>(e.maxY) - e.minY;
    while ((w / cell + 1) * (h / cell + 1) > kMaxCells) cell *= 2;
    return cell;
}

int CellOf(double v, double origin, double inv, int cells) {
    double c = std::floor((v - origin) * inv);
    if (!(c >= 0)) return 0;  // NaN too
    return c > cells - 1 ? cells - 1 : static_cast<int>(c);
}

}  // namespace

void Box2::Add(Vector3 p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
}

PointBuckets::PointBuckets(const Box2& area, float cell) {
    Extent e;
    e.Add(area);
    double size = FitCell(e, cell);
    originX_ = area.minX;
    originY_ = area.minY;
    inv_ = static_cast<float>(1.0 / size);
    cellsX_ = static_cast<int>((static_cast<double>(area.maxX) - area.minX) / size) + 1;
    cellsY_ = static_cast<int>((static_cast<double>(area.maxY) - area.minY) / size) + 1;
    head_.assign(static_cast<size_t>(cellsX_) * cellsY_, -1);
}

int PointBuckets::CellX(float v) const { return CellOf(v, originX_, inv_, cellsX_); }
int PointBuckets::CellY(float v) const { return CellOf(v, originY_, inv_, cellsY_); }

void PointBuckets::Add(int index, Vector3 p) {
    if (next_.size() <= static_cast<size_t>(index)) next_.resize(static_cast<size_t>(index) + 1, -1);
    int& head = head_[static_cast<size_t>(CellY(p.y)) * cellsX_ + CellX(p.x)];
    next_[static_cast<size_t>(index)] = head;
    head = index;
}

Box2 BoxAround(const std::vector<Vector3>& points) {
    if (points.empty()) return {-1, -1, 1, 1};
    Box2 b = Box2::Around(points.front());
    for (const Vector3& p : points) b.Add(p);
    return b;
}

CoverageGrid::CoverageGrid(const std::vector<Box2>& boxes, float cell) {
    Extent e;
    for (const Box2& b : boxes) {
        e.Add(b);
        largestBox_ = std::max(largestBox_, std::hypot(b.maxX - b.minX, b.maxY - b.minY));
    }
    if (e.Empty()) return;
    double size = FitCell(e, cell);
    originX_ = e.minX;
    originY_ = e.minY;
    inv_ = static_cast<float>(1.0 / size);
    cellsX_ = static_cast<int>((static_cast<double>(e.maxX) - e.minX) / size) + 1;
    cellsY_ = static_cast<int>((static_cast<double>(e.maxY) - e.minY) / size) + 1;
    covered_.assign(static_cast<size_t>(cellsX_) * cellsY_, 0);
    // Each box also marks the ring of cells around it, so that a point near a
    // cell border counts as covered on either side of it under rounding.
    for (const Box2& b : boxes) {
        int x0 = CellOf(b.minX, originX_, inv_, cellsX_), x1 = CellOf(b.maxX, originX_, inv_, cellsX_);
        int y0 = CellOf(b.minY, originY_, inv_, cellsY_), y1 = CellOf(b.maxY, originY_, inv_, cellsY_);
        x0 = std::max(x0 - 1, 0);
        y0 = std::max(y0 - 1, 0);
        x1 = std::min(x1 + 1, cellsX_ - 1);
        y1 = std::min(y1 + 1, cellsY_ - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) covered_[static_cast<size_t>(y) * cellsX_ + x] = 1;
    }
}

bool CoverageGrid::CertainlyOff(float x, float y) const {
    if (covered_.empty()) return true;
    double gx = (static_cast<double>(x) - originX_) * inv_, gy = (static_cast<double>(y) - originY_) * inv_;
    // Not a place at all: leave it to the real cast.
    if (!std::isfinite(gx) || !std::isfinite(gy)) return false;
    // Boxes are grown by the hit tolerance already: beyond them nothing is hit.
    if (gx < 0 || gy < 0 || gx >= cellsX_ || gy >= cellsY_) return true;
    return covered_[static_cast<size_t>(gy) * cellsX_ + static_cast<size_t>(gx)] == 0;
}

BoxGrid::BoxGrid(const std::vector<Box2>& boxes, const std::vector<bool>& present, float cell)
    : boxes_(boxes), stamp_(boxes.size(), 0) {
    Extent e;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (present[i]) e.Add(boxes[i]);
    if (e.Empty()) return;
    double size = FitCell(e, cell);
    originX_ = e.minX;
    originY_ = e.minY;
    inv_ = static_cast<float>(1.0 / size);
    cellsX_ = static_cast<int>((static_cast<double>(e.maxX) - e.minX) / size) + 1;
    cellsY_ = static_cast<int>((static_cast<double>(e.maxY) - e.minY) / size) + 1;
    cells_.assign(static_cast<size_t>(cellsX_) * cellsY_, {});
    for (size_t i = 0; i < boxes.size(); ++i)
        if (present[i])
            ForCells(boxes[i], [&](std::vector<int>& c) { c.push_back(static_cast<int>(i)); });
}

template <typename Visit>
void BoxGrid::ForCells(const Box2& b, Visit&& visit) {
    int x0 = CellOf(b.minX, originX_, inv_, cellsX_), x1 = CellOf(b.maxX, originX_, inv_, cellsX_);
    int y0 = CellOf(b.minY, originY_, inv_, cellsY_), y1 = CellOf(b.maxY, originY_, inv_, cellsY_);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            visit(cells_[static_cast<size_t>(y) * cellsX_ + x]);
}

void BoxGrid::Query(const Box2& box, std::vector<int>& out) {
    out.clear();
    if (cells_.empty()) return;
    if (++query_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        query_ = 1;
    }
    ForCells(box, [&](std::vector<int>& cell) {
        for (int i : cell) {
            if (stamp_[static_cast<size_t>(i)] == query_) continue;
            stamp_[static_cast<size_t>(i)] = query_;
            if (boxes_[static_cast<size_t>(i)].Meets(box)) out.push_back(i);
        }
    });
    std::sort(out.begin(), out.end());
}

}  // namespace lc::construction
