#pragma once
// The cloud copy of the player's progress: comma-separated decimal fields known
// by position, each followed by a comma, e.g.
//   120,3,1,0,2,1,2,3,0_1_3_100,1_1_2_75,2_0_0_0,10,4,2,1,0,0,2,0,0,
// (coins, watched ads, social visits, promotion rewards today, owned characters
// with their count first, stage entries "index_clear_stars_percent" with their
// count first, the four tool counts, the two ranking scores, the win streak and
// the two streak-achievement indices).

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

struct SaveStageEntry {
    int StageIdx = 0;
    bool bClear = false;
    int StarCnt = 0;
    float Percent = 0.0f;
};

struct SavePayload {
    int Coin = 0;
    int AdsShowCnt = 0;
    int FacebookShowCnt = 0;
    int CroPromotionCnt = 0;
    std::vector<int> Characters;
    std::vector<SaveStageEntry> Stages;
    std::array<int, 4> ActingCnt{};  // Put_In, Put_Out, Cut, Join
    int NormalScore = 0;
    int ChallengeScore = 0;
    int NormalStraightWinCnt = 0;
    int NormalStraightWinAchievementIdx = 0;
    int ChallengeStraightWinAchievementIdx = 0;
};

// What a payload may name on this install.
struct SavePayloadRules {
    int NormalStageCount = 0;             // stage indices run 0 to NormalStageCount - 1
    std::function<bool(int)> IsCharacter;  // a character index with a record
};

// "12_1_3_85": the percentage in the float's shortest decimal form.
std::string FormatSaveStageEntry(const SaveStageEntry& entry);

// Reads a whole payload: the exact number of fields its counts announce, every
// count and counter an integer, every character known, every stage entry four
// numbers with an index inside the table, a clear flag 0 or 1, stars 0-3 and a
// percentage 0-109, every counter and score 0-1,000,000,000 (StoredRanges.h).
// Coins may be any integer: restoring a negative amount leaves none. On any
// fault, error names the field and out is untouched.
bool ParseSavePayload(std::string_view data, const SavePayloadRules& rules, SavePayload& out, std::string& error);

}  // namespace lc
