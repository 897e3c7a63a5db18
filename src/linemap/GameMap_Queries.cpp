// Questions the tools and dot sources ask of the line graph: nearest points,
// touched points and stroke crossings. They only read the graph; every refusal
// is a false result with its verdict.

#include <algorithm>
#include <cmath>

#include "linemap/GameMap.h"
#include "linemap/UtilFunc.h"
#include "platform/physics/layers.h"

namespace lc {

namespace {
constexpr float kSamePosSqr = 0.0000000001f;
constexpr float kNoPointSqr = 10000.0f;
constexpr float kJoinPreferSqr = 0.001f;
constexpr float kJointCloseSqr = 0.02f;
constexpr float kNoCrossSqr = 100000.0f;
constexpr float kCrossMergeDist = 0.2f;
constexpr float kOnMeshStartDist = 0.5f;
constexpr float kFlatCutDeg = 5.0f;
constexpr float kSteepCutDeg = 175.0f;

bool SamePos(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < kSamePosSqr; }

bool ValidIdx(const std::vector<LinePoint>& list, int idx) {
    return idx >= 0 && idx < static_cast<int>(list.size());
}

// Index of the point a list's element 0 leads to; -1 when there is none.
int FirstLink(const std::vector<LinePoint>& list, const std::vector<int>& links) {
    if (links.empty() || !ValidIdx(list, links[0])) return -1;
    return links[0];
}

// End point of p's segment, -1 when p starts none.
int SegmentEnd(const std::vector<LinePoint>& list, const LinePoint& p) {
    return FirstLink(list, p.NextLinkPointIdx);
}

// The other end of the line at p: its next point, else its previous one.
int LineNeighbour(const std::vector<LinePoint>& list, const LinePoint& p) {
    const int next = SegmentEnd(list, p);
    return next != -1 ? next : FirstLink(list, p.PreLinkPointIdx);
}

// SmallestPoint mode: a cut nearly along the crossed segment, or nearly along the
// line through the stroke's start point, would leave a sliver rather than a cut.
bool IsTooFlatOrSteepCut(const std::vector<LinePoint>& LinePointList, Vector3 Point1, Vector3 Point2,
                         Vector3 SegStart, Vector3 SegEnd) {
    const auto r = std::find_if(LinePointList.begin(), LinePointList.end(),
                                [&](const LinePoint& lp) { return SamePos(lp.CurrentPoint, Point1); });
    if (r == LinePointList.end()) return false;
    const int prev = FirstLink(LinePointList, r->PreLinkPointIdx);
    const int next = SegmentEnd(LinePointList, *r);
    if (prev == -1 || next == -1) return false;
    const Vector3 stroke = Point2 - Point1;
    const Vector3 alongR = LinePointList[static_cast<size_t>(next)].CurrentPoint -
                           LinePointList[static_cast<size_t>(prev)].CurrentPoint;
    const float a1 = Vector3::Angle(stroke, alongR);
    const float a2 = Vector3::Angle(stroke, SegEnd - SegStart);
    return a2 > kSteepCutDeg || a1 < kFlatCutDeg || a1 > kSteepCutDeg || a2 < kFlatCutDeg;
}

}  // namespace

int GameMap::GetSmallestPointIdx(Vector3 SearchPos) const {
    float best = kNoPointSqr;
    int result = 0;
    for (size_t i = 0; i < LinePointList.size(); ++i) {
        const float d = (LinePointList[i].CurrentPoint - SearchPos).sqrMagnitude();
        if (d < best) {
            best = d;
            result = static_cast<int>(i);
        }
    }
    return result;
}

int GameMap::GetSmallestPointIdx_ForJoin(Vector3 SearchPos) const {
    float best = kNoPointSqr;
    int result = 0;
    for (size_t i = 0; i < LinePointList.size(); ++i) {
        const LinePoint& p = LinePointList[i];
        const float h = (p.CurrentPoint - SearchPos).sqrMagnitude();
        // A branch point stands on a joint, where a new line spreads in every direction.
        const bool bNearBranch = h - best < kJoinPreferSqr && p.NextLinkPointIdx.size() >= 2;
        if (h < best || bNearBranch) {
            best = h;
            result = static_cast<int>(i);
        }
    }
    return result;
}

float GameMap::GetDistToNearestPoint(Vector3 SearchPos, Vector3& PointPos) const {
    PointPos = Vector3::zero();
    float best = kNoPointSqr;
    for (const LinePoint& p : LinePointList) {
        const float d = (p.CurrentPoint - SearchPos).sqrMagnitude();
        if (d < best) {
            best = d;
            PointPos = p.CurrentPoint;
        }
    }
    return std::sqrt(best);
}

bool GameMap::IsJointPointClose(Vector3 Point) const {
    return std::any_of(JointPoint.begin(), JointPoint.end(),
                       [&](Vector3 j) { return (j - Point).sqrMagnitude() < kJointCloseSqr; });
}

bool GameMap::GetSelectPoint(Vector3 MousePos, Vector3& HitPos, ePointSelectType& PointSelectType,
                             eActing_Type ActingType) const {
    HitPos = Vector3::zero();
    PointSelectType = ePointSelectType::Nothing;
    if (LinePointList.empty()) return false;
    constexpr int mask = Layers::MaskOf(Layers::MapMesh) | Layers::MaskOf(Layers::MovePointer) |
                         Layers::MaskOf(Layers::CuttingBlock) | Layers::MaskOf(Layers::TutoCol);
    RaycastHit hit;
    if (!UtilFunc::IsMeshCollisionFromMousePos(MousePos, hit, mask)) return false;
    const int layer = hit.layer();
    if (layer == Layers::TutoCol) return false;
    const bool bOnBlock = layer == Layers::CuttingBlock;
    const bool bOnDot = layer == Layers::MovePointer;
    if (ActingType == eActing_Type::Join_Start && bOnBlock) return false;
    if (ActingType == eActing_Type::Put_In && (bOnBlock || bOnDot)) return false;
    HitPos = LinePointList[static_cast<size_t>(GetSmallestPointIdx(hit.point))].CurrentPoint;
    PointSelectType = ePointSelectType::Select;
    return true;
}

bool GameMap::IsCrossSmallestPoint(Vector3 Point1, Vector3 Point2, Vector3& CrossPoint,
                                   ePointSelectType& PointSelectType, int& CrossPointIdx) const {
    CrossPoint = Vector3::zero();
    PointSelectType = ePointSelectType::Nothing;
    CrossPointIdx = -1;
    float best = kNoCrossSqr;
    // Segments wholly beside the stroke's box are passed over before the exact
    // test; the margin is far beyond the rounding of the points' coordinates.
    constexpr float kBoxMargin = 0.05f;
    const float x0 = std::min(Point1.x, Point2.x) - kBoxMargin, x1 = std::max(Point1.x, Point2.x) + kBoxMargin;
    const float y0 = std::min(Point1.y, Point2.y) - kBoxMargin, y1 = std::max(Point1.y, Point2.y) + kBoxMargin;
    for (size_t i = 0; i < LinePointList.size(); ++i) {
        const LinePoint& p = LinePointList[i];
        const int end = SegmentEnd(LinePointList, p);
        if (end == -1) continue;
        const Vector3 q = LinePointList[static_cast<size_t>(end)].CurrentPoint;
        const Vector3& a = p.CurrentPoint;
        if ((a.x < x0 && q.x < x0) || (a.x > x1 && q.x > x1) || (a.y < y0 && q.y < y0) || (a.y > y1 && q.y > y1)) continue;
        // A stroke starting on a segment's end would always "cross" it right there.
        if (SamePos(Point1, q) || SamePos(Point1, p.CurrentPoint)) continue;
        Vector3 x;
        if (!UtilFunc::GetIntersectPoint(Point1, Point2, p.CurrentPoint, q, x)) continue;
        const float d = (x - Point1).sqrMagnitude();
        if (d < best) {
            best = d;
            CrossPoint = x;
            CrossPointIdx = static_cast<int>(i);
        }
    }
    return CrossPointIdx != -1;
}

bool GameMap::IsInterSect(Vector3 Point1, Vector3 Point2, eMapCrossSearMode SearchMode, Vector3& CrossPoint,
                          Vector3& CrossDirection, ePointSelectType& PointSelectType) const {
    CrossPoint = Vector3::zero();
    CrossDirection = Vector3::zero();
    PointSelectType = ePointSelectType::Nothing;
    if (LinePointList.empty()) return false;
    Point1.z = Point2.z = LinePointList[0].CurrentPoint.z;

    Vector3 s;
    ePointSelectType unused;
    int idx = -1;
    if (!IsCrossSmallestPoint(Point1, Point2, s, unused, idx)) return false;
    const LinePoint& crossed = LinePointList[static_cast<size_t>(idx)];
    const bool bRaw = SearchMode == eMapCrossSearMode::Raw;
    const bool bNearJoint = bRaw ? IsJointPointClose(s) : IsJointPoint(idx);
    if (crossed.bNewLinePoint || bNearJoint) {
        PointSelectType = ePointSelectType::Prohibit;
        return false;
    }
    const Vector3 p = crossed.CurrentPoint;
    const int other = LineNeighbour(LinePointList, crossed);
    const Vector3 q = other == -1 ? Vector3::zero() : LinePointList[static_cast<size_t>(other)].CurrentPoint;
    if (bRaw) {
        CrossPoint = s;
    } else {
        if (SamePos(q, Vector3::zero()) || IsTooFlatOrSteepCut(LinePointList, Point1, Point2, p, q)) {
            PointSelectType = ePointSelectType::Prohibit;
            return false;
        }
        CrossPoint = p;
    }
    CrossDirection = q - p;
    PointSelectType = ePointSelectType::Select;
    return true;
}

bool GameMap::IsCrossPointAll(Vector3 Point1, bool bTouchPointOnMesh, Vector3 Point2,
                              std::vector<Vector3>& CrossPointList, ePointSelectType& PointSelectType) const {
    PointSelectType = ePointSelectType::Nothing;
    std::fill(CrossPointList.begin(), CrossPointList.end(), Vector3::zero());

    std::vector<Vector3> found;
    for (const LinePoint& p : LinePointList) {
        const int end = SegmentEnd(LinePointList, p);
        if (end == -1) continue;
        const LinePoint& q = LinePointList[static_cast<size_t>(end)];
        if (SamePos(Point1, p.CurrentPoint) || SamePos(Point1, q.CurrentPoint)) continue;
        Vector3 x;
        if (!UtilFunc::GetIntersectPoint(Point1, Point2, p.CurrentPoint, q.CurrentPoint, x)) continue;
        // A new line may not be joined onto another new line.
        if (p.bNewLinePoint || q.bNewLinePoint) {
            PointSelectType = ePointSelectType::Prohibit;
            return false;
        }
        found.push_back(x);
    }
    std::stable_sort(found.begin(), found.end(), [&](Vector3 a, Vector3 b) {
        return (a - Point1).sqrMagnitude() < (b - Point1).sqrMagnitude();
    });
    // Two crossings this close are one place on the map (a joint crossed twice).
    if (found.size() >= 2 && Vector3::Distance(found[0], found[1]) < kCrossMergeDist) found.erase(found.begin());

    const bool bFromStart = bTouchPointOnMesh && CrossPointList.size() >= 2 && !found.empty() &&
                            Vector3::Distance(found[0], Point1) > kOnMeshStartDist;
    if (bFromStart) {
        CrossPointList[0] = Point1;
        CrossPointList[1] = found[0];
        PointSelectType = ePointSelectType::Select;
        return true;
    }
    if (found.size() < CrossPointList.size()) return false;
    std::copy_n(found.begin(), CrossPointList.size(), CrossPointList.begin());
    PointSelectType = ePointSelectType::Select;
    return true;
}

bool GameMap::IsInterSectAll(Vector3, Vector3, eMapCrossSearMode, Vector3& CrossPoint_1, Vector3& CrossPoint_2,
                             ePointSelectType& PointSelectType) const {
    CrossPoint_1 = Vector3::zero();
    CrossPoint_2 = Vector3::zero();
    PointSelectType = ePointSelectType::Nothing;
    return false;
}

float GameMap::PointDistance(int, int) const { return 0.0f; }

}  // namespace lc
