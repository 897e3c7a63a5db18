// Lookups by type find a component by its own class, a base class or an
// interface, the same the first time and every time after; the main camera is
// the first active tagged one in hierarchy order, else the first active one.

#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

class ComponentLookupTest : public testing::EngineTest {};

TEST_F(ComponentLookupTest, FindsByClassBaseOrInterfaceEveryTime) {
    GameObject* go = GameObject::Create("b");
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<Image>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<Button>(), button);
        EXPECT_EQ(go->GetComponent<Selectable>(), button);
        EXPECT_EQ(go->GetComponent<IPointerPressHandler>(), static_cast<IPointerPressHandler*>(button));
        EXPECT_EQ(plain->GetComponent<Selectable>(), nullptr);
        EXPECT_EQ(plain->GetComponent<IPointerPressHandler>(), nullptr);
        EXPECT_EQ(go->GetComponents<Component>().size(), 3u);  // with the transform
    }
}

TEST_F(ComponentLookupTest, MainCameraIsTheFirstActiveTaggedOneElseTheFirstActiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto camera = [](const char* name, const char* tag) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    };
    Camera* first = camera("first", "Untagged");
    EXPECT_EQ(Camera::main(), first);
    Camera* tagged = camera("tagged", "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    Camera* second = camera("second", "Untagged");
    EXPECT_EQ(Camera::main(), first) << "hierarchy order";
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    GameObject::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace lc
