#include "gameplay/GameManager.h"

namespace lc {

void GameManager::Awake() { instance_ = this; }

}  // namespace lc
