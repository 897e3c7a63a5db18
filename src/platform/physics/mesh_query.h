#pragma once
// Line casts against a triangle soup. The line-graph build casts millions of
// short segments, most of them parallel to z, against a flat map mesh; the index
// is a uniform grid over x-y so that such a cast reads one cell, while every
// candidate is still tested as a true 3D triangle. Slanted casts walk the cells
// under them in order and stop once no later cell can hold a nearer hit. A cast
// allocates nothing and writes no shared state.
//
// Hit rules (the same for every caller, so results never depend on the index):
// - Triangles are two-sided; a segment may run either way along z.
// - A hit is any point of the segment, parameter t in [0, 1], inside a triangle.
//   Points on edges and vertices count: barycentric coordinates may overshoot by
//   kEdgeEpsilon, and a segment end resting within kSurfaceEpsilon of the
//   triangle's plane still touches it.
// - A segment parallel to a triangle's plane (within kCoplanarEpsilon, as the
//   sine of the angle) does not hit it, even when it lies in that plane.
// - A segment shorter than kSurfaceEpsilon is a point: it hits a triangle that
//   the point lies on, within kSurfaceEpsilon of its plane, at distance 0.
// - Triangles with no area are never hit.
// - The first hit wins; hits whose distances differ by no more than
//   kTieEpsilon * max(1, segment length) are at the same distance, and among
//   those the lowest triangle index wins. A cast along z through a shared edge
//   or through overlapping coplanar strips therefore always reports the same
//   triangle, whatever order the triangles were supplied in.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/physics/bounds.h"
#include "platform/physics/ray_hit.h"
#include "platform/physics/triangle_cast.h"

namespace lc {

namespace MeshQuery {
using triangle_cast::kCoplanarEpsilon;
using triangle_cast::kEdgeEpsilon;
using triangle_cast::kSurfaceEpsilon;
using triangle_cast::kTieEpsilon;
// Vertices beyond this magnitude are refused: float precision there is coarser
// than the tolerances above.
inline constexpr float kMaxCoordinate = 1e9f;
}  // namespace MeshQuery

// One triangle against one segment, by the rules above; `t` is the segment
// parameter of the hit in [0, 1].
bool SegmentTriangle(Vector3 from, Vector3 to, Vector3 a, Vector3 b, Vector3 c, float& t);

class TriangleMeshIndex {
public:
    // Replaces the mesh: triangle i is indices[3i], indices[3i+1], indices[3i+2].
    // Refuses an index count that is not a multiple of three, an index outside
    // the vertices and a referenced vertex that is not finite or beyond
    // kMaxCoordinate: returns false, sets `error` and keeps the previous mesh.
    bool Build(std::span<const Vector3> worldVertices, std::span<const int> indices,
               std::string& error);

    // First hit along the segment; false when nothing is hit or an end is not finite.
    // Safe to call from several threads at once.
    bool Linecast(const Vector3& from, const Vector3& to, RayHit& out) const;

    int TriangleCount() const { return triangleCount_; }
    // Box around every vertex that a triangle uses; zero when there are none.
    Bounds bounds() const { return bounds_; }

private:
    // A triangle's place in one cell. Its x-y box, widened by the hit
    // tolerances, turns most candidates away before the 3D test; the cell
    // rectangle (the cells holding the triangle) tells a walk whether it met the
    // triangle already.
    struct Entry {
        float minX, minY, maxX, maxY;
        int index;
        uint16_t cellX0, cellY0, cellX1, cellY1;
    };
    using Segment = triangle_cast::Segment;
    class NearestHits;

    void Fill(const std::vector<Entry>& entries);
    template <class VisitCell>
    void WalkCells(const Segment& seg, VisitCell&& visit) const;
    void CollectHits(const Segment& seg, NearestHits& hits) const;
    bool LowestWithin(const Segment& seg, float maxT, int& triangle, float& t) const;

    std::vector<triangle_cast::Triangle> triangles_;  // by triangle index
    std::vector<Entry> entries_;
    std::vector<uint32_t> cellStart_;  // cell c holds entries_[cellStart_[c] .. cellStart_[c+1])
    float originX_ = 0, originY_ = 0, invCell_ = 1;
    int cellsX_ = 0, cellsY_ = 0;
    int triangleCount_ = 0;
    Bounds bounds_;
};

}  // namespace lc
