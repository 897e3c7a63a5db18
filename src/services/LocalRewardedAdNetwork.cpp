/*
 * Simulates a rewarded video network with a timed load. LoadAd sets a deadline and puts a ticker
 * on a keeper object; the ticker calls Tick each frame, and once the deadline has passed a random
 * draw settles success or failure. Show spends the loaded video, so another LoadAd is needed
 * before the next one.
 */
#include "services/LocalRewardedAdNetwork.h"

#include <utility>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "services/RewardedVideoOverlay.h"

namespace lc {

namespace {

constexpr const char* kKeeperName = "RewardedAdNetwork";

class LocalAdNetworkTicker : public Component {
public:
    std::weak_ptr<LocalRewardedAdNetwork*> network;

protected:
    void Awake() override { GameObject::DontDestroyOnLoad(gameObject()); }
    void Update() override {
        // lock() gives null once the network that owns self_ is destroyed, so a keeper that
        // outlives it stops calling Tick.
        if (const auto n = network.lock()) (*n)->Tick();
    }
};

}  // namespace

void LocalRewardedAdNetwork::EnsureTicker() {
    GameObject* keeper = GameObject::Find(kKeeperName);
    if (!keeper) keeper = GameObject::Create(kKeeperName);
    auto* ticker = keeper->GetComponent<LocalAdNetworkTicker>();
    if (!ticker) ticker = keeper->AddComponent<LocalAdNetworkTicker>();
    // Overwriting the link hands an existing keeper to the network that asked last.
    ticker->network = self_;
}

bool LocalRewardedAdNetwork::IsLoaded() {
    // A world torn down under a pending load (tests, restarts) gets a new keeper.
    if (bLoading_) EnsureTicker();
    return bLoaded_ && !showing_.Get();
}

void LocalRewardedAdNetwork::LoadAd(const std::string&) {
    if (bLoaded_ || bLoading_) return;
    bLoading_ = true;
    readyAt_ = Time::unscaledTime() + kLoadSeconds;
    EnsureTicker();
}

void LocalRewardedAdNetwork::Tick() {
    if (!bLoading_ || Time::unscaledTime() < readyAt_) return;
    // Cleared before the handlers run, so a handler may call LoadAd again at once.
    bLoading_ = false;
    if (std::bernoulli_distribution(kLoadFailChance)(random_)) {
        if (handlers_.OnAdFailedToLoad) handlers_.OnAdFailedToLoad(kNoFillMessage);
        return;
    }
    bLoaded_ = true;
    if (handlers_.OnAdLoaded) handlers_.OnAdLoaded();
}

void LocalRewardedAdNetwork::Show() {
    if (!IsLoaded()) return;
    // Spent before the handlers run, so a LoadAd made from one of them starts a new load instead
    // of returning early.
    bLoaded_ = false;
    if (handlers_.OnAdOpening) handlers_.OnAdOpening();
    if (handlers_.OnAdStarted) handlers_.OnAdStarted();
    // The video keeps its own copies of the handlers: it may outlive this network.
    auto closed = handlers_.OnAdClosed;
    auto rewarded = [rewarded = handlers_.OnAdRewarded] {
        if (rewarded) rewarded(kRewardAmount, kRewardType);
    };
    showing_ = RewardedVideoOverlay::Open(kVideoSeconds, std::move(closed), std::move(rewarded));
}

}  // namespace lc
