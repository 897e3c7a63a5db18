/*
 * Passes scores, achievements and statistics events to the services behind them, turning each enum
 * value into the id that service expects. Scores and achievements need a logged-in game service
 * and are otherwise refused. Statistics skip that check and can go to attribution, analytics or
 * both, depending on which strings GetStatisticsId fills in.
 */
#include "services/AchievementRankingManager.h"

#include "services/AnalyticsManager.h"
#include "services/AttributionService.h"
#include "services/GameServiceManager.h"
#include "common/ServiceSettings.h"

namespace lc {

bool AchievementRankingManager::PostScore(eLeaderBoard_Type BoardType, int score) {
    GameServiceManager& manager = GameServiceManager::Instance();
    // A score refused here is not kept for later; the caller has to post it again. True means only
    // that it was handed on.
    if (!manager.IsLogin()) return false;
    manager.Service()->PostScoreToLeaderBoard(score, GetLeaderBoardId(BoardType), nullptr);
    return true;
}

bool AchievementRankingManager::UnlockAcheievement(eAchievement_Type AchievementType, float Progress) {
    GameServiceManager& manager = GameServiceManager::Instance();
    if (!manager.IsLogin()) return false;
    // Progress is a fraction and the service gets a percentage: 0.5 is sent as 50.
    manager.Service()->UnlockAchievement(GetAchievementId(AchievementType), Progress * 100.0f, nullptr);
    return true;
}

std::string AchievementRankingManager::GetLeaderBoardId(eLeaderBoard_Type BoardType) const {
    return ServiceSettings::Current().LeaderBoardId(BoardType);
}

std::string AchievementRankingManager::GetAchievementId(eAchievement_Type AchievementType) const {
    return ServiceSettings::Current().AchievementId(AchievementType);
}

void AchievementRankingManager::SendStatistics(eStatistics_Type StatisticsType, int Para) {
    std::string token, eventName, paramName;
    GetStatisticsId(StatisticsType, token, eventName, paramName);
    // The token and the event name are tested separately, so an event may have either one without
    // the other. Para is sent, as text, only when there is a parameter name.
    if (!token.empty()) AttributionService::Instance().TrackEvent(token);
    if (eventName.empty()) return;
    if (paramName.empty())
        Generic::AnalyticsManager::Instance().LogEvent(eventName);
    else
        Generic::AnalyticsManager::Instance().LogEvent(eventName, paramName, std::to_string(Para));
}

void AchievementRankingManager::GetStatisticsId(eStatistics_Type StatisticsType, std::string& token,
                                                std::string& eventName, std::string& paramName) const {
    const StatisticsEventInfo info = StatisticsEvent(StatisticsType);
    // An empty token is how SendStatistics learns to leave attribution out.
    token = info.bAttribution ? ServiceSettings::Current().AttributionToken(StatisticsType) : std::string();
    eventName = std::string(info.eventName);
    paramName = std::string(info.paramName);
}

}  // namespace lc
