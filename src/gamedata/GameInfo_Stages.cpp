#include <algorithm>
#include <cmath>
#include <string>

#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"
#include "gamedata/StageLevelTable.h"
#include "gamedata/StageRecord.h"
#include "gamedata/StoredRanges.h"
#include "platform/log.h"

namespace lc {
namespace {

StageInfoPtr MakeStageInfo(const StageLevelTable& row) {
    auto info = std::make_shared<StageInfo>();
    info->StageType = row.IsNormal() ? eStageType::Normal : eStageType::Challenge;
    info->StageIdx = row.StageIdx;
    info->StageGroupIdx = row.StageIdx / GameInfo::MAX_STAGECNT_ONEGROUP;
    info->StageName = row.Stage_LevelPath;
    info->IconName = row.Stage_Icon;
    info->Stage_BounsCount = row.Stage_BounsCount;
    info->Level = row.Stage_ChallengeLevelGroup;
    info->TutorialType = static_cast<eTutorialType>(row.Stage_Tutorial);
    info->StarPercentList = {row.Stage_StarPercent_1, row.Stage_StarPercent_2, row.Stage_StarPercent_3};
    return info;
}

}  // namespace

void GameInfo::InitStage() {
    StageInfoList.clear();
    NormalStageInfoList.clear();
    ChallengeStageInfoList.clear();
    bool previousClear = false;
    for (const StageLevelTable& row : StageLevelTable::dicTable) {
        StageInfoPtr info = MakeStageInfo(row);
        if (info->Level > ChallengeModeMaxLevel) ChallengeModeMaxLevel = info->Level;
        bool storedLock = true;
        GetSaveStage(info->StageType, info->StageIdx, info->bClear, storedLock, info->StarCnt, info->Percent);
        // The first stage of each type is always open, and a stage right after a
        // cleared row opens whatever its stored flag says.
        info->bLock = info->StageIdx != 0 && storedLock && !previousClear;
        if (info->StageType == eStageType::Challenge) {
            // Challenge results last for one run only. The slot keeps the lock the
            // rule gave it, so the first stage of the mode reads open like the
            // first normal stage.
            const bool bLock = info->bLock;
            info->Clear();
            info->bLock = bLock;
            ChallengeStageInfoList.push_back(info);
        } else {
            NormalStageInfoList.push_back(info);
        }
        StageInfoList.push_back(info);
        previousClear = info->bClear;
    }
    CurNormalClearCnt = GetNormalModeClearStageCnt();
    // Challenge mode that was open before this start needs no opening notice.
    if (CurNormalClearCnt >= ChallengeModeOpenCnt) SaveChallengeOpenPopuvView();
}

void GameInfo::UpdateStageInfoList() {
    InitStage();
    StageInfoListUpdated.OnNext(Unit{});
}

void GameInfo::SaveStage(eStageType StageType, int StageIdx, bool bClear, bool bLock, int StarCnt, float Percent) {
    // Held inside the ranges a read accepts, so the game never writes a record it would refuse.
    const int stars = StoredRange::Stars.Clamp(StarCnt);
    const float percent = std::isnan(Percent) ? 0.0f
                                              : std::clamp(Percent, static_cast<float>(StoredRange::Percent.Min),
                                                           static_cast<float>(StoredRange::Percent.Max));
    DeviceKeys::Write(DeviceKeys::StageRecord(StageTypeName(StageType), StageIdx),
                      FormatStageRecord({bClear, bLock, stars, percent}));
}

bool GameInfo::GetSaveStage(eStageType StageType, int StageIdx, bool& bClear, bool& bLock, int& StarCnt,
                            float& Percent) const {
    const auto key = DeviceKeys::StageRecord(StageTypeName(StageType), StageIdx);
    StageRecord record;
    std::string problem;
    const StageRecordRead result = ParseStageRecord(DeviceKeys::Read(key), record, problem);
    if (result == StageRecordRead::Damaged)
        Debug::LogError("Stored stage record " + key.name + " " + problem + "; the stage reads as never played");
    bClear = record.bClear;
    bLock = record.bLock;
    StarCnt = record.StarCnt;
    Percent = record.Percent;
    return result == StageRecordRead::Read;
}

StageInfoPtr GameInfo::GetStageInfo(eStageType StageType, int StageIdx) const {
    for (const StageInfoPtr& info : StageInfoList)
        if (info->StageType == StageType && info->StageIdx == StageIdx) return info;
    return nullptr;
}

StageInfoPtr GameInfo::GetStageInfo_Fast(int StageIdx) const {
    if (StageIdx < 0 || StageIdx >= static_cast<int>(NormalStageInfoList.size())) return nullptr;
    return NormalStageInfoList[static_cast<size_t>(StageIdx)];
}

std::string GameInfo::GetStageName(eStageType StageType, int StageIdx) const {
    if (StageInfoPtr info = GetStageInfo(StageType, StageIdx)) return info->StageName;
    Debug::LogError("No stage " + std::string(StageTypeName(StageType)) + " " + std::to_string(StageIdx));
    return {};
}

int GameInfo::GetNormalModeStageLength() const { return static_cast<int>(NormalStageInfoList.size()); }

int GameInfo::GetNormalModeClearStageCnt() const {
    int count = 0;
    while (count < GetNormalModeStageLength() && NormalStageInfoList[static_cast<size_t>(count)]->bClear) ++count;
    return count;
}

int GameInfo::GetChallengeModeClearStageCnt() const {
    int count = 0;
    for (const StageInfoPtr& info : ChallengeStageInfoList) count += info->bClear ? 1 : 0;
    return count;
}

void GameInfo::SetCurrentSelectedStage(eStageType StageType, int StageIdx) {
    CurrentStageInfo = GetStageInfo(StageType, StageIdx);
    SaveLastSelectStageIdx(eStageType::None, StageIdx);
}

}  // namespace lc
