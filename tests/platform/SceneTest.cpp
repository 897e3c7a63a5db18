/*
 * Checks loading scenes on top of each other and unloading them by name. A scene is a registered
 * function that creates its objects; these belong to that scene and leave with it, unless marked
 * to stay. Unloading is followed by a frame before the objects are looked for.
 */
#include "platform/log.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

class SceneTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The registry is static, so scenes from an earlier test are dropped before these two are
        // registered.
        SceneManager::ClearRegistry();
        SceneManager::RegisterScene("Lobby", [] {
            GameObject::Create("LobbyRoot");
            auto* kept = GameObject::Create("Kept");
            GameObject::DontDestroyOnLoad(kept);
        });
        SceneManager::RegisterScene("Game", [] { GameObject::Create("GameRoot"); });
    }
};

TEST_F(SceneTest, ScenesLoadAdditivelyAndUnloadByName) {
    GameObject::Create("BaseRoot");
    ASSERT_TRUE(SceneManager::LoadSceneAdditive("Lobby"));
    ASSERT_TRUE(SceneManager::LoadSceneAdditive("Game"));
    EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);

    // Ref can be asked after its object is destroyed and is then false, where a plain pointer
    // would dangle.
    Ref<GameObject> lobbyRoot(GameObject::Find("LobbyRoot"));
    ASSERT_TRUE(SceneManager::UnloadScene("Lobby"));
    Engine::Frame(0.02f);
    EXPECT_FALSE(lobbyRoot);
    // Kept was created by the Lobby scene too, but DontDestroyOnLoad takes it out of the
    // unloading.
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_NE(GameObject::Find("BaseRoot"), nullptr);
}

TEST_F(SceneTest, BaseSceneIsNeverUnloadedAndUnknownScenesAreRefused) {
    EXPECT_FALSE(SceneManager::UnloadScene("Base"));
    // Has to exist before the call, so that it catches the message naming the unknown scene.
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadSceneAdditive("Nowhere"));
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(SceneTest, ObjectsCreatedAfterLoadingGoToTheActiveScene) {
    SceneManager::LoadSceneAdditive("Game");
    SceneManager::SetActiveScene("Game");
    // Created outside the scene's own function, yet it goes away with Game because that scene was
    // active at the time.
    GameObject::Create("Spawned");
    SceneManager::UnloadScene("Game");
    Engine::Frame(0.02f);
    EXPECT_EQ(GameObject::Find("Spawned"), nullptr);
}

TEST_F(SceneTest, ASceneCanBeLoadedAgainAfterUnloading) {
    SceneManager::LoadSceneAdditive("Game");
    SceneManager::UnloadScene("Game");
    Engine::Frame(0.02f);
    EXPECT_TRUE(SceneManager::LoadSceneAdditive("Game"));
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

}  // namespace
}  // namespace lc
