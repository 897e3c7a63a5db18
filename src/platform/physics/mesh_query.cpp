#include "platform/physics/mesh_query.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <sstream>

namespace lc {

namespace {

using triangle_cast::Triangle;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Cell coordinates are kept in 16 bits per entry.
constexpr int kMaxCellsPerAxis = 4096;
// Grid coordinates of a cast are computed in float; triangles reach this far
// (relative to the mesh's coordinates) into neighbouring cells so that rounding
// never hides a triangle whose edge lies on a cell border.
constexpr double kRelativeMargin = 1e-6;

// A usable triangle with its x-y box, widened by the tolerances of the hit rules.
struct Placed {
    Triangle triangle;
    int index;
    double minX, minY, maxX, maxY;
};

struct GridLayout {
    double originX = 0, originY = 0, invCell = 1;
    int cellsX = 1, cellsY = 1;
};

bool ValidCoordinate(float c) {
    return std::isfinite(c) && std::fabs(c) <= MeshQuery::kMaxCoordinate;
}

bool ValidateMesh(std::span<const Vector3> vertices, std::span<const int> indices, std::string& error) {
    std::ostringstream msg;
    if (indices.size() % 3 != 0) {
        msg << "mesh has " << indices.size() << " triangle indices, not a multiple of 3";
    } else if (indices.size() / 3 > static_cast<size_t>(INT_MAX)) {
        msg << "mesh has more than " << INT_MAX << " triangles";
    } else {
        for (size_t i = 0; i < indices.size(); ++i) {
            int v = indices[i];
            if (v < 0 || static_cast<size_t>(v) >= vertices.size()) {
                msg << "triangle " << i / 3 << " uses vertex " << v << ", but the mesh has "
                    << vertices.size() << " vertices";
                break;
            }
            Vector3 p = vertices[v];
            if (!ValidCoordinate(p.x) || !ValidCoordinate(p.y) || !ValidCoordinate(p.z)) {
                msg << "vertex " << v << " (" << p.x << ", " << p.y << ", " << p.z
                    << ") is not finite or lies beyond +-" << MeshQuery::kMaxCoordinate;
                break;
            }
        }
    }
    error = msg.str();
    return error.empty();
}

Bounds MeshBounds(std::span<const Vector3> vertices, std::span<const int> indices) {
    if (indices.empty()) return {};
    Bounds b{vertices[indices[0]], vertices[indices[0]]};
    for (int i : indices) b.Encapsulate(vertices[i]);
    return b;
}

std::vector<Placed> PlaceTriangles(std::span<const Vector3> vertices, std::span<const int> indices,
                                   const Bounds& bounds) {
    Vector3 lo = bounds.min, hi = bounds.max;
    double largest = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)});
    double globalMargin = triangle_cast::kSurfaceEpsilon + kRelativeMargin * largest;
    std::vector<Placed> placed;
    placed.reserve(indices.size() / 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        Triangle tri = triangle_cast::MakeTriangle(a, b, c);
        if (triangle_cast::IsDegenerate(tri)) continue;
        // Barycentric slack lets a hit lie outside the triangle by up to
        // kEdgeEpsilon times its edges.
        double edge = std::max(tri.e1.magnitude(), tri.e2.magnitude());
        double margin = globalMargin + 4.0 * triangle_cast::kEdgeEpsilon * edge;
        placed.push_back({tri, static_cast<int>(i / 3),
                          std::min({a.x, b.x, c.x}) - margin, std::min({a.y, b.y, c.y}) - margin,
                          std::max({a.x, b.x, c.x}) + margin, std::max({a.y, b.y, c.y}) + margin});
    }
    return placed;
}

int CellRangeIndex(double coord, double origin, double invCell, int cells) {
    double g = std::floor((coord - origin) * invCell);
    return static_cast<int>(std::clamp(g, 0.0, static_cast<double>(cells - 1)));
}

// Fixes the grid for one cell size. Origin and scale are rounded to the float
// values that casts use, so that placing and casting agree as far as they can.
void SetCellSize(GridLayout& g, double cell, double width, double height) {
    g.cellsX = std::clamp(static_cast<int>(std::ceil(width / cell)), 1, kMaxCellsPerAxis);
    g.cellsY = std::clamp(static_cast<int>(std::ceil(height / cell)), 1, kMaxCellsPerAxis);
    g.invCell = static_cast<float>(1.0 / cell);
}

