#include <string>

#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"
#include "gamedata/StoredRanges.h"
#include "platform/local_clock.h"

namespace lc {

float GameInfo::GetNowTime() const {
    const LocalDateTime now = CurrentLocalClock().Now();
    const int64_t millisecond = (now.Ticks % LocalDateTime::kTicksPerSecond) / 10'000;
    return static_cast<float>(now.Day * 86400 + now.Hour * 3600 + now.Minute * 60 + now.Second) +
           static_cast<float>(millisecond) * 0.001f;
}

void GameInfo::DailyReset() {
    const std::string today = std::to_string(DateOf(CurrentLocalClock().Now()).Ticks);
    if (DeviceKeys::Read(DeviceKeys::CurrentDate) == today) return;
    DeviceKeys::Write(DeviceKeys::CurrentDate, today);
    // A promotion reward is available at once on a new day.
    SaveLastCrossRewardTime(-100000.0f);
    SaveCroPromotionCnt(0);
    DeviceKeys::Write(DeviceKeys::InterstitialADCnt, 0);
    DeviceKeys::Write(DeviceKeys::RewardADCnt, 0);
}

int GameInfo::RewardADProcess() {
    const int count = CountUp(DeviceKeys::Read(DeviceKeys::RewardADCnt));
    DeviceKeys::Write(DeviceKeys::RewardADCnt, count);
    return count;
}

int GameInfo::InterstitialADProcess() {
    const int count = CountUp(DeviceKeys::Read(DeviceKeys::InterstitialADCnt));
    DeviceKeys::Write(DeviceKeys::InterstitialADCnt, count);
    return count;
}

}  // namespace lc
