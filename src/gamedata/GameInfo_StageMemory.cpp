#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"
#include "gamedata/StoredRanges.h"
#include "platform/log.h"
#include "services/AchievementRankingManager.h"

namespace lc {
namespace {

IntKey RankScoreKey(eStageType type) {
    return type == eStageType::Normal ? DeviceKeys::NormalScore : DeviceKeys::ChallengeScore;
}

}  // namespace

void GameInfo::SaveLastSelectStageIdx(eStageType /*StageType*/, int StageIdx) {
    LastSelectStageIdx = StageIdx;
    DeviceKeys::Write(DeviceKeys::SaveStageIdx, StageIdx);
}

int GameInfo::GetSaveLastSelectStageIdx(eStageType /*StageType*/) {
    if (LastSelectStageIdx == -1) LastSelectStageIdx = DeviceKeys::Read(DeviceKeys::SaveStageIdx);
    return LastSelectStageIdx;
}

void GameInfo::SaveLastSelectStagePage(eStageType StageType, int Page) {
    DeviceKeys::Write(DeviceKeys::StagePage(StageTypeName(StageType)), Page);
}

int GameInfo::GetSaveLastSelectStagePage(eStageType StageType) const {
    return DeviceKeys::Read(DeviceKeys::StagePage(StageTypeName(StageType)));
}

void GameInfo::SaveRankScore(eStageType StageType, int Score) { DeviceKeys::Write(RankScoreKey(StageType), Score); }

int GameInfo::GetRankScore(eStageType StageType) const { return DeviceKeys::Read(RankScoreKey(StageType)); }

void GameInfo::SetRankInfo_SendRankInfo(eStageType StageType) {
    const auto& list = StageType == eStageType::Normal ? NormalStageInfoList : ChallengeStageInfoList;
    long long cleared = 0, stars = 0;
    for (const StageInfoPtr& info : list) {
        if (!info->bClear) continue;
        ++cleared;
        stars += StoredRange::Stars.Clamp(info->StarCnt);
    }
    if (cleared == 0) return;
    const int score = StoredRange::Count.Clamp(10000 * cleared + stars);
    if (GetRankScore(StageType) >= score) return;
    const eLeaderBoard_Type board =
        StageType == eStageType::Normal ? eLeaderBoard_Type::NomalMode_Score : eLeaderBoard_Type::Challenge_Score;
    if (AchievementRankingManager::Instance()->PostScore(board, score)) SaveRankScore(StageType, score);
}

void GameInfo::AllStageClear() {
    SetStageSaveInfoList(eStageUpdate_Type::AllClear);
    SaveLastSelectStagePage(eStageType::Normal, 0);
    UpdateStageInfoList();
    Debug::Log("AllStage Clear");
}

void GameInfo::AllStageInit() {
    SetStageSaveInfoList(eStageUpdate_Type::AllInit);
    SaveLastSelectStagePage(eStageType::Normal, 0);
    UpdateStageInfoList();
    Debug::Log("AllStage Init");
}

void GameInfo::SetStageSaveInfoList(eStageUpdate_Type UpdateType) {
    const bool clear = UpdateType == eStageUpdate_Type::AllClear;
    for (int i = 0; i < kStoredNormalStageSlots; ++i)
        SaveStage(eStageType::Normal, i, clear, !clear, clear ? 3 : 0, clear ? 100.0f : 0.0f);
}

}  // namespace lc
