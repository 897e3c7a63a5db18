// How one dot runs: carrying the overshoot across segments, the arrival rules and
// the delayed vertex colouring.

#include <gtest/gtest.h>

#include "gameplay/GameManager.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"
#include "support/DotStage.h"
#include "support/EngineFixture.h"
#include "support/LineGraphs.h"

namespace lc {
namespace {

using testing::DotStage;

constexpr eActor kMine = eActor::MyActor_SkyBlue01;
constexpr eActor kEnemy = eActor::Enemy_Red_01;

class MovePointMovementTest : public testing::EngineTest {
protected:
    Color VertexColour(const DotStage& stage, int v) const {
        return stage.map().ColorList[static_cast<size_t>(v)];
    }
    Color Uncovered(const DotStage& stage) const { return stage.manager().MeshColor; }
};

TEST_F(MovePointMovementTest, OneStepCrossesSeveralSegmentsAndKeepsTheOvershoot) {
    DotStage stage(testing::ChainGraph(8, 0.1f));
    stage.Open();
    stage.SpawnAt(0, kMine);
    ASSERT_EQ(stage.Dots().size(), 1u);
    MovePoint& dot = *stage.Dots()[0];
    dot.MoveSpeed = 17.5f;  // 0.35 in one step of 0.02 s

    dot.MoveStep(0.02f);

    EXPECT_EQ(dot.CurrentIdx, 3);
    EXPECT_EQ(dot.PreIdx, 2);
    EXPECT_NEAR(dot.AccAlpha, 0.5f, 1e-4f);
    EXPECT_NEAR(dot.TotalMovingDist, 0.35f, 1e-5f);
    EXPECT_NEAR(dot.MovingDist_CurPoint, 0.3f, 1e-5f);
    EXPECT_NEAR(dot.transform()->position().x, 0.35f, 1e-5f);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(stage.points()[p].bSelected) << p;
        EXPECT_EQ(stage.points()[p].eActor, kMine) << p;
        EXPECT_EQ(stage.points()[p].Point.Get(), &dot) << p;
    }
    EXPECT_FALSE(stage.points()[4].bSelected);
    // A point takes the dot's colour only once the dot is two points further on.
    EXPECT_EQ(VertexColour(stage, 0), dot.PointColor);
    EXPECT_EQ(VertexColour(stage, 1), dot.PointColor);
    EXPECT_EQ(VertexColour(stage, 2), Uncovered(stage));
    EXPECT_EQ(VertexColour(stage, 3), Uncovered(stage));
    EXPECT_FALSE(dot.IsEnd());
}

TEST_F(MovePointMovementTest, ADotWhoseMapIsGoneStandsStill) {
    DotStage stage(testing::ChainGraph(8, 0.1f));
    stage.Open();
    stage.SpawnAt(0, kMine);
    MovePoint& dot = *stage.Dots()[0];
    ASSERT_EQ(dot.Map(), &stage.map());
    dot.MoveSpeed = 17.5f;
    dot.MoveStep(0.02f);
    const Vector3 at = dot.transform()->position();

    GameObject::DestroyImmediate(stage.map().gameObject());
    ASSERT_EQ(dot.Map(), nullptr);
    dot.MoveStep(0.02f);
    EXPECT_EQ(dot.transform()->position(), at);
    EXPECT_EQ(dot.GetDirection(), Vector3::zero()) << "no list to measure against";
    EXPECT_FALSE(dot.IsEnd());
}

TEST_F(MovePointMovementTest, ColliderTurnsWithTheDirectionOfTravel) {
    testing::GraphBuilder g;
    g.Run({{0, 0, 0}, {0, 1, 0}, {-1, 1, 0}});
    DotStage stage(g.Build());
    stage.Open();
    stage.SpawnAt(0, kMine);
    MovePoint& dot = *stage.Dots()[0];
    dot.MoveSpeed = 25.0f;  // 0.5 per step

    auto facing = [&] { return dot.ColliderTransForm->localRotation() * Vector3::right(); };
    dot.MoveStep(0.02f);
    EXPECT_NEAR(facing().y, 1.0f, 1e-4f);
    dot.MoveStep(0.02f);
    dot.MoveStep(0.02f);  // now heading along -x
    EXPECT_NEAR(facing().x, -1.0f, 1e-4f);
}

struct StopCase {
    const char* name;
    int takenBefore;     // taken by an opponent before the dot starts, -1 for none
    int takenOnTheWay;   // taken by an opponent while the dot runs towards it, -1 for none
    float distance;      // expected TotalMovingDist
    int endPoint;        // the point the dot ends on, coloured with its colour
    int uncoloured;      // a point it passed that keeps the uncovered colour
    eActor endPointOwner;
};

class MovePointStopTest : public MovePointMovementTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(MovePointStopTest, StopsAndColoursWhereItEnds) {
    const StopCase& c = GetParam();
    DotStage stage(testing::ChainGraph(6, 1.0f));
    stage.Open();
    auto takeByEnemy = [&](int p) {
        stage.points()[p].bSelected = true;
        stage.points()[p].eActor = kEnemy;
    };
    if (c.takenBefore >= 0) takeByEnemy(c.takenBefore);
    stage.SpawnAt(0, kMine);
    MovePoint& dot = *stage.Dots()[0];
    if (c.takenOnTheWay >= 0) {
        while (dot.CurrentIdx < c.takenOnTheWay - 1 && !dot.IsEnd()) stage.RunFrames(1);
        takeByEnemy(c.takenOnTheWay);
    }
    ASSERT_TRUE(stage.RunUntilAllEnded());
    EXPECT_NEAR(dot.TotalMovingDist, c.distance, 1e-4f);
    EXPECT_EQ(VertexColour(stage, c.endPoint), dot.PointColor);
    EXPECT_EQ(stage.points()[c.endPoint].eActor, c.endPointOwner);
    EXPECT_EQ(VertexColour(stage, c.uncoloured), Uncovered(stage));
    EXPECT_EQ(stage.manager().MoveEndPointCnt, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Arrival, MovePointStopTest,
    ::testing::Values(StopCase{"OnwardPointTaken", 3, -1, 2.0f, 2, 1, kMine},
                      StopCase{"DestinationTakenOnTheWay", -1, 3, 3.0f, 3, 2, kEnemy},
                      StopCase{"OpenEnd", -1, -1, 5.0f, 5, 4, kMine}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovePointMovementTest, DotRunningIntoItsOwnLoopStopsThere) {
    // 0 -> ... -> 4 -> 5 -> 6 -> 3: the tail runs back into the dot's own path.
    testing::GraphBuilder g;
    g.Run({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}});
    g.points()[6].NextLinkPointIdx = {3};
    DotStage stage(g.Build());
    stage.Open();
    stage.SpawnAt(0, kMine);
    ASSERT_TRUE(stage.RunUntilAllEnded());
    // Its onward point is its own: it stops at the point it has just reached.
    MovePoint& dot = *stage.Dots()[0];
    EXPECT_NEAR(dot.TotalMovingDist, 6.0f, 1e-4f);
    EXPECT_EQ(dot.CurrentIdx, 5);
    EXPECT_EQ(stage.points()[3].Point.Get(), &dot);
    EXPECT_EQ(stage.points()[6].Point.Get(), &dot);
    EXPECT_EQ(VertexColour(stage, 6), dot.PointColor);
}

TEST_F(MovePointMovementTest, LinkBackToTheLeftPointFlipsToTheOtherList) {
    // 0 -> 1 -> 2 -> 3, but 3 continues with its previous list: 3's next is 2 again.
    testing::GraphBuilder g;
    g.Run({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    g.Run({{4, 0, 0}, {3, 0, 0}});  // points 3 (x=4) -> 4 (x=3)
    auto& p = g.points();
    p[2].NextLinkPointIdx = {4};
    p[4].NextLinkPointIdx = {2};
    p[4].PreLinkPointIdx = {3};
    DotStage stage(g.Build());
    stage.Open();
    stage.SpawnAt(0, kMine);
    ASSERT_TRUE(stage.RunUntilAllEnded());
    MovePoint& dot = *stage.Dots()[0];
    EXPECT_FALSE(dot.bInverse);
    EXPECT_NEAR(dot.TotalMovingDist, 4.0f, 1e-4f);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(stage.points()[k].bSelected) << k;
}

TEST_F(MovePointMovementTest, FreeSidePointGetsADotEachWayAndTheOneIntoTakenLineStopsAfterOneSegment) {
    testing::XGraph x = testing::MakeXGraph(4, 0.5f);
    DotStage stage(x.points);
    stage.Open();
    stage.points()[x.crossB - 1].bSelected = true;
    stage.points()[x.crossB - 1].eActor = kEnemy;
    stage.SpawnAt(0, kMine);
    ASSERT_TRUE(stage.RunUntilAllEnded());

    ASSERT_EQ(stage.Dots().size(), 3u);
    MovePoint* onward = nullptr;
    MovePoint* back = nullptr;
    for (MovePoint* d : stage.Dots())
        if (d->OriginStartIdx == x.crossB) {
            (d->bInverse ? onward : back) = d;
        }
    ASSERT_TRUE(onward && back);
    EXPECT_NEAR(back->TotalMovingDist, 0.5f, 1e-4f);
    EXPECT_NEAR(onward->TotalMovingDist, 2.0f, 1e-4f);
    EXPECT_EQ(stage.points()[x.crossB].Point.Get(), stage.Dots()[0]);
    EXPECT_EQ(stage.points()[x.crossB - 1].eActor, kEnemy);
}

TEST_F(MovePointMovementTest, PausedDotsKeepTheirPlaceAndContinueExactly) {
    DotStage stage(testing::ChainGraph(30, 0.1f));
    stage.Open();
    stage.SpawnAt(0, kMine);
    stage.RunFrames(4);
    MovePoint& dot = *stage.Dots()[0];
    stage.manager().PauseMovePointList();
    const float before = dot.TotalMovingDist;
    const Vector3 at = dot.transform()->position();
    stage.RunFrames(5);
    EXPECT_TRUE(dot.IsPause());
    EXPECT_EQ(dot.TotalMovingDist, before);
    EXPECT_EQ(dot.transform()->position(), at);
    stage.manager().ResumeMovePointList();
    stage.RunFrames(1);
    EXPECT_NEAR(dot.TotalMovingDist, before + dot.MoveSpeed * 0.02f, 1e-5f);
}

}  // namespace
}  // namespace lc
