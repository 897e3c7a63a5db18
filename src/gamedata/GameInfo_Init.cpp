#include <string>

#include "gamedata/GameInfo.h"
#include "services/AchievementRankingManager.h"

namespace lc {

void GameInfo::Init() {
    InitNumberTexts();
    InitGameLanguage();
    InitStage();
    InitCharacterInfo();
    LoadLookPreferences();
    if (GetNRU() == 0) {
        AchievementRankingManager::Instance()->SendStatistics(eStatistics_Type::NRU_AOS, -1);
        SaveNRU();
    }
    DailyReset();
}

void GameInfo::InitNumberTexts() {
    for (int i = 0; i < 110; ++i) {
        const std::string number = std::to_string(i);
        const std::string padded = "0" + number;
        intToString[i] = number;
        intToString_Time[i] = padded.substr(padded.size() - 2);
        intToPercentString[i] = number + "%";
        intToPercentString_ContainBlank[i] = number + " %";
    }
}

}  // namespace lc
