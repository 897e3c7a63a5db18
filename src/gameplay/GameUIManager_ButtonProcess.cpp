#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "screens/PopupManager.h"

namespace lc {

namespace {

void ShowNotice(eButton notice) {
    PopupManager::Instance()->PopupShow(notice, ePopupType::OneButton | ePopupType::NoTitle, -1, 0.0f);
}

// The game screen cannot switch to the lobby in this build (there is no scene
// switcher that opens it), so every way home explains that instead.
void GoHome() { ShowNotice(eButton::NoLobby); }

void NextStage(GameManager& manager) {
    if (manager.IsNextStage())
        manager.MoveNextStage();
    else
        ShowNotice(eButton::NoNextStage);
}

}  // namespace

void GameUIManager::DoButtonProcess(eButton PressButton, eButtonActingType ButtonActingType, const std::any&) {
    if (!HasFlag(ButtonActingType, eButtonActingType::Exe)) return;
    GameManager* manager = GameManager::Instance();
    switch (PressButton) {
        case eButton::Retry:
            if (manager) manager->Retry();
            break;
        case eButton::Retry_Acting:
            if (manager) manager->RetryActing();
            break;
        case eButton::Retry_Challenge:
            if (manager) manager->Retry_Challenge();
            break;
        case eButton::NextStage:
            if (manager) NextStage(*manager);
            break;
        case eButton::GoLobby:
        case eButton::GoLobby_Challenge:
        case eButton::ChallengeComplete:
            GoHome();
            break;
        default:
            break;
    }
}

}  // namespace lc
