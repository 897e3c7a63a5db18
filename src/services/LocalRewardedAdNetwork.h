#pragma once
// The local rewarded-video network: a video loads a short while after the last
// one was used (now and then a load fails and is tried again), and showing it
// puts a full-screen "video" with a countdown and a close button over the game.
// Leaving before the countdown ends grants nothing.

#include <memory>
#include <random>

#include "platform/object.h"
#include "services/RewardedAdNetwork.h"

namespace lc {

class RewardedVideoOverlay;

class LocalRewardedAdNetwork : public RewardedAdNetwork {
public:
    static constexpr float kLoadSeconds = 1.5f;
    static constexpr float kRetrySeconds = 4.0f;
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr double kLoadFailChance = 0.15;

    LocalRewardedAdNetwork();
    LocalRewardedAdNetwork(const LocalRewardedAdNetwork&) = delete;
    LocalRewardedAdNetwork& operator=(const LocalRewardedAdNetwork&) = delete;
    bool IsLoaded() override;
    bool Show(Callback onClosed, Callback onRewarded) override;

private:
    void RequestLoad(float delay);
    float readyAt_ = 0.0f;
    bool bLoading_ = true;
    bool bLoaded_ = false;
    Ref<RewardedVideoOverlay> showing_;
    // The overlay's closing callback holds this weakly: the video may still be
    // on screen after the network was replaced, and then only reports the close.
    std::shared_ptr<LocalRewardedAdNetwork*> self_ = std::make_shared<LocalRewardedAdNetwork*>(this);
    std::minstd_rand random_{20190517u};  // its own stream: the game's random draws stay reproducible
};

}  // namespace lc
