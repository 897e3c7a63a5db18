#include "ProgressFixture.h"
#include <set>

#include "platform/game_object.h"

namespace lc {
namespace {

struct RoutineHost : Component {};

const std::vector<std::string> kPromotionRows = {
    "1,Promo_A,Icon/PromoA,10,20,30,https://aos/a,https://ios/a,Desc_A,",
    "2,Promo_B,Icon/PromoB,15,25,35,https://aos/b,https://ios/b,Desc_B,",
};

class DailyAndPromotionTest : public test::ProgressTest {
protected:
    static std::string MidnightTicks(int month, int day) {
        int64_t ticks = 0;
        EXPECT_TRUE(TicksFromFields(2026, month, day, 0, 0, 0, ticks));
        return std::to_string(ticks);
    }
    void SetClock(int month, int day, int hour) {
        LocalDateTime t;
        ASSERT_TRUE(MakeLocalDateTime(2026, month, day, hour, 0, 0, t));
        clock_->Set(t);
    }
    void SetDailyCounters() {
        Store().SetInt("CroPromotionCnt", 3);
        Store().SetInt("InterstitialADCnt", 4);
        Store().SetInt("RewardADCnt", 5);
        Store().SetFloat("LastCrossRewardTime", 1234.0f);
    }
};

TEST_F(DailyAndPromotionTest, TheFirstStartOfADayResetsTheDailyCounters) {
    SetDailyCounters();
    Info().DailyReset();
    EXPECT_EQ(Store().GetString("CurrentDate"), MidnightTicks(3, 10));
    EXPECT_EQ(Store().GetString("CurrentDate"), "639086976000000000");
    EXPECT_EQ(Store().GetInt("CroPromotionCnt", -1), 0);
    EXPECT_EQ(Store().GetInt("InterstitialADCnt", -1), 0);
    EXPECT_EQ(Store().GetInt("RewardADCnt", -1), 0);
    EXPECT_EQ(Store().GetFloat("LastCrossRewardTime"), -100000.0f);

    SetDailyCounters();
    SetClock(3, 10, 23);  // same day
    Info().DailyReset();
    EXPECT_EQ(Store().GetInt("RewardADCnt"), 5);

    SetClock(3, 11, 0);
    Info().DailyReset();
    EXPECT_EQ(Store().GetString("CurrentDate"), MidnightTicks(3, 11));
    EXPECT_EQ(Store().GetInt("RewardADCnt", -1), 0);
}

TEST_F(DailyAndPromotionTest, ThreePromotionRewardsADaySixtySecondsApart) {
    LoadTable<CrossPromotionTable>(kPromotionRows);
    Info().DailyReset();
    EXPECT_TRUE(Info().IsCrossPromotionAble());  // available at once on a new day
    ASSERT_NE(Info().GetRandomPromotionInfo(), nullptr);
    const CrossPromotionTable* promo = Info().GetCurrentPromotion();

    const int expected[] = {promo->Reward_StarCoin1, promo->Reward_StarCoin2, promo->Reward_StarCoin3};
    int coins = 0;
    for (int reward : expected) {
        ASSERT_TRUE(Info().IsCrossPromotionAble());
        Info().AddCrossPromotionCnt();
        coins += reward;
        EXPECT_EQ(Info().GetCoin(), coins);
        EXPECT_EQ(Info().CrossPromotionCnt.Value(), Info().GetCrossPromotionCnt());
        clock_->AdvanceSeconds(59);
        EXPECT_FALSE(Info().IsCrossPromotionAble());
        clock_->AdvanceSeconds(1);
    }
    EXPECT_FALSE(Info().IsCrossPromotionAble());  // three taken today
    Info().AddCrossPromotionCnt();
    EXPECT_EQ(Info().GetCoin(), coins);  // a fourth count grants nothing
    EXPECT_EQ(Store().GetInt("CroPromotionCnt"), 4);
}

TEST_F(DailyAndPromotionTest, RandomPromotionIsATableRowAndNoneForAnEmptyTable) {
    EXPECT_EQ(Info().GetRandomPromotionInfo(), nullptr);
    EXPECT_EQ(Info().GetCurrentPromotion(), nullptr);
    LoadTable<CrossPromotionTable>(kPromotionRows);
    std::set<int> seen;
    for (int i = 0; i < 30; ++i) seen.insert(Info().GetRandomPromotionInfo()->TID);
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST_F(DailyAndPromotionTest, CheckCrossPromotionSignalsWhileARewardIsAvailable) {
    Store().SetInt("CroPromotionCnt", 2);
    Info().DailyReset();  // a new day: counters back to 0, reward available
    Store().SetInt("CroPromotionCnt", 2);
    int ready = 0;
    Subscription sub = Info().CrossPromotionRewardReady.Subscribe([&](const Unit&) { ++ready; });
    auto* host = GameObject::Create("Lobby")->AddComponent<RoutineHost>();
    host->StartCoroutine(GameInfo::CheckCrossPromotion());
    EXPECT_EQ(Info().CrossPromotionCnt.Value(), 2);
    driver.RunSeconds(5.1f);
    EXPECT_EQ(ready, 1);
    Store().SetInt("CroPromotionCnt", 3);
    driver.RunSeconds(5.0f);
    EXPECT_EQ(ready, 1);
}

}  // namespace
}  // namespace lc
