// The files the local game service reads from the cloud folder and the save
// folder: a saved-game copy ('s' first), a player profile ('p'), a profile's
// shared scores ('c') and a file name found in the folder ('n').
// Properties: a copy that is taken writes back as one that reads the same; a
// profile or score file that is taken writes back as one that reads the same,
// with every value in range; a name is a saved game's own or a copy's, never
// both, and a copy's saved game has a valid name.

#include "FuzzSupport.h"
#include "services/CloudPlayerScores.h"
#include "services/LocalPlayerProfile.h"
#include "services/SavedGameFile.h"

using namespace lc;

namespace {

void SavedGameCopy(std::string_view bytes) {
    SavedGameRecord record;
    std::string error;
    if (!SavedGameFile::Parse(bytes, record, error)) {
        LC_FUZZ_CHECK(!error.empty(), "a refused copy says why");
        return;
    }
    LC_FUZZ_CHECK(SavedGameFile::IsValidName(record.Name), "a taken copy names a saved game");
    LC_FUZZ_CHECK(SavedGameFile::PlayedTimeRange.Contains(record.PlayedMs), "played time in range");
    SavedGameRecord again;
    LC_FUZZ_CHECK(SavedGameFile::Parse(SavedGameFile::Serialize(record), again, error), "a written copy reads");
    LC_FUZZ_CHECK(again.Name == record.Name && again.Data == record.Data && again.PlayedMs == record.PlayedMs &&
                      again.CommitUnixMs == record.CommitUnixMs && again.PlayerId == record.PlayerId,
                  "a copy reads back the same");
}

bool SameScores(const std::map<std::string, BoardScore>& a, const std::map<std::string, BoardScore>& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [id, score] : a) {
        auto it = b.find(id);
        if (it == b.end() || it->second.Score != score.Score || it->second.Date != score.Date) return false;
        if (!LocalProfileLimits::Score.Contains(score.Score) || !IsDateText(score.Date)) return false;
    }
    return true;
}

void Profile(std::string_view text) {
    LocalPlayerProfile profile;
    std::string error;
    if (!LocalPlayerProfile::Parse(text, profile, error)) return;
    LC_FUZZ_CHECK(IsPlayerId(profile.PlayerId), "a taken profile has a player id");
    LocalPlayerProfile again;
    LC_FUZZ_CHECK(LocalPlayerProfile::Parse(profile.ToJson(), again, error), "a written profile reads: " + error);
    LC_FUZZ_CHECK(again.PlayerId == profile.PlayerId && again.DisplayName == profile.DisplayName &&
                      again.PlayedMs == profile.PlayedMs && again.Achievements == profile.Achievements &&
                      SameScores(again.BestScores, profile.BestScores),
                  "a profile reads back the same");
}

void Scores(std::string_view text) {
    CloudPlayerScores scores;
    std::string error;
    if (!CloudPlayerScores::Parse(text, scores, error)) return;
    CloudPlayerScores again;
    LC_FUZZ_CHECK(CloudPlayerScores::Parse(scores.ToJson(), again, error), "written scores read: " + error);
    LC_FUZZ_CHECK(again.PlayerId == scores.PlayerId && SameScores(again.Scores, scores.Scores),
                  "scores read back the same");
}

void Name(std::string_view name) {
    const std::optional<std::string> base = SavedGameFile::ConflictBaseName(name);
    LC_FUZZ_CHECK(!(base && SavedGameFile::IsValidName(name)), "a name is a game's or a copy's, not both");
    if (base) {
        LC_FUZZ_CHECK(SavedGameFile::IsValidName(*base), "a copy's saved game has a valid name");
        LC_FUZZ_CHECK(SavedGameFile::IsCopyOf(name, *base), "a copy is a copy of its saved game");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const std::string_view rest = fuzz::Text(data + 1, size - 1);
    switch (data[0]) {
        case 's': SavedGameCopy(rest); break;
        case 'p': Profile(rest); break;
        case 'c': Scores(rest); break;
        case 'n': Name(rest); break;
        default: break;
    }
    return 0;
}
