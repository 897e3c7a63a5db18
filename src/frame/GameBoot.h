#pragma once
// Start-up shared by every way of running the game: data folder, save folder
// and device store, the content, then the tables, the game state, the
// advertisements, the sounds and the game service.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace lc {

struct BootOptions {
    std::filesystem::path dataDir;   // the data folder (tables, maps, sounds)
    std::filesystem::path saveDir;   // empty: the user's data folder
    std::filesystem::path cloudDir;  // the folder standing for the cloud; empty: the settings' or "cloud" in the save folder
    bool inMemoryStore = false;      // keep progress in memory only
    std::optional<uint64_t> seed;    // the random source; a fixed default without one
    std::string language;            // a code ("ko", "pt_BR"); "" keeps the stored or device language
    std::function<void()> registerContent;
};

// The ground a run stands on: the data folder, the save folder and device
// store, the random source, the sound file loader and the content (the base
// scene among it). False with a reason for an unknown language code or a data
// folder without tables.
bool PrepareBoot(const BootOptions& options, std::string& error);

// The start-up sequence, once per process (AppInit runs it at creation; the
// development launches without a base scene run it through BootGame): frame
// rate 120, the data tables, the game state (with the language PrepareBoot was
// given), the advertisement network, the sound rules and the game service with
// AppInit's sign-in prompts. False with a reason when the tables cannot be
// loaded. Missing texts do not stop it: they are named in one line on standard
// error and every text is blank.
bool RunStartupSequence(std::string& error);

// PrepareBoot, then RunStartupSequence: the game without its base scene.
bool BootGame(const BootOptions& options, std::string& error);

// Finds the data folder for an executable: next to it, in the install prefix,
// $LINECLAIM_DATA_DIR, or a folder above it (a build tree).
bool FindDataDir(const std::filesystem::path& executable, std::filesystem::path& dir);

}  // namespace lc
