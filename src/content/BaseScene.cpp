#include "content/BaseScene.h"

#include <string>

#include "content/PopupPrefabs.h"
#include "content/UiKit.h"
#include "content/characters/CharacterArtWarmup.h"
#include "frame/AppInit.h"
#include "frame/BaseScene.h"
#include "frame/GameSceneManager.h"
#include "frame/GameScene_Game.h"
#include "frame/GameScene_Lobby.h"
#include "frame/GameScene_Logo.h"
#include "frame/GameScene_Opening.h"
#include "frame/GameScene_Title.h"
#include "frame/MapSpritesPoolManager.h"
#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/PopupManager.h"
#include "screens/ui/FadeController.h"

namespace lc {

namespace {

template <typename Scene>
Scene* AddScene(GameSceneManager& manager, const char* name) {
    GameObject* go = GameObject::Create(name, manager.transform());
    auto* scene = go->AddComponent<Scene>();
    go->SetActive(false);  // each screen shows only while it is current
    manager.GameSceneList.emplace_back(scene);
    return scene;
}

void BuildSceneSwitcher() {
    auto* manager = GameObject::Create("GameSceneManager")->AddComponent<GameSceneManager>();
    auto* logo = AddScene<GameScene_Logo>(*manager, "GameScene_Logo");
    BuildLogoDisplay(*logo, logo->transform());
    AddScene<GameScene_Title>(*manager, "GameScene_Title");
    AddScene<GameScene_Opening>(*manager, "GameScene_Opening");
    AddScene<GameScene_Lobby>(*manager, "GameScene_Lobby");
    AddScene<GameScene_Game>(*manager, "GameScene_Game");
}

// The controller sits on the canvas, which stays active; the cover it shows
// and hides is its child. It starts opaque white: the logo fades in from it.
void BuildFade() {
    GameObject* root = GameObject::Create("FadeCanvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kFadeSortingOrder;
    GameObject* cover = UiKit::Cover(kFadeObjectName, root->transform());
    // Takes every touch while it covers the screen.
    Image* image = UiKit::Fill(cover, Color::white(), nullptr, true);
    auto* fade = root->AddComponent<FadeController>();
    fade->FadeImageObject = cover;
    fade->FadeImage = image;
}

template <typename Manager>
void AddManager(const char* name) {
    GameObject::Create(name)->AddComponent<Manager>();
}

void BuildBaseScene() {
    // First, so that the tables and the game state are there before anything else wakes.
    GameObject::Create("AppInit")->AddComponent<AppInit>();
    AddManager<ResourceManager>("ResourceManager");
    AddManager<PopupManager>("PopupManager");
    AddManager<SoundManager>("SoundManager");
    AddManager<MapSpritesPoolManager>("MapSpritesPoolManager");
    BuildSceneSwitcher();
    BuildFade();
    GameObject::Create("CharacterArtWarmup")->AddComponent<CharacterArtWarmup>();
    if (PrefabPtr indicator = Resources::LoadPrefab(kIndicatorResource)) GameObject::Instantiate(*indicator);
}

}  // namespace

void RegisterBaseScene() { BaseScene::Register(BuildBaseScene); }

}  // namespace lc
