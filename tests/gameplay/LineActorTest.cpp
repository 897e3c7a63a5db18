// Dot sources: set-up on the map, start of play and removal.

#include <gtest/gtest.h>

#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineActor.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render.h"
#include "platform/transform.h"
#include "support/DotStage.h"
#include "support/EngineFixture.h"
#include "support/LineGraphs.h"

namespace lc {
namespace {

using testing::DotStage;

constexpr eActor kMine = eActor::MyActor_Green03;

class LineActorTest : public testing::EngineTest {};

TEST_F(LineActorTest, MapSourceIsSetUpOnItsNearestPoint) {
    DotStage stage(testing::ChainGraph(6, 1.0f), kMine);
    LineActor* actor = stage.AddActor(3, eActor::Enemy_Purple_01);
    actor->transform()->SetPosition({3.2f, 0.3f, 5.0f});  // a little off the line
    stage.Open();

    EXPECT_EQ(actor->MyPointIdx, 3);
    EXPECT_EQ(actor->transform()->position(), Vector3(3, 0, GameInfo::ActorOpset));
    EXPECT_EQ(actor->transform()->localScale(), Vector3::one() * GameInfo::ActorScale);
    EXPECT_FALSE(actor->ActorImage->enabled());
    EXPECT_EQ(actor->ActorImage->color, GameInfo::Purple);

    MovePoint* shown = actor->ActorGameObject.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->gameObject()->name(), "LineActorObject");
    EXPECT_EQ(shown->transform()->parent(), actor->transform());
    EXPECT_EQ(shown->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(shown->eActor, eActor::Enemy_Purple_01);
    EXPECT_EQ(shown->MovePointImage->color, GameInfo::Purple);
    EXPECT_EQ(shown->Dot->startColor, GameInfo::Purple);
    EXPECT_EQ(shown->gameObject()->layer(), Layers::PutOut);

    auto spheres = shown->Collider->gameObject()->GetComponents<SphereCollider>();
    ASSERT_EQ(spheres.size(), 2u);
    EXPECT_FLOAT_EQ(spheres[0]->radius, 0.8f);
    EXPECT_FLOAT_EQ(spheres[1]->radius, 1.3f);
    EXPECT_EQ(spheres[0]->gameObject()->layer(), Layers::PutOut);
    // Only the player's sources carry the marker.
    EXPECT_EQ(shown->transform()->Find("Point"), nullptr);
}

TEST_F(LineActorTest, PlayersSourceTakesThePlayersColourAndItsMarker) {
    DotStage stage(testing::ChainGraph(6, 1.0f), kMine);
    LineActor* actor = stage.AddActor(1, eActor::Enemy_Red_01, eActorType::Me);
    stage.Open();
    EXPECT_EQ(actor->eActor, kMine);
    EXPECT_EQ(actor->ePreActor, kMine);
    ASSERT_TRUE(actor->ActorGameObject);
    EXPECT_NE(actor->ActorGameObject->transform()->Find("Point"), nullptr);
}

TEST_F(LineActorTest, MapListsSourcesColoursAndPlaces) {
    DotStage stage(testing::ChainGraph(10, 1.0f), kMine);
    stage.AddActor(1, eActor::Enemy_Red_01);
    stage.AddActor(4, eActor::Enemy_Cyan_01);
    stage.AddActor(7, eActor::Enemy_Red_01);
    LineActor* hidden = stage.AddActor(8, eActor::Enemy_Magenta_01);
    hidden->gameObject()->SetActive(false);
    stage.Open();

    GameMap& map = stage.map();
    ASSERT_EQ(map.ActorList.size(), 3u);
    EXPECT_EQ(map.eActorList, (std::vector<eActor>{eActor::Enemy_Red_01, eActor::Enemy_Cyan_01}));
    ASSERT_EQ(map.ActorInfoList.size(), 3u);
    EXPECT_EQ(map.ActorInfoList[1].CreatePos, Vector3(4, 0, GameInfo::ActorOpset));
    EXPECT_EQ(map.ActorInfoList[1].CreateColor, eActor::Enemy_Cyan_01);
    EXPECT_EQ(map.ActorInfoList[1].eActorType, eActorType::Other);

    // A retry rebuilds the same list with a fresh dot object per source.
    Ref<MovePoint> before = map.ActorList[0]->ActorGameObject;
    map.InitMapData();
    stage.RunFrames(1);
    EXPECT_EQ(map.ActorList.size(), 3u);
    EXPECT_FALSE(before);
    EXPECT_TRUE(map.ActorList[0]->ActorGameObject);
}

TEST_F(LineActorTest, StartReleasesDotsAndRemovesTheShownDotAFrameLater) {
    testing::TGraph t = testing::MakeTGraph();
    DotStage stage(t.points, kMine);
    LineActor* actor = stage.AddActor(t.stemEnd, eActor::Enemy_Red_01);
    stage.ListColours({kMine, eActor::Enemy_Red_01});
    stage.Open();
    ASSERT_EQ(actor->MyPointIdx, t.stemEnd);
    Ref<MovePoint> shown = actor->ActorGameObject;

    stage.StartDots();
    // Down the stem, and both ways along the bar from the joint.
    EXPECT_EQ(stage.Dots().size(), 3u);
    EXPECT_TRUE(shown);
    stage.RunFrames(2);
    EXPECT_FALSE(shown);
}

TEST_F(LineActorTest, ClearRemovesAddedSourcesButKeepsTheMapsOwn) {
    DotStage stage(testing::ChainGraph(6, 1.0f), kMine);
    LineActor* own = stage.AddActor(1, eActor::Enemy_Red_01);
    stage.Open();
    GameObject* addedObject = GameObject::Create("Added");
    auto* added = addedObject->AddComponent<LineActor>();
    added->Init({4, 0, 0}, kMine, eActorType::Me);
    EXPECT_TRUE(added->bIsAddedActor);
    EXPECT_EQ(added->MyPointIdx, 4);
    stage.map().ActorListAdd(added);
    Ref<LineActor> addedRef(added);
    Ref<MovePoint> ownShown = own->ActorGameObject;

    stage.map().ClearActorList();
    stage.RunFrames(1);
    EXPECT_FALSE(addedRef);
    EXPECT_FALSE(ownShown);
    EXPECT_TRUE(Ref<LineActor>(own));
    EXPECT_TRUE(stage.map().ActorList.empty());
}

TEST_F(LineActorTest, RemoveByPositionTakesTheFirstSourceThereOnly) {
    DotStage stage(testing::ChainGraph(6, 1.0f), kMine);
    stage.AddActor(1, eActor::Enemy_Red_01);
    LineActor* second = stage.AddActor(3, eActor::Enemy_Red_01);
    stage.Open();
    stage.map().ActorListRemove({2, 0, GameInfo::ActorOpset});  // nobody stands there
    EXPECT_EQ(stage.map().ActorList.size(), 2u);
    Ref<MovePoint> shown = second->ActorGameObject;
    stage.map().ActorListRemove(second->transform()->position());
    ASSERT_EQ(stage.map().ActorList.size(), 1u);
    EXPECT_NE(stage.map().ActorList[0].Get(), second);
    stage.RunFrames(1);
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace lc
