#pragma once
// The facade through which the game reaches the platform game service. It owns
// the one service implementation, keeps whether the player allows sign-in and
// asks the screens for the two sign-in prompts (sign in needed, retry after a
// failure), one at a time. Until Initialize (at start-up) nobody is signed in
// and nothing is sent.
//
// The sign-in permission has a device-store key only where the platform asks the
// player before signing in ("PGSLoginState_LoginEnabled"; the setting
// "prompts" of settings/game_service.json turns it on). The desktop build has no
// key by default: the permission is always on, setting it does nothing and no
// prompt is ever shown.

#include <memory>
#include <string>
#include <string_view>

#include "common/Singleton.h"
#include "platform/observable.h"
#include "services/GameServiceImpl.h"

namespace lc {

class GameServiceManager : public Singleton<GameServiceManager> {
public:
    using Action = GameService::Common::Action;
    using EResult = GameService::Common::EResult;
    using ResultAction = GameService::Common::ResultAction;

    using EServiceFlag = lc::EServiceFlag;

    static constexpr std::string_view PromptingLoginEnabledKey = "PGSLoginState_LoginEnabled";

    // Keeps the prompt actions and creates and initializes the PlayGameService.
    void Initialize(Action showLoginRetryAction, Action showLoginNeededAction, EServiceFlag serviceFlag);

    // The implementation in use, or null before start-up has set one.
    GameServiceImpl* Service() const { return _gameServiceImpl.get(); }
    // An implementation exists and the service reports the player signed in.
    bool IsLogin() const { return _gameServiceImpl && _gameServiceImpl->IsLogin(); }

    // "PGSLoginState_LoginEnabled" where sign-in asks first, else empty.
    static std::string LoginEnabledKey();
    bool LoginEnabled() const;
    // Logs, stores 1 or 0 under the key and raises LoginStateChanged (nothing without a key).
    void SetLoginEnabled(bool value);
    Subject<bool> LoginStateChanged;

    // Turns the permission on and signs in without the sign-in-needed prompt.
    void Login(ResultAction onFinish);
    // Turns the permission off and signs out.
    void Logout(Action onFinish);

    // Shows a prompt through the kept action and keeps its continuations; false
    // when there is no key, no action, or (logged) a prompt already on show.
    bool ShowLoginNeeded(Action onContinue, Action onRefused);
    bool ShowLoginRetry(Action onContinue, Action onRefused);
    // The prompt's answers: the permission on (off) and the kept continuation run.
    // The prompt state is cleared first, so the continuation may prompt again.
    void OnContinued();
    void OnRefused();
    void ClearAlertCondition();
    bool IsShowingAlert() const { return _showingAlert; }

    // Replaces the implementation (tests install a fake).
    void SetServiceImpl(std::unique_ptr<GameServiceImpl> impl) { _gameServiceImpl = std::move(impl); }

private:
    bool ShowPrompt(const Action& show, Action onContinue, Action onRefused);

    std::unique_ptr<GameServiceImpl> _gameServiceImpl;
    Action _showLoginRetryAction;
    Action _showLoginNeededAction;
    Action _onContinued;
    Action _onRefused;
    bool _showingAlert = false;
};

}  // namespace lc
