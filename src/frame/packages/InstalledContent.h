#pragma once
// The content set that the last finished update left in the package cache: the
// package folder's address, the package manifest and the packages' details. The
// game reads it at start-up, without a network, to store the packages it uses
// (extra challenge stages). It is a record of the cache itself, so removing the
// cache forgets it too.

#include <string>
#include <string_view>
#include <vector>

#include "frame/packages/AssetBundleManager.h"
#include "frame/packages/AssetBundleManifest.h"

namespace lc {

class PackageCache;

struct InstalledContent {
    static constexpr std::string_view RecordName = "installed.json";

    std::string url;  // the package folder, ending in "/"
    AssetBundleManifest manifest;
    std::vector<AssetBundleManager::AssetBundleInfo> packages;

    const AssetBundleManager::AssetBundleInfo* Find(std::string_view name) const;

    std::string ToJson() const;
    static bool Parse(std::string_view json, InstalledContent& out, std::string& error);

    static bool Write(const PackageCache& cache, const InstalledContent& content, std::string& error);
    // False when the cache holds no record (error empty) or a damaged one (error says why).
    static bool Read(const PackageCache& cache, InstalledContent& out, std::string& error);
};

}  // namespace lc
