/*
 * Registers the lobby scene under its name with a builder for its objects. The builder makes the
 * camera, then a root that carries the lobby manager and a canvas below it, and passes that one
 * manager to each page builder so that they can fill in its references.
 */
#include "content/LobbyScene.h"

#include "content/LobbyKit.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/LobbyUIManager.h"

namespace lc {

namespace {

constexpr Color kBackground{0.045f, 0.05f, 0.08f, 1.0f};

void BuildCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->backgroundColor = kBackground;
}

void BuildLobbyScene() {
    BuildCamera();
    GameObject* root = GameObject::Create("LobbyUI");
    GameObject* canvas = GameObject::Create("Canvas", root->transform());
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    // The manager binds its pages as it wakes, once the whole layout is built.
    auto* lobby = root->AddComponent<LobbyUIManager>();
    lobby->Canvas_ = canvas->transform();
    Transform* c = canvas->transform();
    // Sibling order is drawing order: overlays come after the pages they cover.
    BuildMainPage(*lobby, c);
    // Comes after the main page because it hangs a badge on Button_Shop only if that reference is
    // already set.
    BuildShopPage(*lobby, c);
    BuildStagePage(*lobby, c);
    BuildModePage(*lobby, c);
    BuildOptionPage(*lobby, c);
    BuildLanguagePage(*lobby, c);
    BuildTutorialPage(*lobby, c);
}

}  // namespace

void RegisterLobbyScene() {
    // The stage page loads its group and toggle prefabs while the scene is being built, so they
    // must be registered by then.
    RegisterLobbyShopPrefabs();
    RegisterLobbyStagePrefabs();
    RegisterLobbyOptionPrefabs();
    SceneManager::RegisterScene(kLobbySceneName, BuildLobbyScene);
}

}  // namespace lc
