#include "ProgressFixture.h"
#include "common/ActorTypes.h"
#include "platform/log.h"

namespace lc {
namespace {

// Characters: 1 default; 2 coin 300 (tab 1); 3 ads 5 (tab 2); 4 and 5 social page
// (tab 3); 6 a shop row of an unknown price type; 7 ads 2 (tab 2); 8 no shop row.
const std::vector<std::string> kCharacterRows = {
    "1,Char_1,1,2.5,3,20,Model/1,", "2,Char_2,0,2.6,4,25,Model/2,", "3,Char_3,0,2.7,5,30,Model/3,",
    "4,Char_4,0,2.8,0,0,Model/4,",  "5,Char_5,0,2.9,1,5,Model/5,",  "6,Char_6,0,3.0,0,0,Model/6,",
    "7,Char_7,0,3.1,2,10,Model/7,", "8,Char_8,0,3.2,0,0,Model/8,",
};
const std::vector<std::string> kShopRows = {
    "101,Shop_1,1,1,1,0,",   "102,Shop_2,2,1,2,300,", "103,Shop_3,3,2,3,5,", "104,Shop_4,4,3,4,0,",
    "105,Shop_5,5,3,4,0,",   "106,Shop_6,6,4,9,0,",   "107,Shop_7,7,2,3,2,", "108,Shop_2b,2,4,2,999,",
};

class EconomyTest : public test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Info().InitNumberTexts();
        LoadCharacters(kCharacterRows, kShopRows);
    }
    void NewItemShowFor(int idx) { Info().NewItemShow(*Info().GetCharacterInfo(idx)); }
};

TEST_F(EconomyTest, CoinsNeverGoBelowZeroAndUpdateTheirText) {
    Info().SetAddedCoin(1000);
    Info().CharacterItemBuy(2);  // 300 coins
    EXPECT_EQ(Info().GetCoin(), 700);
    EXPECT_EQ(Info().StarText.Value(), "700");
    EXPECT_TRUE(Info().IsOwnCharacter(2));
    EXPECT_EQ(Store().GetInt("Character_2"), 2);

    Info().ClearCoin();
    Info().SetAddedCoin(30);
    Info().SetAddedCoin(-50);
    EXPECT_EQ(Info().GetCoin(), 0);
    EXPECT_EQ(Info().StarText.Value(), "0");

    Info().CharacterItemBuy(3);  // an ads character costs no coins
    EXPECT_EQ(Info().GetCoin(), 0);
    EXPECT_TRUE(Info().IsOwnCharacter(3));
}

TEST_F(EconomyTest, RecordsTakeTheFirstShopRowOfTheirCharacter) {
    const CharacterInfo* c = Info().GetCharacterInfo(2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ItemBuyType, eItemBuyType::Coin);
    EXPECT_EQ(c->PriceValue, 300);
    EXPECT_EQ(c->Shop_GroupNum, 1);
    EXPECT_FLOAT_EQ(c->Speed, 2.6f);
    EXPECT_EQ(c->Name, "Char_2");
    EXPECT_EQ(Info().GetShopItemInfo(2)->TID, 102);
    EXPECT_EQ(Info().GetFromLinkTID(8), nullptr);
    EXPECT_EQ(Info().GetCharacterInfo(8)->Shop_GroupNum, 0);
    EXPECT_EQ(static_cast<int>(Info().GetCharacterInfo(8)->ItemBuyType), 0);
    EXPECT_EQ(Info().GetCharacterInfo(99), nullptr);
    EXPECT_EQ(Info().GetCharacterInfo_Simple(3), Info().GetCharacterInfo(3));
    EXPECT_EQ(Info().GetCharacterInfo_Simple(9), nullptr);
    EXPECT_FLOAT_EQ(Info().GetCriticalPercent(2), 25.0f);
    EXPECT_FLOAT_EQ(Info().GetCriticalOccupyPercent(2), 4.0f);
}

TEST_F(EconomyTest, OwnedCharactersAndTheirSaveText) {
    EXPECT_EQ(Info().GetOwnCharacterList(), (std::vector<int>{1, 6}));  // default, and an unknown price type
    Info().ClearAllSaveCharacter();
    Store().SetInt("Character_2", 2);
    Store().SetInt("Character_5", 5);
    LoadCharacters({kCharacterRows[0], kCharacterRows[1], kCharacterRows[2], kCharacterRows[3], kCharacterRows[4]},
                   {kShopRows[0], kShopRows[1], kShopRows[2], kShopRows[3], kShopRows[4]});
    EXPECT_EQ(Info().GetSaveCharacter(), "3,1,2,5,");
    EXPECT_TRUE(Info().GetCharacterInfo(5)->bGet);
    EXPECT_FALSE(Info().GetCharacterInfo(3)->bGet);
}

