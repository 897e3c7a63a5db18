// The game-service helpers: text to bytes and back, and an action run one
// frame later on the keeper object.

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "services/GameServiceCommon.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

using GameService::Common::GameServiceCommon;

// Checks that text survives the trip to UTF-8 bytes and back, and that a delayed action runs once,
// a frame later, on an object that does not belong to the scene.
TEST(GameServiceCommonTest, TextGoesToUtf8BytesAndBackWithBrokenSequencesReplaced) {
    const std::string text = "코인 120, Plexor ✓";
    EXPECT_EQ(GameServiceCommon::BytesToString(GameServiceCommon::StringToBytes(text)), text);
    struct Case {
        std::vector<uint8_t> bytes;
        const char* expected;
    };
    // One replacement character (EF BF BD) comes back for each bad byte, not for each broken
    // sequence: the three surrogate bytes give three. The first literal is split because the hex
    // escape would take "b" as another digit.
    const Case cases[] = {
        {{'a', 0xFF, 'b'}, "a\xEF\xBF\xBD" "b"},
        {{0xC0, 0xAF}, "\xEF\xBF\xBD\xEF\xBF\xBD"},         // an overlong "/"
        {{0xED, 0xA0, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {{0xE2, 0x9C}, "\xEF\xBF\xBD\xEF\xBF\xBD"},         // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(GameServiceCommon::BytesToString(c.bytes), c.expected);
}

class DelayedActionTest : public testing::EngineTest {};

TEST_F(DelayedActionTest, ADelayedActionRunsOnTheNextFrameOnAKeeperThatOutlivesScenes) {
    SceneManager::RegisterScene("Lobby", [] {});
    ASSERT_TRUE(SceneManager::LoadSceneAdditive("Lobby"));
    SceneManager::SetActiveScene("Lobby");
    int runs = 0;
    GameServiceCommon::DoDealyedAction([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    // The scene goes away between the request and the frame that runs it, so an action tied to
    // Lobby would be lost here.
    ASSERT_TRUE(SceneManager::UnloadScene("Lobby"));
    driver.RunFrames(1);
    EXPECT_EQ(runs, 1);
    driver.RunFrames(3);
    EXPECT_EQ(runs, 1);
    GameObject* keeper = GameObject::Find(GameServiceCommon::KeeperName);
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(GameServiceCommon::KeeperObject(), keeper) << "one keeper";
}

}  // namespace
}  // namespace lc
