#pragma once
// The device's cache of content packages, kept by address and version hash:
//
//   <root>/<address key>/address        the package's address, for people
//   <root>/<address key>/<hash>/...     the unpacked package
//   <root>/<record>.json                small records of the cache's user
//
// The address key is the first 32 hex digits of the address's SHA-256; the hash
// is the SHA-256 of the package archive. An archive is checked against its hash
// before anything is unpacked, unpacked into a temporary folder beside the
// others and renamed into place, so a package is either complete in the cache
// or absent. A refused package leaves the cache as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/archive/package_archive.h"

namespace lc {

class PackageCache {
public:
    explicit PackageCache(std::filesystem::path root) : root_(std::move(root)) {}
    // UserCacheDir()/packages.
    static PackageCache Default();

    const std::filesystem::path& root() const { return root_; }
    static std::string AddressKey(std::string_view address);
    std::filesystem::path FolderOf(std::string_view address, std::string_view hash) const;
    bool IsCached(std::string_view address, std::string_view hash) const;

    // Checks `archive` against `hash` and unpacks it into place. False with the
    // reason, and the cache unchanged, when anything is wrong.
    bool Store(std::string_view address, std::string_view hash, std::string_view archive, const UnpackLimits& limits,
               std::string& error) const;

    // A record file of the cache's user ("installed.json"), written whole or not at all.
    bool WriteRecord(std::string_view name, std::string_view text, std::string& error) const;
    std::optional<std::string> ReadRecord(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace lc
