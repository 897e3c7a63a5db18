#include "ProgressFixture.h"
#include "gamedata/SavePayload.h"
#include "platform/log.h"

namespace lc {
namespace {

// Counts every write, so that a refused restore can be shown to write nothing.
class CountingStore : public InMemoryDeviceStore {
public:
    int writes = 0;
    void SetInt(std::string_view key, int value) override {
        ++writes;
        InMemoryDeviceStore::SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        ++writes;
        InMemoryDeviceStore::SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        ++writes;
        InMemoryDeviceStore::SetString(key, value);
    }
};

const std::vector<std::string> kCharacterRows = {"1,Char_1,1,2.5,0,0,M1,", "2,Char_2,0,2.5,0,0,M2,",
                                                 "3,Char_3,0,2.5,0,0,M3,"};
const std::vector<std::string> kShopRows = {"101,S1,1,1,1,0,", "102,S2,2,1,2,100,", "103,S3,3,1,2,200,"};

constexpr std::string_view kExample = "120,3,1,0,2,1,2,3,0_1_3_100,1_1_2_75,2_0_0_0,10,4,2,1,0,0,2,0,0,";

class SavePayloadTest : public test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        auto store = std::make_unique<CountingStore>();
        store_ = store.get();
        InstallDeviceStore(std::move(store));
        LoadCharacters(kCharacterRows, kShopRows);
        LoadStages(15);
    }

    // The example's state: 120 coins, 3 ads, 1 visit, characters 1 and 2, stages 0 and 1
    // cleared, stage 2 open, tool counts 10 4 2 1, a win streak of 2.
    void StoreExampleState() {
        Store().SetInt("Coin", 120);
        Store().SetInt("AdsShowCnt", 3);
        Store().SetInt("FacebookShowCnt", 1);
        Info().SaveCharacter(2);
        Info().SaveStage(eStageType::Normal, 0, true, false, 3, 100);
        Info().SaveStage(eStageType::Normal, 1, true, false, 2, 75);
        Info().SaveStage(eStageType::Normal, 2, false, false, 0, 0);
        Store().SetInt("Put_In", 10);
        Store().SetInt("Put_Out", 4);
        Store().SetInt("Cut", 2);
        Store().SetInt("Join", 1);
        Store().SetInt("NormalStraightWinCnt", 2);
    }

    CountingStore* store_ = nullptr;
};

TEST_F(SavePayloadTest, TheExamplePayloadComesOutByteForByte) {
    StoreExampleState();
    EXPECT_EQ(Info().MakeSaveData(), kExample);
}

TEST_F(SavePayloadTest, AFreshInstallListsNoStage) {
    EXPECT_EQ(Info().GetSaveStage(), "0,");
    EXPECT_EQ(Info().MakeSaveData(), "0,0,0,0,1,1,0,0,0,0,0,0,0,0,0,0,");
}

TEST_F(SavePayloadTest, RestoringClearedStagesOpensTheNextOne) {
    std::string payload = "0,0,0,0,1,1,10,";
    for (int i = 0; i < 10; ++i) payload += std::to_string(i) + "_1_3_100,";
    payload += "0,0,0,0,0,0,0,0,0,";
    ASSERT_TRUE(Info().ParseAndSaveData(payload));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Info().GetStageInfo_Fast(i)->bLock, i > 10) << i;
    EXPECT_EQ(Info().GetNormalModeClearStageCnt(), 10);
    EXPECT_EQ(Store().GetString("Stage_Normal_9"), "1,0,3,100 ");
    EXPECT_EQ(Store().GetString("Stage_Normal_10"), "0,1,0,0 ");
    EXPECT_EQ(Store().GetString("Stage_Normal_299"), "0,1,0,0 ");
}

TEST_F(SavePayloadTest, NegativeCoinsRestoreAsZero) {
    Store().SetInt("Coin", 77);
    ASSERT_TRUE(Info().ParseAndSaveData("-5,0,0,0,1,1,0,0,0,0,0,0,0,0,0,0,"));
    EXPECT_EQ(Info().GetCoin(), 0);
    EXPECT_EQ(Info().StarText.Value(), "0");
}

TEST_F(SavePayloadTest, ARestoreAppliesEveryFieldAndOwnershipFollowsThePayload) {
    Info().SaveCharacter(3);
    Store().SetInt("EquipCharacter", 3);
    ASSERT_TRUE(Info().ParseAndSaveData(kExample));
    EXPECT_EQ(Info().GetCoin(), 120);
    EXPECT_EQ(Info().StarText.Value(), "120");
    EXPECT_EQ(Store().GetInt("AdsShowCnt"), 3);
    EXPECT_EQ(Store().GetInt("FacebookShowCnt"), 1);
    EXPECT_EQ(Store().GetInt("Character_2"), 2);
    EXPECT_EQ(Store().GetInt("Character_3", -1), 0);
    EXPECT_TRUE(Info().IsOwnCharacter(2));
    EXPECT_FALSE(Info().IsOwnCharacter(3));  // dropped at once, not only at the next start
    EXPECT_TRUE(Info().IsOwnCharacter(1));   // owned by default
    EXPECT_EQ(Store().GetInt("EquipCharacter"), 3);  // not in the payload
    EXPECT_EQ(Store().GetInt("Put_In"), 10);
    EXPECT_EQ(Store().GetInt("Join"), 1);
    EXPECT_EQ(Store().GetInt("NormalStraightWinCnt"), 2);
    EXPECT_TRUE(Info().GetStageInfo_Fast(1)->bClear);
    EXPECT_FALSE(Info().GetStageInfo_Fast(2)->bLock);
    EXPECT_TRUE(Info().GetStageInfo_Fast(3)->bLock);
}

