// Where dots come from: spawning at a point, dot objects and the pool, the end count.

#include <gtest/gtest.h>

#include "gameplay/GameManager.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "support/DotStage.h"
#include "support/EngineFixture.h"
#include "support/LineGraphs.h"

namespace lc {
namespace {

using testing::DotStage;

constexpr eActor kMine = eActor::MyActor_SkyBlue01;

class DotSpawnTest : public testing::EngineTest {};

// dots is the number of dots that a spawn at point must release on the graph built in the test
// below.
struct SpawnCase {
    const char* name;
    int point;
    int dots;
};

class DotSpawnCaseTest : public DotSpawnTest, public ::testing::WithParamInterface<SpawnCase> {};

// The line takes indices 0 to 4 and the lone point index 5. Point 2 has a neighbour on both sides
// and releases two dots, the end points 0 and 4 release one each, and point 5 releases none but is
// still marked as selected.
TEST_P(DotSpawnCaseTest, ReleasesADotAlongEachUsableLink) {
    testing::GraphBuilder g;
    g.Run(testing::Line({0, 0, 0}, {4, 0, 0}, 5));
    g.Run({{0, 3, 0}});  // a point on no line
    DotStage stage(g.Build());
    stage.Open();
    const SpawnCase& c = GetParam();
    stage.manager().NewMovePoint(c.point, kMine, 0.0f);
    EXPECT_EQ(static_cast<int>(stage.Dots().size()), c.dots);
    EXPECT_TRUE(stage.points()[c.point].bSelected);
    EXPECT_EQ(stage.points()[c.point].eActor, eActor::None);  // spawning marks the point only
    for (MovePoint* d : stage.Dots()) {
        EXPECT_TRUE(d->gameObject()->activeSelf());
        EXPECT_EQ(d->OriginStartIdx, c.point);
        // No frame has run since the spawn, so the dots must still stand exactly on the start
        // point.
        EXPECT_EQ(d->transform()->position(), stage.points()[c.point].CurrentPoint);
    }
}

INSTANTIATE_TEST_SUITE_P(StartPoints, DotSpawnCaseTest,
                         ::testing::Values(SpawnCase{"MiddleOfALine", 2, 2}, SpawnCase{"FirstPoint", 0, 1},
                                           SpawnCase{"LastPoint", 4, 1}, SpawnCase{"NoUsableLinks", 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The backward dot is created first and the forward one second, and SeqIdx follows that order.
// From the middle of five points spaced 1 apart, each dot has two segments to run, which makes
// 2.0.
TEST_F(DotSpawnTest, MiddleStartRunsApartAndSpawnOrderIsKept) {
    DotStage stage(testing::ChainGraph(5, 1.0f));
    stage.Open();
    stage.manager().NewMovePoint(2, kMine, 0.0f);
    auto dots = stage.Dots();
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_TRUE(dots[0]->bInverse);
    EXPECT_FALSE(dots[1]->bInverse);
    EXPECT_EQ(dots[0]->SeqIdx, 0);
    EXPECT_EQ(dots[1]->SeqIdx, 1);
    EXPECT_EQ(dots[0]->Order, 0);
    ASSERT_TRUE(stage.RunUntilAllEnded());
    EXPECT_NEAR(dots[0]->TotalMovingDist, 2.0f, 1e-4f);
    EXPECT_NEAR(dots[1]->TotalMovingDist, 2.0f, 1e-4f);
}

// The first half asks an empty pool for a dot, which must come back new and inactive. The second
// half puts one known dot into the pool and spawns from a middle point, which needs two: the first
// is the pooled object, the second has to be instantiated, and the pool ends up empty.
TEST_F(DotSpawnTest, EmptyPoolInstantiatesTheTemplateAndAFullOneHandsOutItsObjects) {
    DotStage stage(testing::ChainGraph(5, 1.0f));
    stage.Open();
    ASSERT_TRUE(stage.manager().PreLoadMovePointList.empty());
    MovePoint* fresh = stage.manager().GetMovePoint(kMine);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->gameObject()->activeSelf());
    EXPECT_EQ(fresh->Dot->startColor, fresh->MoveDot->startColor);

    // The pool is still empty here, so this dot is made from the template as well; the next line
    // puts it into the pool by hand.
    MovePoint* pooled = stage.manager().GetMovePoint(eActor::Enemy_Cyan_01);
    stage.manager().PreLoadMovePointList = {Ref<MovePoint>(pooled)};
    stage.manager().NewMovePoint(2, eActor::Enemy_Cyan_01, 0.0f);
    auto dots = stage.Dots();
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0], pooled);
    EXPECT_NE(dots[1], pooled);
    EXPECT_TRUE(stage.manager().PreLoadMovePointList.empty());
}

struct PoolCase {
    const char* name;
    int actors;
    std::vector<eActing> tools;
    int expected;
};

class DotPoolTest : public DotSpawnTest, public ::testing::WithParamInterface<PoolCase> {};

// Actors, joint points and the tool list together decide the size of the pool. The joints are the
// same in each case, so the cases differ only in actors and tools. An estimate that falls below
// zero must give an empty pool.
TEST_P(DotPoolTest, PoolHoldsTheEstimatedNumberOfSpareDots) {
    const PoolCase& c = GetParam();
    testing::XGraph x = testing::MakeXGraph(4, 0.5f);  // two joint points without -1
    DotStage stage(x.points);
    // Every second point gets an actor, so two actors stand on points 0 and 2.
    for (int a = 0; a < c.actors; ++a) stage.AddActor(a * 2, eActor::Enemy_Red_01);
    // The tools count towards the estimate, so the list has to be set before the pool is filled.
    stage.map().eActingList = c.tools;
    stage.Open();
    stage.manager().StartCoroutine(stage.manager().ReservedPreLoadMovePointList());
    // A single frame must be enough for the coroutine to fill the whole pool.
    stage.RunFrames(1);

    // A reference, not a copy: the last check reads the same list again after the manager has
    // emptied it.
    const auto& pool = stage.manager().PreLoadMovePointList;
    ASSERT_EQ(static_cast<int>(pool.size()), c.expected);
    for (const Ref<MovePoint>& p : pool) {
        ASSERT_TRUE(p);
        // Spare dots are kept inactive and parked at z = -100 until they are handed out.
        EXPECT_FALSE(p->gameObject()->activeSelf());
        EXPECT_EQ(p->transform()->position(), Vector3(0, 0, -100));
    }
    stage.manager().DestoryPreLoadMovePointList();
    EXPECT_TRUE(pool.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, DotPoolTest,
    ::testing::Values(PoolCase{"ActorsJointsAndTools", 2,
                               {eActing::Put_In, eActing::Put_Out, eActing::Join, eActing::Cut, eActing::Join}, 14},
                      PoolCase{"JointsOnly", 0, {eActing::Cut}, 2},
                      PoolCase{"NegativeCountMakesNone", 0, {eActing::Put_Out, eActing::Put_Out}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The spawn in the middle gives two dots, so the count must stop at 2.
TEST_F(DotSpawnTest, EndCountReachesTheDotCountOnceEveryDotHasEnded) {
    DotStage stage(testing::ChainGraph(5, 0.5f));
    stage.Open();
    stage.manager().NewMovePoint(2, kMine, 0.0f);
    ASSERT_TRUE(stage.RunUntilAllEnded());
    EXPECT_EQ(stage.manager().MoveEndPointCnt, 2);
    EXPECT_TRUE(stage.manager().IsAllMovePointEnd());
    // A dot that is ended again (a second contact in one step) is not counted twice.
    stage.Dots()[0]->SetEnd();
    EXPECT_EQ(stage.manager().MoveEndPointCnt, 2);
}

TEST_F(DotSpawnTest, ClearMovePointDestroysTheAttemptsDots) {
    DotStage stage(testing::ChainGraph(5, 0.5f));
    stage.Open();
    stage.manager().NewMovePoint(2, kMine, 0.0f);
    // Copies the references first, because clearing empties the manager's own list. A Ref turns
    // false once its object is destroyed, which is how the last line sees that the dots are gone.
    std::vector<Ref<MovePoint>> dots(stage.manager().MovePointList);
    stage.manager().ClearMovePoint();
    EXPECT_TRUE(stage.manager().MovePointList.empty());
    // The list is empty at once, but the objects are only checked after a frame has passed.
    stage.RunFrames(1);
    for (const Ref<MovePoint>& d : dots) EXPECT_FALSE(d);
}

}  // namespace
}  // namespace lc
