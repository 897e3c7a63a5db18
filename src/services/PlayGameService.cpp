/*
 * Carries out game service requests as chains of callbacks on the active platform service, which
 * Initialize installs. Apart from Logout, requests go through DoAfterLogin first and continue only
 * if its result is Success. Saving then opens the saved game and commits to it; loading lists the
 * games, opens the wanted one and reads it. Each step hands onFinish on to the next, and the
 * platform's detailed statuses are logged and reduced to a few EResult values.
 */
#include "services/PlayGameService.h"

#include <charconv>
#include <memory>
#include <utility>

#include "platform/log.h"
#include "services/GameServiceCommon.h"
#include "services/GameServicePlatform.h"
#include "services/LocalGameService.h"

namespace lc::GPGS {

using GameService::Common::EResultName;
using GameService::Common::GameServiceCommon;

namespace {

// Looked up at each use and not stored, so a late callback reaches the service that is active at
// that moment.
GameServicePlatform& Platform() { return GameServicePlatform::Active(); }

std::string StatusText(SavedGameStatus status) { return std::string(SavedGameStatusName(status)); }

// The shortest text that reads back as the same float ("33.333332", "100").
std::string FloatText(float value) {
    // to_chars writes no terminating zero, so the string is built from the range up to end. The
    // shortest form of a float fits well within 32 characters; to_string is only the fallback.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

}  // namespace

void PlayGameService::Initialize(EServiceFlag serviceFlag) {
    LocalGameService::Options options;
    // Compared as a whole value: any flag other than exactly CloudSave leaves saved games off.
    options.bSavedGames = serviceFlag == EServiceFlag::CloudSave;
    options.bDebugLog = true;
    GameServicePlatform::Activate(std::make_unique<LocalGameService>(options));
}

void PlayGameService::Logout() {
    const bool bLogin = IsLogin();
    Debug::Log(std::string("PlayGameService.Logout() IsLogin:") + (bLogin ? "True" : "False"));
    // Without a login nothing is signed out, and the Success line below is not logged.
    if (!bLogin) return;
    Platform().SignOut();
    Debug::Log("PlayGameService.Logout() Success");
}

void PlayGameService::ShowLeaderBoard(const std::string& id, Action onLogin) {
    DoAfterLogin(
        [id, onLogin = std::move(onLogin)](EResult result) {
            // onLogin runs whatever the result, and before the board opens. It receives no result,
            // so it cannot tell a failed login from a successful one.
            GameServiceCommon::SafeInvoke(onLogin);
            if (result == EResult::Success) Platform().ShowLeaderboardUI(id);
        },
        true);
}

void PlayGameService::SaveToCloud(const std::string& dataToSave, const std::string& filename, ResultAction onFinish) {
    Debug::Log("SaveToCloud : " + dataToSave);
    DoAfterLogin(
        [dataToSave, filename, onFinish = std::move(onFinish)](EResult result) {
            Debug::Log("SaveToCloud result:" + std::string(EResultName(result)));
            if (result != EResult::Success) {
                // A failed login passes its own result on unchanged; failures in the later steps
                // are all reported as Fail.
                GameServiceCommon::SafeInvoke(onFinish, result);
                return;
            }
            SavedGameClient& saves = Platform().SavedGame();
            // The lambdas hold copies of the text and of onFinish, because they may run after
            // SaveToCloud has returned. They do not use this object, so they need no check that it
            // still exists.
            saves.OpenWithAutomaticConflictResolution(
                filename, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
                [dataToSave, onFinish](SavedGameStatus status, const SavedGameMetadata& game) {
                    if (status != SavedGameStatus::Success) {
                        Debug::LogError("Error opening Saved Game " + StatusText(status));
                        GameServiceCommon::SafeInvoke(onFinish, EResult::Fail);
                        return;
                    }
                    // The commit has to be made with the metadata received here, since
                    // CommitUpdate refuses a game that is not open. The empty update leaves the
                    // stored description as it was.
                    Platform().SavedGame().CommitUpdate(
                        game, SavedGameMetadataUpdate{}, GameServiceCommon::StringToBytes(dataToSave),
                        [onFinish](SavedGameStatus committed, const SavedGameMetadata&) {
                            const bool bSaved = committed == SavedGameStatus::Success;
                            if (bSaved)
                                Debug::Log("Success Saving");
                            else
                                Debug::LogError("Error Saving");
                            GameServiceCommon::SafeInvoke(onFinish, bSaved ? EResult::Success : EResult::Fail);
                        });
                });
        },
        true);
}

void PlayGameService::LoadFromCloud(const std::string& filename, ResultTextAction onFinish) {
    // The last step calls a member function, so the lambdas carry alive along with this. It is
    // locked before LoadData is called; if the object is gone, the load ends there and onFinish is
    // not called.
    DoAfterLogin(
        [this, alive = Alive(), filename, onFinish = std::move(onFinish)](EResult result) {
            if (result != EResult::Success) {
                GameServiceCommon::SafeInvoke(onFinish, result, std::string());
                return;
            }
            // Listing comes first because opening cannot reveal a missing game: LocalSavedGames
            // opens an unknown name with Success and then reads it as empty, which LoadData would
            // report as Fail. The list makes NotExistFile possible.
            Platform().SavedGame().FetchAllSavedGames(
                DataSource::ReadCacheOrNetwork,
                [this, alive, filename, onFinish](SavedGameStatus status, const std::vector<SavedGameMetadata>& games) {
                    if (status != SavedGameStatus::Success) {
                        Debug::LogError("Error FetchAllSavedGames : " + StatusText(status));
                        GameServiceCommon::SafeInvoke(onFinish, EResult::Fail, std::string());
                        return;
                    }
                    bool bFound = false;
                    // The match is exact, including upper and lower case.
                    for (const SavedGameMetadata& game : games) bFound = bFound || game.Filename == filename;
                    if (!bFound) {
                        Debug::LogWarning("Can't find saved game file from FetchAllSavedGames().");
                        GameServiceCommon::SafeInvoke(onFinish, EResult::NotExistFile, std::string());
                        return;
                    }
                    Debug::Log("Found file : " + filename + ", Start to load data.");
                    if (alive.lock()) LoadData(filename, onFinish);
                });
        },
        true);
}

void PlayGameService::LoadData(const std::string& filename, ResultTextAction onFinish) {
    Platform().SavedGame().OpenWithAutomaticConflictResolution(
        filename, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        [onFinish = std::move(onFinish)](SavedGameStatus status, const SavedGameMetadata& game) {
            if (status != SavedGameStatus::Success) {
                Debug::LogError("Error opening Saved Game: " + StatusText(status));
                GameServiceCommon::SafeInvoke(onFinish, EResult::Fail, std::string());
                return;
            }
            // Reading needs the opened metadata, as the entries from FetchAllSavedGames are marked
            // closed.
            Platform().SavedGame().ReadBinaryData(
                game, [onFinish](SavedGameStatus read, const std::vector<uint8_t>& bytes) {
                    // No bytes counts as a failure even when the read succeeded, so a game
                    // committed with empty data loads as Fail, not as an empty text.
                    if (read != SavedGameStatus::Success || bytes.empty()) {
                        Debug::LogError("Error Loading");
                        GameServiceCommon::SafeInvoke(onFinish, EResult::Fail, std::string());
                        return;
                    }
                    const std::string text = GameServiceCommon::BytesToString(bytes);
                    Debug::Log("Success Loading");
                    Debug::Log("LoadFromCloud : " + text);
                    GameServiceCommon::SafeInvoke(onFinish, EResult::Success, text);
                });
        });
}

void PlayGameService::UnlockAchievement(const std::string& achievementID, float progress, ResultAction onFinish) {
    Debug::Log("Unlock achievement : " + achievementID + " (" + FloatText(progress) + ")");
    DoAfterLogin(
        [achievementID, progress, onFinish = std::move(onFinish)](EResult result) {
            if (result != EResult::Success) {
                GameServiceCommon::SafeInvoke(onFinish, result);
                return;
            }
            // Progress is passed on as given, with no scaling or range check here; the platform's
            // yes or no becomes Success or Fail.
            Platform().ReportProgress(achievementID, progress, [onFinish](bool bSuccess) {
                GameServiceCommon::SafeInvoke(onFinish, bSuccess ? EResult::Success : EResult::Fail);
            });
        },
        false);
}

}  // namespace lc::GPGS
