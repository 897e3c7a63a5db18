#include <algorithm>
#include <string_view>

#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"
#include "gamedata/StoredRanges.h"
#include "services/AchievementRankingManager.h"

namespace lc {
namespace {

// The eActing names double as the keys of the tool use counts.
std::string_view ActingName(eActing acting) {
    switch (acting) {
        case eActing::Put_In: return "Put_In";
        case eActing::Put_Out: return "Put_Out";
        case eActing::Cut: return "Cut";
        case eActing::Join: return "Join";
    }
    return "";
}

AchievementRankingManager& Ranking() { return *AchievementRankingManager::Instance(); }

eAchievement_Type Achievement(int value) { return static_cast<eAchievement_Type>(value); }

// Reports progress toward a count; the flag is stored once the count is reached
// and the report went out.
void ReportCountProgress(GameInfo& info, eAchievement_Type type, int count, int needed) {
    if (info.GetAchieveIdx(type) != 0) return;
    const float progress = std::min(static_cast<float>(count) / static_cast<float>(needed), 1.0f);
    const bool sent = Ranking().UnlockAcheievement(type, progress);
    if (progress == 1.0f && sent) info.SaveAchieveIdx(type);
}

void NormalWinMilestones(GameInfo& info) {
    for (size_t k = 0; k < GameInfo::ClearCntList.size(); ++k)
        ReportCountProgress(info, Achievement(static_cast<int>(k)), info.CurNormalClearCnt, GameInfo::ClearCntList[k]);

    const int streak = CountUp(info.GetNormalStraightWinCnt());
    info.SaveNormalStraightWinCnt(streak);
    for (int i = 0; i < static_cast<int>(GameInfo::StraightClearCntList.size()); ++i) {
        if (i < info.GetNormalStraightWinAchievementIdx()) continue;
        if (streak >= GameInfo::StraightClearCntList[static_cast<size_t>(i)] &&
            Ranking().UnlockAcheievement(Achievement(11 + i), 1.0f))
            info.SaveNormalStraightWinAchievementIdx(i + 1);
    }

    const auto& milestones = GameInfo::StatisticsNormalClearCntList;
    auto hit = std::find(milestones.begin(), milestones.end(), info.CurNormalClearCnt);
    if (hit != milestones.end())
        Ranking().SendStatistics(static_cast<eStatistics_Type>(2 + (hit - milestones.begin())), -1);
}

void ChallengeMilestones(GameInfo& info) {
    const int cleared = info.GetChallengeModeClearStageCnt();
    for (int i = 0; i < static_cast<int>(GameInfo::ChallengeStraightClearCntList.size()); ++i) {
        if (i < info.GetChallengeStraightWinAchievementIdx()) continue;
        if (cleared >= GameInfo::ChallengeStraightClearCntList[static_cast<size_t>(i)] &&
            Ranking().UnlockAcheievement(Achievement(22 + i), 1.0f))
            info.SaveChallengeStraightWinAchievementIdx(i + 1);
    }
    for (int i = 0; i < static_cast<int>(GameInfo::StatisticsChallengeClearCntList.size()); ++i) {
        if (i < info.GetChallengeStraightWinStatisticsIdx()) continue;
        if (cleared != GameInfo::StatisticsChallengeClearCntList[static_cast<size_t>(i)]) continue;
        Ranking().SendStatistics(static_cast<eStatistics_Type>(8 + i), -1);
        info.SaveChallengeStraightWinStatisticsIdx(i + 1);
        break;
    }
}

}  // namespace

void GameInfo::SetStage_SendMessageForService(eStageType StageType, bool bClear) {
    SetRankInfo_SendRankInfo(StageType);
    if (StageType == eStageType::Normal && bClear) {
        PreNormalClearCnt = CurNormalClearCnt;
        CurNormalClearCnt = GetNormalModeClearStageCnt();
        // A win that did not extend the leading run (a replay) counts for nothing here.
        if (PreNormalClearCnt != CurNormalClearCnt) NormalWinMilestones(*this);
    } else if (StageType == eStageType::Normal) {
        SaveNormalStraightWinCnt(0);
    } else if (StageType == eStageType::Challenge) {
        ChallengeMilestones(*this);
    }
    const std::vector<eActing> used = std::move(ReservedActingAchieveMentList);
    ReservedActingAchieveMentList.clear();
    for (eActing acting : used) SetActingAchievement(acting);
}

void GameInfo::ReservedSetActingAchieveMent(eActing ActingType) {
    SaveActingCnt(ActingType, CountUp(GetActingCnt(ActingType)));
    auto& list = ReservedActingAchieveMentList;
    if (std::find(list.begin(), list.end(), ActingType) == list.end()) list.push_back(ActingType);
}

void GameInfo::SetActingAchievement(eActing ActingType) {
    const int uses = GetActingCnt(ActingType);
    const int kind = static_cast<int>(ActingType);
    for (int i = 0; i < 2; ++i)
        ReportCountProgress(*this, Achievement(14 + 2 * kind + i), uses, ActingCntList[static_cast<size_t>(i)]);
}

void GameInfo::SaveActingCnt(eActing ActingType, int Cnt) {
    DeviceKeys::Write(DeviceKeys::ToolUseCount(ActingName(ActingType)), Cnt);
}
int GameInfo::GetActingCnt(eActing ActingType) const {
    return DeviceKeys::Read(DeviceKeys::ToolUseCount(ActingName(ActingType)));
}

void GameInfo::SaveAchieveIdx(eAchievement_Type AchievementType) {
    DeviceKeys::Write(DeviceKeys::AchievementDone(AchievementName(AchievementType)), 1);
}
int GameInfo::GetAchieveIdx(eAchievement_Type AchievementType) const {
    return DeviceKeys::Read(DeviceKeys::AchievementDone(AchievementName(AchievementType)));
}

void GameInfo::SaveNormalStraightWinCnt(int Cnt) { DeviceKeys::Write(DeviceKeys::NormalStraightWinCnt, Cnt); }
int GameInfo::GetNormalStraightWinCnt() const { return DeviceKeys::Read(DeviceKeys::NormalStraightWinCnt); }

void GameInfo::SaveNormalStraightWinAchievementIdx(int Idx) {
    DeviceKeys::Write(DeviceKeys::NormalStraightWinAchievementIdx, Idx);
}
int GameInfo::GetNormalStraightWinAchievementIdx() const {
    return DeviceKeys::Read(DeviceKeys::NormalStraightWinAchievementIdx);
}

void GameInfo::SaveChallengeStraightWinAchievementIdx(int Idx) {
    DeviceKeys::Write(DeviceKeys::ChallengeStraightWinAchievementIdx, Idx);
}
int GameInfo::GetChallengeStraightWinAchievementIdx() const {
    return DeviceKeys::Read(DeviceKeys::ChallengeStraightWinAchievementIdx);
}

void GameInfo::SaveChallengeStraightWinStatisticsIdx(int Idx) {
    DeviceKeys::Write(DeviceKeys::ChallengeStraightWinStatisticsIdx, Idx);
}
int GameInfo::GetChallengeStraightWinStatisticsIdx() const {
    return DeviceKeys::Read(DeviceKeys::ChallengeStraightWinStatisticsIdx);
}

}  // namespace lc
