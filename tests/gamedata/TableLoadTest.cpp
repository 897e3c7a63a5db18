#include <gtest/gtest.h>

#include "TableTestText.h"
#include "gamedata/BGMSoundTable.h"
#include "gamedata/CharacterTable.h"
#include "gamedata/CountryServerConnectionTable.h"
#include "gamedata/CrossPromotionTable.h"
#include "gamedata/EffectSoundTable.h"
#include "gamedata/GameDataGenerator.h"
#include "gamedata/ShopList_CharacterTable.h"
#include "gamedata/StageLevelTable.h"
#include "gamedata/TableError.h"
#include "platform/log.h"

namespace lc {
namespace {

using test::CsvText;
using test::LoaderOf;

class TableLoadTest : public ::testing::Test {
protected:
    void SetUp() override { GameDataGenerator().Unload(); }
    void TearDown() override { GameDataGenerator().Unload(); }

    // Loads one StageLevelTable text and returns the error it raised, if any.
    static std::optional<TableError> LoadStages(const std::string& text) {
        try {
            EXPECT_TRUE(StageLevelTable::LoadFile(LoaderOf({{"StageLevelTable", text}})));
        } catch (const TableError& e) {
            return e;
        }
        return std::nullopt;
    }
};

constexpr std::string_view kNormalRow1 = "1,1,0,0,Stage_001,0,40,55,70,Icon_1,";
constexpr std::string_view kNormalRow2 = "2,1,1,0,Stage_002,2,41,56,71,Icon_2,";
constexpr std::string_view kChallengeRow = "3,2,0,4,Challenge_001,0,42,57,72,Icon_3,";
constexpr std::string_view kNormalRow3 = "4,1,0,0,Stage_003,0,43,58,73,Icon_4,";

TEST_F(TableLoadTest, ReadsEveryColumnOfAStageRow) {
    ASSERT_FALSE(LoadStages(CsvText({kNormalRow2})));
    const StageLevelTable* row = StageLevelTable::Get(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Stage_ModeType, 1);
    EXPECT_EQ(row->Stage_Tutorial, 1);
    EXPECT_EQ(row->Stage_LevelPath, "Stage_002");
    EXPECT_EQ(row->Stage_BounsCount, 2);
    EXPECT_EQ(row->Stage_StarPercent_1, 41);
    EXPECT_EQ(row->Stage_StarPercent_3, 71);
    EXPECT_EQ(row->Stage_Icon, "Icon_2");
    EXPECT_EQ(StageLevelTable::Get(99), nullptr);
}

TEST_F(TableLoadTest, StageIdxCountsNormalAndOtherRowsSeparately) {
    ASSERT_FALSE(LoadStages(CsvText({kNormalRow1, kNormalRow2, kChallengeRow, kNormalRow3})));
    std::vector<int> idx;
    std::vector<int> tids;
    for (const StageLevelTable& row : StageLevelTable::dicTable) {
        idx.push_back(row.StageIdx);
        tids.push_back(row.TID);
    }
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 0, 2}));
    EXPECT_EQ(tids, (std::vector<int>{1, 2, 3, 4}));  // file order, not key order
}

TEST_F(TableLoadTest, EnumeratesInFileOrderNotKeyOrder) {
    ASSERT_TRUE(CharacterTable::LoadFile(
        LoaderOf({{"CharacterTable", CsvText({"9,Name_9,0,1.0,0.5,10,M9,", "2,Name_2,1,1.5,0.25,20,M2,"})}})));
    ASSERT_EQ(CharacterTable::dicTable.Count(), 2u);
    EXPECT_EQ(CharacterTable::dicTable.At(0).TID, 9);
    EXPECT_EQ(CharacterTable::dicTable.At(1).TID, 2);
    EXPECT_FLOAT_EQ(CharacterTable::Get(2)->Char_MoveSpeed, 1.5f);
    EXPECT_EQ(CharacterTable::Get(2)->Char_Model, "M2");
}

