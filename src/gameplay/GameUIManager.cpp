#include "gameplay/GameUIManager.h"

namespace lc {

void GameUIManager::Awake() { instance_ = this; }

void GameUIManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

}  // namespace lc
