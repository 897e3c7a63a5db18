#pragma once
// How the local game service stores one copy of a saved game in the cloud
// folder: a first line naming the format, a line of metadata that the service
// keeps itself (commit time, the profile's played time then, the profile, a
// description, the data's size and check sum), then the game's data as it was
// given.
//
//   LINECLAIM SAVED GAME 1
//   {"check":"9f0c4e2a7b1d3e55","committed_ms":1798243200000,"description":"","name":"Plexor.dat",
//    "played_ms":5400000,"player":"3f2a9c0d11e84b7a","size":87}
//   120,3,1,0,2,1,2,3,0_1_3_100,...
//
// The metadata travels inside the copy, so a copy that a sync program leaves
// beside the saved game keeps its own. A copy that is not whole and well formed
// (cut short, edited, not of this format) is damaged and refused.
//
// Names: a saved game is named [A-Za-z0-9][A-Za-z0-9_.-]* (up to 64 characters).
// The copies sync programs leave of "Plexor.dat" are recognised by these names:
//   Plexor.sync-conflict-20261225-101500-ABCDEF7.dat     (Syncthing)
//   Plexor (conflicted copy 2026-12-25).dat              (Dropbox, Nextcloud; with
//   Plexor (Anna's conflicted copy 2026-12-25).dat        any words before and after)
//   Plexor_conflict-20261225-101500.dat                  (ownCloud)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/StoredRanges.h"

namespace lc {

struct SavedGameRecord {
    std::string Name;  // the saved game this is a copy of
    int64_t CommitUnixMs = 0;
    int64_t PlayedMs = 0;
    std::string PlayerId;
    std::string Description;
    std::string Data;
};

namespace SavedGameFile {

inline constexpr std::string_view Magic = "LINECLAIM SAVED GAME 1";
inline constexpr size_t kMaxDataBytes = 1u << 20;
inline constexpr size_t kMaxFileBytes = kMaxDataBytes + 16u * 1024u;
inline constexpr size_t kMaxDescriptionBytes = 1024;
// Commits from 1970 to the year 3000; played time up to a hundred years.
inline constexpr ValueRange CommitTimeRange{0, 32'503'680'000'000LL};
inline constexpr ValueRange PlayedTimeRange{0, 100LL * 366 * 24 * 3600 * 1000};

std::string Serialize(const SavedGameRecord& record);
// On any fault error says what and out is untouched.
bool Parse(std::string_view bytes, SavedGameRecord& out, std::string& error);

// A name a saved game may have (and which is no copy's name).
bool IsValidName(std::string_view name);
// The saved game whose copy `fileName` is, when it has a recognised copy's name.
std::optional<std::string> ConflictBaseName(std::string_view fileName);
// `fileName` is the saved game `gameName` itself or a recognised copy of it.
bool IsCopyOf(std::string_view fileName, std::string_view gameName);

// 64-bit FNV-1a of the bytes, as 16 hex digits.
std::string CheckSum(std::string_view bytes);

}  // namespace SavedGameFile
}  // namespace lc
