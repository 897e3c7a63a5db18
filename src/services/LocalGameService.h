#pragma once
// The local profile service: this build's stand-in for the platform's game
// service (docs/game-service.md). It behaves as a platform service does:
// - sign-in to a local player profile, made at the first sign-in and kept in the
//   save folder (LocalPlayerProfile); sign-out; the time played while signed in
//   is counted and kept with the profile;
// - achievement progress and leaderboard scores, kept with the profile, and each
//   profile's best scores shared through the cloud folder (CloudPlayerScores);
// - its own achievement and leaderboard screens (GameServiceScreen);
// - saved games in the cloud folder (LocalSavedGames).
// A sign-in answers on the next frame, as a platform's sign-in screen does
// later; everything else answers at once. All on the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/GameServicePlatform.h"
#include "services/LocalPlayerProfile.h"
#include "services/LocalSavedGames.h"

namespace lc {

class LocalGameService : public GameServicePlatform {
public:
    struct Options {
        bool bSavedGames = false;  // the saved-game client answers only when enabled
        bool bDebugLog = false;    // the service logs what it does
    };
    // What the next authentications do (tests).
    enum class AuthOutcome { SignIn, Fail, RaiseError };

    explicit LocalGameService(Options options);
    ~LocalGameService() override;

    // The active service when it is a local one.
    static LocalGameService* Active();

    bool Authenticate(AuthCallback callback, std::string& error) override;
    bool IsAuthenticated() const override { return bAuthenticated_; }
    std::string PlayerId() const override;
    std::string PlayerName() const override;
    void SignOut() override;

    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;
    void ReportScore(int64_t score, const std::string& leaderboardId, DoneCallback callback) override;
    void ReportProgress(const std::string& achievementId, double progress, DoneCallback callback) override;

    SavedGameClient& SavedGame() override { return savedGames_; }

    bool SavedGamesEnabled() const { return options_.bSavedGames; }
    bool DebugLog() const { return options_.bDebugLog; }
    // The profile's played time, including the time since it was last kept.
    int64_t PlayedMs() const;
    // Counts real time while signed in (the keeper object calls it every frame).
    void CountPlayTime(float seconds);
    // Writes the time counted so far to the profile.
    void KeepPlayedTime();
    // The profile as it stands (empty before the first sign-in).
    const LocalPlayerProfile& Profile() const { return profile_; }

    void SetAuthOutcome(AuthOutcome outcome) { authOutcome_ = outcome; }

    static constexpr float kKeepPlayTimeSeconds = 30.0f;

private:
    void FinishAuthentication(const AuthCallback& callback);
    bool LoadOrCreateProfile(std::string& error);
    bool KeepProfile();
    void EnsurePlayTimeCounter();
    std::string Language() const;
    void Log(const std::string& line) const;

    Options options_;
    LocalSavedGames savedGames_{*this};
    LocalPlayerProfile profile_;
    std::filesystem::path profileFile_;  // where the profile was read or made
    bool bAuthenticated_ = false;
    double unkeptSeconds_ = 0.0;
    AuthOutcome authOutcome_ = AuthOutcome::SignIn;
    std::shared_ptr<LocalGameService*> alive_ = std::make_shared<LocalGameService*>(this);
};

}  // namespace lc
