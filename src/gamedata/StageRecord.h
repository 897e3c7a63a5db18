#pragma once
// The stored form of one stage's record: clear flag, lock flag, stars and
// percentage, each closed by a terminator, e.g. "1,0,3,85 " (the final space
// ends the last field when it is read back).

#include <string>
#include <string_view>

namespace lc {

struct StageRecord {
    bool bClear = false;
    bool bLock = true;
    int StarCnt = 0;
    float Percent = 0.0f;
};

enum class StageRecordRead {
    Absent,   // no fields: an empty or missing value
    Read,     // four fields that convert
    Damaged,  // something is stored but it is not a record
};

// "1,0,3,85 ". A whole percentage is written without a decimal point.
std::string FormatStageRecord(const StageRecord& record);
// The float's shortest decimal form ("85", "85.5").
std::string FormatPercent(float percent);

// Reads a stored value: four fields that convert, stars 0-3 and a percentage
// 0-109 (StoredRanges.h). On Damaged, problem says what is wrong and record
// keeps the not-cleared, locked defaults.
StageRecordRead ParseStageRecord(std::string_view text, StageRecord& record, std::string& problem);

}  // namespace lc
