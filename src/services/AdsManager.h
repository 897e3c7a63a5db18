#pragma once
// Holds the advertisement network's identifiers (settings/services.json) and
// keeps a rewarded video loading in the background: GameInfo::CheckRewardAd
// asks for one whenever none is loaded and no request of this manager waits.

#include "common/ServiceSettings.h"
#include "frame/MonoSingleton.h"

namespace lc {

class AdsManager : public MonoSingleton<AdsManager> {
public:
    // False while a rewarded-video request of this manager waits for its answer.
    bool bRewardAdsAnswer = true;
    AdMobID _androidADMobID;
    AdMobID _iosADMobID;

    const AdMobID& CurrentAdMobID() const { return _androidADMobID; }

    // Starts the network with the application id (once, at start-up).
    void Init();
    void RequestRewardAD();

protected:
    void OnSingletonAwake() override;
};

}  // namespace lc
