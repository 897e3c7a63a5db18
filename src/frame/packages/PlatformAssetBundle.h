#pragma once
// Platform folder names of content packages and the local content path.
//
// The package folders on a content server are named per platform. This build
// runs on Linux, which the original table did not name; without a folder every
// package address would be malformed, so Linux has its own: "Linux".

#include <optional>
#include <string>

namespace lc {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer, Editor };

struct PlatformAssetBundle {
    // The platform this build runs on.
    static RuntimePlatform RunningPlatform() { return RuntimePlatform::LinuxPlayer; }
    // "file://" followed by the data folder (the streaming-assets path of this build).
    static std::string GetRelativePath();
    static std::optional<std::string> GetPlatformFolderForAssetBundles();
    // iOS "iOS", Android "Android", macOS "OSX", Windows "Windows", Linux "Linux"; none for any other.
    static std::optional<std::string> GetPlatformFolderForAssetBundles(RuntimePlatform platform);
};

}  // namespace lc
