#pragma once
// The platform's package manifest: every package of a content set with its
// version hash (the SHA-256 of its archive) and the packages it needs. It is
// the JSON file "assetbundlemanifest" inside the manifest package:
//
//   {"packages": [{"name": "stages", "hash": "<64 hex digits>", "dependencies": ["base"]}]}
//
// Reading refuses a bad name, a bad hash, a repeated name, a dependency that
// is not listed and a package that needs itself, directly or through others.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

// 1 to 100 characters of letters, digits, '_', '-' and '.', not starting with
// '.': a package name is a file name on the server and in the cache.
bool IsPackageName(std::string_view name);

class AssetBundleManifest {
public:
    static bool Parse(std::string_view json, AssetBundleManifest& out, std::string& error);
    std::string ToJson() const;

    // Adds or replaces a package (for the publishing tool); dependencies are not checked here.
    void Add(std::string name, std::string hash, std::vector<std::string> dependencies);

    // Every package, by name.
    std::vector<std::string> GetAllAssetBundles() const;
    bool Contains(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    // Empty for a package that is not listed.
    std::string GetAssetBundleHash(std::string_view name) const;
    std::vector<std::string> GetDirectDependencies(std::string_view name) const;
    // All direct and indirect dependencies, each once, every package after
    // the packages it needs.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

private:
    struct Entry {
        std::string hash;
        std::vector<std::string> dependencies;
    };
    void Collect(std::string_view name, std::vector<std::string>& order) const;
    bool Check(std::string& error) const;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace lc
