/*
 * Plays the part of a platform game service with a profile file, a cloud folder and screens of its
 * own. Signing in loads or makes the profile a frame later and starts a counter component that
 * feeds played time back each frame. Progress, scores and time change the profile in memory first,
 * and KeepProfile then writes it whole; a new best score also goes to the cloud folder. The
 * screens combine the catalogue's list with the profile and, for leaderboards, with the scores
 * read from the cloud folder. Reports and time counting need a signed-in player, while the profile
 * stays in memory after signing out.
 */
#include "services/LocalGameService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>

#include "gamedata/GameTextManager.h"
#include "gamedata/LanguageCode.h"
#include "platform/game_object.h"
#include "platform/local_clock.h"
#include "platform/log.h"
#include "platform/time.h"
#include "services/CloudPlayerScores.h"
#include "services/GameServiceCatalogue.h"
#include "services/GameServiceCommon.h"
#include "services/GameServiceScreens.h"
#include "services/GameServiceSettings.h"
#include "services/LocalFiles.h"

namespace lc {

namespace {

using GameService::Common::GameServiceCommon;

// Counts the played time of the local service on the keeper object.
class LocalPlayTimeCounter : public Component {
public:
    // Expires when the service is destroyed, as the service owns the one strong pointer; the
    // counter may outlive it and then does nothing.
    std::weak_ptr<LocalGameService*> service;

protected:
    void Update() override {
        if (const auto s = service.lock()) (*s)->CountPlayTime(Time::unscaledDeltaTime());
    }
    // The world goes (the game quits, a run ends): the time counted is kept.
    void OnDestroy() override {
        if (const auto s = service.lock()) (*s)->KeepPlayedTime();
    }
};

// Zero-padded, year first, so that comparing two dates as text puts them in time order, as the
// leaderboard sort relies on.
std::string TodayText() {
    const LocalDateTime now = CurrentLocalClock().Now();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.Year, now.Month, now.Day);
    return text;
}

void Answer(const GameServicePlatform::DoneCallback& callback, bool bSuccess) {
    if (callback) callback(bSuccess);
}

int64_t NowUnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

LocalGameService::LocalGameService(Options options) : options_(options) {}

LocalGameService::~LocalGameService() = default;

// Null when the active service is of another kind or there is none, as the cast passes a null
// pointer through.
LocalGameService* LocalGameService::Active() { return dynamic_cast<LocalGameService*>(GameServicePlatform::ActiveIfAny()); }

void LocalGameService::Log(const std::string& line) const {
    if (options_.bDebugLog) Debug::Log("LocalGameService: " + line);
}

std::string LocalGameService::PlayerId() const { return bAuthenticated_ ? profile_.PlayerId : std::string(); }
std::string LocalGameService::PlayerName() const { return bAuthenticated_ ? profile_.DisplayName : std::string(); }

// Adds the seconds not yet kept to the stored time: 60000 ms and 12.5 s give 72500. The clamp
// keeps the sum in the range that the profile's Parse accepts, so a long-played profile can still
// be read back.
int64_t LocalGameService::PlayedMs() const {
    return SavedGameFile::PlayedTimeRange.Clamp(profile_.PlayedMs + std::llround(unkeptSeconds_ * 1000.0));
}

// Ends in one of three ways: the file is read, a new profile is made and written, or it fails with
// error set. A damaged file must be moved aside before a new profile is made, because the write
// would replace it.
bool LocalGameService::LoadOrCreateProfile(std::string& error) {
    // Kept where it was found, whatever the save folder is later.
    const std::filesystem::path file = LocalPlayerProfile::File();
    profileFile_ = file;
    std::string text, problem;
    const LocalFiles::ReadResult read = LocalFiles::ReadSmallFile(file, LocalProfileLimits::kMaxFileBytes, text, problem);
    if (read == LocalFiles::ReadResult::Read && LocalPlayerProfile::Parse(text, profile_, problem)) return true;
    // Covers both a file refused by the reader and one that was read but did not parse; problem
    // holds the reason of whichever failed. A missing file is the normal first sign-in and skips
    // this.
    if (read != LocalFiles::ReadResult::Missing) {
        // A profile that cannot be read is kept for whoever wants to look at it.
        const std::filesystem::path aside = file.string() + ".damaged-" + std::to_string(NowUnixMs());
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        Debug::LogWarning("Player profile " + file.string() + " refused (" + problem + "); " +
                          (ec ? "it could not be moved aside" : "kept as " + aside.string()) + ", a new one is made");
        if (ec) {
            error = "the player profile " + file.string() + " is damaged and cannot be replaced";
            return false;
        }
    }
    profile_ = LocalPlayerProfile::Create();
    if (!LocalFiles::WriteFileAtomically(file, profile_.ToJson(), problem)) {
        error = "the player profile cannot be kept: " + problem;
        // Drops the profile that could not be written, so no player id is left behind that the
        // disk does not know.
        profile_ = {};
        return false;
    }
    Log("new player profile " + profile_.PlayerId + " (" + profile_.DisplayName + ")");
    return true;
}

// Moves the counted seconds into the profile, then writes it. The total must be taken before the
// seconds are cleared, or they would be lost. If the write fails, the time stays in the profile in
// memory and goes out with the next successful write.
bool LocalGameService::KeepProfile() {
    profile_.PlayedMs = PlayedMs();
    unkeptSeconds_ = 0.0;
    std::string error;
    if (profileFile_.empty()) return false;
    if (LocalFiles::WriteFileAtomically(profileFile_, profile_.ToJson(), error)) return true;
    Debug::LogError("Player profile not kept: " + error);
    return false;
}

// False means the callback will not be called and error tells why. True means only that the
// attempt was queued; its result, good or bad, comes through the callback.
bool LocalGameService::Authenticate(AuthCallback callback, std::string& error) {
    if (authOutcome_ == AuthOutcome::RaiseError) {
        error = "LocalGameService: the sign-in could not start";
        return false;
    }
    // As a platform's sign-in, the answer comes later (here: on the next
    // frame), so the caller may go on with what it does next meanwhile.
    GameServiceCommon::DoDealyedAction([alive = std::weak_ptr<LocalGameService*>(alive_), callback = std::move(callback)] {
        // A service destroyed before the action runs leaves nothing to lock, so the callback is
        // then dropped.
        if (const auto self = alive.lock()) (*self)->FinishAuthentication(callback);
    });
    return true;
}

// A player who is already signed in gets success at once, without the profile being read again;
// reading it would throw away time not yet kept. The sign-in state is set before the callback
// runs, so the callback can already ask for the player's id.
void LocalGameService::FinishAuthentication(const AuthCallback& callback) {
    std::string problem;
    bool bSignedIn = bAuthenticated_;
    if (!bSignedIn) {
        bSignedIn = authOutcome_ == AuthOutcome::SignIn && LoadOrCreateProfile(problem);
        if (authOutcome_ != AuthOutcome::SignIn) problem = "the sign-in was turned down";
        bAuthenticated_ = bSignedIn;
        if (bSignedIn) {
            unkeptSeconds_ = 0.0;
            EnsurePlayTimeCounter();
            Log("signed in as " + profile_.PlayerId);
        } else {
            Log("sign-in failed: " + problem);
        }
    }
    if (callback) callback(bSignedIn, problem);
}

void LocalGameService::EnsurePlayTimeCounter() {
    GameObject* keeper = GameServiceCommon::KeeperObject();
    // Reuses a counter left by an earlier sign-in or service and points it at this one; a second
    // counter would count each frame twice.
    auto* counter = keeper->GetComponent<LocalPlayTimeCounter>();
    if (!counter) counter = keeper->AddComponent<LocalPlayTimeCounter>();
    counter->service = alive_;
}

void LocalGameService::CountPlayTime(float seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!bAuthenticated_ || !(seconds > 0.0f)) return;
    unkeptSeconds_ += seconds;
    // Writing in steps spares the disk: at 60 frames a second, 30 seconds make about one write in
    // 1800 frames.
    if (unkeptSeconds_ >= kKeepPlayTimeSeconds) KeepProfile();
}

