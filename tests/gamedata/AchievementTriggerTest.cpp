#include "ProgressFixture.h"

namespace lc {
namespace {

class AchievementTriggerTest : public test::ProgressTest {
protected:
    void Win(int idx, bool bWin = true) {
        Info().SetCurrentSelectedStage(eStageType::Normal, idx);
        Info().CurrentStageResultRecord(bWin, bWin ? 3 : 0, bWin ? 90.0f : 10.0f);
    }
    // Clears a challenge stage of the run and records it.
    void ChallengeClear() {
        StageInfoPtr s = Info().RandomChallengeModeStage();
        ASSERT_NE(s, nullptr);
        Info().CurrentStageResultRecord(true, 2, 80);
    }
    float Progress(std::string_view name) const { return service_->LastProgress("ach." + std::string(name)); }
};

TEST_F(AchievementTriggerTest, FiveClearsReportLevelProgressAndStoreOnlyTheReachedFlag) {
    StoreClearedNormal(4);
    LoadStages(20);
    Win(4);
    EXPECT_FLOAT_EQ(Progress("Achievement_Level5Victory"), 100.0f);
    EXPECT_NEAR(Progress("Achievement_Level15Victory"), 33.3f, 0.05f);
    EXPECT_NEAR(Progress("Achievement_Level300Victory"), 5.0f / 3.0f, 0.01f);
    EXPECT_EQ(Store().GetInt("Achievement_Level5Victory"), 1);
    EXPECT_EQ(Store().GetInt("Achievement_Level15Victory"), 0);

    service_->unlocks.clear();
    Win(5);  // a stored flag is not reported again
    EXPECT_EQ(Progress("Achievement_Level5Victory"), -1.0f);
    EXPECT_NEAR(Progress("Achievement_Level15Victory"), 40.0f, 0.05f);
}

TEST_F(AchievementTriggerTest, NothingAdvancesWhileSignedOut) {
    StoreClearedNormal(4);
    LoadStages(20);
    service_->bSignedIn = false;
    Win(4);
    EXPECT_TRUE(service_->unlocks.empty());
    EXPECT_EQ(Store().GetInt("Achievement_Level5Victory"), 0);
    EXPECT_EQ(Store().GetInt("NormalStraightWinCnt"), 1);  // the streak itself still counts

    service_->bSignedIn = true;
    Win(5);  // catches up at the next evaluation
    EXPECT_EQ(Store().GetInt("Achievement_Level5Victory"), 1);
}

TEST_F(AchievementTriggerTest, ALossResetsTheStreakAndAReplayLeavesIt) {
    StoreClearedNormal(3);
    LoadStages(20);
    Store().SetInt("NormalStraightWinCnt", 7);
    Win(3);
    EXPECT_EQ(Store().GetInt("NormalStraightWinCnt"), 8);
    Win(1);  // replay of a cleared stage: the leading run did not grow
    EXPECT_EQ(Store().GetInt("NormalStraightWinCnt"), 8);
    Win(4, false);
    EXPECT_EQ(Store().GetInt("NormalStraightWinCnt"), 0);
}

TEST_F(AchievementTriggerTest, AStreakOfFiftyFiveUnlocksTwoStreakAchievementsAtOnce) {
    StoreClearedNormal(3);
    LoadStages(20);
    Store().SetInt("NormalStraightWinCnt", 54);
    Win(3);
    EXPECT_FLOAT_EQ(Progress("Achievement_Streak30"), 100.0f);
    EXPECT_FLOAT_EQ(Progress("Achievement_Streak50"), 100.0f);
    EXPECT_EQ(Progress("Achievement_Streak100"), -1.0f);
    EXPECT_EQ(Store().GetInt("NormalStraightWinAchievementIdx"), 2);

    service_->unlocks.clear();
    Win(4);
    EXPECT_EQ(Progress("Achievement_Streak30"), -1.0f);  // past the stored index
    EXPECT_EQ(Progress("Achievement_Streak50"), -1.0f);
}

TEST_F(AchievementTriggerTest, NormalClearMilestonesSendTheirStatistics) {
    StoreClearedNormal(49);
    LoadStages(60);
    Win(49);
    EXPECT_EQ(CountEvents("analytics", "Normal_Lv50"), 1);
    EXPECT_EQ(CountEvents("attribution", "tk0002"), 1);
    Win(50);
    EXPECT_EQ(CountEvents("analytics", "Normal_Lv50"), 1);
}

TEST_F(AchievementTriggerTest, TheFifthChallengeClearSendsItsEventOnce) {
    LoadStages(1, {1, 1, 1, 1, 1, 1, 1});
    Info().ClearChallengeModeStageInfo();
    for (int i = 0; i < 4; ++i) ChallengeClear();
    EXPECT_EQ(CountEvents("analytics", "Challenge_Lv5"), 0);
    EXPECT_EQ(Store().GetInt("ChallengeStraightWinAchievementIdx"), 1);  // three clears
    ChallengeClear();
    EXPECT_EQ(CountEvents("analytics", "Challenge_Lv5"), 1);
    EXPECT_EQ(CountEvents("attribution", "tk0008"), 1);
    EXPECT_EQ(Store().GetInt("ChallengeStraightWinStatisticsIdx"), 1);
    ChallengeClear();
    EXPECT_EQ(CountEvents("analytics", "Challenge_Lv5"), 1);

    Info().ClearChallengeModeStageInfo();  // a later run reaching five again
    for (int i = 0; i < 5; ++i) ChallengeClear();
    EXPECT_EQ(CountEvents("analytics", "Challenge_Lv5"), 1);
}

TEST_F(AchievementTriggerTest, ALostChallengeStageStillEvaluatesTheRun) {
    LoadStages(1, {1, 1, 1, 1});
    for (int i = 0; i < 3; ++i) ChallengeClear();
    service_->unlocks.clear();
    Store().SetInt("ChallengeStraightWinAchievementIdx", 0);
    Info().RandomChallengeModeStage();
    Info().CurrentStageResultRecord(false, 0, 10);
    EXPECT_FLOAT_EQ(Progress("Achievement_Challenge3"), 100.0f);
    EXPECT_EQ(Store().GetInt("ChallengeStraightWinAchievementIdx"), 1);
}

TEST_F(AchievementTriggerTest, The250thPutInUnlocksItsAchievementAtTheNextResult) {
    LoadStages(5);
    Store().SetInt("Put_In", 248);
    Info().ReservedSetActingAchieveMent(eActing::Put_In);
    Info().ReservedSetActingAchieveMent(eActing::Put_In);
    Info().ReservedSetActingAchieveMent(eActing::Cut);
    EXPECT_EQ(Store().GetInt("Put_In"), 250);
    EXPECT_EQ(Store().GetInt("Cut"), 1);
    EXPECT_EQ(Info().ReservedActingAchieveMentList.size(), 2u);
    EXPECT_TRUE(service_->unlocks.empty());  // not during play

    Win(0, false);
    EXPECT_FLOAT_EQ(Progress("Achievement_Dot250"), 100.0f);
    EXPECT_FLOAT_EQ(Progress("Achievement_Dot1000"), 25.0f);
    EXPECT_FLOAT_EQ(Progress("Achievement_Cut250"), 0.4f);
    EXPECT_EQ(Store().GetInt("Achievement_Dot250"), 1);
    EXPECT_EQ(Store().GetInt("Achievement_Dot1000"), 0);
    EXPECT_TRUE(Info().ReservedActingAchieveMentList.empty());
}

TEST_F(AchievementTriggerTest, ToolAchievementsMapByKind) {
    for (auto [acting, first] : {std::pair{eActing::Put_Out, "Achievement_Erase250"},
                                 std::pair{eActing::Join, "Achievement_Join250"}}) {
        Info().SaveActingCnt(acting, 1000);
        Info().SetActingAchievement(acting);
        EXPECT_FLOAT_EQ(Progress(first), 100.0f) << first;
    }
    EXPECT_EQ(Store().GetInt("Achievement_Join1000"), 1);
    EXPECT_EQ(Store().GetInt("Achievement_Erase1000"), 1);
    EXPECT_EQ(Store().GetInt("Achievement_Cut1000"), 0);
}

TEST_F(AchievementTriggerTest, InitSendsTheNewUserEventOnceAndResetsTheDay) {
    LoadStages(3);
    LoadCharacters({"1,Char_1,1,2.5,0,0,M1,"}, {});
    Info().Init();
    EXPECT_EQ(CountEvents("attribution", "tk0019"), 1);
    EXPECT_EQ(Store().GetInt("NRU"), 1);
    EXPECT_FALSE(Store().GetString("CurrentDate", "0") == "0");
    EXPECT_EQ(Info().intToString_Time[7], "07");
    EXPECT_EQ(Info().NormalStageInfoList.size(), 3u);
    EXPECT_EQ(Info().CharacterInfoList.size(), 1u);
    Info().Init();
    EXPECT_EQ(CountEvents("attribution", "tk0019"), 1);
}

}  // namespace
}  // namespace lc
