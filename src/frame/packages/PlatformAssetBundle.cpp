/*
 * Builds the file address of the data folder and maps a platform to the folder name its packages
 * lie in.
 */
#include "frame/packages/PlatformAssetBundle.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/resources.h"

namespace lc {

std::string PlatformAssetBundle::GetRelativePath() {
    std::error_code ec;
    // An absolute path on Linux starts with "/", so the result has three slashes in a row after
    // "file:".
    std::string path = std::filesystem::absolute(Resources::DataDir(), ec).generic_string();
    std::replace(path.begin(), path.end(), '\\', '/');
    return "file://" + path;
}

std::optional<std::string> PlatformAssetBundle::GetPlatformFolderForAssetBundles() {
    return GetPlatformFolderForAssetBundles(RunningPlatform());
}

std::optional<std::string> PlatformAssetBundle::GetPlatformFolderForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::OSXPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::LinuxPlayer: return "Linux";
        // WebGLPlayer and Editor end here; callers must cope with having no folder name.
        default: return std::nullopt;
    }
}

}  // namespace lc
