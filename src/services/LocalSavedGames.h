#pragma once
// Saved games of the local game service, kept in the cloud folder
// (CloudFolder(), GameServiceSettings.h): one file per saved game, named as
// the game names it, holding the service's metadata and the data
// (SavedGameFile.h). Only names the service makes are ever opened: the saved
// game's own and the recognised copies sync programs leave of it.
//
// Opening with UseLongestPlaytime picks, among the well-formed copies, the one
// committed with the longest played time, the later commit on a tie; the others
// stay as they are. A commit replaces the saved game's own file (written to a
// temporary file, flushed and renamed); one that cannot be read is first kept
// aside as "<name>.damaged-<time>", so nothing is lost that a later version
// might read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "services/GameServicePlatform.h"
#include "services/SavedGameFile.h"

namespace lc {

class LocalGameService;

class LocalSavedGames : public SavedGameClient {
public:
    explicit LocalSavedGames(LocalGameService& owner) : owner_(owner) {}

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy, OpenCallback callback) override;
    void FetchAllSavedGames(DataSource source, ListCallback callback) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, std::vector<uint8_t> data,
                      OpenCallback callback) override;

    // One stored copy of a saved game.
    struct Copy {
        std::string FileName;
        bool bWellFormed = false;
        SavedGameRecord Record;  // when well formed
        std::string Problem;     // when not
    };
    // Every copy of the saved game in the folder, in name order.
    static std::vector<Copy> CopiesOf(const std::filesystem::path& folder, const std::string& gameName);
    // The copy UseLongestPlaytime opens, or null when none is well formed.
    static const Copy* Resolve(const std::vector<Copy>& copies);

private:
    SavedGameStatus CheckAccess() const;
    static SavedGameMetadata Describe(const std::string& name, const Copy* copy);

    LocalGameService& owner_;
};

}  // namespace lc
