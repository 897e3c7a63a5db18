#include "services/CloudPlayerScores.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "services/LocalFiles.h"

namespace lc {

namespace {

using nlohmann::json;

constexpr size_t kMaxPlayerFiles = 1000;
constexpr size_t kMaxFileBytes = 64 * 1024;

}  // namespace

std::filesystem::path CloudPlayerScores::Folder(const std::filesystem::path& cloudFolder) {
    return cloudFolder / "players";
}

std::string CloudPlayerScores::ToJson() const {
    json doc = {{"player_id", PlayerId}, {"display_name", DisplayName}};
    doc["scores"] = json::object();
    for (const auto& [id, best] : Scores) doc["scores"][id] = {{"score", best.Score}, {"date", best.Date}};
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool CloudPlayerScores::Parse(std::string_view text, CloudPlayerScores& out, std::string& error) {
    // The same fields as a profile's, read by the same rules.
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto scores = doc.find("scores");
    json profile = {{"played_ms", 0}};
    for (const char* key : {"player_id", "display_name"})
        if (auto it = doc.find(key); it != doc.end()) profile[key] = *it;
    if (scores != doc.end()) profile["best_scores"] = *scores;
    LocalPlayerProfile read;
    if (!LocalPlayerProfile::Parse(profile.dump(-1, ' ', false, json::error_handler_t::replace), read, error))
        return false;
    out = {read.PlayerId, read.DisplayName, read.BestScores};
    return true;
}

std::vector<CloudPlayerScores> CloudPlayerScores::ReadAll(const std::filesystem::path& cloudFolder) {
    std::vector<CloudPlayerScores> players;
    std::error_code ec;
    std::filesystem::directory_iterator it(Folder(cloudFolder), ec), end;
    size_t seen = 0;
    for (; !ec && it != end && seen < kMaxPlayerFiles; it.increment(ec), ++seen) {
        const std::filesystem::path file = it->path();
        const std::string name = file.filename().string();
        if (name.size() != 21 || !name.ends_with(".json") || !IsPlayerId(name.substr(0, 16))) continue;
        std::string text, error;
        const LocalFiles::ReadResult read = LocalFiles::ReadSmallFile(file, kMaxFileBytes, text, error);
        CloudPlayerScores player;
        if (read == LocalFiles::ReadResult::Read && !Parse(text, player, error)) error = file.string() + ": " + error;
        if (read == LocalFiles::ReadResult::Read && error.empty() && player.PlayerId != name.substr(0, 16))
            error = file.string() + " holds the scores of another player";
        if (read != LocalFiles::ReadResult::Read || !error.empty()) {
            if (!error.empty()) Debug::LogWarning("Leaderboard: passed over " + error);
            continue;
        }
        players.push_back(std::move(player));
    }
    return players;
}

bool CloudPlayerScores::Write(const std::filesystem::path& cloudFolder, std::string& error) const {
    return LocalFiles::WriteFileAtomically(Folder(cloudFolder) / (PlayerId + ".json"), ToJson(), error);
}

}  // namespace lc
