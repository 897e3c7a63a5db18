#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "gamedata/ProgressFixture.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "common/ServiceSettings.h"

namespace lc {
namespace {

using nlohmann::json;

TEST(ServiceSettingsTest, TheShippedSettingsNameEveryIdOnce) {
    const std::optional<std::string> text = Resources::LoadText(ServiceSettings::ResourcePath);
    ASSERT_TRUE(text) << "no " << ServiceSettings::ResourcePath << " under " << Resources::DataDir();
    ServiceSettings settings;
    std::string error;
    ASSERT_TRUE(ServiceSettings::Parse(*text, settings, error)) << error;
    std::set<std::string> ids;
    for (int i = 0; i < kAchievementCount; ++i) ids.insert(settings.AchievementId(static_cast<eAchievement_Type>(i)));
    for (int i = 0; i < kLeaderBoardCount; ++i) ids.insert(settings.LeaderBoardId(static_cast<eLeaderBoard_Type>(i)));
    EXPECT_EQ(ids.size(), static_cast<size_t>(kAchievementCount + kLeaderBoardCount));
    std::set<std::string> tokens;
    for (int i = 0; i < kStatisticsSlots; ++i) {
        const auto type = static_cast<eStatistics_Type>(i);
        const std::string& token = settings.AttributionToken(type);
        EXPECT_EQ(token.empty(), !StatisticsEvent(type).bAttribution) << i;
        if (!token.empty()) tokens.insert(token);
    }
    EXPECT_EQ(tokens.size(), 19u);
    EXPECT_FALSE(settings.AndroidAdMobID().rewardedUnitID.empty());
    EXPECT_EQ(settings.AosMarketUrl().rfind("https://", 0), 0u);
}

TEST(ServiceSettingsTest, LookupsOutsideTheTablesAreEmpty) {
    ServiceSettings settings;
    std::string error;
    ASSERT_TRUE(ServiceSettings::Parse(test::TestSettingsJson(), settings, error)) << error;
    EXPECT_EQ(settings.AchievementId(eAchievement_Type::Achievement_Cut250), "ach.Achievement_Cut250");
    EXPECT_EQ(settings.AchievementId(static_cast<eAchievement_Type>(26)), "");
    EXPECT_EQ(settings.LeaderBoardId(static_cast<eLeaderBoard_Type>(-1)), "");
    EXPECT_EQ(settings.AttributionToken(eStatistics_Type::RewardAD_EachDay), "");
    EXPECT_EQ(settings.AttributionToken(static_cast<eStatistics_Type>(16)), "");
}

TEST(ServiceSettingsTest, FaultySettingsAreRefusedWithTheirReason) {
    const json good = json::parse(test::TestSettingsJson());
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"missing section", [](json& d) { d.erase("leaderboards"); }, "\"leaderboards\" is missing"},
        {"misspelt name", [](json& d) { d["achievements"]["Achievement_Level6Victory"] = "x"; },
         "unknown name \"Achievement_Level6Victory\""},
        {"missing id", [](json& d) { d["achievements"].erase("Achievement_Dot250"); }, "\"Achievement_Dot250\""},
        {"empty id", [](json& d) { d["leaderboards"]["Challenge_Score"] = ""; }, "\"Challenge_Score\""},
        {"short token", [](json& d) { d["attribution_tokens"]["ad_complete"] = "abc"; }, "not six characters"},
        {"token for an analytics-only event", [](json& d) { d["attribution_tokens"]["RewardAD_EachDay"] = "abcdef"; },
         "unknown name \"RewardAD_EachDay\""},
        {"store page not a web address", [](json& d) { d["store_pages"]["iosMarketUrl"] = "file:///etc/passwd"; },
         "not an http or https address"},
        {"stray top-level key", [](json& d) { d["extra"] = 1; }, "unknown key \"extra\""},
        {"number as id", [](json& d) { d["leaderboards"]["NomalMode_Score"] = 7; }, "\"NomalMode_Score\""},
    };
    for (const Case& c : cases) {
        json doc = good;
        c.spoil(doc);
        ServiceSettings settings;
        std::string error;
        EXPECT_FALSE(ServiceSettings::Parse(doc.dump(), settings, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(settings.AchievementId(eAchievement_Type::Achievement_Level5Victory), "") << c.what;
    }
    ServiceSettings settings;
    std::string error;
    EXPECT_FALSE(ServiceSettings::Parse("{ not json", settings, error));
    EXPECT_EQ(error, "not valid JSON");
}

TEST(ServiceSettingsTest, AMissingFileIsLoggedAndLeavesEveryIdEmpty) {
    Resources::RegisterText(std::string(ServiceSettings::ResourcePath), "[]");
    {
        LogCapture log;
        ServiceSettings::Reload();
        EXPECT_TRUE(log.Contains("refused: the document is not an object"));
    }
    EXPECT_EQ(ServiceSettings::Current().AchievementId(eAchievement_Type::Achievement_Level5Victory), "");
    Resources::UnregisterText(ServiceSettings::ResourcePath);
    ServiceSettings::Reload();
    EXPECT_FALSE(ServiceSettings::Current().AchievementId(eAchievement_Type::Achievement_Level5Victory).empty());
}

}  // namespace
}  // namespace lc
