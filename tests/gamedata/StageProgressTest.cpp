#include "ProgressFixture.h"
#include "gamedata/DeviceKeys.h"
#include "platform/log.h"

namespace lc {
namespace {

class StageProgressTest : public test::ProgressTest {
protected:
    // Plays CurrentStageInfo to a result.
    void Result(eStageType type, int idx, bool bWin, int stars, float percent) {
        Info().SetCurrentSelectedStage(type, idx);
        ASSERT_NE(Info().CurrentStageInfo, nullptr);
        Info().CurrentStageResultRecord(bWin, stars, percent);
    }
    std::string Stored(int idx) const { return Store().GetString("Stage_Normal_" + std::to_string(idx), "<none>"); }
};

TEST_F(StageProgressTest, AFreshStoreOpensOnlyTheFirstStageOfEachType) {
    LoadStages(5, {1, 1, 2});
    ASSERT_EQ(Info().NormalStageInfoList.size(), 5u);
    ASSERT_EQ(Info().ChallengeStageInfoList.size(), 3u);
    EXPECT_EQ(Info().StageInfoList.size(), 8u);
    for (const auto& list : {Info().NormalStageInfoList, Info().ChallengeStageInfoList})
        for (const StageInfoPtr& s : list) {
            EXPECT_EQ(s->bLock, s->StageIdx != 0) << StageTypeName(s->StageType) << " " << s->StageIdx;
            EXPECT_FALSE(s->bClear);
        }
    EXPECT_EQ(Info().GetNormalModeClearStageCnt(), 0);
    EXPECT_FALSE(Info().IsChallengeOpen());
    EXPECT_EQ(Info().ChallengeModeMaxLevel, 2);
}

TEST_F(StageProgressTest, RecordsCarryTheirRowAndShareOneObjectAcrossLists) {
    LoadStages({"7,1,3,0,Stage_A,2,10,20,30,IconA,", "8,2,0,4,Chal_A,0,11,21,31,IconB,",
                "9,1,0,0,Stage_B,0,40,60,80,IconC,"});
    StageInfoPtr b = Info().GetStageInfo(eStageType::Normal, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->StageName, "Stage_B");
    EXPECT_EQ(b, Info().NormalStageInfoList[1]);
    EXPECT_EQ(b, Info().StageInfoList[2]);
    StageInfoPtr a = Info().GetStageInfo_Fast(0);
    EXPECT_EQ(a->TutorialType, eTutorialType::Cut);
    EXPECT_EQ(a->Stage_BounsCount, 2);
    EXPECT_EQ(a->IconName, "IconA");
    EXPECT_EQ(a->StarPercentList, (std::vector<int>{10, 20, 30}));
    StageInfoPtr c = Info().GetStageInfo(eStageType::Challenge, 0);
    EXPECT_EQ(c->Level, 4);
    EXPECT_EQ(Info().GetStageName(eStageType::Challenge, 0), "Chal_A");
    EXPECT_EQ(Info().GetStageInfo(eStageType::Challenge, 1), nullptr);
    EXPECT_EQ(Info().GetStageInfo_Fast(2), nullptr);
    EXPECT_EQ(Info().GetNormalModeStageLength(), 2);
}

TEST_F(StageProgressTest, GroupsHoldTwentyStages) {
    LoadStages(45);
    EXPECT_EQ(Info().GetStageInfo_Fast(19)->StageGroupIdx, 0);
    EXPECT_EQ(Info().GetStageInfo_Fast(20)->StageGroupIdx, 1);
    EXPECT_EQ(Info().GetStageInfo_Fast(44)->StageGroupIdx, 2);
}

TEST_F(StageProgressTest, ClearCountIsTheLeadingRunOfClearedStages) {
    StoreClearedNormal(29);
    Info().SaveStage(eStageType::Normal, 30, true, false, 3, 100);
    LoadStages(40);
    EXPECT_EQ(Info().GetNormalModeClearStageCnt(), 29);
    EXPECT_FALSE(Info().IsChallengeOpen());
    EXPECT_EQ(Store().GetInt("ChallengeOpenPopupView"), 0);

    Info().SaveStage(eStageType::Normal, 29, true, false, 3, 100);
    Info().InitStage();
    EXPECT_EQ(Info().GetNormalModeClearStageCnt(), 31);
    EXPECT_TRUE(Info().IsChallengeOpen());
    // Already open at this start: no opening notice.
    EXPECT_EQ(Store().GetInt("ChallengeOpenPopupView"), 1);
    EXPECT_FALSE(Info().IsChallengeOpenPopupView());
}

TEST_F(StageProgressTest, LockRuleOpensAStoredLockedStageAfterAClearedRow) {
    Info().SaveStage(eStageType::Normal, 0, true, false, 2, 70);
    Info().SaveStage(eStageType::Normal, 1, false, true, 0, 0);  // stored locked, after a cleared row
    Info().SaveStage(eStageType::Normal, 2, false, true, 0, 0);  // stored locked, after an uncleared row
    Info().SaveStage(eStageType::Normal, 3, false, false, 0, 0);  // stored open
    LoadStages(5);
    EXPECT_FALSE(Info().GetStageInfo_Fast(1)->bLock);
    EXPECT_TRUE(Info().GetStageInfo_Fast(2)->bLock);
    EXPECT_FALSE(Info().GetStageInfo_Fast(3)->bLock);
    EXPECT_TRUE(Info().GetStageInfo_Fast(4)->bLock);
}

TEST_F(StageProgressTest, ChallengeResultsDoNotSurviveARebuild) {
    Info().SaveStage(eStageType::Challenge, 0, true, false, 3, 90);
    LoadStages(1, {1, 1});
    StageInfoPtr c = Info().ChallengeStageInfoList[0];
    EXPECT_FALSE(c->bClear);
    EXPECT_EQ(c->StarCnt, 0);
    EXPECT_EQ(c->Percent, 0.0f);
    EXPECT_EQ(Info().GetChallengeModeClearStageCnt(), 0);
}

TEST_F(StageProgressTest, StoredRecordKeepsItsExactFormat) {
    Info().SaveStage(eStageType::Normal, 12, true, false, 3, 85);
    EXPECT_EQ(Store().GetString("Stage_Normal_12"), "1,0,3,85 ");
    Info().SaveStage(eStageType::Challenge, 2, false, true, 1, 42.5f);
    EXPECT_EQ(Store().GetString("Stage_Challenge_2"), "0,1,1,42.5 ");

    bool bClear = false, bLock = true;
    int stars = -1;
    float percent = -1;
    EXPECT_TRUE(Info().GetSaveStage(eStageType::Normal, 12, bClear, bLock, stars, percent));
    EXPECT_TRUE(bClear);
    EXPECT_FALSE(bLock);
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(percent, 85.0f);
    EXPECT_FALSE(Info().GetSaveStage(eStageType::Normal, 13, bClear, bLock, stars, percent));
    EXPECT_FALSE(bClear);
    EXPECT_TRUE(bLock);
    EXPECT_EQ(stars, 0);
}

TEST_F(StageProgressTest, DamagedStoredRecordsReadAsNeverPlayedAndAreLogged) {
    for (const char* damaged : {"1,0 ", "1,0,3,85", "1,x,3,85 ", "yes,0,3,85 ", "1,0,4,85 ", "1,0,-1,85 ",
                                "1,0,3,109.5 ", "1,0,3,-0.5 ", "1,0,3,1e39 "}) {
        Store().SetString("Stage_Normal_4", damaged);
        LogCapture log;
        bool bClear = true, bLock = false;
        int stars = 9;
        float percent = 9;
        EXPECT_FALSE(Info().GetSaveStage(eStageType::Normal, 4, bClear, bLock, stars, percent)) << damaged;
        EXPECT_FALSE(bClear);
        EXPECT_TRUE(bLock);
        EXPECT_TRUE(log.Contains("Stage_Normal_4")) << damaged;
        EXPECT_EQ(Store().GetString("Stage_Normal_4"), damaged);  // left for inspection
    }
}

TEST_F(StageProgressTest, StarsFollowTheThresholds) {
    LoadStages(1);
    Info().SetCurrentSelectedStage(eStageType::Normal, 0);  // thresholds 40, 60, 80
    const std::pair<int, int> cases[] = {{39, 0}, {40, 1}, {59, 1}, {60, 2}, {79, 2}, {80, 3}, {100, 3}};
    for (auto [percent, stars] : cases) EXPECT_EQ(Info().GetCurrentStageStarCnt(percent), stars) << percent;
}

TEST_F(StageProgressTest, StageFourCoinsAndUnlock) {
    Info().SaveStage(eStageType::Normal, 0, true, false, 3, 100);
    StoreClearedNormal(4);
    LoadStages(8);
    ASSERT_TRUE(Info().GetStageInfo_Fast(5)->bLock);

    Result(eStageType::Normal, 4, false, 1, 45);  // a lost attempt that scored one star
    EXPECT_EQ(Info().GetCoin(), 1);
    EXPECT_EQ(Stored(4), "0,0,1,45 ");
    EXPECT_TRUE(Info().GetStageInfo_Fast(5)->bLock);

    Result(eStageType::Normal, 4, true, 2, 65);
    EXPECT_EQ(Info().GetCoin(), 2);  // one new star
    EXPECT_EQ(Stored(4), "1,0,2,65 ");
    EXPECT_FALSE(Info().GetStageInfo_Fast(5)->bLock);
    EXPECT_EQ(Stored(5), "0,0,0,0 ");

    Result(eStageType::Normal, 4, true, 2, 65);
    EXPECT_EQ(Info().GetCoin(), 2);
    EXPECT_EQ(Info().StarText.Value(), "2");
}

TEST_F(StageProgressTest, ALostAttemptReplacesAnUnclearedRecord) {
    LoadStages(2);
    Result(eStageType::Normal, 0, false, 2, 70);
    Result(eStageType::Normal, 0, false, 0, 20);
    EXPECT_EQ(Stored(0), "0,0,0,20 ");
    EXPECT_EQ(Info().GetStageInfo_Fast(0)->StarCnt, 0);
}

TEST_F(StageProgressTest, ALostReplayAboveTheRecordKeepsTheStageCleared) {
    Info().SaveStage(eStageType::Normal, 0, true, false, 1, 50);
    LoadStages(2);
    Result(eStageType::Normal, 0, false, 2, 62);
    StageInfoPtr s = Info().GetStageInfo_Fast(0);
    EXPECT_TRUE(s->bClear);
    EXPECT_EQ(s->Percent, 62.0f);
    EXPECT_EQ(Stored(0), "1,0,2,62 ");

    Result(eStageType::Normal, 0, true, 2, 62);  // not above the record: nothing changes
    Result(eStageType::Normal, 0, true, 1, 55);
    EXPECT_EQ(Stored(0), "1,0,2,62 ");
    EXPECT_EQ(s->StarCnt, 2);
    Info().InitStage();
    EXPECT_TRUE(Info().GetStageInfo_Fast(0)->bClear);
}

TEST_F(StageProgressTest, WithoutACurrentStageAResultChangesNothing) {
    LoadStages(2);
    Info().CurrentStageResultRecord(true, 3, 100);
    EXPECT_EQ(Info().GetCoin(), 0);
    EXPECT_FALSE(Store().HasKey("Stage_Normal_0"));
}

TEST_F(StageProgressTest, RandomChallengeStageClimbsLevelsAndEndsTheRun) {
    LoadStages(1, {1, 1, 2, 2, 3});
    Info().ClearChallengeModeStageInfo();
    StageInfoPtr first = Info().RandomChallengeModeStage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Level, 1);
    EXPECT_EQ(Info().CurrentStageInfo, first);

