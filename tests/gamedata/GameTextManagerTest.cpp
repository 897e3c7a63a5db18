#include <gtest/gtest.h>

#include "TextTableFixture.h"
#include "gamedata/EmbaddedGameTextGenerator.h"
#include "platform/log.h"

namespace lc {
namespace {

using test::LanguageRow;

class GameTextManagerTest : public test::TextTableFixture {
protected:
    GameTextManager& Texts() { return GameTextManager::Instance(); }
};

TEST_F(GameTextManagerTest, LooksUpTheCurrentOrTheGivenLanguage) {
    RegisterGameText({LanguageRow("UI_Hello"), "UI_Comma,\"하나, 둘\",b,\"One, two\",d,e,f,g,h,i,j,k,l,m,n,o,"});
    Texts().Initialize(ELanguage::German);
    EXPECT_EQ(Texts().GetText("UI_Hello"), "Ger UI_Hello");
    EXPECT_EQ(Texts().GetText("UI_Hello", ELanguage::Arabic), "Ara UI_Hello");
    EXPECT_EQ(Texts().GetText("UI_Comma", ELanguage::English), "One, two");
    EXPECT_EQ(Texts().GetText("UI_Comma", ELanguage::Korean), "하나, 둘");
}

TEST_F(GameTextManagerTest, MissingIdWarnsAndGivesAnEmptyText) {
    RegisterGameText({LanguageRow("UI_Hello")});
    Texts().Initialize(ELanguage::English);
    LogCapture log;
    EXPECT_EQ(Texts().GetText("UI_Nope"), "");
    EXPECT_EQ(Texts().GetTextFormat("UI_Nope", 3), "");
    EXPECT_EQ(log.Count("Game Text doesn't exist in table. ID:UI_Nope"), 2);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);

