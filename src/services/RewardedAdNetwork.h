#pragma once
// The advertisement network's rewarded-video interface as AdMobManager uses it:
// initialize with the application id, then one rewarded-video instance that
// loads (a request without options), tells whether a video is loaded, shows it,
// and reports its events through the handlers. The shipped build talks to a
// local network (LocalRewardedAdNetwork); tests install a scripted one.

#include <functional>
#include <string>

namespace lc {

class RewardedAdNetwork {
public:
    struct Handlers {
        std::function<void()> OnAdLoaded;
        std::function<void(const std::string& message)> OnAdFailedToLoad;
        std::function<void()> OnAdOpening;
        std::function<void()> OnAdStarted;
        std::function<void()> OnAdClosed;
        std::function<void(double amount, const std::string& type)> OnAdRewarded;
        std::function<void()> OnAdLeavingApplication;
    };

    virtual ~RewardedAdNetwork() = default;
    virtual void Initialize(const std::string& appId) = 0;
    // The rewarded-video instance's events; they may come off the main thread.
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual bool IsLoaded() = 0;
    // Loads a video for the unit; the answer is OnAdLoaded or OnAdFailedToLoad.
    virtual void LoadAd(const std::string& unitId) = 0;
    // Shows the loaded video: opening and started, then closed, preceded by
    // rewarded when it was watched to the end.
    virtual void Show() = 0;
    // The unit the network publishes for testing.
    virtual std::string TestUnitId() const = 0;
};

}  // namespace lc
