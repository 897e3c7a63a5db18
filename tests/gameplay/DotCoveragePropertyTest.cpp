// Whole-graph property: once every dot has ended, the distance the dots ran is
// exactly the length of the claimed segments, every reachable point is taken,
// and no point is ever claimed twice.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <string>

#include "gameplay/GameManager.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"
#include "support/DotStage.h"
#include "support/EngineFixture.h"
#include "support/LineGraphs.h"

namespace lc {
namespace {

using testing::DotStage;

// The name labels failures through SCOPED_TRACE, and TwoSourcesOnOneLine also selects its graphs
// by it, so renaming "Chain" or "Loop" silently takes that graph out of the two-source test.
struct NamedGraph {
    std::string name;
    std::vector<LinePoint> points;
};

std::vector<NamedGraph> Graphs() {
    return {
        {"Chain", testing::ChainGraph(40, 0.1f)},
        {"Loop", testing::LoopGraph(10, 1.0f)},
        {"T", testing::MakeTGraph(6, 7, 0.3f).points},
        {"X", testing::MakeXGraph(6, 0.3f).points},
        {"Joined", testing::MakeJoinedGraph(12, 5, 0.25f, 1.0f).points},
    };
}

bool Usable(const std::vector<LinePoint>& points, int idx) {
    return idx >= 0 && idx < static_cast<int>(points.size());
}

// Breadth-first search from the sources. It follows every forward link but only the first backward
// link of a point. Links outside the vector, such as -1, are skipped; the starts themselves are
// not checked and must be valid indices.
std::vector<bool> Reachable(const std::vector<LinePoint>& points, const std::vector<int>& starts) {
    std::vector<bool> seen(points.size(), false);
    std::deque<int> open(starts.begin(), starts.end());
    for (int s : starts) seen[static_cast<size_t>(s)] = true;
    while (!open.empty()) {
        const LinePoint& p = points[static_cast<size_t>(open.front())];
        open.pop_front();
        // A copy, because the backward link is appended to it and the graph must stay as it is.
        std::vector<int> next = p.NextLinkPointIdx;
        if (!p.PreLinkPointIdx.empty()) next.push_back(p.PreLinkPointIdx[0]);
        for (int n : next)
            if (Usable(points, n) && !seen[static_cast<size_t>(n)]) {
                seen[static_cast<size_t>(n)] = true;
                open.push_back(n);
            }
    }
    return seen;
}

// Adds up the segments whose two ends are both selected, whichever dots selected them. Each point
// contributes only the segment to its first forward link, so no segment is counted again from its
// far end. A fully claimed chain of 40 points 0.1 apart gives 39 * 0.1 = 3.9.
float ClaimedLength(const std::vector<LinePoint>& points) {
    float total = 0.0f;
    for (const LinePoint& p : points) {
        if (p.NextLinkPointIdx.empty() || !Usable(points, p.NextLinkPointIdx[0]) || !p.bSelected) continue;
        const LinePoint& q = points[static_cast<size_t>(p.NextLinkPointIdx[0])];
        if (q.bSelected) total += Vector3::Distance(p.CurrentPoint, q.CurrentPoint);
    }
    return total;
}

// Sources on different points that are not neighbours of each other.
std::vector<int> PickStarts(const std::vector<LinePoint>& points, int count, std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, static_cast<int>(points.size()) - 1);
    std::vector<int> starts;
    // Looks only at the links stored on a, so the caller asks in both orders. Points at the same
    // position count as neighbours too, even when no link joins them.
    auto neighbours = [&](int a, int b) {
        const LinePoint& p = points[static_cast<size_t>(a)];
        return a == b || (!p.NextLinkPointIdx.empty() && p.NextLinkPointIdx[0] == b) ||
               (!p.PreLinkPointIdx.empty() && p.PreLinkPointIdx[0] == b) ||
               points[static_cast<size_t>(a)].CurrentPoint == points[static_cast<size_t>(b)].CurrentPoint;
    };
    // Draws again until enough starts are found, so the graph must have room for count points that
    // are apart; otherwise the loop does not end. The first draw has nothing to clash with and is
    // always taken.
    while (static_cast<int>(starts.size()) < count) {
        const int s = pick(rng);
        bool clash = false;
        for (int other : starts) clash = clash || neighbours(s, other) || neighbours(other, s);
        if (!clash) starts.push_back(s);
    }
    return starts;
}

class DotCoveragePropertyTest : public testing::EngineTest {
protected:
    // An ASSERT that fails here leaves only this method; the calling test goes on with its next
    // run.
    void Check(const NamedGraph& graph, const std::vector<int>& starts) {
        SCOPED_TRACE(graph.name + " from " + ::testing::PrintToString(starts));
        // One test calls Check many times, so each run has to begin with a fresh engine.
        ResetEngine();
        DotStage stage(graph.points);
        const eActor colours[2] = {eActor::MyActor_SkyBlue01, eActor::Enemy_Red_01};
        stage.ListColours({colours[0], colours[1]});
        stage.Open();
        // The colours alternate, so two sources always differ: the first is sky blue, the second
        // red.
        for (size_t k = 0; k < starts.size(); ++k) stage.SpawnAt(starts[k], colours[k % 2]);

        // Remembers the dot first seen on each point. emplace keeps an existing entry, so when a
        // point is met again its present dot is compared with the first one.
        std::map<int, const MovePoint*> claims;
        bool ended = false;
        // The limit makes a dot that never ends fail the assertion after the loop instead of
        // hanging the test.
        for (int frame = 0; frame < 5000 && !ended; ++frame) {
            stage.RunFrames(1);
            for (const LinePoint& p : stage.points()) {
                if (!p.Point) continue;
                auto [it, fresh] = claims.emplace(p.PointIdx, p.Point.Get());
                ASSERT_TRUE(fresh || it->second == p.Point.Get()) << "point " << p.PointIdx << " claimed twice";
            }
            ended = stage.AllEnded();
        }
        ASSERT_TRUE(ended);

        // The result is ordered by position in the vector but read below by PointIdx, so this
        // relies on the two being equal.
        const std::vector<bool> reachable = Reachable(stage.points(), starts);
        for (const LinePoint& p : stage.points())
            EXPECT_EQ(p.bSelected, reachable[static_cast<size_t>(p.PointIdx)]) << "point " << p.PointIdx;
        EXPECT_NEAR(stage.TotalMoved(), ClaimedLength(stage.points()), 1e-3f);
        EXPECT_EQ(stage.manager().MoveEndPointCnt, static_cast<int>(stage.Dots().size()));
    }
};

TEST_F(DotCoveragePropertyTest, OneSourceAnywhere) {
    // A fixed seed repeats the same starts on every run of one build. The generator is shared by
    // all graphs, so adding a graph or a run shifts the starts of those after it.
    std::mt19937 rng(20240601u);
    for (const NamedGraph& g : Graphs())
        for (int run = 0; run < 6; ++run) Check(g, PickStarts(g.points, 1, rng));
}

TEST_F(DotCoveragePropertyTest, TwoSourcesOnOneLine) {
    std::mt19937 rng(77u);
    for (const NamedGraph& g : Graphs()) {
        if (g.name != "Chain" && g.name != "Loop") continue;
        for (int run = 0; run < 6; ++run) Check(g, PickStarts(g.points, 2, rng));
    }
}

}  // namespace
}  // namespace lc
