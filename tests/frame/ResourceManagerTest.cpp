#include "frame/GameObjectExtensionMethods.h"
#include "frame/MonoSingleton.h"
#include "frame/ResourceManager.h"
#include "frame/Extension.h"
#include "platform/log.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

class Marker : public Component {};
class Other : public Component {};
class Solo : public MonoSingleton<Solo> {};

class ResourceManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::ClearPrefabs();
        SpriteAssets::Clear();
        builds = 0;
        Resources::RegisterPrefab("Test/Marker", [this] {
            ++builds;
            auto* go = GameObject::Create("MarkerObject");
            go->AddComponent<Marker>();
            return go;
        });
        Resources::RegisterPrefab("Test/Other", [] {
            auto* go = GameObject::Create("OtherObject");
            go->AddComponent<Other>();
            return go;
        });
    }
    void TearDown() override {
        Resources::ClearPrefabs();
        SpriteAssets::Clear();
        EngineTest::TearDown();
    }
    int builds = 0;
};

TEST_F(ResourceManagerTest, InstanceCreatesAnObjectNamedAfterTheType) {
    ResourceManager* rm = ResourceManager::Instance();
    ASSERT_NE(rm, nullptr);
    EXPECT_EQ(rm->gameObject()->name(), "ResourceManager");
    EXPECT_EQ(ResourceManager::Instance(), rm);
}

TEST_F(ResourceManagerTest, SecondCopyFoundAtFirstAccessIsDestroyedWithOneWarning) {
    GameObject::Create("a")->AddComponent<Solo>();
    GameObject::Create("b")->AddComponent<Solo>();
    LogCapture log;
    Solo* first = Solo::Instance();
    EXPECT_EQ(first->gameObject()->name(), "a");
    EXPECT_EQ(log.Count("MonoSingleton is not single! Type[Solo] Count[2], Remove other objects except first one."), 1);
    Engine::Frame(0.02f);
    EXPECT_EQ(GameObject::FindObjectsOfType<Solo>().size(), 1u);
}

TEST_F(ResourceManagerTest, SecondManagerDestroysItselfOnItsFirstFrame) {
    ResourceManager::Instance();
    Engine::Frame(0.02f);
    auto* extra = GameObject::Create("extra")->AddComponent<ResourceManager>();
    Ref<GameObject> extraObj(extra->gameObject());
    Engine::Frame(0.02f);
    Engine::Frame(0.02f);
    EXPECT_FALSE(extraObj);
}

TEST_F(ResourceManagerTest, SamePathLoadsOnceAndGivesDistinctInstances) {
    auto* rm = ResourceManager::Instance();
    GameObject* a = rm->GetGameObject("Test/Marker");
    GameObject* b = rm->GetGameObject("Test/Marker");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(rm->GameObjectList.size(), 1u);
    EXPECT_NE(rm->GetPrefab<Marker>("Test/Marker"), nullptr);
}

TEST_F(ResourceManagerTest, MissingPathIsCachedAndLoggedOnce) {
    auto* rm = ResourceManager::Instance();
    LogCapture log;
    EXPECT_EQ(rm->GetGameObject("Nope/Missing"), nullptr);
    EXPECT_EQ(rm->GetGameObject("Nope/Missing"), nullptr);
    EXPECT_EQ(log.Count("Nope/Missing"), 1);
    ASSERT_EQ(rm->GameObjectList.count("Nope/Missing"), 1u);
    EXPECT_EQ(rm->GameObjectList.find("Nope/Missing")->second, nullptr);
}

TEST_F(ResourceManagerTest, StageSlotKeepsItsFirstTemplate) {
    auto* rm = ResourceManager::Instance();
    GameObject* first = rm->GetStagePrefab("Test/Marker", 1);
    GameObject* second = rm->GetStagePrefab("Test/Other", 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(rm->GetStagePrefab("Test/Marker", 3), nullptr);
}

TEST_F(ResourceManagerTest, SpriteIsSharedNotCopied) {
    SpriteAssets::Register("Map/1", std::make_shared<Sprite>());
    auto* rm = ResourceManager::Instance();
    EXPECT_EQ(rm->GetSprite("Map/1").get(), rm->GetSprite("Map/1").get());
    EXPECT_NE(rm->GetSprite("Map/1"), nullptr);
}

TEST_F(ResourceManagerTest, FindInChildrenFormsDifferOnLetterCase) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Panel", root->transform());
    auto* rec = GameObject::Create("NewRecord", mid->transform());
    rec->AddComponent<Marker>();
    EXPECT_EQ(GameObjectExtensionMethods::FindInChildren(root, "newrecord"), rec);
    EXPECT_EQ(GameObjectExtensionMethods::FindInChildren<Marker>(root, "newrecord"), nullptr);
    EXPECT_EQ(GameObjectExtensionMethods::FindInChildren<Marker>(root, "NewRecord"), rec->GetComponent<Marker>());
    EXPECT_EQ(GameObjectExtensionMethods::FindInChildren(root, "ROOT"), root);  // the start object first
    EXPECT_EQ(GameObjectExtensionMethods::FindInChildren(nullptr, "Root"), nullptr);
}

TEST(ExtensionTest, SafeInvokeAndRichText) {
    std::function<void(int, int)> none;
    Extension::SafeInvoke(none, 1, 2);
    int sum = 0;
    std::function<void(int, int, int, int)> four = [&](int a, int b, int c, int d) { sum = a + b + c + d; };
    Extension::SafeInvoke(four, 1, 2, 3, 4);
    EXPECT_EQ(sum, 10);
    EXPECT_EQ(Extension::ToRichTextFormat("a\\nb\\nc"), "a\nb\nc");
    EXPECT_EQ(Extension::ToRichTextFormat("plain"), "plain");
}

}  // namespace
}  // namespace lc
