// Rewarded videos: the request rules of AdMobManager, the network's events and
// their log lines, the background routine that keeps a video loaded, and the
// local network's video, which grants nothing when left early.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "common/ServiceSettings.h"
#include "gamedata/GameInfo.h"
#include "platform/log.h"
#include "services/AdMobManager.h"
#include "services/AdsManager.h"
#include "services/LocalRewardedAdNetwork.h"
#include "services/RewardedVideoOverlay.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAdNetwork.h"

namespace lc {
namespace {

using Generic::AdMobManager;
using EResult = AdMobManager::EResult;

// Checks rewarded videos through AdMobManager, first on a scripted network whose loads finish only
// when a test says so, then on the local network, which runs on frame time. A request answers at
// once if a video is loaded and otherwise waits for the load. Showing uses the video up, so the
// next request has to load again. The background routine repeats that cycle by itself, with one
// request open at a time.
class RewardedAdTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdMobManager::ResetInstance();
        auto scripted = std::make_unique<test::ScriptedAdNetwork>();
        // SetNetwork takes ownership, so this pointer is for scripting only and is good only while
        // the manager holds the network.
        network = scripted.get();
        network->loaded = false;
        Ads().Initialize("app");
        Ads().SetNetwork(std::move(scripted));
    }
    void TearDown() override {
        AdMobManager::ResetInstance();
        EngineTest::TearDown();
    }
    static AdMobManager& Ads() { return AdMobManager::Instance(); }
    // A request whose answer lands in `answer`.
    void Request(std::optional<EResult>& answer, const std::string& unit = "unit") {
        // The answer is written when the load finishes, possibly long after this returns, so the
        // caller's variable must outlive the load.
        Ads().RequestRewardAD([&answer](EResult r, const AdMobManager::FailureDetails&) { answer = r; }, unit);
    }

    test::ScriptedAdNetwork* network = nullptr;
};

TEST_F(RewardedAdTest, TwoRequestsForOneUnitWhileLoadingStartOneLoadAndTheLatestGetsTheAnswer) {
    std::optional<EResult> first, second;
    Request(first);
    Request(second);
    EXPECT_EQ(network->loads, (std::vector<std::string>{"unit"}));
    EXPECT_TRUE(Ads().IsLoadingRewardAD());
    network->FinishLoad(true);
    EXPECT_EQ(second, EResult::Success);
    // The later request replaces the callback of the earlier one, which is never answered. A
    // caller cannot count on an answer if another request follows.
    EXPECT_FALSE(first);
    EXPECT_FALSE(Ads().IsLoadingRewardAD());
}

TEST_F(RewardedAdTest, ARequestWithTheVideoLoadedAnswersAtOnceWithoutLoading) {
    std::optional<EResult> first, again;
    Request(first);
    network->FinishLoad(true);
    Request(again);
    EXPECT_EQ(again, EResult::Success);
    EXPECT_EQ(network->loads.size(), 1u);
}

TEST_F(RewardedAdTest, AfterAShowTheNextRequestLoadsAnewEvenForTheSameUnit) {
    std::optional<EResult> first, next;
    Request(first);
    network->FinishLoad(true);
    ASSERT_TRUE(Ads().ShowRewardAD(nullptr, nullptr));
    // Showing clears the unit id at once, before the video closes. That is why the next request
    // for the same unit does not pass for one already loaded.
    EXPECT_EQ(Ads().CurrentRewardUnitID(), "");
    network->closed();
    Request(next);
    EXPECT_EQ(network->loads.size(), 2u);
    EXPECT_FALSE(next) << "the new load answers later";
}

TEST_F(RewardedAdTest, TheNetworksEventsAreLoggedAndForwarded) {
    LogCapture log;
    std::optional<EResult> answer;
    Request(answer, "");
    EXPECT_EQ(network->loads, (std::vector<std::string>{"scripted-test-unit"})) << "no unit: the network's test unit";
    // A failure without a message is logged with "None" in its place, as the expected lines below
    // show.
    network->FinishLoad(false);
    EXPECT_EQ(answer, EResult::Fail);
    Request(answer, "");
    network->FinishLoad(false, "No fill");
    // The load succeeds after its failure with no new request. The video still counts as loaded
    // and can be shown.
    network->FinishLoad(true);

    bool bClosed = false;
    std::optional<double> reward;
    EXPECT_TRUE(Ads().ShowRewardAD([&] { bClosed = true; }, [&](double amount) { reward = amount; }));
    // Reward and close are raised by hand, while the opened and started lines in the log come from
    // showing the video.
    network->rewarded();
    network->closed();
    EXPECT_TRUE(bClosed);
    EXPECT_EQ(reward, 1.0);
    const std::vector<std::string> expected = {
        "RequestRewardAD",
        "HandleRewardBasedVideoFailedToLoad event received with message: None",
        "RequestRewardAD",
        "HandleRewardBasedVideoFailedToLoad event received with message: No fill",
        "HandleRewardBasedVideoLoaded event received",
        "ShowRewardAD",
        "HandleRewardBasedVideoOpened event received",
        "HandleRewardBasedVideoStarted event received",
        "HandleRewardBasedVideoRewarded event received for 1 ToolUse",
        "HandleRewardBasedVideoClosed event received",
    };
    std::vector<std::string> lines;
    for (const LogLine& line : log.Lines()) lines.push_back(line.text);
    // The whole log is compared, so an extra line or a change of order fails as well as a missing
    // one.
    EXPECT_EQ(lines, expected);
}

