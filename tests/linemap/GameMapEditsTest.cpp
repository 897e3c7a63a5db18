/*
 * Exercises the operations that measure and change a map's line graph: the length total, the
 * joining of two lines, and the retry that undoes joins. The tests build small graphs by hand in
 * LinePointList, run an operation and compare links by index. The first slot of NextLinkPointIdx
 * carries the line itself, with -1 at its end, and further slots carry branches. The total follows
 * the first slot, while a join appends to the later ones, which is why joins leave the initial
 * length alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "linemap/GameMap.h"
#include "platform/log.h"
#include "content/ActingPrefabs.h"
#include "support/EngineFixture.h"
#include "support/LineGraphs.h"
#include "support/QueryFixtures.h"

namespace lc {
namespace {

using test_support::AddLine;
using ::testing::ElementsAre;

class GameMapEditsTest : public testing::EngineTest {
protected:
    // The base set-up runs first because MakeEmptyMap creates engine objects. The map starts
    // without line points, so indices in a test count from 0 in the order of its AddLine calls.
    void SetUp() override {
        EngineTest::SetUp();
        map = test_support::MakeEmptyMap();
    }
    // Returns a reference into LinePointList, so it must not be kept across a call that adds or
    // removes points.
    const LinePoint& Point(int i) const { return map->LinePointList[static_cast<size_t>(i)]; }
    GameMap* map = nullptr;
};

// ---- length totals --------------------------------------------------------------------

TEST_F(GameMapEditsTest, ChainAndSquareTotalsAndASecondRunCountsNothing) {
    // Three points at spacing 1 give two segments, hence 2.0. The second run starts its sum at 0
    // and finds the points already marked, so it overwrites the total with 0 instead of keeping
    // it.
    map->LinePointList = testing::ChainGraph(3);
    map->SimulateTotalDistance();
    EXPECT_FLOAT_EQ(map->TotalInitDistance, 2.0f);
    map->SimulateTotalDistance();  // every counted point keeps its mark
    EXPECT_FLOAT_EQ(map->TotalInitDistance, 0.0f);

    GameMap* square = test_support::MakeEmptyMap();
    // The loop's closing segment counts too: four points give four segments of length 1.
    square->LinePointList = testing::LoopGraph(1);
    ASSERT_EQ(square->GetLinePointCnt(), 4);
    square->SimulateTotalDistance();
    EXPECT_FLOAT_EQ(square->TotalInitDistance, 4.0f);
}

// The lines measure 1 and 3, which makes 4. The joined line from (0, 0) to (1, 3) would be about
// 3.16 long, yet TotalInitDistance stays at 4.
TEST_F(GameMapEditsTest, BranchesAndJoinedLinesAreNotPartOfTheTotal) {
    const int a = AddLine(*map, {{0, 0, 0}, {1, 0, 0}});
    const int b = AddLine(*map, {{1, 0, 0}, {1, 3, 0}});
    test_support::AddBranch(*map, a + 1, b);
    map->SimulateTotalDistance();
    EXPECT_FLOAT_EQ(map->TotalInitDistance, 4.0f);  // the branch 1 -> 2 adds nothing

    map->InsertNewLine({0, 0, 0}, {1, 3, 0});
    map->TotalDistance = map->TotalInitDistance;
    // AddTotalDistance takes signed amounts and changes only the running total: 4 + 5 - 0.105 =
    // 8.895.
    map->AddTotalDistance(5.0f);
    map->AddTotalDistance(-0.105f);
    EXPECT_FLOAT_EQ(map->TotalDistance, 8.895f);
    EXPECT_FLOAT_EQ(map->TotalInitDistance, 4.0f);
}

// Tens of thousands of points along one line; a walk that recursed per point
// would run out of stack, and the total must add up exactly as that walk did:
// the farthest segment first.
TEST_F(GameMapEditsTest, VeryLongChainSumsFromTheFarEnd) {
    constexpr int kPoints = 200000;
    auto& list = map->LinePointList;
    for (int i = 0; i < kPoints; ++i) {
        // The small offsets make segment lengths uneven, so rounding depends on the order of
        // addition. Points 0 to 2 stand at (0, 0), (0.011, 0.002) and (0.022, 0.004).
        LinePoint p({i * 0.01f + (i % 3) * 0.001f, (i % 7) * 0.002f, 0}, i);
        p.NextLinkPointIdx = {i + 1 < kPoints ? i + 1 : -1};
        // For point 0 this yields -1, the mark for no predecessor.
        p.PreLinkPointIdx = {i - 1};
        list.push_back(p);
    }
    float expected = 0.0f;
    for (int i = kPoints - 2; i >= 0; --i)
        expected += Vector3::Distance(list[static_cast<size_t>(i)].CurrentPoint,
                                      list[static_cast<size_t>(i + 1)].CurrentPoint);
    map->SimulateTotalDistance();
    // Compared exactly, not with EXPECT_FLOAT_EQ, because summing from the near end could round to
    // a slightly different value and must not pass.
    EXPECT_EQ(map->TotalInitDistance, expected);
}

TEST_F(GameMapEditsTest, LinkIndicesOutsideTheGraphEndTheWalk) {
    AddLine(*map, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // With three points, 99 is no valid index. The segment 0 to 1 still counts, then the walk
    // stops, so the total is 1 rather than 2.
    map->LinePointList[1].NextLinkPointIdx[0] = 99;
    map->SimulateTotalDistance();
    EXPECT_FLOAT_EQ(map->TotalInitDistance, 1.0f);
}

// ---- the join edit -------------------------------------------------------------------

TEST_F(GameMapEditsTest, InsertNewLineAddsTwoLinkedEnds) {
    AddLine(*map, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    AddLine(*map, {{0, 2, 0}, {1, 2, 0}, {2, 2, 0}});
    const int n = map->GetLinePointCnt();
    // The lines hold points 0 to 2 and 3 to 5, so the ends match points 1 and 4, and the new
    // points become 6 and 7.
    map->InsertNewLine({1, 0, 0}, {1, 2, 0});

    ASSERT_EQ(map->GetLinePointCnt(), n + 2);
    const LinePoint& A = Point(n);
    const LinePoint& B = Point(n + 1);
    EXPECT_TRUE(A.bNewLinePoint);
    EXPECT_TRUE(B.bNewLinePoint);
    EXPECT_EQ(A.PointIdx, n);
    EXPECT_EQ(B.PointIdx, n + 1);
    EXPECT_EQ(A.CurrentPoint, (Vector3{1, 0, 0}));
    EXPECT_EQ(B.CurrentPoint, (Vector3{1, 2, 0}));
    EXPECT_THAT(A.PreLinkPointIdx, ElementsAre(-1));
    // Slot 0 leads to the new line's other end and the old point follows as a branch. Links run
    // both ways, so point 1 in turn gains n behind its own next point 2.
    EXPECT_THAT(A.NextLinkPointIdx, ElementsAre(n + 1, 1));
    EXPECT_THAT(B.PreLinkPointIdx, ElementsAre(n));
    EXPECT_THAT(B.NextLinkPointIdx, ElementsAre(-1, 4));
    EXPECT_THAT(Point(1).NextLinkPointIdx, ElementsAre(2, n));
    EXPECT_THAT(Point(4).NextLinkPointIdx, ElementsAre(5, n + 1));
    EXPECT_EQ(A.eActor, eActor::None);
    EXPECT_TRUE(A.LinkedVertexIdxList.empty());
}

// At a joint every point standing there reaches the new line, so a dot arriving
// by any of them spreads into it.
TEST_F(GameMapEditsTest, InsertNewLineLinksTheTwinsOfAJoint) {
    const testing::XGraph x = testing::MakeXGraph(2, 0.5f);  // crossing points 2 and 7
    map->LinePointList = x.points;
    const int far = AddLine(*map, {{3, 0, 0}, {3, 1, 0}});
    const int n = map->GetLinePointCnt();
    map->InsertNewLine({0, 0, 0}, {3, 1, 0});

    // Init stands at two points; the last one is the new line's anchor.
    EXPECT_THAT(Point(n).NextLinkPointIdx, ElementsAre(n + 1, x.crossB, x.crossA));
    EXPECT_THAT(Point(x.crossB).NextLinkPointIdx, ElementsAre(x.crossB + 1, x.crossA, n));
    EXPECT_THAT(Point(x.crossA).NextLinkPointIdx, ElementsAre(x.crossA + 1, x.crossB, n));
    // The new line's end keeps -1 in slot 0 and gets the old point behind it. Code that reads the
    // list must therefore not take a leading -1 as proof that no link follows.
    EXPECT_THAT(Point(n + 1).NextLinkPointIdx, ElementsAre(-1, far + 1));
    EXPECT_THAT(Point(far + 1).NextLinkPointIdx, ElementsAre(-1, n + 1));
}

// The first end matches point 0 but the second matches nothing. Neither the points nor the links
// of the matching end may change, so a refused join leaves no half-made connection.
TEST_F(GameMapEditsTest, InsertNewLineAtAPlaceWithoutLinePointChangesNothing) {
    AddLine(*map, {{0, 0, 0}, {1, 0, 0}});
    const std::vector<int> before = map->LinePointList[0].NextLinkPointIdx;
    LogCapture log;
    map->InsertNewLine({0, 0, 0}, {5, 5, 0});
    EXPECT_EQ(map->GetLinePointCnt(), 2);
    EXPECT_EQ(map->LinePointList[0].NextLinkPointIdx, before);
    EXPECT_TRUE(log.Contains("InsertNewLine"));
}

TEST_F(GameMapEditsTest, RetryRemovesTheJoinedLines) {
    RegisterActingPrefabs();
    AddLine(*map, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    AddLine(*map, {{0, 2, 0}, {1, 2, 0}, {2, 2, 0}});
    // Set by hand because no length walk runs here; 4 is the length of the two lines together.
    // Retry puts it back into TotalDistance, which drops the 3 added below.
    map->TotalInitDistance = 4.0f;
    const std::vector<LinePoint> before = map->LinePointList;
    map->InsertNewLine({1, 0, 0}, {1, 2, 0});
    // The two joins append links to the old points 0, 1, 4 and 5. Removing the four new points is
    // not enough: those links must go too, or they would point past the end of the list.
    map->InsertNewLine({0, 0, 0}, {2, 2, 0});
    map->AddTotalDistance(3.0f);
    map->Retry();
    ASSERT_EQ(map->GetLinePointCnt(), static_cast<int>(before.size()));
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(map->LinePointList[i].NextLinkPointIdx, before[i].NextLinkPointIdx) << "point " << i;
    EXPECT_FLOAT_EQ(map->TotalDistance, 4.0f);
}

}  // namespace
}  // namespace lc
