#include "services/AdsManager.h"

#include "services/AdMobManager.h"

namespace lc {

void AdsManager::OnSingletonAwake() {
    const ServiceSettings& settings = ServiceSettings::Current();
    _androidADMobID = settings.AndroidAdMobID();
    _iosADMobID = settings.IosAdMobID();
}

void AdsManager::Init() { Generic::AdMobManager::Instance().Initialize(_androidADMobID.appID); }

void AdsManager::RequestRewardAD() {
    bRewardAdsAnswer = false;
    const Ref<AdsManager> self(this);
    Generic::AdMobManager::Instance().RequestRewardAD(
        [self](Generic::AdMobManager::EResult, const Generic::AdMobManager::FailureDetails&) {
            if (AdsManager* manager = self.Get()) manager->bRewardAdsAnswer = true;
        },
        _androidADMobID.rewardedUnitID);
}

}  // namespace lc
