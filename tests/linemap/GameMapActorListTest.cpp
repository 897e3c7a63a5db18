/*
 * Checks how InitActorList collects the LineActor components placed under a map, and how
 * GetActorEnumList reduces them to a list of distinct colours.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/LineActor.h"
#include "linemap/GameMap.h"
#include "platform/log.h"
#include "support/EngineFixture.h"
#include "support/QueryFixtures.h"

namespace lc {
namespace {

class GameMapActorListTest : public testing::EngineTest {};

TEST_F(GameMapActorListTest, SourcesOfOneColourGiveOneColourEntry) {
    GameMap* map = test_support::MakeEmptyMap();
    test_support::AddLine(*map, {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    // Cyan occurs twice, so three actors give three entries in ActorList and ActorInfoList, while
    // the colour list must shrink to two: cyan, then red.
    const eActor colours[] = {eActor::Enemy_Cyan_01, eActor::Enemy_Red_01, eActor::Enemy_Cyan_01};
    float x = -2;
    for (eActor c : colours) {
        GameObject* go = GameObject::Create("Actor", map->transform());
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<LineActor>()->eActor = c;
        x += 2;
    }
    LogCapture quiet;  // the dot templates are not part of this test
    map->InitActorList();
    EXPECT_EQ(map->ActorList.size(), 3u);
    EXPECT_EQ(map->ActorInfoList.size(), 3u);
    EXPECT_EQ(map->GetActorEnumList(), (std::vector<eActor>{eActor::Enemy_Cyan_01, eActor::Enemy_Red_01}));
}

}  // namespace
}  // namespace lc
