#include "services/GameServiceManager.h"

#include <utility>

#include "gamedata/DeviceKeys.h"
#include "platform/log.h"
#include "services/GameServiceCommon.h"
#include "services/GameServiceSettings.h"
#include "services/PlayGameService.h"

namespace lc {

using GameService::Common::EResultName;
using GameService::Common::GameServiceCommon;

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void GameServiceManager::Initialize(Action showLoginRetryAction, Action showLoginNeededAction,
                                    EServiceFlag serviceFlag) {
    _showLoginRetryAction = std::move(showLoginRetryAction);
    _showLoginNeededAction = std::move(showLoginNeededAction);
    _gameServiceImpl = std::make_unique<GPGS::PlayGameService>();
    _gameServiceImpl->Initialize(serviceFlag);
}

std::string GameServiceManager::LoginEnabledKey() {
    // The one key the device store knows for it.
    static_assert(PromptingLoginEnabledKey == DeviceKeys::PGSLoginState_LoginEnabled.name);
    return GameServiceSettings::Current().LoginPrompts ? std::string(PromptingLoginEnabledKey) : std::string();
}

bool GameServiceManager::LoginEnabled() const {
    const std::string key = LoginEnabledKey();
    if (key.empty()) return true;
    return DeviceKeys::Read(DeviceKeys::PGSLoginState_LoginEnabled) == 1;
}

void GameServiceManager::SetLoginEnabled(bool value) {
    const std::string key = LoginEnabledKey();
    if (key.empty()) return;
    Debug::Log(std::string("Set LoginEnabled : ") + BoolText(value));
    DeviceKeys::Write(DeviceKeys::PGSLoginState_LoginEnabled, value ? 1 : 0);
    LoginStateChanged.OnNext(value);
}

void GameServiceManager::Login(ResultAction onFinish) {
    SetLoginEnabled(true);
    if (!_gameServiceImpl) {
        Debug::LogError("GameServiceManager::LoginAll : the game service is not initialized");
        GameServiceCommon::SafeInvoke(onFinish, EResult::Fail);
        return;
    }
    _gameServiceImpl->Login(
        [onFinish = std::move(onFinish)](EResult result, const std::string& message) {
            Debug::Log("GameServiceManager::LoginAll : " + std::string(EResultName(result)) + " -> " + message);
            GameServiceCommon::SafeInvoke(onFinish, result);
        },
        false);
}

void GameServiceManager::Logout(Action onFinish) {
    SetLoginEnabled(false);
    if (_gameServiceImpl) _gameServiceImpl->Logout();
    GameServiceCommon::SafeInvoke(onFinish);
}

bool GameServiceManager::ShowPrompt(const Action& show, Action onContinue, Action onRefused) {
    if (!show) return false;
    _showingAlert = true;
    _onContinued = std::move(onContinue);
    _onRefused = std::move(onRefused);
    show();
    return true;
}

bool GameServiceManager::ShowLoginNeeded(Action onContinue, Action onRefused) {
    if (LoginEnabledKey().empty()) return false;
    if (_showingAlert) {
        Debug::LogError("ShowLoginNeeded : Can't call this function during alerting.");
        return false;
    }
    return ShowPrompt(_showLoginNeededAction, std::move(onContinue), std::move(onRefused));
}

bool GameServiceManager::ShowLoginRetry(Action onContinue, Action onRefused) {
    const std::string key = LoginEnabledKey();
    Debug::Log("LoginEnabledKey : " + key);
    if (key.empty() || !LoginEnabled()) return false;
    if (_showingAlert) {
        Debug::LogError("ShowLoginRetry : Can't call this function during alerting.");
        return false;
    }
    return ShowPrompt(_showLoginRetryAction, std::move(onContinue), std::move(onRefused));
}

void GameServiceManager::OnContinued() {
    const bool bShowing = _showingAlert;
    Action next = std::exchange(_onContinued, nullptr);
    ClearAlertCondition();
    if (!bShowing) return;
    SetLoginEnabled(true);
    GameServiceCommon::SafeInvoke(next);
}

void GameServiceManager::OnRefused() {
    const bool bShowing = _showingAlert;
    Action next = std::exchange(_onRefused, nullptr);
    ClearAlertCondition();
    if (!bShowing) return;
    SetLoginEnabled(false);
    GameServiceCommon::SafeInvoke(next);
}

void GameServiceManager::ClearAlertCondition() {
    _showingAlert = false;
    _onContinued = nullptr;
    _onRefused = nullptr;
}

}  // namespace lc
