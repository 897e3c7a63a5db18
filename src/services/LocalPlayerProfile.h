#pragma once
// The player profile of the local game service, kept in the save folder
// ("game_service/profile.json"): the player id and display name made at the
// first sign-in, the time played while signed in, achievement progress and the
// best score of each board on this device.
//
//   {"player_id":"3f2a9c0d11e84b7a","display_name":"Player 3F2A","played_ms":5400000,
//    "achievements":{"lineclaim.achievement.level5_victory":100.0},
//    "best_scores":{"lineclaim.leaderboard.normal_score":{"score":1200,"date":"2026-12-25"}}}

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "gamedata/StoredRanges.h"

namespace lc {

struct BoardScore {
    int64_t Score = 0;
    std::string Date;  // "2026-12-25", the local date it was reached
};

struct LocalPlayerProfile {
    std::string PlayerId;     // 16 lower-case hex digits
    std::string DisplayName;
    int64_t PlayedMs = 0;
    std::map<std::string, double> Achievements;     // id -> percent reached, 0-100
    std::map<std::string, BoardScore> BestScores;   // board id -> best on this device

    // UserDataDir()/game_service/profile.json.
    static std::filesystem::path File();
    // A new profile with a random id.
    static LocalPlayerProfile Create();

    std::string ToJson() const;
    // On any fault error names it and out is untouched.
    static bool Parse(std::string_view text, LocalPlayerProfile& out, std::string& error);
};

namespace LocalProfileLimits {
// Scores are ranking scores kept on the device (StoredRanges.h).
inline constexpr ValueRange Score = StoredRange::Count;
inline constexpr size_t kMaxNameBytes = 64;
inline constexpr size_t kMaxIdBytes = 128;
inline constexpr size_t kMaxEntries = 256;
inline constexpr size_t kMaxFileBytes = 256 * 1024;
}  // namespace LocalProfileLimits

// "2026-12-25": well-formed date text.
bool IsDateText(std::string_view text);
// A player id as the service makes them.
bool IsPlayerId(std::string_view text);

}  // namespace lc