TEST_F(TableLoadTest, HeaderLinesAreNeverParsedAndEmptyLinesAreSkipped) {
    std::string text = "1,1,0,0,H,0,1,2,3,I,\r\nnot,a,row\r\n\"\r\n" + std::string(kNormalRow1) + "\r\n\n" +
                       std::string(kNormalRow2) + "\r\n";
    ASSERT_FALSE(LoadStages(text));
    EXPECT_EQ(StageLevelTable::dicTable.Count(), 2u);
    EXPECT_EQ(StageLevelTable::Get(1)->Stage_LevelPath, "Stage_001");
}

TEST_F(TableLoadTest, OnlyHeaderLinesLoadAsAnEmptyTable) {
    ASSERT_FALSE(LoadStages("a\r\nb\r\nc\r\n"));
    EXPECT_TRUE(StageLevelTable::dicTable.Empty());
    ASSERT_FALSE(LoadStages("a\r\nb"));
    EXPECT_TRUE(StageLevelTable::dicTable.Empty());
}

TEST_F(TableLoadTest, MissingResourceReturnsFalse) {
    EXPECT_FALSE(StageLevelTable::LoadFile(LoaderOf({})));
    EXPECT_FALSE(StageLevelTable::LoadFile(LoadTextDel()));
}

TEST_F(TableLoadTest, CrOnlyLineRaisesAndKeepsEarlierRows) {
    auto error = LoadStages(CsvText({kNormalRow1, "", kNormalRow2}));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Table(), "StageLevelTable");
    EXPECT_EQ(error->Line(), 5);
    EXPECT_EQ(error->Column(), 1);
    EXPECT_EQ(StageLevelTable::dicTable.Count(), 1u);
}

TEST_F(TableLoadTest, LfOnlyFileLosesTheLastFieldAndRaises) {
    auto error = LoadStages("h\nh\nh\n1,1,0,0,Stage_001,0,40,55,70,Icon_1\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Line(), 4);
    EXPECT_EQ(error->Column(), 9);
    EXPECT_NE(std::string(error->what()).find("Stage_Icon"), std::string::npos) << error->what();
}

TEST_F(TableLoadTest, DuplicateTidNamesTableLineAndColumn) {
    auto error = LoadStages(CsvText({kNormalRow1, kNormalRow2, kNormalRow1}));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Line(), 6);
    EXPECT_EQ(error->Column(), 0);
    EXPECT_STREQ(error->what(), "StageLevelTable line 6, column 0 (TID): TID 1 is already present");
    EXPECT_EQ(StageLevelTable::dicTable.Count(), 2u);
}

TEST_F(TableLoadTest, BadNumberNamesTableLineAndColumn) {
    auto error = LoadStages(CsvText({kNormalRow1, "2,1,0,0,Stage_002,0,12a,55,70,Icon_2,"}));
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(),
                 "StageLevelTable line 5, column 6 (Stage_StarPercent_1): \"12a\" is not an integer");
    EXPECT_EQ(StageLevelTable::dicTable.Count(), 1u);
}

TEST_F(TableLoadTest, StringKeysAndFlagsOfTheSoundTables) {
    ASSERT_TRUE(EffectSoundTable::LoadFile(LoaderOf(
        {{"EffectSoundTable", CsvText({"Eff_ButtonClick,click,0,0.8,1,2,", "Eff_Cut,cut,255,1,0,0,"})}})));
    const EffectSoundTable* click = EffectSoundTable::Get("Eff_ButtonClick");
    ASSERT_NE(click, nullptr);
    EXPECT_FALSE(click->Overlap);
    EXPECT_TRUE(click->OffBGM);
    EXPECT_FLOAT_EQ(click->SoundVolume, 0.8f);
    EXPECT_EQ(click->LoopCount, 2);
    EXPECT_TRUE(EffectSoundTable::Get("Eff_Cut")->Overlap);

    EXPECT_THROW(EffectSoundTable::LoadFile(LoaderOf({{"EffectSoundTable", CsvText({"Eff_X,x,300,1,0,0,"})}})),
                 TableError);
}