void LocalGameService::KeepPlayedTime() {
    if (bAuthenticated_ && unkeptSeconds_ > 0.0) KeepProfile();
}

// The profile is not cleared, so the achievements screen still shows its progress, while PlayerId
// and PlayerName turn empty.
void LocalGameService::SignOut() {
    if (!bAuthenticated_) return;
    KeepProfile();
    bAuthenticated_ = false;
    Log("signed out");
}

std::string LocalGameService::Language() const {
    const std::string_view code = LanguageCode(GameTextManager::Instance()._language);
    return code.empty() ? std::string(GameServiceCatalogue::FallbackLanguage) : std::string(code);
}

// Out-of-range progress is clamped, not refused: 150 counts as 100. With 40 kept, a report of 30
// answers true and writes nothing, while 55 is stored and written.
void LocalGameService::ReportProgress(const std::string& achievementId, double progress, DoneCallback callback) {
    if (!bAuthenticated_ || achievementId.empty() || achievementId.size() > LocalProfileLimits::kMaxIdBytes ||
        !std::isfinite(progress)) {
        Answer(callback, false);
        return;
    }
    // Progress never goes back, as on a platform service.
    const double percent = std::clamp(progress, 0.0, 100.0);
    // The lookup adds an unknown id at 0, so a first report of 0 percent ends at the next test
    // without a write. As a reference into the map, it also lets the assignment below update the
    // profile that KeepProfile writes.
    double& kept = profile_.Achievements[achievementId];
    if (percent <= kept) {
        Answer(callback, true);
        return;
    }
    kept = percent;
    if (percent >= 100.0) Log("achievement unlocked: " + achievementId);
    Answer(callback, KeepProfile());
}

