#pragma once
// The rewarded-video network behind AdMobManager. The shipped build talks to a
// local network (LocalRewardedAdNetwork); tests install a scripted one.

#include <functional>

namespace lc {

class RewardedAdNetwork {
public:
    using Callback = std::function<void()>;
    virtual ~RewardedAdNetwork() = default;
    // A video is ready to be shown.
    virtual bool IsLoaded() = 0;
    // Starts the loaded video. False (and no callback ever) when none is loaded.
    // Otherwise onClosed follows exactly once when the player leaves the video,
    // preceded by onRewarded when it was watched to the end.
    virtual bool Show(Callback onClosed, Callback onRewarded) = 0;
};

}  // namespace lc
