/*
 * Makes new player profiles and turns them to and from JSON, checking what comes in field by
 * field. Create draws a random id and derives the display name from it. ToJson writes the whole
 * profile and Parse reads that form back, so a change to a key or limit has to be made on both
 * sides. Parse builds a separate profile and hands it over at the end. The id and date checks are
 * plain text tests that do not depend on the rest.
 */
#include "services/LocalPlayerProfile.h"

#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/paths.h"
#include "services/SavedGameFile.h"

namespace lc {

namespace {

using nlohmann::json;

bool Fail(std::string& error, std::string problem) {
    error = std::move(problem);
    return false;
}

// Checks presence and type before fetching a value, because the JSON library throws on a wrong
// type. The output is set only when both parts pass.
bool ReadScore(const json& value, BoardScore& out) {
    if (!value.is_object()) return false;
    auto score = value.find("score");
    auto date = value.find("date");
    if (score == value.end() || !score->is_number_integer() || date == value.end() || !date->is_string()) return false;
    // A value past the signed range wraps negative and fails the range check.
    const int64_t number = score->get<int64_t>();
    if (!LocalProfileLimits::Score.Contains(number) || !IsDateText(date->get_ref<const std::string&>())) return false;
    out = {number, date->get<std::string>()};
    return true;
}

}  // namespace

// Tests the fixed form YYYY-MM-DD; the length comes first so that the indexing stays inside the
// text. Month and day are checked separately: "2024-13-01" fails on the month and "2024-1-05" on
// the length.
bool IsDateText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    const int day = (text[8] - '0') * 10 + (text[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Accepts exactly what Create prints: 16 lowercase hex digits. Uppercase is refused, so one id has
// a single spelling and can be compared as text.
bool IsPlayerId(std::string_view text) {
    if (text.size() != 16) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::filesystem::path LocalPlayerProfile::File() { return UserDataDir() / "game_service" / "profile.json"; }

LocalPlayerProfile LocalPlayerProfile::Create() {
    // Its own entropy: the game's random draws stay reproducible.
    std::random_device device;
    // Joins two draws into 64 bits, the first in the upper half, which fill the 16 hex digits.
    const uint64_t value = (static_cast<uint64_t>(device()) << 32) ^ device();
    // Sixteen digits and the terminating zero; the format pads small values with zeros, so the
    // length does not vary.
    char id[17];
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(value));
    LocalPlayerProfile profile;
    profile.PlayerId = id;
    std::string tag(id, 4);
    // Raises the letters and leaves the digits: an id beginning "3fa2" gives the name "Player
    // 3FA2".
    for (char& c : tag) c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    profile.DisplayName = "Player " + tag;
    return profile;
}

std::string LocalPlayerProfile::ToJson() const {
    json doc = {{"player_id", PlayerId}, {"display_name", DisplayName}, {"played_ms", PlayedMs}};
    // Set up before the loop so that a profile without achievements still writes an empty object;
    // the scores below do the same.
    doc["achievements"] = json::object();
    for (const auto& [id, percent] : Achievements) doc["achievements"][id] = percent;
    doc["best_scores"] = json::object();
    for (const auto& [id, best] : BestScores) doc["best_scores"][id] = {{"score", best.Score}, {"date", best.Date}};
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw in the middle of keeping the profile.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Id, name and played time are required, while achievements and best scores may be absent and then
// stay empty. Other keys are ignored. The first problem found ends the reading with its message.
bool LocalPlayerProfile::Parse(std::string_view text, LocalPlayerProfile& out, std::string& error) {
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return Fail(error, "not a JSON object");
    LocalPlayerProfile read;
    auto id = doc.find("player_id");
    if (id == doc.end() || !id->is_string() || !IsPlayerId(id->get_ref<const std::string&>()))
        return Fail(error, "\"player_id\" is missing or not a player id");
    read.PlayerId = id->get<std::string>();
    auto name = doc.find("display_name");
    if (name == doc.end() || !name->is_string() || name->get_ref<const std::string&>().empty() ||
        name->get_ref<const std::string&>().size() > LocalProfileLimits::kMaxNameBytes)
        return Fail(error, "\"display_name\" is missing, empty or too long");
    read.DisplayName = name->get<std::string>();
    auto played = doc.find("played_ms");
    // The order of the tests matters: the value is fetched only once it is known to exist and be
    // an integer.
    if (played == doc.end() || !played->is_number_integer() ||
        !SavedGameFile::PlayedTimeRange.Contains(played->get<int64_t>()))
        return Fail(error, "\"played_ms\" is missing or out of range");
    read.PlayedMs = played->get<int64_t>();
    if (auto achievements = doc.find("achievements"); achievements != doc.end()) {
        if (!achievements->is_object() || achievements->size() > LocalProfileLimits::kMaxEntries)
            return Fail(error, "\"achievements\" is not an object of at most 256 entries");
        for (auto it = achievements->begin(); it != achievements->end(); ++it) {
            if (!it->is_number() || it.key().size() > LocalProfileLimits::kMaxIdBytes)
                return Fail(error, "achievement \"" + it.key() + "\" has no percentage");
            const double percent = it->get<double>();
            // Both ends are allowed; 100 is the value an unlocked achievement is stored with.
            if (!(percent >= 0.0 && percent <= 100.0))
                return Fail(error, "achievement \"" + it.key() + "\" is outside 0-100 percent");
            read.Achievements[it.key()] = percent;
        }
    }
    if (auto best = doc.find("best_scores"); best != doc.end()) {
        if (!best->is_object() || best->size() > LocalProfileLimits::kMaxEntries)
            return Fail(error, "\"best_scores\" is not an object of at most 256 entries");
        for (auto it = best->begin(); it != best->end(); ++it) {
            BoardScore score;
            if (it.key().size() > LocalProfileLimits::kMaxIdBytes || !ReadScore(*it, score))
                return Fail(error, "best score of \"" + it.key() + "\" is not a score and a date");
            read.BestScores[it.key()] = score;
        }
    }
    // Reached only after the last check, so a refused text leaves the caller's profile as it was.
    out = std::move(read);
    return true;
}

}  // namespace lc
