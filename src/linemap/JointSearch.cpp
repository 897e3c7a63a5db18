#include "linemap/JointSearch.h"

#include <cstdlib>
#include <memory>

#include "linemap/GameMap.h"
#include "linemap/UtilFunc.h"

namespace lc::construction {

namespace {

constexpr float kMergeSqr = 0.001f;
// Slack of the candidate boxes of fast evaluation, far above float rounding.
constexpr float kCandidateMargin = 0.01f;
constexpr float kCandidateCell = 0.25f;

class JointFinder {
public:
    JointFinder(const std::vector<Vector3>& p, LinkTests& links, float halfWidth)
        : p_(p), links_(links), n_(static_cast<int>(p.size())), halfWidth_(halfWidth) {
        if (links_.fast()) BuildCandidates();
    }

    JointSearchResult Run() {
        bool carried = false;
        for (int i = 0; i < n_; ++i) {
            const bool prevLinked = i > 0 && links_.Linked(i - 1, i);
            const bool last = i == n_ - 1;
            const bool nextLinked = !last && links_.Linked(i, i + 1);
            Vector3 x;
            if (!last) {
                const bool isStart = !prevLinked && nextLinked;
                // The line, continued backwards from its start, meets another line.
                if (isStart && links_.FromPosList(i, i + 1, x)) Add(x, i);
                if (nextLinked) {
                    carried = SearchAgainstOthers(i, isStart);
                    continue;
                }
            }
            if (!prevLinked) continue;
            if (links_.FromPosList(i, i - 1, x)) Add(x, i + 1);
            if (carried) out_.overshoots.push_back(p_[static_cast<size_t>(i)]);
        }
        return std::move(out_);
    }

private:
    void Add(Vector3 at, int index) {
        out_.positions.push_back(at);
        out_.insertAt.push_back(index);
    }

    // Segment i..i+1 against every entry j far enough along the list; true
    // when it truly crosses one.
    bool SearchAgainstOthers(int i, bool isStart) {
        bool found = false;
        auto visit = [&](int j) {
            if (std::abs(j - i) < GameMap::NotCalPointDist) return;
            found = VisitOther(i, j, isStart) || found;
        };
        if (!links_.fast()) {
            for (int j = 0; j < n_; ++j) visit(j);
            return found;
        }
        Box2 box = Box2::Around(p_[static_cast<size_t>(i)]);
        box.Add(p_[static_cast<size_t>(i + 1)]);
        candidates_->Query(box.Grown(kCandidateMargin), scratch_);
        for (int j : scratch_) visit(j);
        return found;
    }

    bool VisitOther(int i, int j, bool isStart) {
        const bool prevJ = j > 0 && links_.Linked(j - 1, j);
        Vector3 x;
        if (j != n_ - 1) {
            const bool nextJ = links_.Linked(j, j + 1);
            if (!prevJ && nextJ && links_.FourPoint(j, j + 1, i, i + 1, x)) Add(x, i + 1);
            if (nextJ) {
                const auto& p = p_;
                if (!UtilFunc::GetIntersectPoint(p[i], p[i + 1], p[j], p[j + 1], x)) return false;
                if (isStart) out_.overshoots.push_back(p[static_cast<size_t>(i)]);
                Add(x, i + 1);
                return true;
            }
        }
        if (prevJ && links_.FourPoint(j, j - 1, i, i + 1, x)) Add(x, i + 1);
        return false;
    }

    // Everything entry j can take part in: its segment to j+1, and the
    // extensions past a run start or a run end.
    void BuildCandidates() {
        std::vector<Box2> boxes(static_cast<size_t>(n_), Box2{0, 0, 0, 0});
        std::vector<bool> present(static_cast<size_t>(n_), false);
        for (int j = 0; j < n_; ++j) {
            const bool prevJ = j > 0 && links_.Linked(j - 1, j);
            const bool nextJ = j != n_ - 1 && links_.Linked(j, j + 1);
            Box2 b = Box2::Around(p_[static_cast<size_t>(j)]);
            if (nextJ) b.Add(p_[static_cast<size_t>(j + 1)]);
            if (!prevJ && nextJ) b.Add(ExtendedPoint(p_[j], p_[j + 1], halfWidth_));
            if (prevJ && !nextJ) b.Add(ExtendedPoint(p_[j], p_[j - 1], halfWidth_));
            boxes[static_cast<size_t>(j)] = b.Grown(kCandidateMargin);
            present[static_cast<size_t>(j)] = prevJ || nextJ;
        }
        candidates_ = std::make_unique<BoxGrid>(boxes, present, kCandidateCell);
    }

    const std::vector<Vector3>& p_;
    LinkTests& links_;
    const int n_;
    const float halfWidth_;
    JointSearchResult out_;
    std::unique_ptr<BoxGrid> candidates_;
    std::vector<int> scratch_;
};

}  // namespace

JointSearchResult FindJoints(const std::vector<Vector3>& points, LinkTests& links, float halfWidth) {
    return JointFinder(points, links, halfWidth).Run();
}

void MergeJoints(std::vector<Vector3>& j) {
    for (size_t a = 0; a < j.size(); ++a)
        for (size_t b = 0; b < a; ++b)
            if ((j[a] - j[b]).sqrMagnitude() < kMergeSqr) j[b] = j[a];
}

}  // namespace lc::construction
