#pragma once
// An advertisement network whose loads and videos the test finishes by hand.
// It starts with a video loaded unless told otherwise.

#include <string>
#include <vector>

#include "services/RewardedAdNetwork.h"

namespace lc::test {

class ScriptedAdNetwork : public RewardedAdNetwork {
public:
    bool loaded = true;
    bool bShowing = false;
    std::vector<std::string> loads;  // the unit of every load started
    Handlers handlers;

    void Initialize(const std::string&) override {}
    void SetHandlers(Handlers h) override { handlers = std::move(h); }
    bool IsLoaded() override { return loaded; }
    void LoadAd(const std::string& unitId) override { loads.push_back(unitId); }
    void Show() override {
        loaded = false;
        bShowing = true;
        if (handlers.OnAdOpening) handlers.OnAdOpening();
        if (handlers.OnAdStarted) handlers.OnAdStarted();
    }
    std::string TestUnitId() const override { return "scripted-test-unit"; }

    // The answer to the load in progress.
    void FinishLoad(bool bLoaded, const std::string& message = "") {
        loaded = bLoaded;
        if (bLoaded && handlers.OnAdLoaded) handlers.OnAdLoaded();
        if (!bLoaded && handlers.OnAdFailedToLoad) handlers.OnAdFailedToLoad(message);
    }
    // The video on show: watched to the end, then left.
    bool Showing() const { return bShowing; }
    void rewarded() {
        if (handlers.OnAdRewarded) handlers.OnAdRewarded(1.0, "ToolUse");
    }
    void closed() {
        bShowing = false;
        if (handlers.OnAdClosed) handlers.OnAdClosed();
    }
};

}  // namespace lc::test
