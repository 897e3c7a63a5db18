#include "frame/GameObjectExtensionMethods.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameUIManager.h"
#include "platform/link_opener.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "screens/LobbyUIManager.h"
#include "screens/PopupButtons.h"
#include "screens/PopupManager.h"

namespace lc {

void PopupManager::ButtonDown(eButton PressButton, eButtonActingType ButtonActingType, const std::any& AddePar) {
    if (HasFlag(ButtonActingType, eButtonActingType::AlllPopUpClose)) ClearAllPopup();
    if (HasFlag(ButtonActingType, eButtonActingType::PopUpClose)) PopupDestroy(PressButton);
    if (HasFlag(ButtonActingType, eButtonActingType::PopUpClose_Immediately)) PopupimmediateDestroy(PressButton);
    if (PressButton == eButton::CrossPromotion && HasFlag(ButtonActingType, eButtonActingType::Exe))
        RunPromotionVisit();
    HandOn(PressButton, ButtonActingType, AddePar);
}

void PopupManager::RunPromotionVisit() {
    GameInfo& info = GameInfo::Instance();
    const CrossPromotionTable* promotion = info.GetCurrentPromotion();
    if (!promotion) {
        Debug::LogWarning("PopupManager: the promotion banner was pressed with no promotion chosen");
        return;
    }
    Links::OpenURL(promotion->AOS_GameURL);
    if (!info.IsCrossPromotionAble()) return;
    // Opened before the count rises, so the pop-up shows the reward of this visit.
    PopupShow(eButton::CrossPromotionSuccess, ePopupType::Fixed, -1, 0.0f);
    info.AddCrossPromotionCnt();
}

void PopupManager::HandOn(eButton PressButton, eButtonActingType ButtonActingType, const std::any& AddePar) {
    if (GameUIManager* hud = GameUIManager::Instance()) {
        hud->DoButtonProcess(PressButton, ButtonActingType, AddePar);
        return;
    }
    if (LobbyUIManager* lobby = LobbyUIManager::Instance()) {
        lobby->DoButtonProcess(PressButton, ButtonActingType, AddePar);
        return;
    }
    Debug::LogWarning("PopupManager: no screen takes the press of " + std::string(eButtonName(PressButton)));
}

bool PopupManager::PressPopupButton(eButton PressButton, bool ok) {
    GameObject* popup = Popup(PressButton);
    if (!popup) return false;
    IPopupButtons* buttons = GameObjectExtensionMethods::FindInChildren<IPopupButtons>(popup);
    if (!buttons) return false;
    Button* button = ok ? buttons->ConfirmButton() : buttons->DeclineButton();
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return false;
    button->Press();
    return true;
}

}  // namespace lc
