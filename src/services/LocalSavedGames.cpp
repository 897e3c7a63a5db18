/*
 * Stores saved games as files in one folder and serves open, list, read and commit requests on
 * them. A game may have several copies on disk: opening reads them all, ranks the well-formed ones
 * and returns metadata whose StoredAs names the chosen file. ReadBinaryData and CommitUpdate need
 * that opened metadata, and both go back to the disk instead of keeping data in memory between
 * calls. Every request first passes CheckAccess, and callbacks run before the request returns.
 */
#include "services/LocalSavedGames.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <tuple>
#include <system_error>

#include "platform/log.h"
#include "services/GameServiceSettings.h"
#include "services/LocalFiles.h"
#include "services/LocalGameService.h"

namespace lc {

namespace {

// Counts the entries looked at, including skipped ones, so a huge folder cannot stall a listing.
constexpr size_t kMaxFolderEntries = 10000;

// Wall-clock time, because the value is stored in the file and compared with commits from earlier
// runs.
int64_t NowUnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Reads and checks one file. The result is well formed only if error is still empty at the end, so
// a failed read or parse has to leave a text in error. A file that parses but carries another
// game's name also counts as not well formed, although its Record is filled; check bWellFormed
// before using Record.
LocalSavedGames::Copy ReadCopy(const std::filesystem::path& folder, const std::string& fileName,
                               const std::string& gameName) {
    LocalSavedGames::Copy copy;
    copy.FileName = fileName;
    std::string bytes, error;
    const LocalFiles::ReadResult read =
        LocalFiles::ReadSmallFile(folder / fileName, SavedGameFile::kMaxFileBytes, bytes, error);
    if (read == LocalFiles::ReadResult::Missing) error = "it is gone";
    else if (read == LocalFiles::ReadResult::Read && SavedGameFile::Parse(bytes, copy.Record, error) &&
             copy.Record.Name != gameName)
        error = "it holds the saved game \"" + copy.Record.Name + "\"";
    copy.bWellFormed = error.empty();
    copy.Problem = error;
    return copy;
}

// The file names in the folder that are plain files, in name order.
std::vector<std::string> PlainFiles(const std::filesystem::path& folder, std::error_code& ec) {
    std::vector<std::string> names;
    std::filesystem::directory_iterator it(folder, ec), end;
    // A folder that does not exist yet counts as empty, not as a failure: FetchAllSavedGames then
    // reports Success with no games instead of StorageError.
    if (ec == std::errc::no_such_file_or_directory) {
        ec.clear();
        return names;
    }
    for (size_t seen = 0; !ec && it != end && seen < kMaxFolderEntries; it.increment(ec), ++seen) {
        const std::string name = it->path().filename().string();
        // Names starting with a dot are skipped, as is anything that is not a plain file.
        if (name.empty() || name[0] == '.' || !LocalFiles::IsPlainFile(it->path())) continue;
        names.push_back(name);
    }
    // Directory iteration has no fixed order. Sorting makes the last tie-break in Resolve, name
    // order, repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<LocalSavedGames::Copy> LocalSavedGames::CopiesOf(const std::filesystem::path& folder,
                                                             const std::string& gameName) {
    std::vector<Copy> copies;
    std::error_code ec;
    for (const std::string& name : PlainFiles(folder, ec))
        if (SavedGameFile::IsCopyOf(name, gameName)) copies.push_back(ReadCopy(folder, name, gameName));
    return copies;
}

// The result points into copies, so the vector must outlive it and stay unchanged while the
// pointer is in use.
const LocalSavedGames::Copy* LocalSavedGames::Resolve(const std::vector<Copy>& copies) {
    // Longest played, then latest commit, then the game's own file, then name order.
    auto rank = [](const Copy& copy) {
        const bool bOwn = SavedGameFile::IsValidName(copy.FileName);
        // Tuples compare from left to right: a copy with PlayedMs 5000 and commit time 10 beats
        // one with 4000 and 99, since commit time counts only when the played times are equal.
        // With both equal, true ranks above false and the game's own file wins.
        return std::make_tuple(copy.Record.PlayedMs, copy.Record.CommitUnixMs, bOwn);
    };
    const Copy* best = nullptr;
    // The strict comparison keeps the earlier copy on a full tie.
    for (const Copy& copy : copies)
        if (copy.bWellFormed && (!best || rank(copy) > rank(*best))) best = &copy;
    return best;
}

SavedGameStatus LocalSavedGames::CheckAccess() const {
    if (!owner_.SavedGamesEnabled()) return SavedGameStatus::Disabled;
    if (!owner_.IsAuthenticated()) return SavedGameStatus::NotSignedIn;
    return SavedGameStatus::Success;
}

// Builds the metadata for an opened game; callers that hand out a closed one reset IsOpen
// themselves. With no copy, or a damaged one, the time, description and player fields keep their
// defaults.
SavedGameMetadata LocalSavedGames::Describe(const std::string& name, const Copy* copy) {
    SavedGameMetadata game;
    game.Filename = name;
    game.IsOpen = true;
    // ReadBinaryData reads this file, which may be a sync program's copy and not the game's own
    // file.
    game.StoredAs = copy ? copy->FileName : name;
    if (copy && copy->bWellFormed) {
        game.LastModifiedUnixMs = copy->Record.CommitUnixMs;
        game.TotalTimePlayedMs = copy->Record.PlayedMs;
        game.Description = copy->Record.Description;
        game.PlayerId = copy->Record.PlayerId;
    }
    return game;
}

void LocalSavedGames::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                          ConflictResolutionStrategy, OpenCallback callback) {
    SavedGameStatus status = CheckAccess();
    if (status == SavedGameStatus::Success && !SavedGameFile::IsValidName(filename)) status = SavedGameStatus::BadInput;
    if (status != SavedGameStatus::Success) {
        if (callback) callback(status, SavedGameMetadata{});
        return;
    }
    const std::filesystem::path folder = CloudFolder();
    const std::vector<Copy> copies = CopiesOf(folder, filename);
    for (const Copy& copy : copies)
        if (!copy.bWellFormed) Debug::LogWarning("Saved game " + (folder / copy.FileName).string() + " is damaged: " + copy.Problem);
    const Copy* chosen = Resolve(copies);
    // The open still succeeds here. ReadBinaryData later reports DamagedFile, while a commit can
    // go ahead and keep the game's own damaged file aside.
    if (!chosen && !copies.empty()) {
        // Only damaged copies: open the game's own file (or the first copy), which reads as damaged.
        auto own = std::find_if(copies.begin(), copies.end(), [&](const Copy& c) { return c.FileName == filename; });
        chosen = own != copies.end() ? &*own : &copies.front();
    }
    if (owner_.DebugLog() && copies.size() > 1 && chosen)
        Debug::Log("Saved game " + filename + ": " + std::to_string(copies.size()) + " copies, opened " + chosen->FileName +
                   " (longest played time)");
    if (callback) callback(SavedGameStatus::Success, Describe(filename, chosen));
}

void LocalSavedGames::FetchAllSavedGames(DataSource, ListCallback callback) {
    const SavedGameStatus status = CheckAccess();
    if (status != SavedGameStatus::Success) {
        if (callback) callback(status, {});
        return;
    }
    const std::filesystem::path folder = CloudFolder();
    std::error_code ec;
    const std::vector<std::string> names = PlainFiles(folder, ec);
    if (ec) {
        Debug::LogError("Saved games: cannot list " + folder.string() + ": " + ec.message());
        if (callback) callback(SavedGameStatus::StorageError, {});
        return;
    }
    // The map merges a game's own file and its conflict copies into one entry, and lists the games
    // in name order.
    std::map<std::string, bool> games;
    for (const std::string& name : names) {
        if (SavedGameFile::IsValidName(name)) games[name] = true;
        else if (const std::optional<std::string> base = SavedGameFile::ConflictBaseName(name)) games[*base] = true;
    }
    std::vector<SavedGameMetadata> listed;
    for (const auto& [name, present] : games) {
        const std::vector<Copy> copies = CopiesOf(folder, name);
        // Resolve gives null when all copies are damaged; the game is then still listed, with bare
        // metadata.
        SavedGameMetadata game = Describe(name, Resolve(copies));
        // Listed games are closed: passing one to ReadBinaryData or CommitUpdate gives NotOpen
        // until it has been opened by name.
        game.IsOpen = false;
        listed.push_back(std::move(game));
    }
    if (callback) callback(SavedGameStatus::Success, listed);
}

void LocalSavedGames::ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) {
    SavedGameStatus status = CheckAccess();
    if (status == SavedGameStatus::Success && !game.IsOpen) status = SavedGameStatus::NotOpen;
    // The metadata comes back from the caller, so both names are checked again before StoredAs
    // becomes part of a path.
    if (status == SavedGameStatus::Success &&
        (!SavedGameFile::IsValidName(game.Filename) || !SavedGameFile::IsCopyOf(game.StoredAs, game.Filename)))
        status = SavedGameStatus::BadInput;
    if (status != SavedGameStatus::Success) {
        if (callback) callback(status, {});
        return;
    }
    const std::filesystem::path folder = CloudFolder();
    const Copy copy = ReadCopy(folder, game.StoredAs, game.Filename);
    if (!copy.bWellFormed) {
        // Tells a missing file from a damaged one. Missing with no commit time means the game was
        // never saved, which is Success with no bytes; missing after a known commit is a
        // StorageError; a file that is present but unreadable is DamagedFile.
        const bool bGone = !LocalFiles::IsPlainFile(folder / game.StoredAs);
        // A game opened but never committed has no file yet: it reads as empty.
        if (bGone && game.StoredAs == game.Filename && game.LastModifiedUnixMs == 0) {
            if (callback) callback(SavedGameStatus::Success, {});
            return;
        }
        Debug::LogError("Saved game " + (folder / game.StoredAs).string() + " refused: " + copy.Problem);
        if (callback) callback(bGone ? SavedGameStatus::StorageError : SavedGameStatus::DamagedFile, {});
        return;
    }
    if (callback) callback(SavedGameStatus::Success, std::vector<uint8_t>(copy.Record.Data.begin(), copy.Record.Data.end()));
}