// Takes a score only if it beats the kept one. An equal score answers true and leaves the earlier
// date, which decides ties on the leaderboard.
void LocalGameService::ReportScore(int64_t score, const std::string& leaderboardId, DoneCallback callback) {
    if (!bAuthenticated_ || leaderboardId.empty() || leaderboardId.size() > LocalProfileLimits::kMaxIdBytes ||
        !LocalProfileLimits::Score.Contains(score)) {
        Answer(callback, false);
        return;
    }
    auto best = profile_.BestScores.find(leaderboardId);
    if (best != profile_.BestScores.end() && best->second.Score >= score) {
        Answer(callback, true);
        return;
    }
    profile_.BestScores[leaderboardId] = {score, TodayText()};
    bool bKept = KeepProfile();
    // Shares the best scores of all boards, not just this one, so a board whose earlier sharing
    // failed is brought up to date too. Success is answered only if both the profile and the
    // shared file were written.
    CloudPlayerScores shared{profile_.PlayerId, profile_.DisplayName, profile_.BestScores};
    std::string error;
    if (!shared.Write(CloudFolder(), error)) {
        Debug::LogError("Leaderboard: the shared scores were not written: " + error);
        bKept = false;
    }
    Answer(callback, bKept);
}

void LocalGameService::ShowAchievementsUI() {
    const GameServiceCatalogue& catalogue = GameServiceCatalogue::Current();
    const std::string language = Language();
    std::vector<AchievementEntry> entries;
    for (const GameServiceCatalogue::Achievement& achievement : catalogue.Achievements) {
        AchievementEntry entry;
        entry.Name = catalogue.AchievementName(language, achievement);
        entry.Description = catalogue.AchievementDescription(language, achievement);
        // Uses find, not the index operator, so that showing the screen adds no empty entries to
        // the profile.
        auto kept = profile_.Achievements.find(achievement.Id);
        entry.Percent = kept != profile_.Achievements.end() ? kept->second : 0.0;
        entry.bUnlocked = entry.Percent >= 100.0;
        entries.push_back(std::move(entry));
    }
    ServiceScreenTexts texts;
    texts.Title = catalogue.Text(language, "achievements_title");
    texts.Close = catalogue.Text(language, "close");
    texts.Unlocked = catalogue.Text(language, "unlocked");
    GameServiceScreen::ShowAchievements(texts, entries);
}

// An empty id shows the catalogue's boards in their order; another id keeps the matching board,
// and an unknown one leaves the list empty. The cloud folder is read once before the loop, so the
// boards agree on the players.
void LocalGameService::ShowLeaderboardUI(const std::string& leaderboardId) {
    const GameServiceCatalogue& catalogue = GameServiceCatalogue::Current();
    const std::string language = Language();
    const std::vector<CloudPlayerScores> players = CloudPlayerScores::ReadAll(CloudFolder());
    std::vector<BoardEntry> boards;
    for (const GameServiceCatalogue::Board& board : catalogue.Boards) {
        if (!leaderboardId.empty() && board.Id != leaderboardId) continue;
        BoardEntry entry;
        entry.Title = catalogue.BoardTitle(language, board);
        if (auto best = profile_.BestScores.find(board.Id); best != profile_.BestScores.end()) {
            entry.bHasDeviceBest = true;
            entry.DeviceBest = best->second.Score;
            entry.DeviceDate = best->second.Date;
        }
        for (const CloudPlayerScores& player : players) {
            auto score = player.Scores.find(board.Id);
            if (score == player.Scores.end()) continue;
            // The rank stays 0 until the sort below has settled the order. The player is marked by
            // id, since two profiles may share a display name.
            entry.Everyone.push_back({0, player.DisplayName, score->second.Score, score->second.Date,
                                      bAuthenticated_ && player.PlayerId == profile_.PlayerId});
        }
        // Best first; equal scores by the earlier date, then by name.
        std::stable_sort(entry.Everyone.begin(), entry.Everyone.end(), [](const ScoreEntry& a, const ScoreEntry& b) {
            if (a.Score != b.Score) return a.Score > b.Score;
            if (a.Date != b.Date) return a.Date < b.Date;
            return a.Name < b.Name;
        });
        // Ranks follow position, so equal scores still get different ranks: 900, 900 and 700
        // become 1, 2 and 3.
        for (size_t i = 0; i < entry.Everyone.size(); ++i) entry.Everyone[i].Rank = static_cast<int>(i) + 1;
        boards.push_back(std::move(entry));
    }
    ServiceScreenTexts texts;
    texts.Title = catalogue.Text(language, "leaderboards_title");
    texts.Close = catalogue.Text(language, "close");
    texts.ThisDevice = catalogue.Text(language, "this_device");
    texts.Everyone = catalogue.Text(language, "everyone");
    texts.NoScore = catalogue.Text(language, "no_score");
    texts.You = catalogue.Text(language, "you");
    GameServiceScreen::ShowLeaderboards(texts, boards);
}

}  // namespace lc