    for (const StageInfoPtr& s : Info().ChallengeStageInfoList)
        if (s->Level == 1) s->bClear = true;
    StageInfoPtr second = Info().RandomChallengeModeStage();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Level, 2);
    EXPECT_EQ(Info().ChallengeModeCurrentLevel, 2);

    for (const StageInfoPtr& s : Info().ChallengeStageInfoList) s->bClear = true;
    EXPECT_EQ(Info().RandomChallengeModeStage(), nullptr);
    EXPECT_EQ(Info().ChallengeModeCurrentLevel, Info().ChallengeModeMaxLevel + 1);

    Info().ClearChallengeModeStageInfo();
    EXPECT_EQ(Info().ChallengeModeCurrentLevel, 1);
    EXPECT_EQ(Info().GetChallengeModeClearStageCnt(), 0);
}

TEST_F(StageProgressTest, RandomChallengeStagePicksEveryCandidateWithTheSameSeed) {
    LoadStages(1, {1, 1, 1, 1});
    std::vector<int> picks;
    for (int i = 0; i < 40; ++i) picks.push_back(Info().RandomChallengeModeStage()->StageIdx);
    for (int idx = 0; idx < 4; ++idx) EXPECT_NE(std::find(picks.begin(), picks.end(), idx), picks.end()) << idx;

    InstallRandomSource(RandomSource(1234));
    std::vector<int> again;
    for (int i = 0; i < 40; ++i) again.push_back(Info().RandomChallengeModeStage()->StageIdx);
    EXPECT_EQ(picks, again);
}

