#pragma once
// A package of the cache in use: while it is open its folder is mounted as a
// resource folder, so the game's resource paths ("maps/<name>.map", text
// tables, sounds) find its files after the data folder's.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

class LoadedPackage {
public:
    // Lists the folder's files and mounts it; null with the reason when the folder cannot be read.
    static std::shared_ptr<LoadedPackage> Open(std::string name, std::filesystem::path folder, std::string& error);
    ~LoadedPackage() { Close(); }
    LoadedPackage(const LoadedPackage&) = delete;
    LoadedPackage& operator=(const LoadedPackage&) = delete;

    const std::string& name() const { return name_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Relative paths with "/" between folders, sorted.
    const std::vector<std::string>& files() const { return files_; }
    bool isOpen() const { return open_; }
    // Unmounts the folder; the files stay in the cache.
    void Close();

    // The file an asset name means: the relative path itself, the path without
    // its extension ("maps/Stage_X"), or a file name alone ("Stage_X.map",
    // "Stage_X") when only one file has it.
    std::optional<std::string> FindAsset(std::string_view assetName) const;

private:
    LoadedPackage(std::string name, std::filesystem::path folder) : name_(std::move(name)), folder_(std::move(folder)) {}
    std::string name_;
    std::filesystem::path folder_;
    std::vector<std::string> files_;
    bool open_ = false;
};

}  // namespace lc
