#include "platform/resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace lc::Resources {
namespace {

std::filesystem::path& DataDirSlot() {
    static std::filesystem::path dir = DefaultDataDir();
    return dir;
}

std::vector<std::pair<std::string, std::filesystem::path>>& Mounts() {
    static std::vector<std::pair<std::string, std::filesystem::path>> mounts;
    return mounts;
}

std::map<std::string, std::string, std::less<>>& Texts() {
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool SafeRelative(std::string_view path) {
    // Resource paths are relative names inside the data folder; refuse escapes.
    std::filesystem::path p{std::string(path)};
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return !path.empty();
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    if (const char* env = std::getenv("LINECLAIM_DATA_DIR"); env && *env) return env;
    return "data";
}

void SetDataDir(const std::filesystem::path& dir) { DataDirSlot() = dir; }
const std::filesystem::path& DataDir() { return DataDirSlot(); }

bool LocateDataDir(const std::filesystem::path& executablePath) {
    std::error_code ec;
    std::filesystem::path exeDir = executablePath.parent_path();
    const std::filesystem::path candidates[] = {
        exeDir / "data",
        exeDir.parent_path() / "data",
        exeDir.parent_path() / "share" / "lineclaim" / "data",
    };
    for (const auto& c : candidates)
        if (std::filesystem::is_directory(c, ec)) { SetDataDir(c); return true; }
    if (const char* env = std::getenv("LINECLAIM_DATA_DIR"); env && *env && std::filesystem::is_directory(env, ec)) {
        SetDataDir(env);
        return true;
    }
    return false;
}

std::optional<std::string> LoadText(std::string_view path) {
    auto& texts = Texts();
    if (auto it = texts.find(path); it != texts.end()) return it->second;
    if (!SafeRelative(path)) return std::nullopt;
    for (const char* ext : {"", ".csv", ".txt"}) {
        if (auto file = FindFile(std::string(path) + ext))
            if (auto text = ReadFile(*file)) return text;
    }
    return std::nullopt;
}

void RegisterText(std::string path, std::string text) { Texts()[std::move(path)] = std::move(text); }

void UnregisterText(std::string_view path) {
    auto& texts = Texts();
    if (auto it = texts.find(path); it != texts.end()) texts.erase(it);
}

std::optional<std::string> LoadBytes(std::string_view path) {
    if (auto file = FindFile(path)) return ReadFile(*file);
    return std::nullopt;
}

void MountFolder(std::string key, std::filesystem::path folder) {
    UnmountFolder(key);
    Mounts().emplace_back(std::move(key), std::move(folder));
}

void UnmountFolder(std::string_view key) {
    auto& mounts = Mounts();
    std::erase_if(mounts, [key](const auto& m) { return m.first == key; });
}

std::optional<std::filesystem::path> FindFile(std::string_view path) {
    if (!SafeRelative(path)) return std::nullopt;
    std::error_code ec;
    std::filesystem::path candidate = DataDir() / std::string(path);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    for (const auto& [key, folder] : Mounts()) {
        candidate = folder / std::string(path);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace lc::Resources
