#include "services/GameServiceImpl.h"

#include <utility>

#include "platform/log.h"
#include "services/GameServiceCommon.h"
#include "services/GameServiceManager.h"
#include "services/GameServicePlatform.h"

namespace lc {

using GameService::Common::GameServiceCommon;

namespace {

GameServiceManager& Manager() { return GameServiceManager::Instance(); }
GameServicePlatform& Platform() { return GameServicePlatform::Active(); }

}  // namespace

void GameServiceImpl::Initialize(EServiceFlag) {}
void GameServiceImpl::MarkLoginFail() {}
void GameServiceImpl::Logout() {}

bool GameServiceImpl::IsLogin() const { return Platform().IsAuthenticated(); }

void GameServiceImpl::Login(ResultTextAction onLogin, bool neededAlert) {
    if (Manager().LoginEnabled()) {
        TryLogin(std::move(onLogin), true);
        return;
    }
    if (neededAlert) {
        // When the prompt cannot be shown the operation ends here, without an answer.
        Manager().ShowLoginNeeded(
            [alive = Alive(), onLogin] {
                if (const auto self = alive.lock()) (*self)->TryLogin(onLogin, false);
            },
            [onLogin] { GameServiceCommon::SafeInvoke(onLogin, EResult::LoginDisabled, std::string()); });
        return;
    }
    GameServiceCommon::SafeInvoke(onLogin, EResult::LoginDisabled, std::string());
}

void GameServiceImpl::TryLogin(ResultTextAction onLogin, bool bRetry) {
    if (Platform().IsAuthenticated()) {
        GameServiceCommon::SafeInvoke(onLogin, EResult::Success, Platform().PlayerId());
        return;
    }
    Debug::Log("Try to login to gameservice.");
    Authenticate(std::move(onLogin), bRetry);
}

void GameServiceImpl::Authenticate(ResultTextAction onLogin, bool bRetry) {
    std::string error;
    auto answer = [alive = Alive(), onLogin, bRetry](bool bSuccess, const std::string&) {
        const auto self = alive.lock();
        if (!self) return;
        GameServiceImpl* impl = *self;
        if (bSuccess || !bRetry) {
            impl->FinishLogin(onLogin, bSuccess);
            return;
        }
        const bool bShown = Manager().ShowLoginRetry(
            [alive, onLogin] {
                if (const auto again = alive.lock()) (*again)->Authenticate(onLogin, false);
            },
            [alive, onLogin] {
                if (const auto again = alive.lock()) (*again)->FinishLogin(onLogin, false);
            });
        if (!bShown) impl->FinishLogin(onLogin, false);
    };
    if (!Platform().Authenticate(std::move(answer), error)) Debug::LogError(error);
}

void GameServiceImpl::FinishLogin(const ResultTextAction& onLogin, bool bSuccess) {
    Debug::Log(bSuccess ? "GameService Login Success!!" : "GameService Login Fail!!");
    if (!bSuccess) MarkLoginFail();
    if (!Manager().LoginEnabled()) {
        // The player refused a prompt meanwhile.
        GameServiceCommon::SafeInvoke(onLogin, EResult::LoginDisabled, std::string());
        return;
    }
    GameServiceCommon::SafeInvoke(onLogin, bSuccess ? EResult::Success : EResult::Fail, Platform().PlayerId());
}

void GameServiceImpl::DoAfterLogin(ResultAction loginAction, bool neededAlert) {
    const bool bLogin = IsLogin();
    Debug::Log(bLogin ? "Login : True" : "Login : False");
    if (bLogin) {
        GameServiceCommon::SafeInvoke(loginAction, EResult::Success);
        return;
    }
    Login([loginAction = std::move(loginAction)](EResult result,
                                                 const std::string&) { GameServiceCommon::SafeInvoke(loginAction, result); },
          neededAlert);
}

void GameServiceImpl::ShowAchievement(Action onLogin) {
    DoAfterLogin(
        [onLogin = std::move(onLogin)](EResult result) {
            GameServiceCommon::SafeInvoke(onLogin);
            if (result == EResult::Success) Platform().ShowAchievementsUI();
        },
        true);
}

void GameServiceImpl::PostScoreToLeaderBoard(int64_t score, const std::string& leaderboardID, ResultAction onFinish) {
    Debug::Log("Report Score: " + std::to_string(score) + " to " + leaderboardID);
    DoAfterLogin(
        [score, leaderboardID, onFinish = std::move(onFinish)](EResult result) {
            if (result != EResult::Success) {
                GameServiceCommon::SafeInvoke(onFinish, result);
                return;
            }
            Platform().ReportScore(score, leaderboardID, [onFinish](bool bSuccess) {
                Debug::Log(bSuccess ? "Reported score to leaderboard successfully" : "Failed to report score");
                GameServiceCommon::SafeInvoke(onFinish, bSuccess ? EResult::Success : EResult::Fail);
            });
        },
        false);
}

std::string GameServiceImpl::GetName() const { return IsLogin() ? Platform().PlayerName() : std::string(); }

std::vector<uint8_t> GameServiceImpl::GetImage() const {
    return IsLogin() ? Platform().PlayerImage() : std::vector<uint8_t>();
}

}  // namespace lc
