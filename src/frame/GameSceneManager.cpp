#include "frame/GameSceneManager.h"

#include "gamedata/GameInfo.h"

namespace lc {

void GameSceneManager::Start() { StartCoroutine(GameInfo::UpdateAds()); }

}  // namespace lc
