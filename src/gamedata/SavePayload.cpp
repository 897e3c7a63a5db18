#include "gamedata/SavePayload.h"

#include <optional>

#include "gamedata/FieldConvert.h"
#include "gamedata/GameDataGenerator.h"
#include "gamedata/StageRecord.h"
#include "gamedata/StoredRanges.h"
#include "linemap/UtilFunc.h"

namespace lc {
namespace {

// Walks the fields in order; the first fault is kept and ends the read.
class FieldReader {
public:
    explicit FieldReader(std::vector<std::string> fields) : fields_(std::move(fields)) {}

    bool Int(std::string_view what, int& out) {
        const std::string* field = Next(what);
        if (!field) return false;
        std::optional<int> value = ParseIntField(*field);
        if (!value) return Fail(what, "\"" + *field + "\" is not an integer");
        out = *value;
        return true;
    }

    // A counter kept on the device: an integer inside the counter range.
    bool Counter(std::string_view what, int& out) {
        if (!Int(what, out)) return false;
        if (!StoredRange::Count.Contains(out))
            return Fail(what, std::to_string(out) + " is outside 0-" + std::to_string(StoredRange::Count.Max));
        return true;
    }

    // A count of following items: not negative and not more than the fields left.
    bool Count(std::string_view what, int& out) {
        if (!Int(what, out)) return false;
        if (out < 0) return Fail(what, std::to_string(out) + " is negative", position_ - 1);
        if (static_cast<size_t>(out) > fields_.size() - position_)
            return Fail(what, std::to_string(out) + " is more than the fields that follow", position_ - 1);
        return true;
    }

    const std::string* Next(std::string_view what) {
        if (position_ >= fields_.size()) {
            Fail(what, "missing: the payload ends after " + std::to_string(fields_.size()) + " fields");
            return nullptr;
        }
        return &fields_[position_++];
    }

    bool Fail(std::string_view what, const std::string& problem, std::optional<size_t> at = std::nullopt) {
        if (error_.empty())
            error_ = "field " + std::to_string(at.value_or(position_ == 0 ? 0 : position_ - 1) + 1) + " (" +
                     std::string(what) + "): " + problem;
        return false;
    }

    bool AtEnd() const { return position_ == fields_.size(); }
    size_t Position() const { return position_; }
    size_t Size() const { return fields_.size(); }
    const std::string& Error() const { return error_; }

private:
    std::vector<std::string> fields_;
    size_t position_ = 0;
    std::string error_;
};

bool ParseStageEntry(const std::string& text, const SavePayloadRules& rules, SaveStageEntry& entry,
                     std::string& problem) {
    const std::vector<std::string> parts = UtilFunc::SplitString(text + "_", '_');
    if (parts.size() != 4) {
        problem = "\"" + text + "\" is not four values joined by underscores";
        return false;
    }
    std::optional<int> index = ParseIntField(parts[0]);
    std::optional<int> clear = ParseIntField(parts[1]);
    std::optional<int> stars = ParseIntField(parts[2]);
    std::optional<float> percent = ParseFloatField(parts[3]);
    if (!index || !clear || !stars || !percent) {
        problem = "\"" + text + "\" holds a value that is not a number";
        return false;
    }
    if (*index < 0 || *index >= rules.NormalStageCount)
        problem = "stage " + std::to_string(*index) + " is not in the stage table (" +
                  std::to_string(rules.NormalStageCount) + " normal stages)";
    else if (*clear != 0 && *clear != 1)
        problem = "clear flag " + std::to_string(*clear) + " is not 0 or 1";
    else if (!StoredRange::Stars.Contains(*stars))
        problem = std::to_string(*stars) + " stars is outside 0-3";
    else if (!StoredRange::Percent.Contains(*percent))
        problem = "percentage " + FormatPercent(*percent) + " is outside 0-109";
    if (!problem.empty()) return false;
    entry = {*index, *clear == 1, *stars, *percent};
    return true;
}

bool ReadCharacters(FieldReader& reader, const SavePayloadRules& rules, std::vector<int>& out) {
    int count = 0;
    if (!reader.Count("owned character count", count)) return false;
    for (int i = 0; i < count; ++i) {
        int idx = 0;
        if (!reader.Int("owned character", idx)) return false;
        if (!rules.IsCharacter || !rules.IsCharacter(idx))
            return reader.Fail("owned character", "character " + std::to_string(idx) + " does not exist");
        out.push_back(idx);
    }
    return true;
}

bool ReadStages(FieldReader& reader, const SavePayloadRules& rules, std::vector<SaveStageEntry>& out) {
    int count = 0;
    if (!reader.Count("stage entry count", count)) return false;
    for (int i = 0; i < count; ++i) {
        const std::string* text = reader.Next("stage entry");
        if (!text) return false;
        SaveStageEntry entry;
        std::string problem;
        if (!ParseStageEntry(*text, rules, entry, problem)) return reader.Fail("stage entry", problem);
        out.push_back(entry);
    }
    return true;
}

bool ReadCounters(FieldReader& reader, SavePayload& p) {
    return reader.Counter("put-in count", p.ActingCnt[0]) && reader.Counter("put-out count", p.ActingCnt[1]) &&
           reader.Counter("cut count", p.ActingCnt[2]) && reader.Counter("join count", p.ActingCnt[3]) &&
           reader.Counter("normal ranking score", p.NormalScore) &&
           reader.Counter("challenge ranking score", p.ChallengeScore) &&
           reader.Counter("normal win streak", p.NormalStraightWinCnt) &&
           reader.Counter("normal streak achievements", p.NormalStraightWinAchievementIdx) &&
           reader.Counter("challenge achievements", p.ChallengeStraightWinAchievementIdx);
}

}  // namespace

std::string FormatSaveStageEntry(const SaveStageEntry& entry) {
    return std::to_string(entry.StageIdx) + "_" + (entry.bClear ? "1" : "0") + "_" + std::to_string(entry.StarCnt) +
           "_" + FormatPercent(entry.Percent);
}

bool ParseSavePayload(std::string_view data, const SavePayloadRules& rules, SavePayload& out, std::string& error) {
    FieldReader reader(GameDataGenerator::SplitString(data));
    SavePayload p;
    const bool read = reader.Int("coins", p.Coin) && reader.Counter("watched advertisements", p.AdsShowCnt) &&
                      reader.Counter("social page visits", p.FacebookShowCnt) &&
                      reader.Counter("promotion rewards today", p.CroPromotionCnt) &&
                      ReadCharacters(reader, rules, p.Characters) && ReadStages(reader, rules, p.Stages) &&
                      ReadCounters(reader, p);
    if (!read) {
        error = reader.Error();
        return false;
    }
    if (!reader.AtEnd()) {
        error = std::to_string(reader.Size() - reader.Position()) + " fields follow the last one the payload holds";
        return false;
    }
    out = std::move(p);
    return true;
}

}  // namespace lc
