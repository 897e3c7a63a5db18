// Length totals of the line graph and the join edit that adds a new line.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "linemap/GameMap.h"
#include "platform/log.h"

namespace lc {

namespace {
constexpr float kSamePosSqr = 0.0000000001f;

// The last line point standing at Pos; -1 when none does.
int LastPointAt(const std::vector<LinePoint>& list, Vector3 Pos) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if ((list[static_cast<size_t>(i)].CurrentPoint - Pos).sqrMagnitude() < kSamePosSqr) return i;
    return -1;
}

// The next point along the line of p when p's segment still has to be counted.
int UncountedNext(const std::vector<LinePoint>& list, const LinePoint& p) {
    if (p.bDistanceCal || p.NextLinkPointIdx.empty()) return -1;
    const int next = p.NextLinkPointIdx[0];
    return next >= 0 && next < static_cast<int>(list.size()) ? next : -1;
}

std::string PosText(Vector3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// One end of a new line: a point at the position of line point At, reached as a
// branch from At and from every branch point standing with At, so that a dot
// arriving there by any of those points spreads into the new line.
void AppendNewLineEnd(std::vector<LinePoint>& LinePointList, int At, int NewIdx, std::vector<int> Pre,
                      std::vector<int> Next) {
    LinePoint added(LinePointList[static_cast<size_t>(At)].CurrentPoint, NewIdx);
    added.bNewLinePoint = true;
    added.PreLinkPointIdx = std::move(Pre);
    added.NextLinkPointIdx = std::move(Next);
    LinePointList.push_back(std::move(added));

    const std::vector<int> atLinks = LinePointList[static_cast<size_t>(At)].NextLinkPointIdx;
    if (atLinks.size() >= 2) {
        for (int e : atLinks) {
            if (e < 0 || e >= static_cast<int>(LinePointList.size())) continue;
            std::vector<int>& twinLinks = LinePointList[static_cast<size_t>(e)].NextLinkPointIdx;
            if (twinLinks.size() < 2) continue;
            LinePointList[static_cast<size_t>(NewIdx)].NextLinkPointIdx.push_back(e);
            if (std::find(twinLinks.begin(), twinLinks.end(), NewIdx) == twinLinks.end())
                twinLinks.push_back(NewIdx);
        }
    }
    LinePointList[static_cast<size_t>(At)].NextLinkPointIdx.push_back(NewIdx);
}

}  // namespace

void GameMap::SimulateTotalDistance() {
    TotalInitDistance = 0.0f;
    for (LinePoint& p : LinePointList) CalculateLineLinkedDist(p, TotalInitDistance);
}

// Walks the chain forward and adds its segments from the far end back, the order
// in which a recursive walk would add them, so the float sum is the same; a
// stage's lines can be thousands of points long.
void GameMap::CalculateLineLinkedDist(LinePoint& CurrentLinePoint, float& _TotalDistance) {
    std::vector<std::pair<Vector3, Vector3>> chain;  // one entry per uncounted segment
    LinePoint* current = &CurrentLinePoint;
    for (int next = UncountedNext(LinePointList, *current); next != -1;
         next = UncountedNext(LinePointList, *current)) {
        current->bDistanceCal = true;
        LinePoint& nextPoint = LinePointList[static_cast<size_t>(next)];
        chain.emplace_back(current->CurrentPoint, nextPoint.CurrentPoint);
        current = &nextPoint;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        _TotalDistance += Vector3::Distance(it->first, it->second);
}

void GameMap::AddTotalDistance(float AddedValue) { TotalDistance += AddedValue; }

void GameMap::InsertNewLine(Vector3 Init, Vector3 End) {
    const int a = LastPointAt(LinePointList, Init);
    const int b = LastPointAt(LinePointList, End);
    if (a == -1 || b == -1) {
        Debug::LogError("GameMap::InsertNewLine: no line point at " + PosText(a == -1 ? Init : End) +
                        "; the line is not added");
        return;
    }
    const int n = static_cast<int>(LinePointList.size());
    AppendNewLineEnd(LinePointList, a, n, {-1}, {n + 1, a});
    AppendNewLineEnd(LinePointList, b, n + 1, {n}, {-1, b});
}

}  // namespace lc
