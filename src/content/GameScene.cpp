#include "content/GameScene.h"

#include <string>

#include "content/GameHud.h"
#include "content/LineMapPrefabs.h"
#include "content/TutorialLayout.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "gameplay/TutorialManager.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"

namespace lc {

namespace {

constexpr Color kBackground{0.08f, 0.09f, 0.12f, 1.0f};
constexpr Color kUncoveredLine{0.42f, 0.44f, 0.5f, 1.0f};

GameObject* UiNode(const std::string& name, Transform* parent, Vector2 at = {0, 0}, Vector2 size = {0, 0}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return go;
}

Camera* BuildCamera(float openingSize) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = openingSize;
    cam->backgroundColor = kBackground;
    return cam;
}

GameObject* BuildDisplay(Transform*& canvasOut) {
    GameObject* root = GameObject::Create("GameUI");
    GameObject* canvas = UiNode("Canvas", root->transform());
    canvas->AddComponent<Canvas>();
    GameObject* inGame = UiNode("InGame", canvas->transform());
    auto* hud = root->AddComponent<GameUIManager>();
    hud->Canvas_ = canvas->transform();
    hud->InGameParent = inGame->transform();
    BuildGameHud(*hud, inGame->transform());
    canvasOut = canvas->transform();
    return root;
}

void BuildTutorial(Transform* canvas) {
    GameObject* go = GameObject::Create("TutorialManager");
    BuildTutorialLayout(*go->AddComponent<TutorialManager>(), canvas);
}

void BuildGameScene() {
    GameObject* go = GameObject::Create("GameManager");
    auto* manager = go->AddComponent<GameManager>();
    Camera* cam = BuildCamera(manager->CamZoomInit);
    Transform* canvas = nullptr;
    GameObject* display = BuildDisplay(canvas);
    BuildTutorial(canvas);

    manager->GameCamera = cam;
    manager->GameUI = display;
    manager->MeshColor = kUncoveredLine;
    AssignTrailMaterials(*manager);
}

}  // namespace

void RegisterGameScene() { SceneManager::RegisterScene(kGameSceneName, BuildGameScene); }

}  // namespace lc
