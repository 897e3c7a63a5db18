#pragma once
// How the game service behaves on this build, from "settings/game_service.json"
// in the data folder (docs/game-service.md):
//   {"login_prompts": false, "cloud_folder": ""}
// login_prompts  true: sign-in asks the player first and remembers the answer
//                under "PGSLoginState_LoginEnabled", as on a phone; false (the
//                desktop): sign-in is always allowed and never prompts.
// cloud_folder   the folder that stands for the cloud; empty: "cloud" in the
//                save folder. "~/" starts at the home folder; another relative
//                path is taken against the save folder.
// A missing or faulty file is logged and leaves the defaults.

#include <filesystem>
#include <string>
#include <string_view>

namespace lc {

struct GameServiceSettings {
    static constexpr std::string_view ResourcePath = "settings/game_service.json";

    bool LoginPrompts = false;
    std::string CloudFolder;

    // Read from ResourcePath on first use.
    static const GameServiceSettings& Current();
    static void Reload();
    static void Install(GameServiceSettings settings);
    // On failure error names the problem and out is untouched.
    static bool Parse(std::string_view json, GameServiceSettings& out, std::string& error);
};

// The folder standing for the cloud: the one given on the command line, else
// the settings' folder, else "cloud" in the save folder (UserDataDir).
std::filesystem::path CloudFolder();
// An empty path returns to the settings and the default.
void SetCloudFolderOverride(std::filesystem::path folder);

}  // namespace lc