TEST_F(StageProgressTest, ChallengeInfoSumsTheClearedStagesOfTheRun) {
    LoadStages(1, {1, 1, 2});
    Info().ChallengeStageInfoList[0]->bClear = true;
    Info().ChallengeStageInfoList[0]->StarCnt = 3;
    Info().ChallengeStageInfoList[2]->bClear = true;
    Info().ChallengeStageInfoList[2]->StarCnt = 1;
    Info().ChallengeStageInfoList[1]->StarCnt = 2;  // not cleared: not counted
    int stars = 0, stages = 0;
    Info().GetChallengeInfo(stars, stages);
    EXPECT_EQ(stars, 4);
    EXPECT_EQ(stages, 2);
    EXPECT_EQ(Info().GetChallengeModeTotalStarCnt(), 4);
}

TEST_F(StageProgressTest, ChallengeNoticeAndTutorialFlags) {
    StoreClearedNormal(30);
    LoadStages(35);
    Store().SetInt("ChallengeOpenPopupView", 0);  // as if the 30th clear happened in this run
    EXPECT_TRUE(Info().IsChallengeOpenPopupView());
    Info().SaveChallengeOpenPopuvView();
    EXPECT_FALSE(Info().IsChallengeOpenPopupView());

    EXPECT_FALSE(Info().IsChallengeTutorialShow());
    Info().SetChallengeTutorialShow();
    EXPECT_TRUE(Info().IsChallengeTutorialShow());
    EXPECT_EQ(Store().GetInt("ChallengeTutorialShow"), 1);
}

