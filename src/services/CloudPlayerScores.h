#pragma once
// The best scores of every profile that has used a cloud folder, so that the
// leaderboard screen can rank the players who share it. Each profile writes
// only its own file, "players/<player id>.json" in the cloud folder:
//   {"player_id":"3f2a9c0d11e84b7a","display_name":"Player 3F2A",
//    "scores":{"lineclaim.leaderboard.normal_score":{"score":1200,"date":"2026-12-25"}}}
// Files of other names, damaged files and files whose values are out of range
// are passed over (with a warning) when the folder is read.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "services/LocalPlayerProfile.h"

namespace lc {

struct CloudPlayerScores {
    std::string PlayerId;
    std::string DisplayName;
    std::map<std::string, BoardScore> Scores;  // board id -> best

    // The folder's players/ subfolder.
    static std::filesystem::path Folder(const std::filesystem::path& cloudFolder);
    // Every readable player file of the folder.
    static std::vector<CloudPlayerScores> ReadAll(const std::filesystem::path& cloudFolder);
    // Writes this profile's file; false with error when it cannot.
    bool Write(const std::filesystem::path& cloudFolder, std::string& error) const;

    std::string ToJson() const;
    static bool Parse(std::string_view text, CloudPlayerScores& out, std::string& error);
};

}  // namespace lc
