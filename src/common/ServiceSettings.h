#pragma once
// The identifiers of the outside services: game-service achievement and
// leaderboard ids, attribution tokens, advertisement ids, the store pages and
// the community page.
// They are build settings kept in the data folder ("settings/services.json",
// described in docs/settings.md), read once on first use.

#include <array>
#include <string>
#include <string_view>

#include "common/AchievementTypes.h"

namespace lc {

// The advertisement network's identifiers for one platform.
struct AdMobID {
    std::string appID;
    std::string interstitialUnitID;
    std::string rewardedUnitID;
    std::string bannerUnitID;
};

class ServiceSettings {
public:
    static constexpr std::string_view ResourcePath = "settings/services.json";

    // The settings the game runs with. The first call reads ResourcePath; a
    // missing or faulty file is logged and leaves every identifier empty.
    static const ServiceSettings& Current();
    // Reads ResourcePath again (after the data folder changed, or in tests).
    static void Reload();
    // Replaces the running settings.
    static void Install(ServiceSettings settings);

    // Reads a settings document. Every name must be one the game knows and every
    // id must be present; on failure, error says what is wrong and out is untouched.
    static bool Parse(std::string_view json, ServiceSettings& out, std::string& error);

    // Empty for a value outside the tables.
    const std::string& AchievementId(eAchievement_Type type) const;
    const std::string& LeaderBoardId(eLeaderBoard_Type type) const;
    // Empty for the values that carry no token.
    const std::string& AttributionToken(eStatistics_Type type) const;

    const AdMobID& AndroidAdMobID() const { return androidAdMob_; }
    const AdMobID& IosAdMobID() const { return iosAdMob_; }
    const std::string& AosMarketUrl() const { return aosMarketUrl_; }
    const std::string& IosMarketUrl() const { return iosMarketUrl_; }
    // The studio's community page that the shop's social button opens; empty when not set.
    const std::string& CommunityUrl() const { return communityUrl_; }

private:
    friend class ServiceSettingsReader;

    std::array<std::string, kAchievementCount> achievementIds_{};
    std::array<std::string, kLeaderBoardCount> leaderBoardIds_{};
    std::array<std::string, kStatisticsSlots> attributionTokens_{};
    AdMobID androidAdMob_;
    AdMobID iosAdMob_;
    std::string aosMarketUrl_;
    std::string iosMarketUrl_;
    std::string communityUrl_;
};

}  // namespace lc
