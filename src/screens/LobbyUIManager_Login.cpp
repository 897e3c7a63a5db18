// Sign-in to the game service from the lobby's buttons and prompts, and the
// sign-in buttons' looks.

#include "gamedata/GameInfo.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "screens/IndicatorController.h"
#include "screens/LobbyUIManager.h"
#include "services/AchievementRankingManager.h"
#include "services/GameServiceManager.h"

namespace lc {

namespace {

// Runs sign-in and sign-out and keeps the buttons, the stored flag and the waiting indicator in
// step with them. BindLogin sets the starting looks and subscribes to bLogIn. LogInButtonDown
// raises the indicator, asks the service and writes the outcome to bLogIn, whose change runs
// OnLogInChanged to relabel the buttons and store the state. OnLogin only takes the indicator
// down.
void ShowWaiting() {
    if (IndicatorController* indicator = IndicatorController::Instance()) indicator->Show();
}

}  // namespace

void LobbyUIManager::BindLogin() {
    GameServiceManager& service = GameServiceManager::Instance();
    GameInfo& info = GameInfo::Instance();
    if (service.IsLogin() && Button_Goggle) Button_Goggle->gameObject()->SetActive(false);
    if (info.GetSaveLogIn()) {
        if (Button_Goggle) Button_Goggle->gameObject()->SetActive(false);
        bAutoLogIn = true;
    }
    // The first call is the subscription's own, with the state as it stands.
    bLogInFirstValueChange = true;
    subscriptions_.Add(bLogIn.Subscribe([this](const bool& bSignedIn) {
        // Passing the starting value on would let SaveLogIn overwrite the stored flag that was
        // read above.
        if (bLogInFirstValueChange) {
            bLogInFirstValueChange = false;
            return;
        }
        OnLogInChanged(bSignedIn);
    }));
}

void LobbyUIManager::OnLogInChanged(bool bSignedIn) {
    if (Button* signIn = Button_Goggle.Get()) {
        signIn->gameObject()->SetActive(!bSignedIn);
        if (!bSignedIn) Label(signIn, "LOGIN");
    }
    Label(Button_Goggle_Option.Get(), bSignedIn ? "LOGOUT" : "LOGIN");
    // Drives the automatic sign-in of the next start.
    GameInfo::Instance().SaveLogIn(bSignedIn);
}

void LobbyUIManager::LogInButtonDown(eLogInButton_Type Type) {
    ShowWaiting();
    GameServiceManager& service = GameServiceManager::Instance();
    // The service may answer after the lobby is gone, so the callbacks hold a Ref and look the
    // lobby up again.
    Ref<LobbyUIManager> self = this;
    if (service.IsLogin()) {
        service.Logout([self] {
            if (LobbyUIManager* lobby = self.Get()) {
                lobby->bLogIn.SetValue(false);
                lobby->OnLogin();
            }
        });
        return;
    }
    service.Login([self, Type](GameServiceManager::EResult result) {
        LobbyUIManager* lobby = self.Get();
        if (!lobby) return;
        if (result == GameServiceManager::EResult::Success) {
            lobby->bLogIn.SetValue(true);
            GameInfo& info = GameInfo::Instance();
            // GetFirstLogIn guards the statistic, and SaveFirstLogIn records that it has been
            // sent.
            if (info.GetFirstLogIn() == 0) {
                AchievementRankingManager::Instance()->SendStatistics(eStatistics_Type::login_Google, -1);
                info.SaveFirstLogIn();
            }
        }
        // A direct sign-in that fails also ends the wait; bLogIn then keeps its value.
        if (Type == eLogInButton_Type::Direct) lobby->OnLogin();
    });
}

void LobbyUIManager::OnLogin() {
    if (IndicatorController* indicator = IndicatorController::Instance()) indicator->Clear();
}

}  // namespace lc
