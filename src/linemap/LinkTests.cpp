#include "linemap/LinkTests.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "linemap/UtilFunc.h"
#include "platform/game_object.h"

namespace lc::construction {

namespace {
// Without a stage controller (a map being edited on its own).
constexpr float kDefaultHalfLineWidth = 0.067f;
// Matches the probe count IsLinkedPoint asks of IsLineToMeshColTest.
constexpr int kLinkSamples = 20;
// 1 / (4 x 0.04): four runs of samples, each no longer than one triangle.
constexpr float kManyTrianglesFactor = 6.25f * 1.01f;
constexpr float kLinkedCloseSqr = 0.0016f;
// Slack of candidate boxes, far above float rounding.
constexpr float kCandidateMargin = 0.01f;
constexpr float kSegmentCell = 0.25f;
}  // namespace

Vector3 ExtendedPoint(Vector3 p1, Vector3 p2, float reach) {
    return p1 + Vector3::Normalize(p1 - p2) * std::max(Vector3::Distance(p1, p2), reach);
}

float HalfLineWidth() {
    GameManager* gm = GameMap::Instance() ? GameManager::Instance() : nullptr;
    if (!gm) gm = GameObject::FindObjectOfType<GameManager>();
    return gm ? gm->LineWidth * 0.5f : kDefaultHalfLineWidth;
}

LinkTests::LinkTests(GameMap& map, const std::vector<Vector3>& points, bool fast, const CoverageGrid* coverage,
                     float triangleSpan, float halfWidth)
    : map_(map),
      p_(points),
      fast_(fast),
      coverage_(coverage),
      triangleSpan_(triangleSpan),
      halfWidth_(halfWidth),
      next_(points.size(), -1),
      prev_(points.size(), -1) {}

bool LinkTests::Linked(int a, int b) {
    if (!fast_) return map_.IsLinkedPoint(p_, a, b, GameMap::NotLinkVertexDist);
    int8_t* slot = nullptr;
    if (b == a + 1) slot = &next_[static_cast<size_t>(a)];
    if (b == a - 1) slot = &prev_[static_cast<size_t>(a)];
    if (slot) {
        if (*slot < 0) *slot = Evaluate(a, b) ? 1 : 0;
        return *slot == 1;
    }
    // Answers known without a cast are not worth keeping.
    if (SurelyManyTriangles(a, b) || (coverage_ && SampleOffMesh(a, b))) return false;
    uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
    auto it = far_.find(key);
    if (it != far_.end()) return it->second;
    bool linked = map_.IsLinkedPoint(p_, a, b, GameMap::NotLinkVertexDist);
    far_.emplace(key, linked);
    return linked;
}

bool LinkTests::Evaluate(int a, int b) {
    const float reach = GameMap::NotLinkVertexDist;
    if ((p_[a] - p_[b]).sqrMagnitude() < reach * reach) return true;
    // A sample where nothing can be hit ends the mesh test with a miss.
    if (coverage_ && SampleOffMesh(a, b)) return false;
    return map_.IsLinkedPoint(p_, a, b, reach);
}

// The samples of a pair two or more entries apart link it only when they hit at
// most four distinct triangles (or the pair is closer than 0.04). Samples lie
// at least 0.04 of the distance apart and those reporting one triangle lie
// within it, so a pair longer than kManyTrianglesFactor times the widest thing
// on the layer meets five or more.
bool LinkTests::SurelyManyTriangles(int a, int b) const {
    const float span = triangleSpan_;
    if (span <= 0) return false;
    const float dist = Vector3::Distance(p_[static_cast<size_t>(a)], p_[static_cast<size_t>(b)]);
    return dist > kManyTrianglesFactor * span && dist * dist >= kLinkedCloseSqr;
}

bool LinkTests::SampleOffMesh(int a, int b) const {
    const Vector3 from = p_[static_cast<size_t>(a)], delta = p_[static_cast<size_t>(b)] - from;
    const float step = 1.0f / static_cast<float>(kLinkSamples);
    // The middle samples first: they are the ones that leave the strips.
    static constexpr int kOrder[kLinkSamples] = {10, 5, 15, 2, 7, 12, 17, 1, 3, 4, 6, 8, 9, 11, 13, 14, 16, 18, 19, 0};
    for (int i : kOrder) {
        float f = i == kLinkSamples - 1 ? 0.99f : (i == 0 ? 0.01f : static_cast<float>(i) * step);
        Vector3 s = from + delta * f;
        if (coverage_->CertainlyOff(s.x, s.y)) return true;
    }
    return false;
}

bool LinkTests::FourPoint(int first, int second, int third, int fourth, Vector3& cross) {
    if (!fast_) return map_.IsInterSectFourPoint(first, second, third, fourth, cross);
    cross = Vector3{0, 0, 0};
    const Vector3 a = p_[static_cast<size_t>(first)], b = p_[static_cast<size_t>(second)];
    const Vector3 c = p_[static_cast<size_t>(third)], d = p_[static_cast<size_t>(fourth)];
    // An angle is never below zero: the test only matters for a positive limit.
    if (GameMap::CrossPointMinAngle > 0.0f && Vector3::Angle(b - a, d - c) < GameMap::CrossPointMinAngle)
        return false;
    return UtilFunc::GetIntersectPoint(a, ExtendedPoint(a, b, halfWidth_), c, d, cross);
}

float LinkTests::LinkReach() const {
    if (!fast_ || triangleSpan_ <= 0) return std::numeric_limits<float>::infinity();
    return std::max(kManyTrianglesFactor * triangleSpan_, std::sqrt(kLinkedCloseSqr)) * 1.01f;
}

bool LinkTests::FromPosList(int first, int second, Vector3& cross) {
    if (!fast_) return map_.IsInterSectFromPosList(p_, first, second, GameMap::NotLinkVertexDist, cross);
    cross = Vector3{0, 0, 0};
    const Vector3 a = p_[static_cast<size_t>(first)], b = p_[static_cast<size_t>(second)];
    const Vector3 extended = ExtendedPoint(a, b, halfWidth_);
    if (!segments_) BuildSegmentGrid();
    Box2 reach = Box2::Around(a);
    reach.Add(extended);
    // Segments whose boxes miss the extension cannot cross it.
    segments_->Query(reach.Grown(kCandidateMargin), scratch_);
    for (int k : scratch_) {
        if (std::abs(k - first) < GameMap::NotCalPointDist) continue;
        const Vector3 c = p_[static_cast<size_t>(k)], d = p_[static_cast<size_t>(k + 1)];
        if (GameMap::CrossPointMinAngle > 0.0f && Vector3::Angle(b - a, d - c) < GameMap::CrossPointMinAngle)
            continue;
        if (UtilFunc::GetIntersectPoint(a, extended, c, d, cross)) return true;
    }
    return false;
}

void LinkTests::BuildSegmentGrid() {
    const size_t n = p_.size();
    std::vector<Box2> boxes(n, Box2{0, 0, 0, 0});
    std::vector<bool> present(n, false);
    for (size_t k = 0; k + 1 < n; ++k) {
        Box2 b = Box2::Around(p_[k]);
        b.Add(p_[k + 1]);
        boxes[k] = b.Grown(kCandidateMargin);
        present[k] = Linked(static_cast<int>(k), static_cast<int>(k) + 1);
    }
    segments_ = std::make_unique<BoxGrid>(boxes, present, kSegmentCell);
}

}  // namespace lc::construction
