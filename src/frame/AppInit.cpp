#include "frame/AppInit.h"

#include "frame/GameBoot.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "screens/IndicatorController.h"
#include "screens/PopupManager.h"

namespace lc {

namespace {

AppInit::PromptAction SignInPrompt(eButton popup) {
    return [popup] {
        PopupManager::Instance()->PopupShow(popup, ePopupType::TwoButton | ePopupType::NoTitle, -1, 0.0f, nullptr);
        if (IndicatorController* indicator = IndicatorController::Instance()) indicator->Clear();
    };
}

}  // namespace

void AppInit::MakeCallbacks() {
    if (!loadTextDel) loadTextDel = CsvTextLoader();
    if (!showLoginRetryAction) showLoginRetryAction = SignInPrompt(eButton::LogInFail_Retry);
    if (!showLoginNeededAction) showLoginNeededAction = SignInPrompt(eButton::LogIn_try);
}

void AppInit::Awake() {
    if (bInit) {
        GameObject::Destroy(gameObject());
        return;
    }
    bInit = true;
    // The shipped game keeps only exceptions in its log; a fault still gets its line.
    Debug::SetThreshold(LogLevel::Exception);
    std::string error;
    if (!RunStartupSequence(error)) {
        startupError_ = error;
        Debug::LogException("AppInit: " + error);
    }
}

}  // namespace lc
