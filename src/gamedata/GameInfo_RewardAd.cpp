#include "gamedata/GameInfo.h"
#include "services/AdMobManager.h"
#include "services/AdsManager.h"

namespace lc {

Routine GameInfo::CheckRewardAd() {
    for (;;) {
        // A failed load is asked again, and a shown video replaced, a second later.
        co_await WaitUntil([] {
            return !Generic::AdMobManager::Instance().RewardADEnabled() && AdsManager::Instance()->bRewardAdsAnswer;
        });
        co_await WaitForSeconds(1.0f);
        AdsManager::Instance()->RequestRewardAD();
    }
}

}  // namespace lc
