/*
 * Runs two functions over tables of cases: one turns a locale name into a language tag, the other
 * chooses the tag from a set of environment variables. In both tables a null tag means the
 * function must return false. The variables are given as a map, so each case states its whole
 * environment.
 */
#include "platform/device_language.h"

#include <gtest/gtest.h>

namespace lc {
namespace {

TEST(DeviceLanguage, NormalisesLocaleNames) {
    struct Case {
        const char* name;
        const char* tag;  // null: not a language
    };
    // Codeset and modifier are dropped and the case of each part is set: "ZH_HANS_cn.UTF-8" gives
    // "zh_Hans_CN". A script named only in the modifier is lost, so "sr@latin" gives plain "sr".
    const Case kCases[] = {
        {"ko_KR.UTF-8", "ko_KR"},   {"pt_BR", "pt_BR"},         {"zh_TW.Big5", "zh_TW"},
        {"ko", "ko"},               {"de_DE@euro", "de_DE"},    {"ca_ES.UTF-8@valencia", "ca_ES"},
        {"sr_RS@latin", "sr_RS"},   {"EN_us", "en_US"},         {"pt-br", "pt_BR"},
        {"zh-Hant-TW", "zh_Hant_TW"}, {"zh_Hans", "zh_Hans"},   {"zh-hant", "zh_Hant"},
        {"ZH_HANS_cn.UTF-8", "zh_Hans_CN"}, {"sr-Latn-RS", "sr_Latn_RS"}, {"sr@latin", "sr"},
        {"zh_Hant_TW_x", nullptr},  {"zh_Hant_Hans", nullptr},  {"es_419", "es_419"},
        {"fil_PH", "fil_PH"},       {"C", nullptr},             {"C.UTF-8", nullptr},
        {"POSIX", nullptr},         {"", nullptr},              {".UTF-8", nullptr},
        {"english", nullptr},       {"en_USA", nullptr},        {"e1_US", nullptr},
        {"en_US_extra", nullptr},   {"en__US", nullptr},
    };
    for (const Case& c : kCases) {
        // The preset text shows that a rejected name leaves the output alone: after "en_USA" it
        // must still read "unchanged".
        std::string tag = "unchanged";
        EXPECT_EQ(NormaliseLanguageTag(c.name, tag), c.tag != nullptr) << c.name;
        EXPECT_EQ(tag, c.tag ? c.tag : "unchanged") << c.name;
    }
}

TEST(DeviceLanguage, ReadsTheSourcesInGettextOrder) {
    struct Case {
        std::map<std::string, std::string, std::less<>> env;
        const char* tag;  // null: none found
    };
    // An empty value, "C" or "POSIX" passes the turn to the next variable, and an empty item in
    // LANGUAGE is skipped, so ":it" gives "it".
    const Case kCases[] = {
        {{{"LANGUAGE", "ja_JP:en"}, {"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "ja_JP"},
        {{{"LANGUAGE", ""}, {"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr_FR"},
        {{{"LANGUAGE", ":it"}, {"LANG", "de_DE.UTF-8"}}, "it"},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "tr_TR.UTF-8"}, {"LANG", "de_DE"}}, "tr_TR"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "POSIX"}, {"LANG", "th_TH.UTF-8"}}, "th_TH"},
        {{{"LANG", "id_ID.UTF-8"}}, "id_ID"},
        {{{"LANGUAGE", "C"}, {"LANG", "C.UTF-8"}}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : kCases) {
        std::string tag;
        const bool found = ReadDeviceLanguage(EnvironmentFromMap(c.env), tag);
        EXPECT_EQ(found, c.tag != nullptr) << (c.tag ? c.tag : "none");
        if (c.tag) {
            EXPECT_EQ(tag, c.tag);
        }
    }
}

}  // namespace
}  // namespace lc
