#pragma once
// One stage as the game tracks it: the table's fixed data plus the player's record.

#include <memory>
#include <string>
#include <vector>

#include "gamedata/StageTypes.h"
#include "common/TutorialTypes.h"

namespace lc {

struct StageInfo {
    eStageType StageType = eStageType::None;
    std::vector<int> StarPercentList;  // one, two and three star thresholds, percent
    int StageIdx = 0;                  // 0-based within its stage type
    int StageGroupIdx = 0;             // lobby group: StageIdx / 20
    std::string StageName;             // resource name of the stage map
    std::string IconName;
    int Stage_BounsCount = 0;
    eTutorialType TutorialType = eTutorialType::None;
    bool bClear = false;
    int Level = 0;         // challenge level group
    float Percent = 0.0f;  // best recorded percentage
    int StarCnt = 0;
    bool bLock = false;

    // Forgets the player's record: not cleared, locked, nothing scored.
    void Clear() {
        bClear = false;
        bLock = true;
        Percent = 0.0f;
        StarCnt = 0;
    }
};

// Stage records are shared by the stage lists and the current stage.
using StageInfoPtr = std::shared_ptr<StageInfo>;

}  // namespace lc
