#include "frame/GameScene_Logo.h"

#include "platform/game_object.h"

namespace lc {

void GameScene_Logo::Clear() {
    GameScene::Clear();
    if (GameObject* logo = LogoUI.Get()) GameObject::Destroy(logo);
}

}  // namespace lc
