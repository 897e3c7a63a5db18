#include <gtest/gtest.h>

#include "TextTableFixture.h"
#include "gamedata/DeviceKeys.h"
#include "gamedata/DeviceLanguageMap.h"
#include "platform/log.h"

namespace lc {
namespace {

class GameLanguageTest : public test::TextTableFixture {
protected:
    void SetUp() override {
        TextTableFixture::SetUp();
        RegisterGameText({test::LanguageRow("UI_Hello"), test::LanguageRow("UI_Bye")});
    }
    GameInfo& Info() { return GameInfo::Instance(); }
    std::string Text(std::string_view tid) { return GameTextManager::Instance().GetText(tid); }
};

TEST_F(GameLanguageTest, FirstStartOnAPortugueseDeviceChoosesPortuguese) {
    Info().InitGameLanguage("pt_BR");
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::game_language), 10);
    EXPECT_EQ(Info().gameLanguage.Value(), ELanguage::Portuguese);
    EXPECT_EQ(Text("UI_Hello"), "Por UI_Hello");
    EXPECT_EQ(Text("UI_Bye"), "Por UI_Bye");
}

TEST_F(GameLanguageTest, FirstStartOnADutchDeviceFallsBackToEnglish) {
    Info().InitGameLanguage("nl_NL");
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::game_language), 2);
    EXPECT_EQ(Text("UI_Hello"), "Eng UI_Hello");
}

TEST_F(GameLanguageTest, AStoredChoiceOverridesTheDeviceAtEveryStart) {
    DeviceKeys::Write(DeviceKeys::game_language, 3);
    for (int start = 0; start < 2; ++start) {
        GameInfo::ResetInstance();
        Info().InitGameLanguage("pt_BR");
        EXPECT_EQ(Info().gameLanguage.Value(), ELanguage::French);
        EXPECT_EQ(Text("UI_Hello"), "Fra UI_Hello");
        EXPECT_EQ(DeviceKeys::Read(DeviceKeys::game_language), 3);
    }
}

TEST_F(GameLanguageTest, AStoredValueThatIsNoLanguageChoosesAgain) {
    for (int stored : {15, 42, -7}) {
        DeviceKeys::Write(DeviceKeys::game_language, stored);
        GameInfo::ResetInstance();
        LogCapture log;
        Info().InitGameLanguage("ja_JP");
        EXPECT_EQ(Info().gameLanguage.Value(), ELanguage::Japanese) << stored;
        EXPECT_EQ(DeviceKeys::Read(DeviceKeys::game_language), 1);
        EXPECT_TRUE(log.Contains("is not a language")) << stored;
    }
}

TEST_F(GameLanguageTest, ChangeLanguageNotifiesSubscribersAndStoresTheChoice) {
    std::vector<ELanguage> seen;
    Subscription sub = Info().gameLanguage.Subscribe([&](ELanguage l) { seen.push_back(l); });
    Info().ChangeLanguage(ELanguage::Korean);
    Info().ChangeLanguage(ELanguage::Turkish);
    EXPECT_EQ(seen, (std::vector<ELanguage>{ELanguage::None, ELanguage::Korean, ELanguage::Turkish}));
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::game_language), 13);
    EXPECT_EQ(Text("UI_Hello"), "Tur UI_Hello");
}

TEST_F(GameLanguageTest, NoneOrANumberOutsideTheLanguagesChangesNothing) {
    Info().ChangeLanguage(ELanguage::Italian);
    Info().ChangeLanguage(ELanguage::None);
    Info().ChangeLanguage(static_cast<ELanguage>(99));
    EXPECT_EQ(Info().gameLanguage.Value(), ELanguage::Italian);
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::game_language), 4);
    EXPECT_EQ(Text("UI_Hello"), "Ity UI_Hello");
}

TEST_F(GameLanguageTest, APreviewLanguageIsUndoneByTheCommittedOne) {
    Info().ChangeLanguage(ELanguage::English);
    GameTextManager::Instance()._language = ELanguage::Russian;
    EXPECT_EQ(Text("UI_Hello"), "Rus UI_Hello");
    GameTextManager::Instance()._language = Info().gameLanguage.Value();
    EXPECT_EQ(Text("UI_Hello"), "Eng UI_Hello");
}

struct TagCase {
    std::string_view tag;
    ELanguage expected;
    friend void PrintTo(const TagCase& c, std::ostream* os) { *os << '"' << c.tag << '"'; }
};

class DeviceTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(DeviceTagTest, MapsToATextLanguage) {
    EXPECT_EQ(LanguageFromDeviceTag(GetParam().tag), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, DeviceTagTest,
    ::testing::Values(TagCase{"ko", ELanguage::Korean}, TagCase{"ko_KR", ELanguage::Korean},
                      TagCase{"ja_JP", ELanguage::Japanese}, TagCase{"fr_CA", ELanguage::French},
                      TagCase{"it_IT", ELanguage::Italian}, TagCase{"de_AT", ELanguage::German},
                      TagCase{"es_MX", ELanguage::Spanish}, TagCase{"zh_CN", ELanguage::ChineseSimplified},
                      TagCase{"zh_SG", ELanguage::ChineseSimplified},
                      TagCase{"zh_TW", ELanguage::ChineseTraditional},
                      TagCase{"zh_HK", ELanguage::ChineseTraditional},
                      TagCase{"zh-Hant", ELanguage::ChineseTraditional},
                      TagCase{"zh-Hans", ELanguage::ChineseSimplified}, TagCase{"zh", ELanguage::English},
                      TagCase{"id_ID", ELanguage::Indonesian}, TagCase{"pt_BR", ELanguage::Portuguese},
                      TagCase{"pt_PT", ELanguage::Portuguese}, TagCase{"ru_RU", ELanguage::Russian},
                      TagCase{"th_TH", ELanguage::Thai}, TagCase{"tr_TR", ELanguage::Turkish},
                      TagCase{"ar_EG", ELanguage::Arabic}, TagCase{"nl_NL", ELanguage::English},
                      TagCase{"en_US", ELanguage::English}, TagCase{"PT_br.UTF-8", ELanguage::Portuguese},
                      TagCase{"", ELanguage::English}, TagCase{"C", ELanguage::English}));

}  // namespace
}  // namespace lc