// One valid text for each table, under its resource name.
std::map<std::string, std::string, std::less<>> AllTables() {
    return {
        {"CharacterTable", CsvText({"1,Character_Name_1,1,1.2,0.5,30,Model/C1,"})},
        {"ShopListTable", CsvText({"1,Blue,1,1,0,300,"})},
        {"StageLevelTable", CsvText({std::string_view(kNormalRow1)})},
        {"CountryServerConnectionTable", CsvText({"KR,1,"})},
        {"BGMSoundTable", CsvText({"BGM_LobbyScene,lobby,0.6,"})},
        {"EffectSoundTable", CsvText({"Eff_ButtonClick,click,0,0.8,0,0,"})},
        {"CrossPromotionTable", CsvText({"1,Promo_Name,Icon/Promo,10,20,30,https://a,https://i,Promo_Desc,"})},
    };
}

TEST_F(TableLoadTest, InitializeLoadsAllSevenTables) {
    ASSERT_TRUE(GameDataGenerator().Initialize(LoaderOf(AllTables())));
    EXPECT_NE(CharacterTable::Get(1), nullptr);
    EXPECT_EQ(ShopList_CharacterTable::Get(1)->Shop_Character_PriceValue, 300);
    EXPECT_NE(StageLevelTable::Get(1), nullptr);
    EXPECT_EQ(CountryServerConnectionTable::Get("KR")->ConnectSeverNum, 1);
    EXPECT_FLOAT_EQ(BGMSoundTable::Get("BGM_LobbyScene")->SoundVolume, 0.6f);
    EXPECT_NE(EffectSoundTable::Get("Eff_ButtonClick"), nullptr);
    EXPECT_EQ(CrossPromotionTable::Get(1)->Reward_Desc_TID, "Promo_Desc");

    GameDataGenerator().Unload();
    EXPECT_TRUE(CharacterTable::dicTable.Empty());
    EXPECT_TRUE(CrossPromotionTable::dicTable.Empty());
}

struct MissingCase {
    const char* resource;
    const char* failLine;
    friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.resource; }
};

class InitializeMissingTest : public TableLoadTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(InitializeMissingTest, StopsAtTheMissingTableWithItsLogLine) {
    auto tables = AllTables();
    tables.erase(tables.find(GetParam().resource));
    LogCapture log;
    EXPECT_FALSE(GameDataGenerator().Initialize(LoaderOf(tables)));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(GetParam().failLine));
}

INSTANTIATE_TEST_SUITE_P(EachTable, InitializeMissingTest,
                         ::testing::Values(MissingCase{"CharacterTable", "CharacterTable Load Fail"},
                                           MissingCase{"ShopListTable", "ShopList_CharacterTable Load Fail"},
                                           MissingCase{"StageLevelTable", "StageLevelTable Load Fail"},
                                           MissingCase{"CountryServerConnectionTable",
                                                       "CountryServerConnectionTable Load Fail"},
                                           MissingCase{"BGMSoundTable", "BGMSoundTable Load Fail"},
                                           MissingCase{"EffectSoundTable", "EffectSoundTable Load Fail"},
                                           MissingCase{"CrossPromotionTable", "CrossPromotionTable Load Fail"}),
                         [](const auto& info) { return std::string(info.param.resource); });

TEST_F(TableLoadTest, TablesBeforeTheMissingOneStayAndLaterOnesStayEmpty) {
    auto tables = AllTables();
    tables.erase(tables.find("CountryServerConnectionTable"));
    EXPECT_FALSE(GameDataGenerator().Initialize(LoaderOf(tables)));
    EXPECT_NE(StageLevelTable::Get(1), nullptr);
    EXPECT_TRUE(BGMSoundTable::dicTable.Empty());
    EXPECT_TRUE(CrossPromotionTable::dicTable.Empty());
}

TEST_F(TableLoadTest, InitializeRaisesTheRowErrorOfAnyTable) {
    auto tables = AllTables();
    tables["BGMSoundTable"] = CsvText({"BGM_LobbyScene,lobby,loud,"});
    try {
        GameDataGenerator().Initialize(LoaderOf(tables));
        FAIL() << "no error raised";
    } catch (const TableError& e) {
        EXPECT_EQ(e.Table(), "BGMSoundTable");
        EXPECT_EQ(e.Line(), 4);
        EXPECT_EQ(e.Column(), 2);
    }
    EXPECT_NE(StageLevelTable::Get(1), nullptr);
}

}  // namespace
}  // namespace lc
