#pragma once
// One stage: its mode, map resource, tutorial and star thresholds.

#include <string>
#include <string_view>

#include "gamedata/OrderedTable.h"
#include "gamedata/TableText.h"

namespace lc {

struct StageLevelTable {
    int TID = 0;
    int Stage_ModeType = 0;             // 1 = normal; any other value = challenge
    int Stage_Tutorial = 0;             // eTutorialType, 0 = none
    int Stage_ChallengeLevelGroup = 0;  // challenge level of the stage
    std::string Stage_LevelPath;        // resource name of the stage map
    int Stage_BounsCount = 0;
    int Stage_StarPercent_1 = 0;
    int Stage_StarPercent_2 = 0;
    int Stage_StarPercent_3 = 0;
    std::string Stage_Icon;
    // 0-based position among the rows of the same mode (normal, or all others), in file order.
    int StageIdx = 0;

    static constexpr int NormalModeType = 1;
    bool IsNormal() const { return Stage_ModeType == NormalModeType; }

    static constexpr std::string_view ResourceName = "StageLevelTable";
    static OrderedTable<int, StageLevelTable> dicTable;

    static bool LoadFile(const LoadTextDel& loadTextDel);
    // Reads a stage table text of this format into `rows` (a content package's
    // extra stages), numbering StageIdx from 0; raises TableError as LoadFile does.
    static bool LoadRows(const LoadTextDel& loadTextDel, OrderedTable<int, StageLevelTable>& rows);
    static void UnloadFile();
    static const StageLevelTable* Get(int TID);
};

}  // namespace lc
