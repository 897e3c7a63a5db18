#pragma once
// One implementation of the platform game service (the local profile service,
// or a fake in tests). GameServiceManager owns the one in use.

#include <cstdint>
#include <string>

#include "services/GameServiceResult.h"

namespace lc {

class GameServiceImpl {
public:
    using EResult = GameService::Common::EResult;
    using ResultAction = GameService::Common::ResultAction;

    virtual ~GameServiceImpl() = default;

    // The service reports the local player signed in.
    bool IsLogin() const { return IsAuthenticated(); }

    // Reports achievement progress in percent (0-100) for the service's id.
    virtual void UnlockAchievement(const std::string& achievementID, float progress, ResultAction onFinish) = 0;
    // Reports a score to the leaderboard with the service's id.
    virtual void PostScoreToLeaderBoard(int64_t score, const std::string& leaderboardID, ResultAction onFinish) = 0;

protected:
    virtual bool IsAuthenticated() const = 0;
};

}  // namespace lc