double EntryCount(const std::vector<Placed>& placed, const GridLayout& g) {
    double count = 0;
    for (const Placed& p : placed) {
        int x0 = CellRangeIndex(p.minX, g.originX, g.invCell, g.cellsX);
        int x1 = CellRangeIndex(p.maxX, g.originX, g.invCell, g.cellsX);
        int y0 = CellRangeIndex(p.minY, g.originY, g.invCell, g.cellsY);
        int y1 = CellRangeIndex(p.maxY, g.originY, g.invCell, g.cellsY);
        count += static_cast<double>(x1 - x0 + 1) * (y1 - y0 + 1);
    }
    return count;
}

// Cells about as large as a typical triangle keep both the copies per triangle
// and the triangles per cell small. The cell count stays within a few per
// triangle, and the copies too: a few huge triangles over many small ones
// would otherwise be copied into thousands of cells each.
GridLayout ChooseLayout(const std::vector<Placed>& placed) {
    GridLayout g;
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = -std::numeric_limits<double>::max(), maxY = maxX;
    double extentSum = 0;
    for (const Placed& p : placed) {
        minX = std::min(minX, p.minX);
        minY = std::min(minY, p.minY);
        maxX = std::max(maxX, p.maxX);
        maxY = std::max(maxY, p.maxY);
        extentSum += std::max(p.maxX - p.minX, p.maxY - p.minY);
    }
    g.originX = static_cast<float>(minX);
    g.originY = static_cast<float>(minY);
    // The float origin may lie a hair inside; the margins cover that.
    double width = maxX - g.originX, height = maxY - g.originY;
    double triangles = static_cast<double>(placed.size());
    double maxCells = std::max(64.0, 4.0 * triangles);
    double maxEntries = std::clamp(16.0 * triangles, 1024.0, 4e9);  // runs are indexed in 32 bits
    double cell = std::max({extentSum / triangles, width / kMaxCellsPerAxis, height / kMaxCellsPerAxis});
    for (;; cell *= 1.25) {
        SetCellSize(g, cell, width, height);
        if (static_cast<double>(g.cellsX) * g.cellsY > maxCells) continue;
        if (g.cellsX * g.cellsY == 1 || EntryCount(placed, g) <= maxEntries) return g;
    }
}

// Grid coordinate to cell, clamped; NaN goes to cell 0 rather than to undefined behaviour.
int ToCell(float g, int cells) {
    if (!(g >= 0)) return 0;
    if (g >= static_cast<float>(cells)) return cells - 1;
    return static_cast<int>(g);
}

// Narrows [tMin, tMax] to where p + d t lies within [0, cells].
bool ClipSlab(float p, float d, int cells, float& tMin, float& tMax) {
    float limit = static_cast<float>(cells);
    if (d == 0) return p >= 0 && p <= limit;
    float t0 = -p / d, t1 = (limit - p) / d;
    if (t0 > t1) std::swap(t0, t1);
    tMin = Mathf::Max(tMin, t0);
    tMax = Mathf::Min(tMax, t1);
    return tMin <= tMax;
}

}  // namespace

// Hits within the tie window of the nearest one. Kept apart from the walk so
// that the winner is a function of the hit set alone, never of visiting order.
class TriangleMeshIndex::NearestHits {
public:
    explicit NearestHits(float window) : window_(window) {}

    void Add(float t, int triangle) {
        if (t > best_ + window_) return;
        if (t < best_) {
            best_ = t;
            Prune();
        }
        if (count_ < kCapacity)
            items_[count_++] = {t, triangle};
        else
            overflowed_ = true;
    }
    bool Any() const { return best_ != kInfinity; }
    // Hits beyond this parameter cannot change the result.
    float Bound() const { return best_ + window_; }
    // More hits tied than fit: the caller rescans for the lowest index.
    bool Overflowed() const { return overflowed_; }
    void Winner(int& triangle, float& t) const {
        const Item* win = &items_[0];
        for (int i = 1; i < count_; ++i)
            if (items_[i].triangle < win->triangle) win = &items_[i];
        triangle = win->triangle;
        t = win->t;
    }

private:
    static constexpr int kCapacity = 16;
    struct Item {
        float t;
        int triangle;
    };
    void Prune() {
        int kept = 0;
        for (int i = 0; i < count_; ++i)
            if (items_[i].t <= best_ + window_) items_[kept++] = items_[i];
        count_ = kept;
    }

