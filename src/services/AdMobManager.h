#pragma once
// The advertisement network's rewarded video as the game uses it: one video
// loaded at a time, shown once, the network's events forwarded. A request for
// the unit already loaded answers at once; one for the unit already loading
// waits for that load (its answer goes to the latest request); after a show the
// next request loads anew. The actions given to ShowRewardAD should only set
// flags: the network may call them off the main thread.

#include <functional>
#include <memory>
#include <string>

#include "common/Singleton.h"
#include "services/RewardedAdNetwork.h"

namespace lc::Generic {

class AdMobManager : public Singleton<AdMobManager> {
public:
    enum class EResult : int { None = 0, Success = 1, Fail = 2 };
    // What the network said about a failed load.
    struct FailureDetails {
        std::string Message;
    };
    using LoadedAction = std::function<void(EResult, const FailureDetails&)>;
    using ClosedAction = std::function<void()>;
    using RewardedAction = std::function<void(double amount)>;

    struct RequestRewardADInfo {
        LoadedAction onLoaded;
    };
    struct ShowRewardADInfo {
        ClosedAction onClosed;
        RewardedAction onRewarded;
    };

    AdMobManager();
    ~AdMobManager();

    // Starts the network with the application id and subscribes the video's events.
    void Initialize(const std::string& appID);
    void RequestRewardAD(LoadedAction onLoaded, std::string unitID);
    // False (and neither action ever) when no video is loaded.
    bool ShowRewardAD(ClosedAction onClosed, RewardedAction onRewarded);
    bool RewardADEnabled();

    const std::string& CurrentRewardUnitID() const { return _currentRewardUnitID; }
    bool IsLoadingRewardAD() const { return _isLoadingRewardAD; }

    // Replaces the network (tests); null goes back to the local one. The new
    // network is initialized with the kept application id.
    void SetNetwork(std::unique_ptr<RewardedAdNetwork> network);
    RewardedAdNetwork& Network();

private:
    void Subscribe();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(double amount, const std::string& type);

    std::string _appID;
    std::string _currentRewardUnitID;
    std::unique_ptr<RewardedAdNetwork> _rewardBasedVideo;
    bool _isLoadingRewardAD = false;
    bool bInitialized_ = false;
    RequestRewardADInfo _requestRewardADInfo;
    ShowRewardADInfo _showRewardADInfo;
    // The handlers reach the manager through this, so a video that outlives
    // the manager reports to nobody.
    std::shared_ptr<AdMobManager*> alive_;
};

}  // namespace lc::Generic

namespace lc {
// Reached from the game's own namespace as well.
using Generic::AdMobManager;
}  // namespace lc
