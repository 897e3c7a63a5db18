// The game service's settings and the texts of its screens as shipped, and
// where the cloud folder is.

#include <gtest/gtest.h>

#include <set>

#include "common/ServiceSettings.h"
#include "gamedata/ELanguage.h"
#include "gamedata/LanguageCode.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "services/GameServiceCatalogue.h"
#include "services/GameServiceSettings.h"

namespace lc {
namespace {

// Parses the settings and screen texts as shipped, then works out the cloud folder from several
// combinations of setting and override. The first two tests only read resources. The third changes
// process-wide state, namely the save folder, the installed settings and the override, and resets
// each of them at its end so that later tests do not inherit it.
TEST(GameServiceSettingsTest, TheDesktopBuildSignsInWithoutPrompts) {
    const std::optional<std::string> text = Resources::LoadText(GameServiceSettings::ResourcePath);
    ASSERT_TRUE(text);
    GameServiceSettings settings;
    // Set to the opposite of the expected value, so that the false below can only come from the
    // shipped text.
    settings.LoginPrompts = true;
    std::string error;
    ASSERT_TRUE(GameServiceSettings::Parse(*text, settings, error)) << error;
    EXPECT_FALSE(settings.LoginPrompts);
    EXPECT_EQ(settings.CloudFolder, "");

    // In order: a root that is not an object, two values of the wrong type, an unknown key and
    // text that is cut short.
    for (const char* bad : {"[]", "{\"login_prompts\": 1}", "{\"cloud_folder\": 3}", "{\"cloud\": \"x\"}", "{"})
        EXPECT_FALSE(GameServiceSettings::Parse(bad, settings, error)) << bad;
}

TEST(GameServiceSettingsTest, TheScreensKnowEveryAchievementAndBoardInEveryLanguage) {
    const std::optional<std::string> text = Resources::LoadText(GameServiceCatalogue::ResourcePath);
    ASSERT_TRUE(text);
    GameServiceCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(GameServiceCatalogue::Parse(*text, catalogue, error)) << error;
    ServiceSettings ids;
    ASSERT_TRUE(ServiceSettings::Parse(*Resources::LoadText(ServiceSettings::ResourcePath), ids, error)) << error;

    ASSERT_EQ(catalogue.Achievements.size(), static_cast<size_t>(kAchievementCount));
    // The position counts, not just the set of ids: entry i must carry the id of enum value i, so
    // a reordered catalogue fails.
    for (int i = 0; i < kAchievementCount; ++i)
        EXPECT_EQ(catalogue.Achievements[i].Id, ids.AchievementId(static_cast<eAchievement_Type>(i))) << i;
    ASSERT_EQ(catalogue.Boards.size(), static_cast<size_t>(kLeaderBoardCount));
    for (int i = 0; i < kLeaderBoardCount; ++i)
        EXPECT_EQ(catalogue.Boards[i].Id, ids.LeaderBoardId(static_cast<eLeaderBoard_Type>(i))) << i;

    const auto& english = catalogue.Texts.at("en");
    // None marks the end of the languages, so a new one placed before it is checked without a
    // change here.
    for (int i = 0; i < static_cast<int>(ELanguage::None); ++i) {
        const std::string code(LanguageCode(static_cast<ELanguage>(i)));
        ASSERT_TRUE(catalogue.Texts.contains(code)) << code;
        const auto& texts = catalogue.Texts.at(code);
        // English is the yardstick: a key missing from another language fails, but a key that only
        // the other language has goes unnoticed.
        for (const auto& [key, value] : english) {
            ASSERT_TRUE(texts.contains(key)) << code << " " << key;
            EXPECT_FALSE(texts.at(key).empty()) << code << " " << key;
            // Names and descriptions must keep their {0} and the other texts must not have one, so
            // a placeholder lost in translation is caught.
            const bool bTemplate = key.starts_with("name.") || key.starts_with("desc.");
            EXPECT_EQ(texts.at(key).find("{0}") != std::string::npos, bTemplate) << code << " " << key;
        }
    }
}

TEST(GameServiceSettingsTest, TheCloudFolderIsTheCommandLinesTheSettingsOrTheSaveFolders) {
    SetUserDataDir("/save");
    struct Case {
        const char* setting;
        const char* override;
        std::filesystem::path expected;
    };
    const std::optional<std::string> home = ProcessEnvironment()("HOME");
    // An override wins over the setting. Without one, an absolute path is used as it is, a
    // relative one is joined to the save folder ("shared" gives /save/shared), and "~" becomes the
    // home folder.
    const Case cases[] = {
        {"", "", "/save/cloud"},
        {"/sync/lineclaim", "", "/sync/lineclaim"},
        {"shared", "", "/save/shared"},
        {"~/Sync/lineclaim", "", std::filesystem::path(home.value_or("")) / "Sync/lineclaim"},
        {"/sync/lineclaim", "/given", "/given"},
    };
    for (const Case& c : cases) {
        GameServiceSettings settings;
        settings.CloudFolder = c.setting;
        GameServiceSettings::Install(settings);
        SetCloudFolderOverride(c.override);
        // Without HOME there is no expected path to compare with, so that case is passed over.
        if (std::string(c.setting).starts_with("~") && !home) continue;
        EXPECT_EQ(CloudFolder(), c.expected) << c.setting << " / " << c.override;
    }
    SetCloudFolderOverride({});
    GameServiceSettings::Reload();
    SetUserDataDir({});
}

}  // namespace
}  // namespace lc