    Item items_[kCapacity];
    int count_ = 0;
    float best_ = kInfinity;
    float window_;
    bool overflowed_ = false;
};

bool TriangleMeshIndex::Build(std::span<const Vector3> worldVertices, std::span<const int> indices,
                              std::string& error) {
    if (!ValidateMesh(worldVertices, indices, error)) return false;
    TriangleMeshIndex next;
    next.triangleCount_ = static_cast<int>(indices.size() / 3);
    next.bounds_ = MeshBounds(worldVertices, indices);
    std::vector<Placed> placed = PlaceTriangles(worldVertices, indices, next.bounds_);
    if (!placed.empty()) {
        GridLayout layout = ChooseLayout(placed);
        next.originX_ = static_cast<float>(layout.originX);
        next.originY_ = static_cast<float>(layout.originY);
        next.invCell_ = static_cast<float>(layout.invCell);
        next.cellsX_ = layout.cellsX;
        next.cellsY_ = layout.cellsY;
        next.triangles_.resize(next.triangleCount_);
        std::vector<Entry> entries;
        entries.reserve(placed.size());
        for (const Placed& p : placed) {
            auto cell = [&](double v, double origin, int cells) {
                return static_cast<uint16_t>(CellRangeIndex(v, origin, layout.invCell, cells));
            };
            next.triangles_[p.index] = p.triangle;
            entries.push_back({static_cast<float>(p.minX), static_cast<float>(p.minY),
                               static_cast<float>(p.maxX), static_cast<float>(p.maxY), p.index,
                               cell(p.minX, layout.originX, layout.cellsX),
                               cell(p.minY, layout.originY, layout.cellsY),
                               cell(p.maxX, layout.originX, layout.cellsX),
                               cell(p.maxY, layout.originY, layout.cellsY)});
        }
        next.Fill(entries);
    }
    *this = std::move(next);
    return true;
}

// Counting pass, then placement: every cell's run is in ascending triangle order.
void TriangleMeshIndex::Fill(const std::vector<Entry>& local) {
    cellStart_.assign(static_cast<size_t>(cellsX_) * cellsY_ + 1, 0);
    for (const Entry& e : local)
        for (int y = e.cellY0; y <= e.cellY1; ++y)
            for (int x = e.cellX0; x <= e.cellX1; ++x) ++cellStart_[y * cellsX_ + x + 1];
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    entries_.resize(cellStart_.back());
    std::vector<uint32_t> cursor(cellStart_.begin(), cellStart_.end() - 1);
    for (const Entry& e : local)
        for (int y = e.cellY0; y <= e.cellY1; ++y)
            for (int x = e.cellX0; x <= e.cellX1; ++x) entries_[cursor[y * cellsX_ + x]++] = e;
}

// Visits the cells under the segment's x-y shadow in order along it. `visit`
// returns the parameter beyond which hits no longer matter. The walk is
// monotone in x and in y and steps one axis at a time, so it crosses any
// rectangle of cells in one unbroken run: a triangle met before is exactly one
// whose rectangle holds the previous cell.
template <class VisitCell>
void TriangleMeshIndex::WalkCells(const Segment& s, VisitCell&& visit) const {
    float px = (s.from.x - originX_) * invCell_, py = (s.from.y - originY_) * invCell_;
    float dx = s.isPoint ? 0 : s.dir.x * invCell_, dy = s.isPoint ? 0 : s.dir.y * invCell_;
    float tMin = 0, tMax = 1;
    if (!ClipSlab(px, dx, cellsX_, tMin, tMax) || !ClipSlab(py, dy, cellsY_, tMin, tMax)) return;
    int ix = ToCell(px + dx * tMin, cellsX_), iy = ToCell(py + dy * tMin, cellsY_);
    // Casts along z or nearly so stay in one cell.
    if ((dx == 0 && dy == 0) ||
        (ix == ToCell(px + dx * tMax, cellsX_) && iy == ToCell(py + dy * tMax, cellsY_))) {
        visit(iy * cellsX_ + ix, -1, -1);
        return;
    }
    int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0), stepY = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    float nextX = stepX == 0 ? kInfinity : (ix + (stepX > 0 ? 1 : 0) - px) / dx;
    float nextY = stepY == 0 ? kInfinity : (iy + (stepY > 0 ? 1 : 0) - py) / dy;
    float deltaX = stepX == 0 ? kInfinity : 1.0f / std::fabs(dx);
    float deltaY = stepY == 0 ? kInfinity : 1.0f / std::fabs(dy);
    int prevX = -1, prevY = -1;
    for (int steps = cellsX_ + cellsY_ + 1; steps > 0; --steps) {
        float bound = visit(iy * cellsX_ + ix, prevX, prevY);
        float tNext = Mathf::Min(nextX, nextY);
        if (!(tNext <= tMax) || tNext > bound) return;
        prevX = ix;
        prevY = iy;
        if (nextX <= nextY) {
            ix += stepX;
            nextX += deltaX;
        } else {
            iy += stepY;
            nextY += deltaY;
        }
        if (ix < 0 || ix >= cellsX_ || iy < 0 || iy >= cellsY_) return;
    }
}

