#pragma once
// Content package archives: tar, plain or gzip-compressed, read and written with
// libarchive. Unpacking is confined to its folder: every entry whose name is
// absolute, climbs out with "..", or holds a backslash or a control character
// is refused, and so is every entry that is a link (symbolic or hard), a device,
// a pipe or anything else that is not a regular file or a folder. What an
// archive may expand to is limited, so a small archive cannot fill the disk.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

struct UnpackLimits {
    int64_t maxBytes = 256ll << 20;  // all files together
    int64_t maxExpansion = 100;      // ... and at most this many times the archive's size
    int maxEntries = 4096;
};

// Unpacks `archive` into `folder`, which must exist and be empty. False with the
// reason when anything is refused; the folder may then hold part of the files
// and is the caller's to remove.
bool UnpackArchive(std::string_view archive, const std::filesystem::path& folder, const UnpackLimits& limits,
                   std::string& error);

// The bytes of the regular file `name` in `archive`, without unpacking anything.
bool ReadArchiveEntry(std::string_view archive, std::string_view name, int64_t maxBytes, std::string& out,
                      std::string& error);

struct ArchiveFile {
    std::string name;   // relative, with "/" between folders
    std::string bytes;
};
// A gzip-compressed tar of the files in name order, with fixed owners, modes and
// times, so the same files always give the same bytes (and the same hash).
bool WriteArchive(std::vector<ArchiveFile> files, std::string& out, std::string& error);

// The entry name as a relative path inside the package, or false with the reason.
bool ConfinedEntryName(std::string_view name, std::filesystem::path& relative, std::string& why);

}  // namespace lc
