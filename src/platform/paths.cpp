#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

namespace lc {
namespace {

constexpr const char* kAppFolder = "lineclaim";

std::filesystem::path& OverrideDir() {
    static std::filesystem::path dir;
    return dir;
}

// The XDG rules ignore a relative value, as it would depend on the working directory.
std::optional<std::filesystem::path> AbsoluteVariable(const EnvLookup& env, std::string_view name) {
    std::optional<std::string> value = env(name);
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// HOME may be unset for services started without a login session.
std::filesystem::path AccountHomeDir() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    std::error_code ec;
    return std::filesystem::current_path(ec);
}

// $VARIABLE/lineclaim, else <home>/<fallback>/lineclaim.
std::filesystem::path XdgDir(const EnvLookup& env, std::string_view variable, const std::filesystem::path& fallback) {
    if (auto base = AbsoluteVariable(env, variable)) return *base / kAppFolder;
    std::filesystem::path home = AbsoluteVariable(env, "HOME").value_or(AccountHomeDir());
    return home / fallback / kAppFolder;
}

}  // namespace

std::filesystem::path DefaultUserDataDir(const EnvLookup& env) {
    return XdgDir(env, "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path DefaultUserStateDir(const EnvLookup& env) {
    return XdgDir(env, "XDG_STATE_HOME", std::filesystem::path(".local") / "state");
}

std::filesystem::path DefaultUserCacheDir(const EnvLookup& env) { return XdgDir(env, "XDG_CACHE_HOME", ".cache"); }

std::filesystem::path UserDataDir() {
    if (!OverrideDir().empty()) return OverrideDir();
    return DefaultUserDataDir(ProcessEnvironment());
}

std::filesystem::path UserStateDir() {
    if (!OverrideDir().empty()) return OverrideDir();
    return DefaultUserStateDir(ProcessEnvironment());
}

std::filesystem::path UserCacheDir() {
    if (!OverrideDir().empty()) return OverrideDir() / "cache";
    return DefaultUserCacheDir(ProcessEnvironment());
}

std::filesystem::path ExecutableFile(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) return self;
    return argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
}

// A relative --save-dir is fixed against the working directory at start-up, so a
// later change of directory cannot move the saves.
void SetUserDataDir(std::filesystem::path dir) {
    std::error_code ec;
    if (!dir.empty() && dir.is_relative()) {
        std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
        if (!ec) dir = std::move(absolute);
    }
    OverrideDir() = std::move(dir);
}

}  // namespace lc
