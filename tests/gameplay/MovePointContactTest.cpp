// Contacts that end dots: the cut block, and head-on meetings on a joined line.

#include <gtest/gtest.h>

#include "gameplay/GameManager.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/transform.h"
#include "support/DotStage.h"
#include "support/EngineFixture.h"
#include "support/LineGraphs.h"

namespace lc {
namespace {

using testing::DotStage;

class MovePointContactTest : public testing::EngineTest {
protected:
    static void PlaceCuttingBlock(Vector3 at) {
        GameObject* block = GameObject::Create("CuttingBlock");
        block->SetLayer(Layers::CuttingBlock);
        block->transform()->SetPosition(at);
        block->AddComponent<SphereCollider>()->radius = 0.1f;
    }

    // Runs until the two dots of the joined line exist; returns them (from the
    // lower end, from the upper end).
    static std::pair<MovePoint*, MovePoint*> JoinDots(DotStage& stage, const testing::JoinedGraph& j) {
        MovePoint* up = nullptr;
        MovePoint* down = nullptr;
        for (int frame = 0; frame < 200 && !(up && down); ++frame) {
            stage.RunFrames(1);
            for (MovePoint* d : stage.Dots()) {
                if (d->OriginStartIdx == j.joinStart) up = d;
                if (d->OriginStartIdx == j.joinEnd) down = d;
            }
        }
        return {up, down};
    }
};

TEST_F(MovePointContactTest, CuttingBlockStopsTheDotMidSegmentKeepingThePartialDistance) {
    DotStage stage(testing::ChainGraph(6, 1.0f));
    stage.Open();
    PlaceCuttingBlock({2.5f, 0.0f, 0.0f});
    stage.SpawnAt(0, eActor::MyActor_SkyBlue01);
    ASSERT_TRUE(stage.RunUntilAllEnded(10.0f));

    MovePoint& dot = *stage.Dots()[0];
    EXPECT_EQ(dot.CurrentIdx, 2);
    EXPECT_GT(dot.TotalMovingDist, 2.0f);
    EXPECT_LT(dot.TotalMovingDist, 2.5f);
    // On a straight line from the origin the distance run is where the dot stands.
    EXPECT_NEAR(dot.TotalMovingDist, dot.transform()->position().x, 1e-4f);
    EXPECT_FALSE(stage.points()[3].bSelected);
    EXPECT_EQ(stage.map().ColorList[2], dot.PointColor);
    EXPECT_EQ(stage.manager().MoveEndPointCnt, 1);
}

TEST_F(MovePointContactTest, DotsOfDifferentOriginsMeetingHeadOnOnAJoinedLineBothStop) {
    testing::JoinedGraph j = testing::MakeJoinedGraph(7, 3, 0.5f, 1.0f);
    DotStage stage(j.points);
    stage.ListColours({eActor::MyActor_SkyBlue01, eActor::Enemy_Red_01});
    stage.Open();
    stage.SpawnAt(j.lowerStart, eActor::MyActor_SkyBlue01);
    stage.SpawnAt(j.upperStart, eActor::Enemy_Red_01);
    auto [up, down] = JoinDots(stage, j);
    ASSERT_TRUE(up && down);
    ASSERT_TRUE(stage.RunUntilAllEnded());

    // Neither reached the other end: each kept its share of the line, about half.
    EXPECT_LT(up->TotalMovingDist, 0.9f);
    EXPECT_LT(down->TotalMovingDist, 0.9f);
    EXPECT_NEAR(up->TotalMovingDist + down->TotalMovingDist, 1.0f, 0.1f);
    EXPECT_EQ(up->CurrentIdx, j.joinStart);
    EXPECT_EQ(down->CurrentIdx, j.joinEnd);
}

TEST_F(MovePointContactTest, DotsOfOneOriginPassEachOtherOnAJoinedLine) {
    testing::JoinedGraph j = testing::MakeJoinedGraph(7, 3, 0.5f, 1.0f);
    DotStage stage(j.points);
    stage.Open();
    stage.SpawnAt(j.lowerStart, eActor::MyActor_SkyBlue01);
    stage.SpawnAt(j.upperStart, eActor::MyActor_SkyBlue01);
    auto [up, down] = JoinDots(stage, j);
    ASSERT_TRUE(up && down);
    down->OriginStartIdx = up->OriginStartIdx;
    ASSERT_TRUE(stage.RunUntilAllEnded());

    EXPECT_NEAR(up->TotalMovingDist, 1.0f, 1e-4f);
    EXPECT_NEAR(down->TotalMovingDist, 1.0f, 1e-4f);
}

TEST_F(MovePointContactTest, DotsMeetingOnAnOriginalLineDoNotStopEachOther) {
    // Two sources at the ends of one line run towards each other: they pass the
    // middle by taking points, not by contact.
    DotStage stage(testing::ChainGraph(11, 0.2f));
    stage.ListColours({eActor::MyActor_SkyBlue01, eActor::Enemy_Red_01});
    stage.Open();
    stage.SpawnAt(0, eActor::MyActor_SkyBlue01);
    stage.SpawnAt(10, eActor::Enemy_Red_01);
    ASSERT_TRUE(stage.RunUntilAllEnded());
    EXPECT_NEAR(stage.TotalMoved(), 2.0f, 1e-4f);
    for (const LinePoint& p : stage.points()) EXPECT_TRUE(p.bSelected);
}

}  // namespace
}  // namespace lc