namespace {

// The segment's x-y shadow. A hit lies in it and in the widened box of its
// triangle, so boxes that miss it need no 3D test.
struct Shadow {
    float minX, minY, maxX, maxY;

    explicit Shadow(const triangle_cast::Segment& s) {
        Vector3 to = s.isPoint ? s.from : s.from + s.dir;
        minX = Mathf::Min(s.from.x, to.x);
        maxX = Mathf::Max(s.from.x, to.x);
        minY = Mathf::Min(s.from.y, to.y);
        maxY = Mathf::Max(s.from.y, to.y);
    }
    template <class Entry>
    bool Meets(const Entry& e) const {
        // One branch rather than four: most boxes fail, in no predictable order.
        return (e.minX <= maxX) & (e.maxX >= minX) & (e.minY <= maxY) & (e.maxY >= minY);
    }
};

template <class Entry>
bool SeenBefore(const Entry& e, int prevX, int prevY) {
    return prevX >= e.cellX0 && prevX <= e.cellX1 && prevY >= e.cellY0 && prevY <= e.cellY1;
}

}  // namespace

void TriangleMeshIndex::CollectHits(const Segment& s, NearestHits& hits) const {
    Shadow shadow(s);
    WalkCells(s, [&](int cell, int prevX, int prevY) {
        const Entry* end = entries_.data() + cellStart_[cell + 1];
        for (const Entry* e = entries_.data() + cellStart_[cell]; e != end; ++e) {
            float t;
            if (shadow.Meets(*e) && !SeenBefore(*e, prevX, prevY) &&
                triangle_cast::Hit(s, triangles_[e->index], t))
                hits.Add(t, e->index);
        }
        return hits.Bound();
    });
}

bool TriangleMeshIndex::LowestWithin(const Segment& s, float maxT, int& triangle, float& t) const {
    Shadow shadow(s);
    triangle = INT_MAX;
    WalkCells(s, [&](int cell, int prevX, int prevY) {
        for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
            const Entry& e = entries_[i];
            float hit;
            if (e.index < triangle && shadow.Meets(e) && !SeenBefore(e, prevX, prevY) &&
                triangle_cast::Hit(s, triangles_[e.index], hit) && hit <= maxT) {
                triangle = e.index;
                t = hit;
            }
        }
        return maxT;
    });
    return triangle != INT_MAX;
}

bool TriangleMeshIndex::Linecast(const Vector3& from, const Vector3& to, RayHit& out) const {
    Segment s = triangle_cast::MakeSegment(from, to);
    if (!s.valid || entries_.empty()) return false;
    NearestHits hits(s.tieWindow);
    CollectHits(s, hits);
    if (!hits.Any()) return false;
    int triangle = 0;
    float t = 0;
    if (!hits.Overflowed())
        hits.Winner(triangle, t);
    else if (!LowestWithin(s, hits.Bound(), triangle, t))
        return false;
    out.point = s.isPoint ? from : from + s.dir * t;
    out.distance = s.isPoint ? 0.0f : t * s.length;
    out.triangleIndex = triangle;
    return true;
}

bool SegmentTriangle(Vector3 from, Vector3 to, Vector3 a, Vector3 b, Vector3 c, float& t) {
    triangle_cast::Segment s = triangle_cast::MakeSegment(from, to);
    triangle_cast::Triangle tri = triangle_cast::MakeTriangle(a, b, c);
    if (!s.valid || triangle_cast::IsDegenerate(tri)) return false;
    return triangle_cast::Hit(s, tri, t);
}

}  // namespace lc
