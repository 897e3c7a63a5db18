// Presses of the pop-ups opened in the lobby, the back key, the challenge
// entry and the return from a stage.

#include <string>
#include <vector>

#include "common/GameSceneTypes.h"
#include "frame/GameSceneManager.h"
#include "gamedata/GameInfo.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "screens/LobbyUIManager.h"
#include "screens/PopupManager.h"
#include "screens/TutorialPresenter.h"
#include "services/GameServiceManager.h"

namespace lc {

namespace {

constexpr ePopupType kConfirm = ePopupType::TwoButton | ePopupType::NoTitle;
constexpr float kChallengeOpenDelay = 0.3f;
constexpr int kChallengeOpenTextSize = 70;
constexpr float kChallengeOpenStay = 1.5f;

// One line per press: what reached the lobby, with an int extra value.
void LogPress(eButton PressButton, eButtonActingType ButtonActingType, const std::any& AddePar) {
    std::string extra;
    if (const int* value = std::any_cast<int>(&AddePar)) extra = ", extra " + std::to_string(*value);
    Debug::Log("LobbyUIManager: press of " + std::string(eButtonName(PressButton)) + " (flags " +
               std::to_string(static_cast<int>(ButtonActingType)) + extra + ")");
}

}  // namespace

void LobbyUIManager::DoButtonProcess(eButton PressButton, eButtonActingType ButtonActingType, const std::any& AddePar) {
    LogPress(PressButton, ButtonActingType, AddePar);
    const bool bExe = HasFlag(ButtonActingType, eButtonActingType::Exe);
    switch (PressButton) {
        case eButton::LogInFail_Retry:
        case eButton::LogIn_try:
            if (!bExe) {
                GameServiceManager::Instance().OnRefused();
                return;
            }
            GameServiceManager::Instance().OnContinued();
            LogInButtonDown(eLogInButton_Type::Popup);
            return;
        case eButton::ChangeLanguage:
            if (bExe) ApplyLanguage();
            else if (HasFlag(ButtonActingType, eButtonActingType::Exe_Reverse)) UndoLanguagePreview();
            return;
        default: break;
    }
    if (!bExe) return;
    switch (PressButton) {
        case eButton::GameExit: GameExit(); return;
        case eButton::Option_Save: SaveToCloud(); return;
        case eButton::Option_Load: LoadFromCloud(); return;
        case eButton::ChallengeMode_Enter: StartChallenge(); return;
        case eButton::CharacterItem_Buy: CharacterBuyConfirmed(AddePar); return;
        default: return;
    }
}

void LobbyUIManager::BackKeyProcess() {
    PopupManager* popups = PopupManager::Instance();
    if (popups->PopupCnt.Value() > 0) {
        // Undoes a language preview (and closes its confirmation) before all go.
        popups->ButtonDown(eButton::ChangeLanguage, eButtonActingType::Exe_Reverse | eButtonActingType::PopUpClose);
        popups->ClearAllPopup();
        return;
    }
    const bool bChallengeOpen = GameInfo::Instance().IsChallengeOpen();
    switch (Current_LobbyType) {
        case eLobbyType::Main: popups->PopupShow(eButton::GameExit, kConfirm, -1, 0.0f); break;
        case eLobbyType::StageSelect:
            ChangeLobbyType(bChallengeOpen ? eLobbyType::ModeSelect : eLobbyType::Main, ePreLobbyChangeType::None);
            break;
        case eLobbyType::ModeSelect:
        case eLobbyType::Shop: ChangeLobbyType(eLobbyType::Main, ePreLobbyChangeType::None); break;
        case eLobbyType::Option: ChangeLobbyType(eLobbyType::Main, ePreLobbyChangeType::Clear); break;
        case eLobbyType::LanguageChange:
        case eLobbyType::Tutorial_Select: ChangeLobbyType(eLobbyType::Option, ePreLobbyChangeType::None); break;
        case eLobbyType::None: break;
    }
}

bool LobbyUIManager::OpenGameScreen() {
    GameSceneManager* scenes = GameSceneManager::Instance();
    if (!scenes) {
        Debug::LogWarning("LobbyUIManager: no scene switcher to open the game screen");
        return false;
    }
    scenes->ChangeGameScene(eGameScene::GS_GAME);
    return true;
}

void LobbyUIManager::GameExit() {
    // Every stored value is committed as it is set: the loop can stop at once.
    Debug::Log("LobbyUIManager: the player quits the game");
    Application::Quit();
}

void LobbyUIManager::StartChallenge() {
    GameInfo& info = GameInfo::Instance();
    info.ClearChallengeModeStageInfo();
    if (!info.RandomChallengeModeStage()) {
        Debug::LogWarning("LobbyUIManager: no challenge stage to start a run with");
        return;
    }
    OpenGameScreen();
}

void LobbyUIManager::InitForGameToLobby() {
    GameInfo& info = GameInfo::Instance();
    const StageInfoPtr& played = info.CurrentStageInfo;
    const bool bNormal = !played || played->StageType == eStageType::Normal;
    ChangeLobbyType(bNormal ? eLobbyType::StageSelect : eLobbyType::ModeSelect, ePreLobbyChangeType::None);
    if (info.IsChallengeOpenPopupView()) StartCoroutine(ShowChallengeOpen());
    info.ClearChallengeModeStageInfo();
}

Routine LobbyUIManager::ShowChallengeOpen() {
    co_await WaitForSeconds(kChallengeOpenDelay);
    GameInfo::Instance().SaveChallengeOpenPopuvView();
    PopupManager::Instance()->PopupShow(eButton::ChallengeMode_Open, ePopupType::OnlyText, kChallengeOpenTextSize,
                                        kChallengeOpenStay);
}

void LobbyUIManager::ShowTutorial(eTutorialType TutorialType, std::string_view stringId) {
    GameObject* popup = PopupManager::Instance()->PopupShow(eButton::TutorialView, ePopupType::Fixed, -1, 0.0f);
    if (!popup) return;
    if (TutorialPresenter* presenter = popup->GetComponent<TutorialPresenter>()) presenter->Init(TutorialType, stringId);
}

}  // namespace lc
