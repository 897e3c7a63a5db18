#include "services/LocalRewardedAdNetwork.h"

#include <utility>

#include "platform/log.h"
#include "platform/time.h"
#include "services/RewardedVideoOverlay.h"

namespace lc {

LocalRewardedAdNetwork::LocalRewardedAdNetwork() { RequestLoad(kLoadSeconds); }

void LocalRewardedAdNetwork::RequestLoad(float delay) {
    bLoading_ = true;
    bLoaded_ = false;
    readyAt_ = Time::unscaledTime() + delay;
}

bool LocalRewardedAdNetwork::IsLoaded() {
    if (showing_.Get()) return false;
    if (bLoading_ && Time::unscaledTime() >= readyAt_) {
        bLoading_ = false;
        if (std::bernoulli_distribution(kLoadFailChance)(random_)) {
            Debug::LogWarning("LocalRewardedAdNetwork: the video failed to load; trying again");
            RequestLoad(kRetrySeconds);
        } else {
            bLoaded_ = true;
        }
    }
    return bLoaded_;
}

bool LocalRewardedAdNetwork::Show(Callback onClosed, Callback onRewarded) {
    if (!IsLoaded()) return false;
    bLoaded_ = false;
    auto closed = [self = std::weak_ptr(self_), onClosed = std::move(onClosed)] {
        if (const auto network = self.lock()) (*network)->RequestLoad(kLoadSeconds);
        if (onClosed) onClosed();
    };
    showing_ = RewardedVideoOverlay::Open(kVideoSeconds, std::move(closed), std::move(onRewarded));
    return true;
}

}  // namespace lc
