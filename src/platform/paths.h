#pragma once
// Where the game keeps the player's files: $XDG_DATA_HOME/lineclaim, or
// ~/.local/share/lineclaim when XDG_DATA_HOME is unset, empty or relative.
// The command line (--save-dir) may point it elsewhere.

#include <filesystem>

#include "platform/environment.h"

namespace lc {

// The folder for this user's saved data (it may not exist yet).
std::filesystem::path UserDataDir();
// Replaces the folder (a relative path is taken against the current directory);
// an empty path returns to the default.
void SetUserDataDir(std::filesystem::path dir);

// The default folder as derived from the given environment (no override applied).
std::filesystem::path DefaultUserDataDir(const EnvLookup& env);

}  // namespace lc
