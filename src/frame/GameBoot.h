#pragma once
// Start-up shared by every way of running the game: data folder, save folder
// and device store, the tables, the game state, the content and the sounds.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace lc {

struct BootOptions {
    std::filesystem::path dataDir;   // the data folder (tables, maps, sounds)
    std::filesystem::path saveDir;   // empty: the user's data folder
    bool inMemoryStore = false;      // keep progress in memory only
    std::optional<uint64_t> seed;    // the random source; a fixed default without one
    std::string language;            // a code ("ko", "pt_BR"); "" keeps the stored or device language
    std::function<void()> registerContent;
};

// False with a reason when the game cannot start (unknown language code, bad
// data folder, broken tables). Missing texts do not stop it: they are named in
// one line on standard error and every text is blank.
bool BootGame(const BootOptions& options, std::string& error);

// Finds the data folder for an executable: next to it, in the install prefix,
// $LINECLAIM_DATA_DIR, or a folder above it (a build tree).
bool FindDataDir(const std::filesystem::path& executable, std::filesystem::path& dir);

}  // namespace lc
