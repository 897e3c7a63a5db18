// The language page: a toggle per language; choosing one shows the
// confirmation in that language, and only a confirmation changes the game's
// language.

#include "frame/GameObjectExtensionMethods.h"
#include "gamedata/GameInfo.h"
#include "gamedata/GameTextManager.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/toggle.h"
#include "screens/LanguageTogglePresenter.h"
#include "screens/LobbyUIManager.h"
#include "screens/PopupManager.h"

namespace lc {

namespace {
constexpr const char* kLanguageList = "Inner_Bg_1";
}  // namespace

void LobbyUIManager::SyncLanguageToggles() {
    GameObject* list = GameObjectExtensionMethods::FindInChildren(Panel_Language.Get(), kLanguageList);
    if (!list) return;
    const ELanguage current = GameTextManager::Instance()._language;
    // The one that goes on last, so that a radio group does not switch it off again.
    LanguageTogglePresenter* on = nullptr;
    for (LanguageTogglePresenter* entry : list->GetComponentsInChildren<LanguageTogglePresenter>(true)) {
        if (entry->language == current) on = entry;
        else if (Toggle* toggle = entry->ToggleButton.Get()) toggle->SetIsOn(false);
    }
    if (on)
        if (Toggle* toggle = on->ToggleButton.Get()) toggle->SetIsOn(true);
}

void LobbyUIManager::PreviewLanguage(ELanguage language) {
    const ELanguage committed = GameInfo::Instance().gameLanguage.Value();
    if (!IsTextLanguage(language) || language == committed) return;
    PreLanguage = GameTextManager::Instance()._language;
    GameTextManager::Instance()._language = language;
    PopupManager::Instance()->PopupShow(eButton::ChangeLanguage, ePopupType::TwoButton | ePopupType::NoTitle, -1, 0.0f);
}

void LobbyUIManager::ApplyLanguage() {
    GameInfo::Instance().ChangeLanguage(GameTextManager::Instance()._language);
    PreLanguage = ELanguage::None;
    PopupManager::Instance()->PopupShow(eButton::ChangeLanguage_Success,
                                        ePopupType::OneButton | ePopupType::NoTitle | ePopupType::AllPopupHide, -1, 0.0f);
}

void LobbyUIManager::UndoLanguagePreview() {
    const ELanguage committed = GameInfo::Instance().gameLanguage.Value();
    if (IsTextLanguage(committed)) GameTextManager::Instance()._language = committed;
    else if (IsTextLanguage(PreLanguage)) GameTextManager::Instance()._language = PreLanguage;
    PreLanguage = ELanguage::None;
    // The entry chosen for the preview goes off again, so that it can be chosen anew.
    SyncLanguageToggles();
}

}  // namespace lc