TEST_F(StageProgressTest, TutorialDecisions) {
    LoadStages({"1,1,1,0,Stage_A,0,40,60,80,I,", "2,1,0,0,Stage_B,0,40,60,80,I,", "3,2,0,1,Chal,0,40,60,80,I,"});
    Info().GetStageInfo_Fast(0)->bClear = true;
    struct Case {
        eStageType type;
        int idx;
        bool bTutorialEnter;
        bool expected;
    };
    const Case cases[] = {
        {eStageType::Normal, 0, true, true},     // tutorial stage, entered from its tutorial
        {eStageType::Normal, 0, false, false},   // cleared tutorial stage replayed
        {eStageType::Normal, 1, true, false},    // no tutorial
        {eStageType::Challenge, 0, false, true},  // challenge tutorial not shown yet
    };
    for (const Case& c : cases) {
        Info().SetCurrentSelectedStage(c.type, c.idx);
        EXPECT_EQ(Info().IsTutorialStageEnter(c.bTutorialEnter), c.expected) << c.idx;
    }
    EXPECT_EQ(Info().GetCurrentStageTutorialType(), eTutorialType::Challenge);
    Info().SetChallengeTutorialShow();
    EXPECT_FALSE(Info().IsTutorialStageEnter(false));
    Info().SetCurrentSelectedStage(eStageType::Normal, 0);
    EXPECT_EQ(Info().GetCurrentStageTutorialType(), eTutorialType::PutIn);

    Info().CurrentStageInfo = nullptr;  // a map run on its own, without a game screen
    EXPECT_EQ(Info().GetCurrentStageTutorialType(), eTutorialType::None);
    EXPECT_FALSE(Info().IsTutorialStageEnter(true));
    EXPECT_TRUE(Info().GetCurrentStageStarPercentList().empty());
}

TEST_F(StageProgressTest, RankingScoreIsPostedOnlyWhenHigher) {
    StoreClearedNormal(31, 2, 90);
    for (int i = 0; i < 13; ++i) Info().SaveStage(eStageType::Normal, i, true, false, 3, 100);  // 13*3 + 18*2 = 75
    LoadStages(40);
    Info().SetRankInfo_SendRankInfo(eStageType::Normal);
    ASSERT_EQ(service_->scores.size(), 1u);
    EXPECT_EQ(service_->scores[0].score, 31 * 10000 + 75);
    EXPECT_EQ(service_->scores[0].id, "board.NomalMode_Score");
    EXPECT_EQ(Store().GetInt("NormalScore"), 310075);

    Info().SetRankInfo_SendRankInfo(eStageType::Normal);  // not higher than the stored score
    EXPECT_EQ(service_->scores.size(), 1u);

    Store().SetInt("NormalScore", 0);
    service_->bSignedIn = false;
    Info().SetRankInfo_SendRankInfo(eStageType::Normal);
    EXPECT_EQ(service_->scores.size(), 1u);
    EXPECT_EQ(Store().GetInt("NormalScore"), 0);  // not delivered: not stored
}

