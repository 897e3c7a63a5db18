#include "services/AdMobManager.h"

#include <charconv>
#include <utility>

#include "frame/Extension.h"
#include "platform/log.h"
#include "services/LocalRewardedAdNetwork.h"

namespace lc::Generic {

namespace {

// 1 -> "1", 2.5 -> "2.5", as the network prints amounts.
std::string AmountText(double amount) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, amount);
    return ec == std::errc() ? std::string(text, end) : std::to_string(amount);
}

}  // namespace

AdMobManager::AdMobManager() : alive_(std::make_shared<AdMobManager*>(this)) {}
AdMobManager::~AdMobManager() = default;

RewardedAdNetwork& AdMobManager::Network() {
    if (!_rewardBasedVideo) SetNetwork(nullptr);
    return *_rewardBasedVideo;
}

void AdMobManager::SetNetwork(std::unique_ptr<RewardedAdNetwork> network) {
    _rewardBasedVideo = network ? std::move(network) : std::make_unique<LocalRewardedAdNetwork>();
    _isLoadingRewardAD = false;
    _currentRewardUnitID.clear();
    if (bInitialized_) _rewardBasedVideo->Initialize(_appID);
    Subscribe();
}

void AdMobManager::Initialize(const std::string& appID) {
    _appID = appID;
    Debug::Log("AppID: " + appID);
    _currentRewardUnitID.clear();
    _isLoadingRewardAD = false;
    bInitialized_ = true;
    Network().Initialize(appID);
    Subscribe();
}

void AdMobManager::Subscribe() {
    const std::weak_ptr<AdMobManager*> alive = alive_;
    auto with = [alive](auto handler) {
        return [alive, handler](auto&&... args) {
            if (const auto self = alive.lock()) ((*self)->*handler)(std::forward<decltype(args)>(args)...);
        };
    };
    RewardedAdNetwork::Handlers handlers;
    handlers.OnAdLoaded = with(&AdMobManager::HandleRewardBasedVideoLoaded);
    handlers.OnAdFailedToLoad = with(&AdMobManager::HandleRewardBasedVideoFailedToLoad);
    handlers.OnAdOpening = [] { Debug::Log("HandleRewardBasedVideoOpened event received"); };
    handlers.OnAdStarted = [] { Debug::Log("HandleRewardBasedVideoStarted event received"); };
    handlers.OnAdClosed = with(&AdMobManager::HandleRewardBasedVideoClosed);
    handlers.OnAdRewarded = with(&AdMobManager::HandleRewardBasedVideoRewarded);
    handlers.OnAdLeavingApplication = [] { Debug::Log("HandleRewardBasedVideoLeftApplication event received"); };
    _rewardBasedVideo->SetHandlers(std::move(handlers));
}

void AdMobManager::RequestRewardAD(LoadedAction onLoaded, std::string unitID) {
    Debug::Log("RequestRewardAD");
    _requestRewardADInfo.onLoaded = onLoaded;
    if (unitID.empty()) unitID = Network().TestUnitId();
    if (unitID == _currentRewardUnitID) {
        if (Network().IsLoaded()) {
            Extension::SafeInvoke(onLoaded, EResult::Success, FailureDetails{});
            return;
        }
        // The pending answer goes to the action just kept.
        if (_isLoadingRewardAD) return;
    }
    _currentRewardUnitID = unitID;
    _isLoadingRewardAD = true;
    Network().LoadAd(unitID);
}

bool AdMobManager::ShowRewardAD(ClosedAction onClosed, RewardedAction onRewarded) {
    Debug::Log("ShowRewardAD");
    _showRewardADInfo = {std::move(onClosed), std::move(onRewarded)};
    if (!Network().IsLoaded()) return false;
    Network().Show();
    // The next request loads a new video, even for the same unit.
    _currentRewardUnitID.clear();
    return true;
}

bool AdMobManager::RewardADEnabled() { return Network().IsLoaded(); }

void AdMobManager::HandleRewardBasedVideoLoaded() {
    Debug::Log("HandleRewardBasedVideoLoaded event received");
    _isLoadingRewardAD = false;
    Extension::SafeInvoke(_requestRewardADInfo.onLoaded, EResult::Success, FailureDetails{});
}

void AdMobManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Debug::Log("HandleRewardBasedVideoFailedToLoad event received with message: " +
               (message.empty() ? std::string("None") : message));
    _isLoadingRewardAD = false;
    Extension::SafeInvoke(_requestRewardADInfo.onLoaded, EResult::Fail, FailureDetails{message});
}

void AdMobManager::HandleRewardBasedVideoClosed() {
    Debug::Log("HandleRewardBasedVideoClosed event received");
    Extension::SafeInvoke(_showRewardADInfo.onClosed);
}

void AdMobManager::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
    Debug::Log("HandleRewardBasedVideoRewarded event received for " + AmountText(amount) + " " + type);
    Extension::SafeInvoke(_showRewardADInfo.onRewarded, amount);
}

}  // namespace lc::Generic
