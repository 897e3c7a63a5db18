// Numbers read back from the device store are held to their ranges: a value
// outside one reads as its key's default with one error line, and counters stop
// at the top of theirs instead of overflowing.

#include <climits>
#include <limits>

#include "ProgressFixture.h"
#include "gamedata/DeviceKeys.h"
#include "gamedata/StoredRanges.h"
#include "platform/log.h"

namespace lc {
namespace {

class StoredRangesTest : public test::ProgressTest {
protected:
    void Win(int idx, int stars) {
        Info().SetCurrentSelectedStage(eStageType::Normal, idx);
        Info().CurrentStageResultRecord(true, stars, 90.0f);
    }
};

TEST_F(StoredRangesTest, OutOfRangeCountersReadAsTheDefaultWithOneLine) {
    using namespace DeviceKeys;
    const std::pair<IntKey, int> cases[] = {
        {ToolUse_Put_In, INT_MAX},   {ToolUse_Cut, -1},         {NormalStraightWinCnt, 1'000'000'001},
        {AdsShowCnt, INT_MIN},       {Coin, -7},                {NormalScore, -1},
        {FacebookShowCnt, INT_MAX},  {RewardADCnt, -3},         {ChallengeStraightWinAchievementIdx, INT_MAX},
    };
    for (const auto& [key, value] : cases) {
        Store().SetInt(key.name, value);
        LogCapture log;
        EXPECT_EQ(Read(key), key.defaultValue) << key.name;
        EXPECT_EQ(Read(key), key.defaultValue) << key.name;
        ASSERT_EQ(log.Lines().size(), 1u) << key.name;  // once, however often it is read
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains(key.name)) << log.Lines()[0].text;
        EXPECT_EQ(Store().GetInt(key.name), value) << "left for inspection";
    }
    EXPECT_EQ(Info().GetActingCnt(eActing::Put_In), 0);
    EXPECT_EQ(Info().GetCoin(), 0);
    // The edges themselves are values like any other.
    Store().SetInt("Put_Out", 1'000'000'000);
    Store().SetInt("Coin", INT_MAX);
    LogCapture log;
    EXPECT_EQ(Info().GetActingCnt(eActing::Put_Out), 1'000'000'000);
    EXPECT_EQ(Info().GetCoin(), INT_MAX);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoredRangesTest, CountersStopAtTheTopOfTheirRange) {
    StoreClearedNormal(3);
    LoadStages(10);
    Store().SetInt("Put_In", 1'000'000'000);
    Store().SetInt("NormalStraightWinCnt", 1'000'000'000);
    Store().SetInt("AdsShowCnt", 1'000'000'000);
    Store().SetInt("FacebookShowCnt", 1'000'000'000);
    Store().SetInt("RewardADCnt", 1'000'000'000);
    Info().ReservedSetActingAchieveMent(eActing::Put_In);
    Win(3, 3);
    Info().SaveAdsShowAddCnt();
    Info().SaveFacebookShowAddCnt();
    EXPECT_EQ(Info().RewardADProcess(), 1'000'000'000);
    for (const char* key : {"Put_In", "NormalStraightWinCnt", "AdsShowCnt", "FacebookShowCnt", "RewardADCnt"})
        EXPECT_EQ(Store().GetInt(key), 1'000'000'000) << key;

    // A planted INT_MAX reads as damaged, so the next increment starts again from 0.
    Store().SetInt("Cut", INT_MAX);
    Info().ReservedSetActingAchieveMent(eActing::Cut);
    EXPECT_EQ(Store().GetInt("Cut"), 1);

    Store().SetInt("Coin", INT_MAX - 1);
    Win(4, 3);
    EXPECT_EQ(Info().GetCoin(), INT_MAX);
}

TEST_F(StoredRangesTest, StoredRecordsWithImpossibleStarsAreDamagedAndPayNoFortune) {
    // -1000000 stars once paid 1,000,003 coins on the next win; INT_MAX and
    // INT_MIN overflowed the star sum and the new-star difference.
    for (const char* planted : {"1,0,-1000000,90 ", "1,0,2147483647,90 ", "1,0,-2147483648,90 ", "1,0,3,110 "}) {
        Store().DeleteAll();
        StoreClearedNormal(2);
        Store().SetString("Stage_Normal_2", planted);
        {
            LogCapture log;
            LoadStages(6);
            EXPECT_TRUE(log.Contains("Stage_Normal_2")) << planted;
        }
        const StageInfoPtr record = Info().GetStageInfo_Fast(2);
        EXPECT_FALSE(record->bClear) << planted;
        EXPECT_EQ(record->StarCnt, 0) << planted;
        Win(2, 3);
        EXPECT_EQ(Info().GetCoin(), 3) << planted;
        EXPECT_EQ(Store().GetString("Stage_Normal_2"), "1,0,3,90 ");
        GameInfo::ResetInstance();
    }
}

TEST_F(StoredRangesTest, ClockTimesOutsideTheMonthReadAsTheirDefault) {
    // A time past any month (or NaN) once turned into an int out of range in the countdown.
    Info().InitNumberTexts();
    for (float planted : {1.0e30f, -1.0e30f, std::numeric_limits<float>::quiet_NaN(), 3.0e6f}) {
        Store().SetFloat("LastAdsRewardTime", planted);
        LogCapture log;
        EXPECT_EQ(Info().GetLastSaveAdsRewardTime(), 0.0f) << planted;
        EXPECT_EQ(log.Lines().size(), 1u) << planted;
        Info().CurrentAdsCnt.SetValue(5);
        EXPECT_EQ(Info().GetRemainTime(), "10 : 00") << planted;  // a whole period to wait
        Info().SetLastSaveAdsRewardTime(0.0f);
    }
    Store().SetFloat("LastCrossRewardTime", -100000.0f);  // the daily reset's mark is a time like any other
    LogCapture log;
    EXPECT_EQ(Info().GetLastSaveCrossRewardTime(), -100000.0f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoredRangesTest, TheGameNeverWritesARecordItWouldRefuse) {
    LoadStages(2);
    Info().SaveStage(eStageType::Normal, 0, true, false, 7, 150.0f);
    Info().SaveStage(eStageType::Normal, 1, true, false, -2, -5.0f);
    EXPECT_EQ(Store().GetString("Stage_Normal_0"), "1,0,3,109 ");
    EXPECT_EQ(Store().GetString("Stage_Normal_1"), "1,0,0,0 ");
}

TEST(SaturatingAdd, HoldsEveryResultInsideTheRange) {
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1, StoredRange::Coin), INT_MAX);
    EXPECT_EQ(SaturatingAdd(5, -10, StoredRange::Coin), 0);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1, StoredRange::Any), INT_MIN);
    EXPECT_EQ(CountUp(999'999'999), 1'000'000'000);
    EXPECT_EQ(CountUp(1'000'000'000), 1'000'000'000);
    EXPECT_FALSE(StoredRange::Percent.Contains(109.5f));
    EXPECT_FALSE(StoredRange::Percent.Contains(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(StoredRange::Percent.Contains(109.0f));
}

}  // namespace
}  // namespace lc
