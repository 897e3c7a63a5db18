#include "gamedata/StageRecord.h"

#include <charconv>
#include <vector>

#include "gamedata/FieldConvert.h"
#include "gamedata/StoredRanges.h"
#include "linemap/UtilFunc.h"

namespace lc {

std::string FormatPercent(float percent) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, percent);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

std::string FormatStageRecord(const StageRecord& record) {
    std::string text;
    text += record.bClear ? "1," : "0,";
    text += record.bLock ? "1," : "0,";
    text += std::to_string(record.StarCnt);
    text += ',';
    text += FormatPercent(record.Percent);
    text += ' ';
    return text;
}

StageRecordRead ParseStageRecord(std::string_view text, StageRecord& record, std::string& problem) {
    record = StageRecord{};
    const std::vector<std::string> fields = UtilFunc::SplitString(std::string(text), ',');
    if (fields.empty()) return StageRecordRead::Absent;
    if (fields.size() < 4) {
        problem = "holds " + std::to_string(fields.size()) + " fields instead of 4";
        return StageRecordRead::Damaged;
    }
    const std::optional<int> clear = ParseIntField(fields[0]);
    const std::optional<int> lock = ParseIntField(fields[1]);
    const std::optional<int> stars = ParseIntField(fields[2]);
    const std::optional<float> percent = ParseFloatField(fields[3]);
    if (!clear || !lock || !stars || !percent) {
        problem = "has a field that is not a number";
        return StageRecordRead::Damaged;
    }
    if (!StoredRange::Stars.Contains(*stars)) {
        problem = "holds " + std::to_string(*stars) + " stars (0-3 expected)";
        return StageRecordRead::Damaged;
    }
    if (!StoredRange::Percent.Contains(*percent)) {
        problem = "holds the percentage " + FormatPercent(*percent) + " (0-109 expected)";
        return StageRecordRead::Damaged;
    }
    record.bClear = *clear == 1;
    record.bLock = *lock == 1;
    record.StarCnt = *stars;
    record.Percent = *percent;
    return StageRecordRead::Read;
}

}  // namespace lc
