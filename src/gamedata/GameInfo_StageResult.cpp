#include <algorithm>

#include "gamedata/GameInfo.h"
#include "gamedata/StoredRanges.h"
#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"

namespace lc {
namespace {

// The tutorial a run started without a selected stage was given (test scenes).
eTutorialType RunTutorialType() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->TutorialType : eTutorialType::None;
}

}  // namespace

std::vector<int> GameInfo::GetCurrentStageStarPercentList() const {
    if (CurrentStageInfo) return CurrentStageInfo->StarPercentList;
    if (GameMap* map = GameMap::Instance()) return map->StarPercentList;
    return {};
}

int GameInfo::GetCurrentStageStarCnt(int Percent) const {
    const std::vector<int> thresholds = GetCurrentStageStarPercentList();
    for (int k = static_cast<int>(thresholds.size()); k >= 1; --k)
        if (Percent >= thresholds[static_cast<size_t>(k - 1)]) return k;
    return 0;
}

void GameInfo::CurrentStageResultRecord(bool bWin, int StarCnt, float Percent) {
    if (!CurrentStageInfo) return;
    // Keep the record alive even if a rebuild below replaces the lists.
    const StageInfoPtr record = CurrentStageInfo;
    // Stars held in range: a record from outside can never pay more than three coins.
    const int earnedCoins =
        std::max(0, StoredRange::Stars.Clamp(StarCnt) - StoredRange::Stars.Clamp(record->StarCnt));
    if (!record->bClear) {
        record->bClear = bWin;
        record->Percent = Percent;
        record->StarCnt = StarCnt;
        SaveStage(record->StageType, record->StageIdx, record->bClear, false, StarCnt, Percent);
    } else if (Percent > record->Percent) {
        record->Percent = Percent;
        record->StarCnt = StarCnt;
        SaveStage(record->StageType, record->StageIdx, record->bClear, false, StarCnt, Percent);
    }
    if (bWin && record->StageType == eStageType::Normal) {
        StageInfoPtr next = GetStageInfo_Fast(record->StageIdx + 1);
        if (next && next->bLock && record->bClear) {
            next->bLock = false;
            SaveStage(eStageType::Normal, next->StageIdx, false, false, 0, 0.0f);
        }
    }
    SetStage_SendMessageForService(record->StageType, bWin);
    SetAddedCoin(earnedCoins);
}

eTutorialType GameInfo::GetCurrentStageTutorialType() const {
    if (!CurrentStageInfo) return RunTutorialType();
    if (CurrentStageInfo->StageType == eStageType::Normal) return CurrentStageInfo->TutorialType;
    return eTutorialType::Challenge;
}

bool GameInfo::IsTutorialStageEnter(bool bTutorialEnter) const {
    if (!CurrentStageInfo) return RunTutorialType() != eTutorialType::None;
    if (CurrentStageInfo->StageType != eStageType::Normal) return !IsChallengeTutorialShow();
    if (CurrentStageInfo->TutorialType == eTutorialType::None) return false;
    return !(CurrentStageInfo->bClear && !bTutorialEnter);
}

}  // namespace lc
