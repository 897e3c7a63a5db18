#pragma once
// The resource registry: maps a resource path to what it names. Text assets come
// from files under the data folder or from texts registered in code; object
// templates (prefabs) are builders registered by the content layer.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lc {

namespace Resources {

// The data folder (data/ next to the executable, the install prefix, or --data-dir).
void SetDataDir(const std::filesystem::path& dir);
const std::filesystem::path& DataDir();
// The folder used until another is set: $LINECLAIM_DATA_DIR when set, else "data".
std::filesystem::path DefaultDataDir();
// Finds data/ next to the executable, then in the install prefix, then
// $LINECLAIM_DATA_DIR; returns false when none exists.
bool LocateDataDir(const std::filesystem::path& executablePath);

// A text asset by path ("csv/StageLevelTable"): a registered text first, then
// DataDir()/path, then DataDir()/path with ".csv" or ".txt" added.
std::optional<std::string> LoadText(std::string_view path);
void RegisterText(std::string path, std::string text);
void UnregisterText(std::string_view path);

// Raw bytes of a file asset under the data folder (maps, sounds, pictures).
std::optional<std::string> LoadBytes(std::string_view path);

// Folders of stored content packages. File assets are looked for in the data
// folder first and then in each mounted folder in mounting order, so a package
// adds resources and never replaces one the game ships.
void MountFolder(std::string key, std::filesystem::path folder);
void UnmountFolder(std::string_view key);
// The file a file asset path names: the first regular file among
// DataDir()/path and each mounted folder's path; nothing for a path that
// could leave its folder.
std::optional<std::filesystem::path> FindFile(std::string_view path);

}  // namespace Resources

}  // namespace lc