void LocalSavedGames::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                   std::vector<uint8_t> data, OpenCallback callback) {
    SavedGameStatus status = CheckAccess();
    if (status == SavedGameStatus::Success && !game.IsOpen) status = SavedGameStatus::NotOpen;
    if (status == SavedGameStatus::Success && !SavedGameFile::IsValidName(game.Filename)) status = SavedGameStatus::BadInput;
    if (status == SavedGameStatus::Success && data.size() > SavedGameFile::kMaxDataBytes) status = SavedGameStatus::BadInput;
    if (status != SavedGameStatus::Success) {
        if (callback) callback(status, SavedGameMetadata{});
        return;
    }
    const std::filesystem::path folder = CloudFolder();
    const std::filesystem::path file = folder / game.Filename;
    SavedGameRecord record;
    record.Name = game.Filename;
    record.CommitUnixMs = NowUnixMs();
    // This is the value Resolve ranks by first, so it decides whether this commit wins over other
    // copies at the next open.
    record.PlayedMs = owner_.PlayedMs();
    record.PlayerId = owner_.PlayerId();
    // An update without a description keeps the one the game was opened with.
    record.Description = update.Description.value_or(game.Description);
    record.Data.assign(data.begin(), data.end());

    std::string error;
    // The target is always the game's own file, even if a conflict copy was opened. It is read
    // first because a well-formed file may be replaced, while a damaged one has to be moved away.
    const Copy current = ReadCopy(folder, game.Filename, game.Filename);
    if (!current.bWellFormed && LocalFiles::IsPlainFile(file)) {
        // With a commit time of 1700000000000, "slot" becomes "slot.damaged-1700000000000". If the
        // rename fails, the commit stops before writing, so the damaged file is not overwritten.
        const std::filesystem::path aside = folder / (game.Filename + ".damaged-" + std::to_string(record.CommitUnixMs));
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            Debug::LogError("Saved game " + file.string() + " is damaged and cannot be kept aside: " + ec.message());
            if (callback) callback(SavedGameStatus::StorageError, SavedGameMetadata{});
            return;
        }
        Debug::LogWarning("Saved game " + file.string() + " was damaged (" + current.Problem + "); kept as " + aside.string());
    }
    if (!LocalFiles::WriteFileAtomically(file, SavedGameFile::Serialize(record), error)) {
        Debug::LogError("Saved game " + file.string() + " not written: " + error);
        if (callback) callback(SavedGameStatus::StorageError, SavedGameMetadata{});
        return;
    }
    if (owner_.DebugLog()) Debug::Log("Saved game " + file.string() + " committed");
    // The returned metadata is built from the record just written, without reading the file again.
    // The record is moved from here on and must not be used afterwards.
    Copy written;
    written.FileName = game.Filename;
    written.bWellFormed = true;
    written.Record = std::move(record);
    SavedGameMetadata committed = Describe(game.Filename, &written);
    // A commit closes the game, so a further commit needs a new open.
    committed.IsOpen = false;
    if (callback) callback(SavedGameStatus::Success, committed);
}

}  // namespace lc