TEST_F(EconomyTest, EquipIsStoredAndReadBackAtTheNextBuild) {
    EXPECT_EQ(Info().GetSaveEquipCharacter(), 1);
    EXPECT_TRUE(Info().GetCharacterInfo(1)->bEquip);
    Info().ClearAllEquipItemInfo();
    Info().SetCharacterItemEquip(6);
    EXPECT_FALSE(Info().GetCharacterInfo(1)->bEquip);
    EXPECT_EQ(Store().GetInt("EquipCharacter"), 6);
    Info().InitCharacterInfo();
    EXPECT_TRUE(Info().GetCharacterInfo(6)->bEquip);
    EXPECT_FALSE(Info().GetCharacterInfo(1)->bEquip);
}

TEST_F(EconomyTest, AMissingCharacterIsRefusedWithALogLine) {
    LogCapture log;
    Info().CharacterItemGet(42);
    Info().SetCharacterItemEquip(42);
    EXPECT_EQ(Info().GetCriticalPercent(42), 0.0f);
    EXPECT_TRUE(log.Contains("no character 42"));
    EXPECT_FALSE(Store().HasKey("Character_42"));
    EXPECT_FALSE(Store().HasKey("EquipCharacter"));
}

TEST_F(EconomyTest, TheFifthWatchedAdUnlocksItsCharacterAndLightsItsMarks) {
    for (int i = 0; i < 4; ++i) Info().AdsItemDataSaveAndUpdate();
    EXPECT_TRUE(Info().IsOwnCharacter(7));  // price 2
    EXPECT_FALSE(Info().IsOwnCharacter(3));
    EXPECT_EQ(Info().NeItemGetList[1], (std::vector<int>{7}));
    NewItemShowFor(7);

    Info().AdsItemDataSaveAndUpdate();
    EXPECT_EQ(Store().GetInt("AdsShowCnt"), 5);
    EXPECT_TRUE(Info().IsOwnCharacter(3));
    EXPECT_EQ(Store().GetInt("Character_3"), 3);
    EXPECT_EQ(Info().NeItemGetList[1], (std::vector<int>{3}));
    EXPECT_TRUE(Info().IsNewItem(3));
    EXPECT_TRUE(Info().Tab_2_NewCharacterGet.Value());
    EXPECT_FALSE(Info().Tab_1_NewCharacterGet.Value());
    EXPECT_TRUE(Info().NewCharacterGet.Value());

    NewItemShowFor(3);
    EXPECT_FALSE(Info().IsNewItem(3));
    EXPECT_FALSE(Info().Tab_2_NewCharacterGet.Value());
    EXPECT_FALSE(Info().NewCharacterGet.Value());
}

TEST_F(EconomyTest, SocialPageVisitUnlocksEverySocialCharacter) {
    EXPECT_EQ(Info().GetFacebookOpenItemList(), (std::vector<int>{4, 5}));
    Info().FacebookItemDataUpdate();
    EXPECT_EQ(Store().GetInt("FacebookShowCnt"), 1);
    EXPECT_TRUE(Info().IsOwnCharacter(4));
    EXPECT_TRUE(Info().IsOwnCharacter(5));
    EXPECT_EQ(Info().NeItemGetList[2], (std::vector<int>{4, 5}));
    EXPECT_TRUE(Info().Tab_3_NewCharacterGet.Value());

    // The tab mark goes off at the first look, the overall mark only when every list is empty.
    Info().NewItemShow(*Info().GetCharacterInfo(4));
    EXPECT_FALSE(Info().Tab_3_NewCharacterGet.Value());
    EXPECT_TRUE(Info().NewCharacterGet.Value());
    Info().NewItemShow(*Info().GetCharacterInfo(5));
    EXPECT_FALSE(Info().NewCharacterGet.Value());

    Info().FacebookItemDataUpdate();  // nothing left to unlock
    EXPECT_TRUE(Info().NeItemGetList[2].empty());
    EXPECT_EQ(Info().GetFaceBookLink(), 0);
    Info().SaveFaceBookLink();
    Info().SaveCrossPromoLink();
    EXPECT_EQ(Info().GetFaceBookLink(), 1);
    EXPECT_EQ(Info().GetCrossPromoLink(), 1);
}

TEST_F(EconomyTest, ActorsMapToCharacters) {
    EXPECT_EQ(Info().GetActor(12), eActor::MyActor_Orange03);
    EXPECT_EQ(Info().GetActor(99), eActor::MyActor_SkyBlue01);
    EXPECT_FLOAT_EQ(Info().GetCriticalPercent(eActor::MyActor_Yellow02), 25.0f);  // character 2
    EXPECT_FLOAT_EQ(Info().GetMoreDist(eActor::MyActor_Yellow03), 5.0f);
}

TEST_F(EconomyTest, DailyCountersCountUp) {
    EXPECT_EQ(Info().RewardADProcess(), 1);
    EXPECT_EQ(Info().RewardADProcess(), 2);
    EXPECT_EQ(Info().InterstitialADProcess(), 1);
    EXPECT_EQ(Store().GetInt("RewardADCnt"), 2);
    EXPECT_EQ(Store().GetInt("InterstitialADCnt"), 1);
}

}  // namespace
}  // namespace lc