TEST_F(StageProgressTest, ChallengeRankingUsesItsOwnBoardAndKey) {
    LoadStages(1, {1, 1});
    Info().SetRankInfo_SendRankInfo(eStageType::Challenge);  // nothing cleared: nothing posted
    EXPECT_TRUE(service_->scores.empty());
    Info().ChallengeStageInfoList[1]->bClear = true;
    Info().ChallengeStageInfoList[1]->StarCnt = 2;
    Info().SetRankInfo_SendRankInfo(eStageType::Challenge);
    ASSERT_EQ(service_->scores.size(), 1u);
    EXPECT_EQ(service_->scores[0].id, "board.Challenge_Score");
    EXPECT_EQ(Store().GetInt("ChallengeScore"), 10002);
}

TEST_F(StageProgressTest, SelectionMemory) {
    LoadStages(3);
    EXPECT_EQ(Info().GetSaveLastSelectStageIdx(eStageType::Normal), 0);
    Store().SetInt("SaveStageIdx", 7);
    EXPECT_EQ(Info().GetSaveLastSelectStageIdx(eStageType::Normal), 0);  // cached at the first read
    Info().SetCurrentSelectedStage(eStageType::Normal, 2);
    EXPECT_EQ(Info().CurrentStageInfo, Info().GetStageInfo_Fast(2));
    EXPECT_EQ(Store().GetInt("SaveStageIdx"), 2);
    EXPECT_EQ(Info().GetSaveLastSelectStageIdx(eStageType::Challenge), 2);

    Info().SaveLastSelectStagePage(eStageType::Normal, 4);
    Info().SaveLastSelectStagePage(eStageType::Challenge, 1);
    EXPECT_EQ(Store().GetInt("Normal"), 4);
    EXPECT_EQ(Store().GetInt("Challenge"), 1);
    EXPECT_EQ(Info().GetSaveLastSelectStagePage(eStageType::Normal), 4);
    EXPECT_EQ(Info().GetSaveLastSelectStagePage(eStageType::None), 0);
}

TEST_F(StageProgressTest, MaintenanceRewritesThreeHundredStages) {
    LoadStages(5);
    Info().SaveLastSelectStagePage(eStageType::Normal, 3);
    int rebuilt = 0;
    Subscription sub = Info().StageInfoListUpdated.Subscribe([&](const Unit&) { ++rebuilt; });
    {
        LogCapture log;
        Info().AllStageClear();
        EXPECT_TRUE(log.Contains("AllStage Clear"));
    }
    EXPECT_EQ(Store().GetString("Stage_Normal_299"), "1,0,3,100 ");
    EXPECT_FALSE(Store().HasKey("Stage_Normal_300"));
    EXPECT_EQ(Store().GetInt("Normal", -1), 0);
    EXPECT_EQ(Info().GetNormalModeClearStageCnt(), 5);
    EXPECT_EQ(rebuilt, 1);
    {
        LogCapture log;
        Info().AllStageInit();
        EXPECT_TRUE(log.Contains("AllStage Init"));
    }
    EXPECT_EQ(Store().GetString("Stage_Normal_0"), "0,1,0,0 ");
    EXPECT_EQ(Info().GetNormalModeClearStageCnt(), 0);
    EXPECT_FALSE(Info().GetStageInfo_Fast(0)->bLock);
    EXPECT_TRUE(Info().GetStageInfo_Fast(1)->bLock);
    EXPECT_EQ(rebuilt, 2);

    LogCapture quiet;
    Info().SetStageSaveInfoList(eStageUpdate_Type::AllClear);
    EXPECT_FALSE(quiet.Contains("AllStage"));
    EXPECT_EQ(rebuilt, 2);
    EXPECT_EQ(Info().GetNormalModeClearStageCnt(), 0);  // stored only, not rebuilt
}

TEST_F(StageProgressTest, NumberTextCaches) {
    Info().InitNumberTexts();
    EXPECT_EQ(Info().intToString[0], "0");
    EXPECT_EQ(Info().intToString[109], "109");
    EXPECT_EQ(Info().intToString_Time[5], "05");
    EXPECT_EQ(Info().intToString_Time[59], "59");
    EXPECT_EQ(Info().intToString_Time[100], "00");
    EXPECT_EQ(Info().intToString_Time[109], "09");
    EXPECT_EQ(Info().intToPercentString[85], "85%");
    EXPECT_EQ(Info().intToPercentString_ContainBlank[7], "7 %");
    EXPECT_TRUE(Info().intToString[110].empty());
    EXPECT_TRUE(Info().intToString_Time[119].empty());
}

}  // namespace
}  // namespace lc
