#pragma once
// Where the game keeps the player's files, by the XDG base directory rules:
//   data  (progress)                   $XDG_DATA_HOME/lineclaim   else ~/.local/share/lineclaim
//   state (window size, event log)     $XDG_STATE_HOME/lineclaim  else ~/.local/state/lineclaim
//   cache (downloaded content)         $XDG_CACHE_HOME/lineclaim  else ~/.cache/lineclaim
// A variable that is unset, empty or relative is ignored. The command line
// (--save-dir) may point the data folder elsewhere; state and cache then follow
// it (the folder itself and its cache/ subfolder), so such a run touches
// nothing else of the player's.

#include <filesystem>

#include "platform/environment.h"

namespace lc {

// The folder for this user's saved data (it may not exist yet).
std::filesystem::path UserDataDir();
// Replaces the folder (a relative path is taken against the current directory);
// an empty path returns to the default.
void SetUserDataDir(std::filesystem::path dir);

// The folders for files worth keeping but not worth carrying to another
// machine, and for files that may be fetched again.
std::filesystem::path UserStateDir();
std::filesystem::path UserCacheDir();

// The default folders as derived from the given environment (no override applied).
std::filesystem::path DefaultUserDataDir(const EnvLookup& env);
std::filesystem::path DefaultUserStateDir(const EnvLookup& env);
std::filesystem::path DefaultUserCacheDir(const EnvLookup& env);

// The running program's own file (/proc/self/exe), so that a program started
// through PATH or a link still finds what is installed beside it; `argv0`
// when the system does not say.
std::filesystem::path ExecutableFile(const char* argv0);

}  // namespace lc
