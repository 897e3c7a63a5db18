#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"
#include "platform/random.h"

namespace lc {

bool GameInfo::IsChallengeOpen() const { return GetNormalModeClearStageCnt() >= ChallengeModeOpenCnt; }

bool GameInfo::IsChallengeOpenPopupView() const {
    return IsChallengeOpen() && DeviceKeys::Read(DeviceKeys::ChallengeOpenPopupView) == 0;
}

void GameInfo::SaveChallengeOpenPopuvView() { DeviceKeys::Write(DeviceKeys::ChallengeOpenPopupView, 1); }

bool GameInfo::IsChallengeTutorialShow() const { return DeviceKeys::Read(DeviceKeys::ChallengeTutorialShow) != 0; }

void GameInfo::SetChallengeTutorialShow() { DeviceKeys::Write(DeviceKeys::ChallengeTutorialShow, 1); }

void GameInfo::ClearChallengeModeStageInfo() {
    for (const StageInfoPtr& info : ChallengeStageInfoList) info->Clear();
    ChallengeModeCurrentLevel = 1;
}

StageInfoPtr GameInfo::RandomChallengeModeStage() {
    while (ChallengeModeCurrentLevel <= ChallengeModeMaxLevel) {
        std::vector<StageInfoPtr> candidates;
        for (const StageInfoPtr& info : ChallengeStageInfoList)
            if (!info->bClear && info->Level == ChallengeModeCurrentLevel) candidates.push_back(info);
        if (!candidates.empty()) {
            const int pick = CurrentRandomSource().Range(0, static_cast<int>(candidates.size()));
            CurrentStageInfo = candidates[static_cast<size_t>(pick)];
            return CurrentStageInfo;
        }
        ++ChallengeModeCurrentLevel;
    }
    return nullptr;
}

void GameInfo::GetChallengeInfo(int& StarCnt, int& StageCnt) const {
    StarCnt = 0;
    StageCnt = 0;
    for (const StageInfoPtr& info : ChallengeStageInfoList) {
        if (!info->bClear) continue;
        StarCnt += info->StarCnt;
        ++StageCnt;
    }
}

int GameInfo::GetChallengeModeTotalStarCnt() const {
    int stars = 0, stages = 0;
    GetChallengeInfo(stars, stages);
    return stars;
}

}  // namespace lc
