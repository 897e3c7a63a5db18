#include "ProgressFixture.h"
#include "frame/GameSceneManager.h"
#include "platform/game_object.h"

namespace lc {
namespace {

struct RoutineHost : Component {};

class AdsAllowanceTest : public test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Info().InitNumberTexts();
    }
    // Starts the refill routine as the scene manager does at start-up.
    void StartRefill() {
        host_ = GameObject::Create("AdsHost")->AddComponent<RoutineHost>();
        host_->StartCoroutine(GameInfo::UpdateAds());
    }
    void SetClock(int month, int day, int hour, int minute, int second) {
        LocalDateTime t;
        ASSERT_TRUE(MakeLocalDateTime(2026, month, day, hour, minute, second, t));
        clock_->Set(t);
    }
    float LastRewardTime() const { return Store().GetFloat("LastAdsRewardTime", -1); }

    RoutineHost* host_ = nullptr;
};

TEST_F(AdsAllowanceTest, AFreshInstallHasTheFullAllowance) {
    Info().InitRewardAdsCnt();
    EXPECT_EQ(Info().GetRemainAds(), 10);
    EXPECT_EQ(Info().GetMaxAdsCnt(), 10);
    EXPECT_EQ(LastRewardTime(), 0.0f);
    EXPECT_EQ(Info().GetRemainTime(), "");
    EXPECT_EQ(Info().GetAdsString(), "10 / 10");
    EXPECT_TRUE(Info().IsAdsActive());
}

TEST_F(AdsAllowanceTest, AWatchStartsAPeriodThatRefillsAfterTenMinutes) {
    StartRefill();
    driver.RunFrames(1);
    Info().AdsCntMinus();
    EXPECT_EQ(Info().GetRemainAds(), 9);
    EXPECT_EQ(Store().GetInt("AdsRemainCnt"), 9);
    EXPECT_EQ(Info().GetAdsString(), "9 / 10");
    clock_->AdvanceSeconds(1);
    EXPECT_EQ(Info().GetRemainTime(), "09 : 59");

    std::vector<int> recharged;
    Subscription sub = Info().AdsRecharged.Subscribe([&](const int& n) { recharged.push_back(n); });
    clock_->AdvanceSeconds(598);
    driver.RunFrames(3);
    EXPECT_EQ(Info().GetRemainAds(), 9);
    EXPECT_EQ(Info().GetRemainTime(), "00 : 01");
    clock_->AdvanceSeconds(1);
    driver.RunFrames(3);
    EXPECT_EQ(Info().GetRemainAds(), 10);
    EXPECT_EQ(Info().GetRemainTime(), "");
    EXPECT_EQ(LastRewardTime(), 0.0f);
    EXPECT_EQ(recharged, (std::vector<int>{10}));
}

TEST_F(AdsAllowanceTest, ReopeningCountsTheWholePeriodsThatPassed) {
    // Closed with 7 left, five minutes into a period; reopened twenty minutes later.
    Store().SetInt("AdsRemainCnt", 7);
    Store().SetFloat("LastAdsRewardTime", Info().GetNowTime() - 300.0f);
    clock_->AdvanceSeconds(20 * 60);
    Info().InitRewardAdsCnt();
    EXPECT_EQ(Info().GetRemainAds(), 9);
    EXPECT_EQ(Store().GetInt("AdsRemainCnt"), 9);
    EXPECT_EQ(Info().GetRemainTime(), "05 : 00");
}

TEST_F(AdsAllowanceTest, AnOverduePeriodShowsTheFullTermUntilTheRoutineRefills) {
    Info().InitRewardAdsCnt();
    Info().AdsCntMinus();
    clock_->AdvanceSeconds(700);
    EXPECT_EQ(Info().GetRemainTime(), "10 : 00");
}

TEST_F(AdsAllowanceTest, TheCountdownTextIsReusedWhileItDoesNotChange) {
    Info().InitRewardAdsCnt();
    Info().AdsCntMinus();
    clock_->AdvanceSeconds(1);
    const std::string first = Info().GetRemainTime();
    const char* cached = Info().ResultTime.data();
    EXPECT_EQ(Info().GetRemainTime(), first);
    EXPECT_EQ(Info().ResultTime.data(), cached);
    EXPECT_EQ(Info().Premin, "09");
    EXPECT_EQ(Info().Presec, "59");
}

TEST_F(AdsAllowanceTest, StoredCountsOutsideTheRangeAreClamped) {
    Store().SetInt("AdsRemainCnt", 25);
    Info().InitRewardAdsCnt();
    EXPECT_EQ(Info().GetRemainAds(), 10);
    Store().SetInt("AdsRemainCnt", -4);
    Store().SetFloat("LastAdsRewardTime", Info().GetNowTime());
    Info().InitRewardAdsCnt();
    EXPECT_EQ(Info().GetRemainAds(), 0);
    Info().AdsCntMinus();
    EXPECT_EQ(Info().GetRemainAds(), 0);
}

TEST_F(AdsAllowanceTest, APeriodStartedLateInAMonthWaitsForTheClockToComeBack) {
    SetClock(3, 31, 23, 55, 0);
    StartRefill();
    driver.RunFrames(1);
    Info().AdsCntMinus();
    const float start = LastRewardTime();
    SetClock(4, 1, 0, 5, 0);  // ten minutes later the month-based clock has dropped back
    driver.RunFrames(3);
    EXPECT_EQ(Info().GetRemainAds(), 9);
    EXPECT_EQ(LastRewardTime(), start);

    // The next start of the app restarts the period from now.
    Info().InitRewardAdsCnt();
    EXPECT_EQ(Info().GetRemainAds(), 9);
    EXPECT_EQ(LastRewardTime(), Info().GetNowTime());
    clock_->AdvanceSeconds(600);
    driver.RunFrames(2);
    EXPECT_EQ(Info().GetRemainAds(), 10);
}

TEST_F(AdsAllowanceTest, TheClockCountsSecondsFromTheStartOfTheMonth) {
    SetClock(3, 10, 12, 0, 0);
    EXPECT_EQ(Info().GetNowTime(), 10 * 86400.0f + 12 * 3600.0f);
    SetClock(2, 1, 0, 0, 7);
    EXPECT_EQ(Info().GetNowTime(), 86407.0f);
}

TEST_F(AdsAllowanceTest, AdsStayActiveWithoutASceneManager) {
    Store().SetInt("AdsRemainCnt", 0);
    Store().SetFloat("LastAdsRewardTime", Info().GetNowTime());
    Info().InitRewardAdsCnt();
    EXPECT_EQ(Info().GetRemainAds(), 0);
    EXPECT_TRUE(Info().IsAdsActive());  // a screen started on its own
    GameObject::Create("GameSceneManager")->AddComponent<GameSceneManager>();
    EXPECT_FALSE(Info().IsAdsActive());
}

}  // namespace
}  // namespace lc
