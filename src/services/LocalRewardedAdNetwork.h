#pragma once
// The local rewarded-video network: a requested video loads a short while
// later (now and then a load fails, as a real network's does), and showing it
// puts a full-screen "video" with a countdown and a close button over the game.
// Leaving before the countdown ends grants nothing. Loads finish on a keeper
// object's frame update ("RewardedAdNetwork"), so every event comes on the main
// thread.

#include <memory>
#include <random>
#include <string>

#include "platform/object.h"
#include "services/RewardedAdNetwork.h"

namespace lc {

class RewardedVideoOverlay;

class LocalRewardedAdNetwork : public RewardedAdNetwork {
public:
    static constexpr float kLoadSeconds = 1.5f;
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr double kLoadFailChance = 0.15;
    static constexpr double kRewardAmount = 1.0;
    static constexpr const char* kRewardType = "ToolUse";
    static constexpr const char* kNoFillMessage = "No fill";

    LocalRewardedAdNetwork() = default;
    LocalRewardedAdNetwork(const LocalRewardedAdNetwork&) = delete;
    LocalRewardedAdNetwork& operator=(const LocalRewardedAdNetwork&) = delete;

    void Initialize(const std::string& appId) override { appId_ = appId; }
    void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
    bool IsLoaded() override;
    void LoadAd(const std::string& unitId) override;
    void Show() override;
    std::string TestUnitId() const override { return "lineclaim-local-test-rewarded"; }

    // Finishes a load that is due (the keeper object calls it every frame).
    void Tick();

private:
    void EnsureTicker();

    std::string appId_;
    Handlers handlers_;
    float readyAt_ = 0.0f;
    bool bLoading_ = false;
    bool bLoaded_ = false;
    Ref<RewardedVideoOverlay> showing_;
    // The keeper holds this weakly: the network may be replaced while it runs.
    std::shared_ptr<LocalRewardedAdNetwork*> self_ = std::make_shared<LocalRewardedAdNetwork*>(this);
    std::minstd_rand random_{20190517u};  // its own stream: the game's random draws stay reproducible
};

}  // namespace lc
