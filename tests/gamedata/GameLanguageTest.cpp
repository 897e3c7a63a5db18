#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TextTableFixture.h"
#include "gamedata/DeviceKeys.h"
#include "gamedata/DeviceLanguageMap.h"
#include "platform/log.h"
#include "platform/ui/text_language.h"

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
                      TagCase{"zh_Hans_TW", ELanguage::ChineseSimplified},
                      TagCase{"zh-hant-cn", ELanguage::ChineseTraditional},
                      TagCase{"zh_MO", ELanguage::ChineseTraditional},
                      TagCase{"zh-Latn-CN", ELanguage::English}, TagCase{"zh_MY", ELanguage::English},
                      TagCase{"id_ID", ELanguage::Indonesian}, TagCase{"pt_BR", ELanguage::Portuguese},
                      TagCase{"pt_PT", ELanguage::Portuguese}, TagCase{"ru_RU", ELanguage::Russian},
                      TagCase{"th_TH", ELanguage::Thai}, TagCase{"tr_TR", ELanguage::Turkish},
                      TagCase{"ar_EG", ELanguage::Arabic}, TagCase{"nl_NL", ELanguage::English},
                      TagCase{"en_US", ELanguage::English}, TagCase{"PT_br.UTF-8", ELanguage::Portuguese},
                      TagCase{"", ELanguage::English}, TagCase{"C", ELanguage::English}));

// Sets the locale variables a start-up reads for one case and puts the process's
// own back afterwards. A variable the case does not name is unset, so the
// machine's locale cannot leak into the case.
class ScopedLocaleEnvironment {
public:
    using Values = std::vector<std::pair<const char*, const char*>>;
    explicit ScopedLocaleEnvironment(const Values& values) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            ::unsetenv(name);
        }
        for (const auto& [name, value] : values) ::setenv(name, value, 1);
    }
    ~ScopedLocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }
    ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
    ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct StartCase {
    ScopedLocaleEnvironment::Values env;
    ELanguage expected;
    friend void PrintTo(const StartCase& c, std::ostream* os) {
        for (const auto& [name, value] : c.env) *os << name << '=' << value << ' ';
    }
};

// The whole first-start path: the process environment, the device language
// reader, the mapping and the stored choice.
class FirstStartLanguageTest : public test::TextTableFixture, public ::testing::WithParamInterface<StartCase> {
protected:
    void SetUp() override {
        TextTableFixture::SetUp();
        RegisterGameText({test::LanguageRow("UI_Hello")});
    }
};

TEST_P(FirstStartLanguageTest, StoresTheLanguageTheDesktopAsksFor) {
    ScopedLocaleEnvironment env(GetParam().env);
    GameInfo::Instance().InitGameLanguage();
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::game_language), static_cast<int>(GetParam().expected));
    EXPECT_EQ(GameInfo::Instance().gameLanguage.Value(), GetParam().expected);
}

constexpr ELanguage kHans = ELanguage::ChineseSimplified;
constexpr ELanguage kHant = ELanguage::ChineseTraditional;

INSTANTIATE_TEST_SUITE_P(
    Chinese, FirstStartLanguageTest,
    ::testing::Values(StartCase{{{"LANGUAGE", "zh-Hans"}}, kHans}, StartCase{{{"LANGUAGE", "zh-Hant"}}, kHant},
                      // an explicit script decides over the region
                      StartCase{{{"LANGUAGE", "zh-Hans-HK"}}, kHans},
                      StartCase{{{"LANGUAGE", "zh-Hant-CN"}}, kHant},
                      StartCase{{{"LC_MESSAGES", "zh_Hans_TW.UTF-8"}}, kHans},
                      // desktop locales name only the region
                      StartCase{{{"LANG", "zh_CN.UTF-8"}}, kHans}, StartCase{{{"LANG", "zh_TW.UTF-8"}}, kHant},
                      StartCase{{{"LC_MESSAGES", "zh_HK"}}, kHant}, StartCase{{{"LC_ALL", "zh_SG"}}, kHans},
                      StartCase{{{"LANG", "zh"}}, ELanguage::English},
                      // precedence LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                      StartCase{{{"LANGUAGE", "zh_TW:en"}, {"LANG", "en_US.UTF-8"}}, kHant},
                      StartCase{{{"LANGUAGE", "zh-Hans"}, {"LC_ALL", "zh_TW.UTF-8"}}, kHans},
                      StartCase{{{"LC_ALL", "C"}, {"LANG", "zh_CN.UTF-8"}}, kHans},
                      StartCase{{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "zh_TW.UTF-8"}}, ELanguage::Japanese},
                      StartCase{{{"LC_MESSAGES", "zh_TW.Big5"}, {"LANG", "zh_CN.UTF-8"}}, kHant}));

INSTANTIATE_TEST_SUITE_P(
    OtherLanguages, FirstStartLanguageTest,
    ::testing::Values(StartCase{{{"LANG", "pt_BR"}}, ELanguage::Portuguese},
                      StartCase{{{"LANG", "en_US.UTF-8"}}, ELanguage::English},
                      StartCase{{{"LANG", "ko_KR.UTF-8"}}, ELanguage::Korean},
                      StartCase{{{"LANGUAGE", "de_DE@euro"}}, ELanguage::German},
                      StartCase{{{"LANG", "sr_RS@latin"}}, ELanguage::English},
                      StartCase{{{"LANGUAGE", "sr-Latn-RS"}, {"LANG", "ru_RU.UTF-8"}}, ELanguage::English},
                      StartCase{{{"LC_ALL", "POSIX"}, {"LANG", "C.UTF-8"}}, ELanguage::English},
                      StartCase{{}, ELanguage::English}));

TEST_F(GameLanguageTest, TheTextShownFollowsTheLanguageSoHanCharactersTakeItsForms) {
    const std::pair<ELanguage, const char*> cases[] = {
        {ELanguage::Japanese, "ja"}, {ELanguage::Korean, "ko"}, {ELanguage::ChineseSimplified, "zh_CN"},
        {ELanguage::ChineseTraditional, "zh_TW"}, {ELanguage::Arabic, "ar"}, {ELanguage::English, "en"}};
    for (const auto& [language, tag] : cases) {
        Info().ChangeLanguage(language);
        EXPECT_EQ(TextLanguage::Get(), tag);
    }
}

}  // namespace
}  // namespace lc
