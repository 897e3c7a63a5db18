// The end of an attempt: rounding, the remainder fix-up, the win rule, the
// character bonus and the challenge continuation.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "StageTestFixture.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/TutorialManager.h"
#include "platform/transform.h"
#include "linemap/GameMap.h"
#include "screens/PopupManager.h"

namespace lc {
namespace {

constexpr eActor kMine = eActor::MyActor_SkyBlue01;

class StageSettlementTest : public testing::StageTest {
protected:
    // A controller whose map has `points` line points, `freePoints` of them unclaimed.
    void Open(int points, int freePoints) {
        MakeManager(false);
        MakeMap({{{0, 0, 0}, {1, 0, 0}}}, {});
        map->LinePointList.clear();
        for (int i = 0; i < points; ++i) map->LinePointList.emplace_back(Vector3{static_cast<float>(i), 0, 0}, i);
        map->InitLinePointListCnt = points;
        Frames(2);
        for (int i = 0; i < points; ++i) map->LinePointList[static_cast<size_t>(i)].bSelected = i >= freePoints;
    }
    void Shares(std::vector<float> values) {
        const eActor colours[] = {kMine, eActor::Enemy_Red_01, eActor::Enemy_Magenta_01, eActor::Enemy_Cyan_01};
        manager->ActorDistInfo.clear();
        for (size_t i = 0; i < values.size(); ++i) {
            manager->ActorDistInfo.emplace_back(colours[i]);
            manager->ActorDistInfo.back().Percent = values[i];
        }
    }
    // The equipped character (1) with a bonus of `bonus` percent points, always drawn.
    void EquipBonus(float bonus) {
        CharacterInfo info;
        info.Characteridx = 1;
        info.Char_AddOccupation = bonus;
        info.Char_AddOccupationPercent = 100;
        GameInfo::Instance().CharacterInfoList = {info};
        GameInfo::Instance().SaveEquipCharacter(1);
    }
    // Plays the settlement through to the result.
    void Settle() {
        manager->AllMovePointEnd();
        Seconds(0.7f);
    }
};

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    const std::vector<std::pair<float, float>> cases = {
        {2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {33.5f, 34.0f}, {50.5f, 50.0f},
        {49.5f, 50.0f}, {0.4f, 0.0f}, {0.6f, 1.0f}, {-0.6f, -1.0f}, {100.0f, 100.0f}};
    for (const auto& [in, out] : cases) EXPECT_EQ(GameManager::RoundHalfEven(in), out) << in;
}

struct FixUpCase {
    int freePoints;
    float expectedPlayer;
};

class StageFixUpTest : public StageSettlementTest, public ::testing::WithParamInterface<FixUpCase> {};

TEST_P(StageFixUpTest, TheRemainderGoesToThePlayerOnlyOnANearlyFullMap) {
    Open(20, GetParam().freePoints);
    Shares({33.5f, 33.5f, 33.0f});  // rounds to 34, 34, 33: 101
    manager->AllMovePointEnd();
    EXPECT_FLOAT_EQ(manager->ActorDistInfo[0].Percent, GetParam().expectedPlayer);
    EXPECT_TRUE(manager->bGameEnd);  // settled at once: no later tally changes it
}

INSTANTIATE_TEST_SUITE_P(FreePoints, StageFixUpTest,
                         ::testing::Values(FixUpCase{0, 33.0f}, FixUpCase{3, 33.0f}, FixUpCase{4, 33.5f}));

TEST_F(StageSettlementTest, ThePlayersShareNeverGoesBelowZeroWhenTheOpponentsRoundUpPastAHundred) {
    Open(20, 0);
    Shares({0.2f, 42.6f, 56.6f, 0.6f});  // the opponents round to 43, 57, 1: 101
    Settle();
    EXPECT_FLOAT_EQ(manager->ActorDistInfo[0].Percent, 0.0f);
    EXPECT_TRUE(manager->LastResult.bShown);
    EXPECT_EQ(manager->LastResult.Percent, 0);
    EXPECT_FALSE(manager->LastResult.bWin);
}

TEST_F(StageSettlementTest, ATieWithAnyOpponentLosesAndTheResultIsShownAfterTheDelays) {
    Open(10, 0);
    Shares({50.5f, 49.5f});  // 50 against 50
    manager->AllMovePointEnd();
    Seconds(0.2f);
    EXPECT_FALSE(manager->LastResult.bShown);
    Seconds(0.5f);
    ASSERT_TRUE(manager->LastResult.bShown);
    EXPECT_FALSE(manager->LastResult.bWin);
    EXPECT_EQ(manager->LastResult.Percent, 50);
    EXPECT_EQ(Plays("Eff_Lose"), 1);
    EXPECT_EQ(Plays("Eff_Victory"), 0);
}

struct WinCase {
    std::vector<float> shares;
    bool bWin;
    int stars;  // thresholds 20, 40, 60
};

class StageWinTest : public StageSettlementTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(StageWinTest, ThePlayerMustBeatEveryOpponentAfterRounding) {
    Open(10, 5);
    map->StarPercentList = {20, 40, 60};
    Shares(GetParam().shares);
    Settle();
    ASSERT_TRUE(manager->LastResult.bShown);
    EXPECT_EQ(manager->LastResult.bWin, GetParam().bWin);
    EXPECT_EQ(manager->LastResult.StarCnt, GetParam().stars);
    EXPECT_FALSE(manager->LastResult.bNewRecord);  // no stage selected
}

INSTANTIATE_TEST_SUITE_P(Shares, StageWinTest,
                         ::testing::Values(WinCase{{41.0f, 40.6f, 18.0f}, false, 2},   // 41 against 41
                                           WinCase{{41.6f, 40.4f, 18.0f}, true, 2},    // 42 against 40
                                           WinCase{{12.0f}, true, 0},                  // no opponents
                                           WinCase{{60.0f, 30.0f, 30.0f}, true, 3}));

TEST_F(StageSettlementTest, ABonusOfThreeCountsUpInAboutOnePointFourSecondsWithThreeSounds) {
    Open(10, 0);
    EquipBonus(3.0f);
    Shares({40.0f, 60.0f});
    manager->AllMovePointEnd();
    EXPECT_FALSE(manager->bCriticalAniEnd);
    Seconds(1.0f);  // the announcement
    EXPECT_EQ(Plays("Eff_Occupy"), 1);
    EXPECT_EQ(Plays("Eff_Occupy_Percent"), 0);
    Seconds(1.38f);
    EXPECT_LT(manager->ActorDistInfo[0].Percent, 43.0f);
    EXPECT_EQ(Plays("Eff_Occupy_Percent"), 2);
    Seconds(0.08f);
    EXPECT_FLOAT_EQ(manager->ActorDistInfo[0].Percent, 43.0f);
    EXPECT_EQ(Plays("Eff_Occupy_Percent"), 3);
    EXPECT_FALSE(manager->LastResult.bShown);  // the bonus holds the end for 1.5 s more
    Seconds(1.5f + 0.4f);
    EXPECT_TRUE(manager->bCriticalAniEnd);
    ASSERT_TRUE(manager->LastResult.bShown);
    EXPECT_EQ(manager->LastResult.Percent, 43);
    EXPECT_EQ(Plays("Eff_Occupy_Percent"), 3);
}

TEST_F(StageSettlementTest, ABonusBelowOnePercentPlaysNoPercentSound) {
    Open(10, 0);
    EquipBonus(0.8f);
    Shares({40.0f, 60.0f});
    Settle();
    Seconds(4.0f);
    EXPECT_FLOAT_EQ(manager->ActorDistInfo[0].Percent, 40.8f);
    EXPECT_EQ(Plays("Eff_Occupy"), 1);
    EXPECT_EQ(Plays("Eff_Occupy_Percent"), 0);
    EXPECT_TRUE(manager->LastResult.bShown);
}

TEST_F(StageSettlementTest, ARetryDuringTheBonusLeavesTheNextAttemptFree) {
    Open(10, 0);
    EquipBonus(3.0f);
    Shares({40.0f, 60.0f});
    manager->AllMovePointEnd();
    Seconds(1.5f);
    manager->Retry();
    Seconds(4.0f);
    EXPECT_TRUE(manager->bCriticalAniEnd);
    EXPECT_FALSE(manager->bGameEnd);
    EXPECT_FALSE(manager->LastResult.bShown);
}

class ChallengeEndTest : public StageSettlementTest {
protected:
    // A challenge run of `stages` stages of level 1, the first one being played.
    void OpenChallenge(int stages) {
        GameInfo& info = GameInfo::Instance();
        for (int i = 0; i < stages; ++i) {
            auto stage = std::make_shared<StageInfo>();
            stage->StageType = eStageType::Challenge;
            stage->StageIdx = i;
            stage->Level = 1;
            stage->StarPercentList = {20, 40, 60};
            info.ChallengeStageInfoList.push_back(stage);
            info.StageInfoList.push_back(stage);
        }
        info.ChallengeModeMaxLevel = 1;
        info.CurrentStageInfo = info.ChallengeStageInfoList.front();
        Open(10, 0);
        manager->CurrentStageInfo = info.CurrentStageInfo;
    }
};

TEST_F(ChallengeEndTest, WinningTheLastStageOfTheRunShowsChallengeCompleteAfterOnePointFiveSeconds) {
    OpenChallenge(1);
    Shares({70.0f, 30.0f});
    manager->AllMovePointEnd();
    Seconds(0.36f);
    ASSERT_TRUE(manager->LastResult.bWin);
    Seconds(1.4f);
    EXPECT_FALSE(NoticeOpen(eButton::ChallengeComplete));
    Seconds(0.2f);
    EXPECT_TRUE(NoticeOpen(eButton::ChallengeComplete));
}

TEST_F(ChallengeEndTest, WinningWithStagesLeftContinuesWithTheNextAfterOnePointFiveSeconds) {
    OpenChallenge(2);
    const StageInfoPtr first = manager->CurrentStageInfo;
    Shares({70.0f, 30.0f});
    Settle();
    ASSERT_TRUE(manager->LastResult.bWin);
    EXPECT_TRUE(first->bClear);
    Seconds(1.6f);
    EXPECT_FALSE(NoticeOpen(eButton::ChallengeComplete));
    ASSERT_NE(manager->CurrentStageInfo, nullptr);
    EXPECT_NE(manager->CurrentStageInfo, first);
    EXPECT_FALSE(manager->bGameEnd);  // a new attempt has begun
    EXPECT_FALSE(manager->LastResult.bShown);
}

TEST_F(StageSettlementTest, ATutorialStageEnteredInThisVisitIsEnteredAgainOnRetry) {
    auto stage = std::make_shared<StageInfo>();
    stage->StageType = eStageType::Normal;
    stage->TutorialType = eTutorialType::PutIn;
    GameInfo::Instance().CurrentStageInfo = stage;
    auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    tutorial->TutorialParent = GameObject::Create("TutorialParent", tutorial->transform());
    Open(10, 0);
    EXPECT_TRUE(manager->bTutorialEnter);  // not cleared yet: the tutorial runs
    EXPECT_TRUE(tutorial->IsTutorialView());
    EXPECT_EQ(tutorial->TutorialType, eTutorialType::PutIn);
    stage->bClear = true;
    manager->Retry();
    EXPECT_TRUE(manager->bTutorialEnter);
    EXPECT_TRUE(tutorial->IsTutorialView());
    manager->GameInitialize(eGameInitializeType::Start, eStageType::Normal, 0);  // chosen again in the lobby
    EXPECT_FALSE(manager->bTutorialEnter);
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    EXPECT_FALSE(tutorial->IsTutorialView());
}

TEST_F(StageSettlementTest, PercentQueriesPastTheListAreZero) {
    Open(10, 0);
    manager->ActorDistInfo.clear();
    EXPECT_EQ(manager->GetMyPercent(), 0.0f);
    Shares({12.5f, 3.5f});
    EXPECT_EQ(manager->GetMyPercent_Round(), 12.0f);
    EXPECT_EQ(manager->GetPercent_Round(1), 4.0f);
    EXPECT_EQ(manager->GetPercent_Round(2), 0.0f);
    EXPECT_EQ(manager->GetActor(5), eActor::None);
    EXPECT_TRUE(manager->IsActiveMarkIdx(1));
    EXPECT_FALSE(manager->IsActiveMarkIdx(2));
}

}  // namespace
}  // namespace lc
