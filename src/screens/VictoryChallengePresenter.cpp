#include "screens/VictoryChallengePresenter.h"

#include "gameplay/GameManager.h"

namespace lc {

void VictoryChallengePresenter::Start() {
    if (IsInitialized()) return;
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->LastResult.bShown) return;
    const GameManager::StageResult& result = manager->LastResult;
    Init(result.StarCnt, result.Percent, result.bNewRecord);
}

}  // namespace lc
