// The placing tools: put in places a source of the player's colour, put out
// removes an opponent's.

#include <gtest/gtest.h>

#include "StageTestFixture.h"
#include "gamedata/GameInfo.h"
#include "gameplay/Acting_PutIn.h"
#include "gameplay/Acting_PutOut.h"
#include "gameplay/LineActor.h"
#include "platform/physics/layers.h"
#include "platform/transform.h"

namespace lc {
namespace {

class ActingPutTest : public testing::StageTest {
protected:
    void Open(eActing kind) {
        MakeManager(false);
        MakeMap({{{-1, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}}}, {kind});
    }
    LineActor* AddSource(Vector3 at, eActor colour, eActorType type) {
        GameObject* go = GameObject::Instantiate(*Resources::LoadPrefab(GameInfo::LINEACTOR_RESOURCE_NAME),
                                                 map->transform());
        auto* actor = go->GetComponent<LineActor>();
        actor->eActor = colour;
        actor->eActorType = type;
        go->transform()->SetLocalPosition(at);
        return actor;
    }
    int Sources() const { return static_cast<int>(map->ActorList.size()); }
    LineActor* Source(int i) const { return map->ActorList.at(static_cast<size_t>(i)).Get(); }
};

TEST_F(ActingPutTest, PutInPlacesASourceOfThePlayersColourAndHandsOver) {
    Open(eActing::Put_In);
    Frames(1);
    ASSERT_TRUE(Tool()->bActive);
    Tap({0.5f, 0.03f, 0});
    ASSERT_EQ(Sources(), 1);
    EXPECT_EQ(Source(0)->eActorType, eActorType::Me);
    EXPECT_EQ(Source(0)->eActor, manager->eMyActor);
    EXPECT_EQ(Source(0)->transform()->position(), (Vector3{0.5f, 0, GameInfo::ActorOpset}));
    EXPECT_FALSE(Tool()->bActive);
    EXPECT_EQ(Plays("Eff_Dot"), 1);
    Frames(1);
    EXPECT_TRUE(manager->bGameStart);  // it was the last tool: play starts
    EXPECT_FALSE(manager->MovePointList.empty());
}

TEST_F(ActingPutTest, APressJoinedByASecondFingerPlacesNothing) {
    Open(eActing::Put_In);
    Frames(1);
    for (bool firstFingerLast : {true, false}) {
        Down({0.5f, 0, 0});
        Down({-0.5f, 0, 0}, 1);
        if (firstFingerLast) {
            Up({-0.5f, 0, 0}, 1);
            Up({0.5f, 0, 0});
        } else {
            Up({0.5f, 0, 0});
            Up({-0.5f, 0, 0}, 1);
        }
        EXPECT_EQ(Sources(), 0);
        EXPECT_TRUE(Tool()->bActive);
    }
}

TEST_F(ActingPutTest, ATapOnAMovingDotFallsThroughToTheTouchAreaAndStillPlaces) {
    Open(eActing::Put_In);
    test_support::AddBlocker({0, 0, -0.5f}, Layers::MovePointer, 0.1f);
    Frames(1);
    Tap({0.05f, 0.02f, 0});
    ASSERT_EQ(Sources(), 1);
    EXPECT_EQ(Source(0)->transform()->position(), (Vector3{0, 0, GameInfo::ActorOpset}));
}

struct DistanceCase {
    float away;
    bool bPlaced;
};

class PutInDistanceTest : public ActingPutTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(PutInDistanceTest, TheTouchAreaCountsOnlyStrictlyCloserThanPutinDist) {
    Open(eActing::Put_In);
    Frames(1);
    // A 2x2 screen under a camera of size 1: pixel (1, 1) is exactly the camera's x and y.
    Screen::SetSize(2, 2);
    camera->orthographicSize = 1.0f;
    camera->transform()->SetPosition({0.0f, GetParam().away, -10.0f});
    input.tracker().FingerDown(0, {1.0f, 1.0f});
    Frames(1);
    input.tracker().FingerUp(0, {1.0f, 1.0f});
    Frames(1);
    EXPECT_EQ(Sources(), GetParam().bPlaced ? 1 : 0);
    EXPECT_EQ(Tool()->bActive, !GetParam().bPlaced);
}

INSTANTIATE_TEST_SUITE_P(Distances, PutInDistanceTest,
                         ::testing::Values(DistanceCase{0.14f, true}, DistanceCase{GameInfo::PutinDist, false},
                                           DistanceCase{0.2f, false}));

TEST_F(ActingPutTest, PutInBesideALineWhereASourceStandsIsRefused) {
    Open(eActing::Put_In);
    AddSource({0, 0, 0}, eActor::Enemy_Red_01, eActorType::Other);
    Frames(1);
    Tap({0.0f, 0.1f, 0});  // off the line, within reach of point 0 and on the source's dot
    EXPECT_EQ(Sources(), 1);
    EXPECT_TRUE(Tool()->bActive);
    EXPECT_TRUE(NoticeOpen(eButton::NotPutIn));
    Seconds(1.5f);
    EXPECT_FALSE(NoticeOpen(eButton::NotPutIn));  // a short notice closes itself
}

TEST_F(ActingPutTest, PutOutIgnoresThePlayersOwnSourceAndRemovesAnOpponents) {
    Open(eActing::Put_Out);
    AddSource({1, 0, 0}, eActor::MyActor_SkyBlue01, eActorType::Me);
    AddSource({-1, 0, 0}, eActor::Enemy_Red_01, eActorType::Other);
    Frames(1);
    ASSERT_EQ(Sources(), 2);
    Tap({1.0f, 0.0f, 0});
    Tap({0.0f, 2.0f, 0});  // nothing there
    EXPECT_EQ(Sources(), 2);
    EXPECT_TRUE(Tool()->bActive);
    EXPECT_EQ(Plays("Eff_Dot"), 0);

    Tap({-1.0f, 0.05f, 0});
    ASSERT_EQ(Sources(), 1);
    EXPECT_EQ(Source(0)->eActorType, eActorType::Me);
    EXPECT_FALSE(Tool()->bActive);
    EXPECT_EQ(Plays("Eff_Dot"), 1);
    EXPECT_FALSE(NoticeOpen(eButton::NotPutIn));
}

}  // namespace
}  // namespace lc
