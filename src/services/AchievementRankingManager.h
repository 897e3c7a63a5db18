#pragma once
// Sends the game's milestones out: achievement progress and leaderboard scores
// to the game service, statistics events to attribution and analytics. Service
// answers are not awaited: a call that returned true counts as delivered.

#include <string>

#include "frame/MonoSingleton.h"
#include "common/AchievementTypes.h"

namespace lc {

class AchievementRankingManager : public MonoSingleton<AchievementRankingManager> {
public:
    // False when not signed in; otherwise posts score to the board and returns true.
    bool PostScore(eLeaderBoard_Type BoardType, int score);
    // False when not signed in; otherwise reports Progress (0-1) as a percentage.
    bool UnlockAcheievement(eAchievement_Type AchievementType, float Progress);

    // The service ids from the settings; empty for a value outside the tables.
    std::string GetLeaderBoardId(eLeaderBoard_Type BoardType) const;
    std::string GetAchievementId(eAchievement_Type AchievementType) const;

    // Tracks the value's attribution token and logs its analytics event; Para is
    // the parameter value of the events that carry one (callers pass -1 otherwise).
    void SendStatistics(eStatistics_Type StatisticsType, int Para);
    // The attribution token, analytics event name and parameter name, each empty when absent.
    void GetStatisticsId(eStatistics_Type StatisticsType, std::string& token, std::string& eventName,
                         std::string& paramName) const;
};

}  // namespace lc
