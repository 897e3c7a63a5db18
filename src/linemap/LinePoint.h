#pragma once
// One vertex of the line graph. Element 0 of NextLinkPointIdx / PreLinkPointIdx
// is the next / previous point along the line (-1 for none); further entries of
// NextLinkPointIdx are branches to points at the same position.

#include <vector>

#include "common/ActorTypes.h"
#include "platform/math.h"
#include "platform/object.h"

namespace lc {

class MovePoint;

struct alignas(64) LinePoint {
    Vector3 CurrentPoint{};
    int PointIdx = 0;
    // Claimed by a dot in the current play.
    bool bSelected = false;
    // Its segment has been counted in a length total.
    bool bDistanceCal = false;
    // Appended by a join edit.
    bool bNewLinePoint = false;
    lc::eActor eActor = lc::eActor::None;
    // The dot that claimed it.
    Ref<MovePoint> Point;
    std::vector<int> NextLinkPointIdx;
    std::vector<int> PreLinkPointIdx;
    // Mesh vertices coloured together with this point.
    std::vector<int> LinkedVertexIdxList;

    LinePoint() = default;
    LinePoint(Vector3 CurrentPoint_, int PointIdx_) : CurrentPoint(CurrentPoint_), PointIdx(PointIdx_) {}
};

}  // namespace lc
