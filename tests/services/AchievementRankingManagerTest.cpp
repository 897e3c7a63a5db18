#include "gamedata/ProgressFixture.h"
#include "services/AchievementRankingManager.h"
#include "services/AnalyticsManager.h"

namespace lc {
namespace {

class AchievementRankingManagerTest : public test::ProgressTest {
protected:
    AchievementRankingManager& Manager() { return *AchievementRankingManager::Instance(); }
};

TEST_F(AchievementRankingManagerTest, ReportsGoOutOnlyWhileSignedIn) {
    EXPECT_TRUE(Manager().PostScore(eLeaderBoard_Type::Challenge_Score, 20003));
    EXPECT_TRUE(Manager().UnlockAcheievement(eAchievement_Type::Achievement_Streak50, 0.25f));
    ASSERT_EQ(service_->scores.size(), 1u);
    EXPECT_EQ(service_->scores[0].id, "board.Challenge_Score");
    EXPECT_EQ(service_->scores[0].score, 20003);
    ASSERT_EQ(service_->unlocks.size(), 1u);
    EXPECT_EQ(service_->unlocks[0].id, "ach.Achievement_Streak50");
    EXPECT_FLOAT_EQ(service_->unlocks[0].progress, 25.0f);

    service_->bSignedIn = false;
    EXPECT_FALSE(Manager().PostScore(eLeaderBoard_Type::NomalMode_Score, 1));
    EXPECT_FALSE(Manager().UnlockAcheievement(eAchievement_Type::Achievement_Dot250, 1.0f));
    EXPECT_EQ(service_->scores.size(), 1u);
    EXPECT_EQ(service_->unlocks.size(), 1u);
}

TEST_F(AchievementRankingManagerTest, NobodyIsSignedInBeforeAServiceIsSet) {
    GameServiceManager::ResetInstance();
    EXPECT_EQ(GameServiceManager::Instance().Service(), nullptr);
    EXPECT_FALSE(GameServiceManager::Instance().IsLogin());
    EXPECT_FALSE(Manager().PostScore(eLeaderBoard_Type::NomalMode_Score, 10));
}

TEST_F(AchievementRankingManagerTest, StatisticsIdsFollowTheTable) {
    struct Case {
        eStatistics_Type type;
        const char* token;
        const char* event;
        const char* param;
    };
    const Case cases[] = {
        {eStatistics_Type::login_Google, "tk0000", "Google_LogIn", ""},
        {eStatistics_Type::lv_Challenge_archieve_040, "tk0013", "Challenge_Lv40", ""},
        {eStatistics_Type::ad_complete, "tk0018", "RewardAdsShow", ""},
        {eStatistics_Type::NRU_IOS, "tk0020", "", ""},
        {eStatistics_Type::InterstitialAD_EachDay, "", "InterstitialADImpression", "ImpressionCount"},
        {static_cast<eStatistics_Type>(17), "", "", ""},
        {static_cast<eStatistics_Type>(40), "", "", ""},
    };
    for (const Case& c : cases) {
        std::string token = "x", event = "x", param = "x";
        Manager().GetStatisticsId(c.type, token, event, param);
        EXPECT_EQ(token, c.token) << static_cast<int>(c.type);
        EXPECT_EQ(event, c.event) << static_cast<int>(c.type);
        EXPECT_EQ(param, c.param) << static_cast<int>(c.type);
    }
}

TEST_F(AchievementRankingManagerTest, SendStatisticsWritesWhatEachServiceReceives) {
    Manager().SendStatistics(eStatistics_Type::click_FB, -1);
    Manager().SendStatistics(eStatistics_Type::RewardAD_EachDay, 3);
    Manager().SendStatistics(eStatistics_Type::NRU_AOS, -1);
    Manager().SendStatistics(static_cast<eStatistics_Type>(16), -1);
    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["service"], "attribution");
    EXPECT_EQ(events[0]["event"], "tk0014");
    EXPECT_EQ(events[1]["service"], "analytics");
    EXPECT_EQ(events[1]["event"], "FaceBookMove");
    EXPECT_TRUE(events[1]["params"].empty());
    EXPECT_EQ(events[2]["event"], "RewardADImpression");
    EXPECT_EQ(events[2]["params"]["ImpressionCount"], "3");
    EXPECT_EQ(events[3]["event"], "tk0019");
    EXPECT_EQ(events[3]["time"], "2026-03-10T12:00:00");
}

TEST_F(AchievementRankingManagerTest, AnUnwritableEventLogDropsEventsWithOneWarning) {
    EventLog::SetPath(temp_.Path() / "file" / "events.jsonl");
    std::ofstream(temp_.Path() / "file") << "a file where a folder should be";
    LogCapture log;
    Generic::AnalyticsManager::Instance().LogEvent("A");
    Generic::AnalyticsManager::Instance().LogEvent("B", "p", "v");
    EXPECT_EQ(log.Count("cannot be written"), 1);
}

}  // namespace
}  // namespace lc
