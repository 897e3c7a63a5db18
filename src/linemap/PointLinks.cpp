#include "linemap/PointLinks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "linemap/ConstructionIndex.h"
#include "linemap/GameMap.h"

namespace lc::construction {

namespace {

constexpr float kSamePlaceSqr = 0.0000000001f;
// Points this close in the list are one stretch of line, never a loop or branch.
constexpr int kMinLoopGap = 8;
constexpr int kSameJointWindow = 9;
constexpr int kUnset = -100;

bool SamePlace(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < kSamePlaceSqr; }

bool LexLess(const Vector3& a, const Vector3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

class PointLinker {
public:
    PointLinker(GameMap& map, LinkTests& links)
        : map_(map), pts_(map.LinePointList), p_(map.PosList), links_(links), h_(static_cast<int>(p_.size())) {
        if (!links_.fast()) return;
        sortedJoints_ = map.JointPoint;
        std::sort(sortedJoints_.begin(), sortedJoints_.end(), LexLess);
        const Box2 area = BoxAround(p_);
        buckets_ = std::make_unique<PointBuckets>(area, 0.01f);
        for (int k = 0; k < h_; ++k) buckets_->Add(k, p_[static_cast<size_t>(k)]);
        const float reach = links_.LinkReach();
        if (std::isfinite(reach)) {
            reachBuckets_ = std::make_unique<PointBuckets>(area, reach);
            for (int k = 0; k < h_; ++k) reachBuckets_->Add(k, p_[static_cast<size_t>(k)]);
        }
    }

    void Run() {
        for (int i = 0; i < h_; ++i) {
            const bool k = i == 0 || links_.Linked(i, i - 1);
            const bool m = i != h_ - 1 && links_.Linked(i, i + 1);
            const bool joint = IsJoint(p_[static_cast<size_t>(i)]);
            if (!k && !joint) {
                int to = FirstOpenLinked(i);
                if (to >= 0) pts_[to].PreLinkPointIdx.push_back(i);
            }
            if (m) {
                pts_[i].NextLinkPointIdx.push_back(i + 1);
                pts_[i + 1].PreLinkPointIdx.assign(1, i);
            } else if (!joint) {
                CloseLoop(i);
            }
            AddBranches(i);
        }
    }

private:
    bool IsJoint(const Vector3& v) const {
        if (!links_.fast()) return std::find(map_.JointPoint.begin(), map_.JointPoint.end(), v) != map_.JointPoint.end();
        return std::binary_search(sortedJoints_.begin(), sortedJoints_.end(), v, LexLess);
    }

    // The first point far enough along the list, with no previous point yet,
    // that continues the run ending or starting at i.
    int FirstOpenLinked(int i) {
        auto fits = [&](int k) {
            return std::abs(i - k) >= kMinLoopGap && pts_[k].PreLinkPointIdx.empty() && links_.Linked(i, k);
        };
        if (!reachBuckets_) {
            for (int k = 0; k < h_; ++k)
                if (fits(k)) return k;
            return -1;
        }
        // Points beyond the link reach never link: only the near ones need asking.
        nearOpen_.clear();
        reachBuckets_->ForEachNear(p_[static_cast<size_t>(i)], [&](int k) { nearOpen_.push_back(k); });
        std::sort(nearOpen_.begin(), nearOpen_.end());
        for (int k : nearOpen_)
            if (fits(k)) return k;
        return -1;
    }

    // The end of a run continues at a start whose predecessor is still unset.
    void CloseLoop(int i) {
        int k = FirstOpenLinked(i);
        if (k < 0) return;
        pts_[i].NextLinkPointIdx.push_back(k);
        std::erase(pts_[i].PreLinkPointIdx, k);
        pts_[k].PreLinkPointIdx.push_back(i);
    }

    void AddBranches(int i) {
        const Vector3 at = p_[static_cast<size_t>(i)];
        if (i - lastJoint_ <= kSameJointWindow && SamePlace(at, p_[static_cast<size_t>(lastJoint_)])) return;
        int lastLinked = kUnset;
        auto visit = [&](int k) {
            if (k == i || std::abs(i - k) < kMinLoopGap || !SamePlace(p_[static_cast<size_t>(k)], at)) return;
            lastJoint_ = i;
            if (k - lastLinked <= GameMap::MAXPJOINTCNT) return;
            LinePoint& point = pts_[i];
            if (point.NextLinkPointIdx.empty()) point.NextLinkPointIdx.push_back(-1);
            if (point.PreLinkPointIdx.empty()) point.PreLinkPointIdx.push_back(-1);
            point.NextLinkPointIdx.push_back(k);
            lastLinked = k;
        };
        if (!links_.fast()) {
            for (int k = 0; k < h_; ++k) visit(k);
            return;
        }
        near_.clear();
        buckets_->ForEachNear(at, [&](int k) { near_.push_back(k); });
        std::sort(near_.begin(), near_.end());
        for (int k : near_) visit(k);
    }

    GameMap& map_;
    std::vector<LinePoint>& pts_;
    const std::vector<Vector3>& p_;
    LinkTests& links_;
    const int h_;
    int lastJoint_ = kUnset;
    std::vector<Vector3> sortedJoints_;
    std::unique_ptr<PointBuckets> buckets_;
    std::unique_ptr<PointBuckets> reachBuckets_;
    std::vector<int> nearOpen_;
    std::vector<int> near_;
};

}  // namespace

void LinkPoints(GameMap& map, LinkTests& links) { PointLinker(map, links).Run(); }

}  // namespace lc::construction
