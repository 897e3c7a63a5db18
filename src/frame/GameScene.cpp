#include "frame/GameScene.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace lc {

void GameScene::Init(eGameScene) { gameObject()->SetActive(true); }

void GameScene::Clear() { gameObject()->SetActive(false); }

SceneLoad LoadSceneAdditiveOperation(std::string_view name) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->scene = std::string(name);
    operation->bFailed = !SceneManager::LoadSceneAdditive(name);
    operation->isDone = true;
    return operation;
}

}  // namespace lc
