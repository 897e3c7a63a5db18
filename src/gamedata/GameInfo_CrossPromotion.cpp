#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"
#include "gamedata/StoredRanges.h"
#include "platform/random.h"

namespace lc {

int GameInfo::GetCrossPromotionCnt() const { return DeviceKeys::Read(DeviceKeys::CroPromotionCnt); }
void GameInfo::SaveCroPromotionCnt(int Cnt) { DeviceKeys::Write(DeviceKeys::CroPromotionCnt, Cnt); }

float GameInfo::GetLastSaveCrossRewardTime() const { return DeviceKeys::Read(DeviceKeys::LastCrossRewardTime); }
void GameInfo::SaveLastCrossRewardTime(float Time) { DeviceKeys::Write(DeviceKeys::LastCrossRewardTime, Time); }

void GameInfo::InitCrossPromotion() { CrossPromotionCnt.SetValue(GetCrossPromotionCnt()); }

const CrossPromotionTable* GameInfo::GetRandomPromotionInfo() {
    const auto& table = CrossPromotionTable::dicTable;
    if (table.Empty()) return nullptr;
    const int pick = CurrentRandomSource().Range(0, static_cast<int>(table.Count()));
    CurrentPromotionTable = &table.At(static_cast<size_t>(pick));
    return CurrentPromotionTable;
}

const CrossPromotionTable* GameInfo::GetCurrentPromotion() const { return CurrentPromotionTable; }

bool GameInfo::IsCrossPromotionAble() const {
    return GetNowTime() - GetLastSaveCrossRewardTime() >= CrossRewardTerm && GetCrossPromotionCnt() < Max_CrossCnt;
}

void GameInfo::AddCrossPromotionCnt() {
    const int count = CountUp(GetCrossPromotionCnt());
    SaveCroPromotionCnt(count);
    SaveLastCrossRewardTime(GetNowTime());
    CrossPromotionCnt.SetValue(count);
    if (!CurrentPromotionTable || count < 1 || count > Max_CrossCnt) return;
    const int rewards[] = {CurrentPromotionTable->Reward_StarCoin1, CurrentPromotionTable->Reward_StarCoin2,
                           CurrentPromotionTable->Reward_StarCoin3};
    if (count <= 3) SetAddedCoin(rewards[count - 1]);
}

Routine GameInfo::CheckCrossPromotion() {
    Instance().InitCrossPromotion();
    for (;;) {
        co_await WaitForSeconds(Instance().PromotionCheck);
        GameInfo& info = Instance();
        if (info.IsCrossPromotionAble()) info.CrossPromotionRewardReady.OnNext(Unit{});
    }
}

}  // namespace lc