TEST_F(SavePayloadTest, APayloadWrittenAndReadBackKeepsEveryValue) {
    StoreExampleState();
    Store().SetInt("CroPromotionCnt", 2);
    Store().SetInt("NormalScore", 20005);
    Store().SetInt("ChallengeScore", 30007);
    Store().SetInt("NormalStraightWinAchievementIdx", 1);
    Store().SetInt("ChallengeStraightWinAchievementIdx", 2);
    Info().SaveStage(eStageType::Normal, 3, false, false, 1, 42);
    const std::string saved = Info().MakeSaveData();

    InstallDeviceStore(std::make_unique<InMemoryDeviceStore>());
    GameInfo::ResetInstance();
    Info().InitCharacterInfo();
    Info().InitStage();
    ASSERT_TRUE(Info().ParseAndSaveData(saved));
    EXPECT_EQ(Info().MakeSaveData(), saved);
    EXPECT_EQ(Store().GetInt("ChallengeScore"), 30007);
    EXPECT_EQ(Store().GetString("Stage_Normal_3"), "0,0,1,42 ");
}

TEST_F(SavePayloadTest, FaultyPayloadsAreRefusedAndWriteNothing) {
    StoreExampleState();
    const std::string before = Info().MakeSaveData();
    const std::pair<std::string, std::string> cases[] = {
        {"", "coins"},
        {"120,3,1,0,", "owned character count"},
        {"120,3,1,0,2,1,2,3,0_1_3_100,1_1_2_75,2_0_0_0,10,4,2,1,0,0,2,0,0", "challenge achievements"},
        {"12a,3,1,0,2,1,2,0,0,0,0,0,0,0,0,0,0,", "\"12a\" is not an integer"},
        {"120,3,1,0,2,1,2,1,15_1_3_100,0,0,0,0,0,0,0,0,0,", "stage 15 is not in the stage table"},
        {"120,3,1,0,2,1,2,1,-1_1_3_100,0,0,0,0,0,0,0,0,0,", "stage -1"},
        {"120,3,1,0,2,1,2,1,3_1_4_100,0,0,0,0,0,0,0,0,0,", "4 stars"},
        {"120,3,1,0,2,1,2,1,3_1_3_110,0,0,0,0,0,0,0,0,0,", "percentage 110"},
        {"120,3,1,0,2,1,2,1,3_1_-2147483648_100,0,0,0,0,0,0,0,0,0,", "-2147483648 stars"},
        {"120,2147483647,1,0,2,1,2,0,0,0,0,0,0,0,0,0,0,", "watched advertisements): 2147483647 is outside"},
        {"120,3,-1,0,2,1,2,0,0,0,0,0,0,0,0,0,0,", "social page visits): -1 is outside"},
        {"120,3,1,0,2,1,2,0,2147483647,0,0,0,0,0,0,0,0,", "put-in count): 2147483647 is outside"},
        {"120,3,1,0,2,1,2,0,0,0,0,0,0,0,1000000001,0,0,", "normal win streak): 1000000001 is outside"},
        {"120,3,1,0,2,1,2,0,0,0,0,0,0,-5,0,0,0,", "challenge ranking score): -5 is outside"},
        {"120,3,1,0,2,1,2,1,3_2_3_100,0,0,0,0,0,0,0,0,0,", "clear flag 2"},
        {"120,3,1,0,2,1,2,1,3_1_3,0,0,0,0,0,0,0,0,0,", "not four values"},
        {"120,3,1,0,2,1,2,1,3_1_x_100,0,0,0,0,0,0,0,0,0,", "not a number"},
        {"120,3,1,0,2,1,42,0,0,0,0,0,0,0,0,0,0,", "character 42 does not exist"},
        {"120,3,1,0,-1,0,0,0,0,0,0,0,0,0,0,", "is negative"},
        {"120,3,1,0,2,1,2,90,0,0,0,0,0,0,0,0,0,", "more than the fields that follow"},
        {std::string(kExample) + "7,", "1 fields follow"},
    };
    for (const auto& [payload, reason] : cases) {
        store_->writes = 0;
        LogCapture log;
        EXPECT_FALSE(Info().ParseAndSaveData(payload)) << payload;
        EXPECT_EQ(store_->writes, 0) << payload;
        ASSERT_FALSE(log.Lines().empty()) << payload;
        EXPECT_NE(log.Lines().back().text.find("Cloud save refused"), std::string::npos);
        EXPECT_NE(log.Lines().back().text.find(reason), std::string::npos) << log.Lines().back().text;
    }
    EXPECT_EQ(Info().MakeSaveData(), before);
}

TEST_F(SavePayloadTest, TheEdgesOfEveryRangeRestore) {
    const std::string payload =
        "2147483647,1000000000,1000000000,0,1,1,2,0_1_3_109,1_0_0_0,"
        "1000000000,0,0,0,1000000000,0,1000000000,0,1000000000,";
    ASSERT_TRUE(Info().ParseAndSaveData(payload));
    EXPECT_EQ(Info().MakeSaveData(), payload);
}

TEST_F(SavePayloadTest, StageEntriesUseTheShortestPercentText) {
    EXPECT_EQ(FormatSaveStageEntry({12, true, 3, 85.0f}), "12_1_3_85");
    EXPECT_EQ(FormatSaveStageEntry({0, false, 0, 42.5f}), "0_0_0_42.5");
}

}  // namespace
}  // namespace lc
