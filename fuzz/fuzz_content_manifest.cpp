// The two manifests of the content packages, as they come from a content
// server: the package manifest inside the manifest package ("m" first: names,
// version hashes, dependencies) and the content manifest ("r" first: version,
// address, the packages with their sizes, the scenes they hold). A manifest
// that is refused says why and changes nothing.
// Properties: a package manifest that is taken names only valid packages with
// 64-hex-digit hashes, writes itself out as JSON that reads back the same, and
// orders every package's dependencies after the packages they need; a content
// manifest that is taken lists each package once under a valid name.

#include <algorithm>
#include <set>

#include "FuzzSupport.h"
#include "frame/packages/AssetBundleManifest.h"
#include "frame/packages/ResourceInfo.h"

using namespace lc;

namespace {

bool IsHash(const std::string& hash) {
    return hash.size() == 64 &&
           std::all_of(hash.begin(), hash.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

void PackageManifest(std::string_view json) {
    AssetBundleManifest manifest;
    std::string error;
    if (!AssetBundleManifest::Parse(json, manifest, error)) {
        LC_FUZZ_CHECK(!error.empty(), "a refused manifest says why");
        return;
    }
    AssetBundleManifest again;
    LC_FUZZ_CHECK(AssetBundleManifest::Parse(manifest.ToJson(), again, error), "a manifest's own JSON reads: " + error);
    LC_FUZZ_CHECK(again.GetAllAssetBundles() == manifest.GetAllAssetBundles(), "the same packages");
    for (const std::string& name : manifest.GetAllAssetBundles()) {
        LC_FUZZ_CHECK(IsPackageName(name), "a listed package has a valid name: " + name);
        LC_FUZZ_CHECK(IsHash(manifest.GetAssetBundleHash(name)), "a listed package has a hash");
        LC_FUZZ_CHECK(again.GetAssetBundleHash(name) == manifest.GetAssetBundleHash(name), "the same hash");
        LC_FUZZ_CHECK(again.GetDirectDependencies(name) == manifest.GetDirectDependencies(name), "the same needs");
        const std::vector<std::string> order = manifest.GetAllDependencies(name);
        std::set<std::string> seen;
        for (const std::string& dep : order) {
            LC_FUZZ_CHECK(dep != name && manifest.Contains(dep), "a dependency is another listed package");
            for (const std::string& need : manifest.GetDirectDependencies(dep))
                LC_FUZZ_CHECK(seen.count(need) == 1, "a package comes after the packages it needs");
            LC_FUZZ_CHECK(seen.insert(dep).second, "each dependency once");
        }
    }
}

void ContentManifest(std::string_view json) {
    ResourceInfo info;
    if (!info.ParseInfo(json)) {
        LC_FUZZ_CHECK(!info.Error().empty(), "a refused content manifest says why");
        return;
    }
    std::set<std::string> names;
    for (const auto& package : info.AssetBundleInfoEnum()) {
        LC_FUZZ_CHECK(IsPackageName(package->name), "a content package has a valid name");
        LC_FUZZ_CHECK(names.insert(package->name).second, "each package once");
        LC_FUZZ_CHECK(info.GetAssetBundleInfo(package->name) == package.get(), "a package is found by its name");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view json = fuzz::Text(data + 1, size - 1);
    if (data[0] == 'r') ContentManifest(json);
    else PackageManifest(json);
    return 0;
}
