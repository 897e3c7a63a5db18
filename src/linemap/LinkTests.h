#pragma once
// The three tests of the line-graph build over one point list: are two entries
// neighbours on a line (IsLinkedPoint), does a run continued past an end meet
// another segment (IsInterSectFourPoint), and the first such segment of the
// list (IsInterSectFromPosList). Plain evaluation calls the map's own
// operations every time; fast evaluation answers each pair once, skips the
// casts of a pair when a sample lies where no collider is, and keeps the half
// line width fixed for the whole build. Both give the same answers.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "linemap/ConstructionIndex.h"
#include "platform/math.h"

namespace lc {

class GameMap;

namespace construction {

// The point reached by extending the segment beyond p1, away from p2, by at
// least `reach` (GameMap::GetCalculateVector with a fixed half line width).
Vector3 ExtendedPoint(Vector3 p1, Vector3 p2, float reach);

// Half the line width of the stage controller, or 0.067 without one.
float HalfLineWidth();

class LinkTests {
public:
    // `points` must be map.PosList, unchanged while this object lives.
    // `coverage` (may be null) covers everything a cast can hit; a positive
    // `triangleSpan` bounds the width of every triangle when the map mesh is
    // the only thing on its layer.
    LinkTests(GameMap& map, const std::vector<Vector3>& points, bool fast, const CoverageGrid* coverage,
              float triangleSpan, float halfWidth);

    bool Linked(int a, int b);
    bool FourPoint(int first, int second, int third, int fourth, Vector3& cross);
    bool FromPosList(int first, int second, Vector3& cross);
    bool fast() const { return fast_; }
    // Entries two or more apart and further apart than this are never linked
    // (infinite when that is not known).
    float LinkReach() const;

private:
    bool Evaluate(int a, int b);
    bool SampleOffMesh(int a, int b) const;
    bool SurelyManyTriangles(int a, int b) const;
    void BuildSegmentGrid();

    GameMap& map_;
    const std::vector<Vector3>& p_;
    bool fast_;
    const CoverageGrid* coverage_;
    float triangleSpan_;
    float halfWidth_;
    // Answers for (k, k+1) and (k, k-1): -1 not asked yet.
    std::vector<int8_t> next_, prev_;
    std::unordered_map<uint64_t, bool> far_;
    // Linked segments k..k+1 by box, for FromPosList; built on first use.
    std::unique_ptr<BoxGrid> segments_;
    std::vector<int> scratch_;
};

}  // namespace construction
}  // namespace lc
