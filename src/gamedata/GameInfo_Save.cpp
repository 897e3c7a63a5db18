#include <string>

#include "gamedata/CharacterTable.h"
#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"
#include "gamedata/SavePayload.h"
#include "gamedata/StageLevelTable.h"
#include "platform/log.h"

namespace lc {
namespace {

constexpr std::array<eActing, 4> kActings = {eActing::Put_In, eActing::Put_Out, eActing::Cut, eActing::Join};

void Append(std::string& text, int value) {
    text += std::to_string(value);
    text += ',';
}

}  // namespace

std::string GameInfo::GetSaveStage() const {
    int count = 0;
    std::string entries;
    for (const StageLevelTable& row : StageLevelTable::dicTable) {
        if (!row.IsNormal()) continue;
        SaveStageEntry entry{row.StageIdx};
        bool bLock = true;
        GetSaveStage(eStageType::Normal, row.StageIdx, entry.bClear, bLock, entry.StarCnt, entry.Percent);
        if (bLock) continue;
        entries += FormatSaveStageEntry(entry) + ",";
        ++count;
    }
    return std::to_string(count) + "," + entries;
}

std::string GameInfo::MakeSaveData() const {
    std::string text;
    Append(text, GetCoin());
    Append(text, GetSaveAdsShowCnt());
    Append(text, GetSaveFacebookShowCnt());
    Append(text, GetCrossPromotionCnt());
    text += GetSaveCharacter();
    text += GetSaveStage();
    for (eActing acting : kActings) Append(text, GetActingCnt(acting));
    Append(text, GetRankScore(eStageType::Normal));
    Append(text, GetRankScore(eStageType::Challenge));
    Append(text, GetNormalStraightWinCnt());
    Append(text, GetNormalStraightWinAchievementIdx());
    Append(text, GetChallengeStraightWinAchievementIdx());
    return text;
}

bool GameInfo::ParseAndSaveData(std::string_view Data) {
    SavePayloadRules rules;
    rules.NormalStageCount = 0;
    for (const StageLevelTable& row : StageLevelTable::dicTable) rules.NormalStageCount += row.IsNormal() ? 1 : 0;
    rules.IsCharacter = [this](int idx) { return GetCharacterInfo(idx) != nullptr; };
    SavePayload payload;
    std::string error;
    if (!ParseSavePayload(Data, rules, payload, error)) {
        Debug::LogError("Cloud save refused, nothing restored: " + error);
        return false;
    }

    ClearCoin();
    SetAddedCoin(payload.Coin);
    SaveAdsShowCnt(payload.AdsShowCnt);
    SaveFacebookShowCnt(payload.FacebookShowCnt);
    SaveCroPromotionCnt(payload.CroPromotionCnt);

    ClearAllSaveCharacter();
    for (CharacterInfo& info : CharacterInfoList) info.bGet = false;
    for (int idx : payload.Characters) CharacterItemGet(idx);
    // Characters every install owns stay owned even when a payload leaves them out.
    const std::vector<int> owned = GetOwnCharacterList();
    for (int idx : owned)
        if (CharacterInfo* info = GetCharacterInfo(idx)) info->bGet = true;

    SetStageSaveInfoList(eStageUpdate_Type::AllInit);
    for (const SaveStageEntry& entry : payload.Stages)
        SaveStage(eStageType::Normal, entry.StageIdx, entry.bClear, false, entry.StarCnt, entry.Percent);
    InitStage();

    for (size_t i = 0; i < kActings.size(); ++i) SaveActingCnt(kActings[i], payload.ActingCnt[i]);
    SaveRankScore(eStageType::Normal, payload.NormalScore);
    SaveRankScore(eStageType::Challenge, payload.ChallengeScore);
    SaveNormalStraightWinCnt(payload.NormalStraightWinCnt);
    SaveNormalStraightWinAchievementIdx(payload.NormalStraightWinAchievementIdx);
    SaveChallengeStraightWinAchievementIdx(payload.ChallengeStraightWinAchievementIdx);
    return true;
}

}  // namespace lc
