#include "services/AdMobManager.h"

#include <utility>

#include "frame/Extension.h"
#include "services/LocalRewardedAdNetwork.h"

namespace lc {

RewardedAdNetwork& AdMobManager::Network() {
    if (!network_) network_ = std::make_unique<LocalRewardedAdNetwork>();
    return *network_;
}

void AdMobManager::SetNetwork(std::unique_ptr<RewardedAdNetwork> network) { network_ = std::move(network); }

bool AdMobManager::IsRewardADLoaded() { return Network().IsLoaded(); }

bool AdMobManager::ShowRewardAD(Callback onClosed, Callback onRewarded) {
    if (!Network().IsLoaded()) return false;
    return Network().Show([onClosed = std::move(onClosed)] { Extension::SafeInvoke(onClosed); },
                          [onRewarded = std::move(onRewarded)] { Extension::SafeInvoke(onRewarded); });
}

}  // namespace lc