TEST_F(RewardedAdTest, ShowingWithNothingLoadedReturnsFalseAndCallsNeither) {
    bool bCalled = false;
    EXPECT_FALSE(Ads().ShowRewardAD([&] { bCalled = true; }, [&](double) { bCalled = true; }));
    EXPECT_FALSE(network->Showing());
    // Time is allowed to pass so that a callback arriving late would be caught too.
    driver.RunSeconds(1.0f);
    EXPECT_FALSE(bCalled);
}

TEST_F(RewardedAdTest, TheBackgroundRoutineRequestsASecondAfterEachNeed) {
    AdsManager* manager = AdsManager::Instance();
    manager->StartCoroutine(GameInfo::CheckRewardAd());
    const std::string unit = ServiceSettings::Current().AndroidAdMobID().rewardedUnitID;
    // The two runs straddle the one-second wait: nothing at 0.9 seconds, one request by 1.1.
    driver.RunSeconds(0.9f);
    EXPECT_TRUE(network->loads.empty());
    driver.RunSeconds(0.2f);
    ASSERT_EQ(network->loads, (std::vector<std::string>{unit}));
    // False means that a request is still open. The routine holds back while it is, and either
    // outcome of the load sets it true again.
    EXPECT_FALSE(manager->bRewardAdsAnswer);
    driver.RunSeconds(3.0f);
    EXPECT_EQ(network->loads.size(), 1u) << "nothing more while the answer is awaited";

    network->FinishLoad(false, "No fill");
    EXPECT_TRUE(manager->bRewardAdsAnswer);
    driver.RunSeconds(1.1f);
    EXPECT_EQ(network->loads.size(), 2u) << "a failed load is asked again a second later";
    network->FinishLoad(true);
    driver.RunSeconds(3.0f);
    EXPECT_EQ(network->loads.size(), 2u) << "a loaded video needs no request";

    // Showing leaves nothing loaded, so the routine sees a new need although the video has not
    // been closed.
    ASSERT_TRUE(Ads().ShowRewardAD(nullptr, nullptr));
    driver.RunSeconds(1.1f);
    EXPECT_EQ(network->loads.size(), 3u) << "a shown video is replaced";
}

// The local network's own video.
class LocalVideoNetworkTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdMobManager::ResetInstance();
        // No network is set here, unlike in the tests above, so the one that Initialize provides
        // is used.
        AdMobManager::Instance().Initialize("app");
        // Loads fail now and then, as a real network's do: ask until one is there.
        for (int attempt = 0; attempt < 20 && !AdMobManager::Instance().RewardADEnabled(); ++attempt) {
            AdMobManager::Instance().RequestRewardAD(nullptr, "unit");
            // Waits a little longer than a load takes, so each attempt is settled before the loop
            // looks again. After 20 failures the check below stops the test.
            driver.RunSeconds(LocalRewardedAdNetwork::kLoadSeconds + 0.1f);
        }
        ASSERT_TRUE(AdMobManager::Instance().RewardADEnabled());
        ASSERT_TRUE(AdMobManager::Instance().ShowRewardAD([this] { ++closed; }, [this](double) { ++rewarded; }));
        video = GameObject::FindObjectOfType<RewardedVideoOverlay>();
        ASSERT_TRUE(video);
    }
    void TearDown() override {
        AdMobManager::ResetInstance();
        EngineTest::TearDown();
    }
    // Turns false once the overlay is destroyed, which the first test below uses to see that the
    // video is gone.
    Ref<RewardedVideoOverlay> video;
    int closed = 0, rewarded = 0;
};

TEST_F(LocalVideoNetworkTest, LeavingTheVideoBeforeItsEndGrantsNothing) {
    EXPECT_FALSE(AdMobManager::Instance().RewardADEnabled()) << "the video is in use";
    // Stops one second short of the end, so the reward is not yet due when the video is closed.
    driver.RunSeconds(LocalRewardedAdNetwork::kVideoSeconds - 1.0f);
    video->Close();
    // Gives the closed overlay time to be destroyed before the reference is checked.
    driver.RunFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_FALSE(video);
}

TEST_F(LocalVideoNetworkTest, AVideoWatchedToTheEndRewardsThenCloses) {
    driver.RunSeconds(LocalRewardedAdNetwork::kVideoSeconds + 0.1f);
    video->Close();
    // No frame runs after Close, so both callbacks must have been called by the time it returns.
    // The counts also show that neither came twice.
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace lc
