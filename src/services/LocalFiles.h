#pragma once
// File access of the local game service. Everything it reads (profile, saved
// games, other players' scores) may be damaged or come from another machine, so
// a read takes only a regular file (no link, no device) up to a size limit. A
// write goes to a temporary file in the same folder, is flushed to the disk and
// renamed over the old one, and the folder is flushed: a crash leaves the old
// file or the new one, never a part of either.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace lc::LocalFiles {

enum class ReadResult { Read, Missing, Refused };

// Refused (with error) for a link, a non-regular file, one larger than limit, or
// a read failure; Missing when there is no such file.
ReadResult ReadSmallFile(const std::filesystem::path& file, size_t limit, std::string& out, std::string& error);

// Creates the folder when needed. False with error, leaving the old file as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// Regular file (not a link) in place.
bool IsPlainFile(const std::filesystem::path& file);

}  // namespace lc::LocalFiles
