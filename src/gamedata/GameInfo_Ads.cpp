#include <algorithm>
#include <cmath>

#include "frame/GameSceneManager.h"
#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"

namespace lc {

int GameInfo::GetRemainAds() const { return CurrentAdsCnt.Value(); }
int GameInfo::GetMaxAdsCnt() const { return MaxAdsCnt; }

int GameInfo::GetSaveAdsCnt() const { return DeviceKeys::Read(IntKey{DeviceKeys::AdsRemainCnt.name, MaxAdsCnt}); }
void GameInfo::SetSaveAdsCnt(int Value) { DeviceKeys::Write(DeviceKeys::AdsRemainCnt, Value); }

float GameInfo::GetLastSaveAdsRewardTime() const { return DeviceKeys::Read(DeviceKeys::LastAdsRewardTime); }
void GameInfo::SetLastSaveAdsRewardTime(float Time) { DeviceKeys::Write(DeviceKeys::LastAdsRewardTime, Time); }

void GameInfo::InitRewardAdsCnt() {
    const float now = GetNowTime();
    // The clock drops back when a month begins; a negative wait counts as none.
    const float elapsed = std::max(0.0f, now - GetLastSaveAdsRewardTime());
    const int saved = std::clamp(GetSaveAdsCnt(), 0, MaxAdsCnt);
    const int refills = static_cast<int>(std::clamp(elapsed / AdsTerm, 0.0f, static_cast<float>(MaxAdsCnt)));
    CurrentAdsCnt.SetValue(std::clamp(saved + refills, 0, MaxAdsCnt));
    SetSaveAdsCnt(CurrentAdsCnt.Value());
    // The part of a period already waited still counts.
    SetLastSaveAdsRewardTime(CurrentAdsCnt.Value() == MaxAdsCnt ? 0.0f : now - std::fmod(elapsed, AdsTerm));
}

void GameInfo::AdsCntMinus() {
    CurrentAdsCnt.SetValue(std::max(CurrentAdsCnt.Value() - 1, 0));
    SaveAdsInfo(CurrentAdsCnt.Value());
}

void GameInfo::AdsCntAdd() {
    CurrentAdsCnt.SetValue(std::min(CurrentAdsCnt.Value() + 1, MaxAdsCnt));
    SetLastSaveAdsRewardTime(0.0f);
    SaveAdsInfo(CurrentAdsCnt.Value());
}

void GameInfo::SaveAdsInfo(int AdsCnt) {
    if (GetLastSaveAdsRewardTime() == 0.0f) SetLastSaveAdsRewardTime(GetNowTime());
    if (AdsCnt == MaxAdsCnt) SetLastSaveAdsRewardTime(0.0f);
    SetSaveAdsCnt(AdsCnt);
}

bool GameInfo::IsAdsActive() const { return CurrentAdsCnt.Value() > 0 || GameSceneManager::Instance() == nullptr; }

std::string GameInfo::GetAdsString() const {
    return intToString[static_cast<size_t>(std::clamp(CurrentAdsCnt.Value(), 0, kNumberTextCount - 1))] + " / " +
           intToString[static_cast<size_t>(std::clamp(MaxAdsCnt, 0, kNumberTextCount - 1))];
}

std::string GameInfo::GetRemainTime() {
    if (CurrentAdsCnt.Value() == MaxAdsCnt) return {};
    const float waited = GetNowTime() - GetLastSaveAdsRewardTime();
    const int d = static_cast<int>(std::floor(AdsTerm - waited));
    auto timeText = [this](int value) -> const std::string& {
        return intToString_Time[static_cast<size_t>(std::clamp(value, 0, kNumberTextCount - 1))];
    };
    if (d <= 0) {
        const int minutes = static_cast<int>(std::floor(AdsTerm * 0.0166667f));
        const int seconds = static_cast<int>(std::fmod(AdsTerm, 60.0f));
        return timeText(minutes % kNumberTextCount) + " : " + timeText(seconds);
    }
    const std::string& minutes = timeText(static_cast<int>(std::floor(d * 0.0166667f)) % kNumberTextCount);
    const std::string& seconds = timeText(d % 60);
    // Called every frame by the display: rebuild the text only when it changes.
    if (minutes != Premin || seconds != Presec) {
        Premin = minutes;
        Presec = seconds;
        ResultTime = minutes + " : " + seconds;
    }
    return ResultTime;
}

Routine GameInfo::UpdateAds() {
    Instance().InitRewardAdsCnt();
    for (;;) {
        // Read the instance afresh: the routine outlives any one frame.
        GameInfo& info = Instance();
        const bool refillDue = info.CurrentAdsCnt.Value() < info.MaxAdsCnt &&
                               info.GetNowTime() - info.GetLastSaveAdsRewardTime() >= info.AdsTerm;
        if (refillDue) {
            info.AdsCntAdd();
            info.AdsRecharged.OnNext(info.CurrentAdsCnt.Value());
        }
        if (info.AdsCheckTerm > 0.0f)
            co_await WaitForSeconds(info.AdsCheckTerm);
        else
            co_await NextFrame();
    }
}

}  // namespace lc
