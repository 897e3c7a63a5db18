#pragma once
// One implementation of the game service (PlayGameService on the platform's
// service, GameServiceMock without one, a fake in tests). Every operation goes
// through DoAfterLogin: signed in, it runs at once; otherwise the sign-in of
// Login runs first, with or without the sign-in-needed prompt.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/GameServiceResult.h"

namespace lc {

class GameServiceImpl {
public:
    using Action = GameService::Common::Action;
    using EResult = GameService::Common::EResult;
    using ResultAction = GameService::Common::ResultAction;
    using ResultTextAction = GameService::Common::ResultTextAction;

    GameServiceImpl() = default;
    GameServiceImpl(const GameServiceImpl&) = delete;
    GameServiceImpl& operator=(const GameServiceImpl&) = delete;
    virtual ~GameServiceImpl() = default;

    // In this order.
    virtual void Initialize(EServiceFlag serviceFlag);
    virtual void MarkLoginFail();
    // onLogin gets the result and the player id (empty unless signed in).
    virtual void Login(ResultTextAction onLogin, bool neededAlert);
    virtual void Logout();
    // onLogin always follows the sign-in; signed in, the board (every board when id is empty) shows.
    virtual void ShowLeaderBoard(const std::string& id, Action onLogin) = 0;
    virtual void SaveToCloud(const std::string& dataToSave, const std::string& filename, ResultAction onFinish) = 0;
    virtual void LoadFromCloud(const std::string& filename, ResultTextAction onFinish) = 0;
    // progress in percent (0-100).
    virtual void UnlockAchievement(const std::string& achievementID, float progress, ResultAction onFinish) = 0;

    // The service reports the local player signed in.
    bool IsLogin() const;
    void DoAfterLogin(ResultAction loginAction, bool neededAlert);
    void ShowAchievement(Action onLogin);
    void PostScoreToLeaderBoard(int64_t score, const std::string& leaderboardID, ResultAction onFinish);
    // Empty when not signed in.
    std::string GetName() const;
    std::vector<uint8_t> GetImage() const;

protected:
    // Prompt continuations outlive a call; they reach the implementation
    // through this and do nothing once it has been replaced.
    std::weak_ptr<GameServiceImpl*> Alive() const { return alive_; }

private:
    void TryLogin(ResultTextAction onLogin, bool bRetry);
    void Authenticate(ResultTextAction onLogin, bool bRetry);
    void FinishLogin(const ResultTextAction& onLogin, bool bSuccess);

    std::shared_ptr<GameServiceImpl*> alive_ = std::make_shared<GameServiceImpl*>(this);
};

}  // namespace lc
