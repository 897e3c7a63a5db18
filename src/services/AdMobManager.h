#pragma once
// The advertisement service as the game sees it: whether a rewarded video is
// ready and a request to show one. The network's callbacks may come from
// outside the frame loop; callers give callbacks that only set flags. The video
// may outlive the screen that asked for it, so the callbacks hold that screen
// by Ref and do nothing once it is gone.

#include <memory>

#include "common/Singleton.h"
#include "services/RewardedAdNetwork.h"

namespace lc {

class AdMobManager : public Singleton<AdMobManager> {
public:
    using Callback = RewardedAdNetwork::Callback;

    bool IsRewardADLoaded();
    // False when no video could be shown; then neither callback follows and the
    // caller undoes whatever it prepared for the video at once.
    bool ShowRewardAD(Callback onClosed, Callback onRewarded);

    // Replaces the network; null goes back to the local one.
    void SetNetwork(std::unique_ptr<RewardedAdNetwork> network);
    RewardedAdNetwork& Network();

private:
    std::unique_ptr<RewardedAdNetwork> network_;
};

}  // namespace lc
