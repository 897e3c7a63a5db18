#pragma once
// The platform game service's own interface, as the game's service layer
// (GameServiceImpl, PlayGameService) calls it: the local player's sign-in, the
// service's own screens, scores and achievement progress, and the saved-game
// client. PlayGameService configures one and makes it the active service; this
// build's is the local profile service (LocalGameService). Callbacks come on
// the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

enum class SavedGameStatus {
    Success,
    NotSignedIn,   // no player is signed in
    Disabled,      // saved games were not enabled when the service was configured
    BadInput,      // not a name a saved game may have, or data too large
    NotOpen,       // the metadata does not come from an open
    DamagedFile,   // the stored copy is not a whole, well-formed saved game
    StorageError,  // the folder or a file could not be read or written
};
std::string_view SavedGameStatusName(SavedGameStatus status);

enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseLongestPlaytime };

// One saved game as the service describes it. The service keeps the commit time
// and the played time itself; the game only reads them.
struct SavedGameMetadata {
    std::string Filename;
    bool IsOpen = false;
    int64_t LastModifiedUnixMs = 0;  // time of the last commit
    int64_t TotalTimePlayedMs = 0;   // the profile's played time at that commit
    std::string Description;
    std::string PlayerId;            // the profile that committed it
    std::string StoredAs;            // the service's own name for the copy opened
};

// What a commit changes of the metadata besides the service's own fields;
// an empty update changes none of them.
struct SavedGameMetadataUpdate {
    std::optional<std::string> Description;
};

class SavedGameClient {
public:
    using OpenCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using ListCallback = std::function<void(SavedGameStatus, const std::vector<SavedGameMetadata>&)>;
    using ReadCallback = std::function<void(SavedGameStatus, const std::vector<uint8_t>&)>;

    virtual ~SavedGameClient() = default;
    // Opens a saved game (made empty when there is none yet); when several copies
    // of it exist, the strategy picks the one opened.
    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                     ConflictResolutionStrategy strategy, OpenCallback callback) = 0;
    // Every saved game, once each.
    virtual void FetchAllSavedGames(DataSource source, ListCallback callback) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                              std::vector<uint8_t> data, OpenCallback callback) = 0;
};

class GameServicePlatform {
public:
    using AuthCallback = std::function<void(bool success, const std::string& message)>;
    using DoneCallback = std::function<void(bool success)>;

    virtual ~GameServicePlatform() = default;

    // Starts an authentication of the local player; false with error when it
    // cannot even start (then the callback never comes).
    virtual bool Authenticate(AuthCallback callback, std::string& error) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    // The player's picture; empty (no picture) in this build.
    virtual std::vector<uint8_t> PlayerImage() const { return {}; }
    virtual void SignOut() = 0;

    virtual void ShowAchievementsUI() = 0;
    // Every leaderboard when id is empty.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboardId, DoneCallback callback) = 0;
    // progress in percent, 0-100.
    virtual void ReportProgress(const std::string& achievementId, double progress, DoneCallback callback) = 0;

    virtual SavedGameClient& SavedGame() = 0;

    // The service the game calls; a local profile service until one is activated.
    static GameServicePlatform& Active();
    static void Activate(std::unique_ptr<GameServicePlatform> platform);
    // The active one without creating it (null before any use).
    static GameServicePlatform* ActiveIfAny();
};

}  // namespace lc