    log.Clear();
    EXPECT_EQ(Texts().GetText(""), "");
    EXPECT_EQ(Texts().GetLanguageText(ELanguage::English, "UI_Nope"), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameTextManagerTest, BackslashNBecomesALineBreakExceptInTheRawText) {
    RegisterGameText({"UI_Two,a\\nb\\nc,a\\nb\\nc,a\\nb\\nc,,,,,,,,,,,,,"});
    Texts().Initialize(ELanguage::English);
    EXPECT_EQ(Texts().GetText("UI_Two"), "a\nb\nc");
    EXPECT_EQ(Texts().GetLanguageText(ELanguage::English, "UI_Two"), "a\\nb\\nc");
}

TEST_F(GameTextManagerTest, RawTextOfNoLanguageIsEmpty) {
    RegisterGameText({LanguageRow("UI_Hello")});
    Texts().Initialize(ELanguage::English);
    EXPECT_EQ(Texts().GetLanguageText(ELanguage::Portuguese, "UI_Hello"), "Por UI_Hello");
    EXPECT_EQ(Texts().GetLanguageText(ELanguage::None, "UI_Hello"), "");
    EXPECT_EQ(Texts().GetText("UI_Hello", ELanguage::None), "");
}

TEST_F(GameTextManagerTest, FormatsPlaceholdersWithArguments) {
    RegisterGameText({"UI_Buy,,,\"Buy {0} for {1}? {{{0}}}\",,,,,,,,,,,,,", "UI_Bad,,,{2} and {x},,,,,,,,,,,,,"});
    Texts().Initialize(ELanguage::English);
    EXPECT_EQ(Texts().GetTextFormat("UI_Buy", "Sky", std::string("300 Coin ")), "Buy Sky for 300 Coin ? {Sky}");
    EXPECT_EQ(Texts().GetTextFormat("UI_Buy", 2.5f, 10), "Buy 2.5 for 10? {2.5}");

    LogCapture log;
    EXPECT_EQ(Texts().GetTextFormat("UI_Bad", 1), "{2} and {x}");
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(GameTextManagerTest, MissingTableLogsAndLeavesEveryLookupEmpty) {
    LogCapture log;
    Texts().Initialize(ELanguage::English);
    EXPECT_TRUE(log.Contains("GameText Load Fail"));
    EXPECT_EQ(Texts().GetText("UI_Hello"), "");
}

TEST_F(GameTextManagerTest, MalformedTableIsLoggedAndKeepsTheRowsBeforeIt) {
    RegisterGameText({LanguageRow("UI_Hello"), "UI_Short,only,three,"});
    LogCapture log;
    EXPECT_NO_THROW(Texts().Initialize(ELanguage::English));
    EXPECT_TRUE(log.Contains("GameText line 5, column 4 (Fra): missing"));
    EXPECT_EQ(Texts().GetText("UI_Hello"), "Eng UI_Hello");
}

TEST_F(GameTextManagerTest, InitializeReloadsAndDestroyForgets) {
    RegisterGameText({LanguageRow("UI_Hello")});
    Texts().Initialize(ELanguage::English);
    Texts().Initialize(ELanguage::Thai);
    EXPECT_EQ(GameText::dicTable.Count(), 1u);
    EXPECT_EQ(Texts().GetText("UI_Hello"), "Thi UI_Hello");
    Texts().Destroy();
    EXPECT_EQ(Texts()._language, ELanguage::None);
    EXPECT_TRUE(GameText::dicTable.Empty());
}

class EmbaddedTextTest : public GameTextManagerTest {
protected:
    void SetUp() override {
        GameTextManagerTest::SetUp();
        Register("App/DataTable/EmbaddedGameText", test::CsvText({"Emb_Hi,안녕\\n,Hi\\nthere,"}));
    }
};

TEST_F(EmbaddedTextTest, AnswersInKoreanOrEnglishOnly) {
    Texts().LoadEmbaddedGameText(ELanguage::English);
    EXPECT_EQ(Texts().GetEmbaddedText("Emb_Hi"), "Hi\nthere");
    EXPECT_EQ(Texts().GetEmbaddedText(ELanguage::Korean, "Emb_Hi"), "안녕\n");
    EXPECT_EQ(Texts().GetEmbaddedText(ELanguage::Japanese, "Emb_Hi"), "");
    Texts().LoadEmbaddedGameText(ELanguage::Japanese);
    EXPECT_EQ(Texts().GetEmbaddedText("Emb_Hi"), "");
    EXPECT_EQ(Texts().GetEmbaddedTextFormat(ELanguage::English, "Emb_Hi"), "Hi\nthere");
}

TEST_F(EmbaddedTextTest, MissingIdWarnsOnlyWithoutALanguage) {
    Texts().LoadEmbaddedGameText(ELanguage::English);
    LogCapture log;
    EXPECT_EQ(Texts().GetEmbaddedText("Emb_Nope"), "");
    EXPECT_EQ(Texts().GetEmbaddedText(ELanguage::English, "Emb_Nope"), "");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Embadded Game Text doesn't exist in table. ID:Emb_Nope"));
}

TEST_F(EmbaddedTextTest, LoadsOncePerLanguage) {
    Texts().LoadEmbaddedGameText(ELanguage::English);
    Register("App/DataTable/EmbaddedGameText", test::CsvText({"Emb_Hi,a,b,"}));
    Texts().LoadEmbaddedGameText(ELanguage::English);
    EXPECT_EQ(Texts().GetEmbaddedText("Emb_Hi"), "Hi\nthere");
    Texts().LoadEmbaddedGameText(ELanguage::Korean);
    EXPECT_EQ(Texts().GetEmbaddedText("Emb_Hi"), "a");
}

TEST(EmbaddedTextMissing, LogsItsLoadFail) {
    LogCapture log;
    EXPECT_FALSE(EmbaddedGameTextGenerator().Initialize(test::LoaderOf({})));
    EXPECT_TRUE(log.Contains("EmbaddedGameText Load Fail"));
}

}  // namespace
}  // namespace lc
