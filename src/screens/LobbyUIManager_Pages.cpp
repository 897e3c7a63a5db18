// The page switch: every page change leaves the old page, then enters the new one.

#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "screens/LobbyUIManager.h"

namespace lc {

namespace {

// Switches the lobby between its pages by turning panels on and off. ChangeLobbyType runs
// LeavePage for the old page, EnterPage for the new one and then tells PageShown, so listeners
// find the panels already switched. ActivePrefab passes over objects that are not set or already
// in the wanted state. The stage page is the exception: StageShow hides it by moving it away.
void ActivePrefab(GameObject* go, bool bActive) {
    if (go && go->activeSelf() != bActive) go->SetActive(bActive);
}
void ActivePrefab(const Ref<GameObject>& go, bool bActive) { ActivePrefab(go.Get(), bActive); }
void ActivePrefab(const Ref<Button>& button, bool bActive) {
    if (Button* b = button.Get()) ActivePrefab(b->gameObject(), bActive);
}

// Where the hidden stage page waits, built, out of sight.
constexpr Vector3 kStagePageAway{0.0f, -3000.0f, 0.0f};

}  // namespace

void LobbyUIManager::ChangeLobbyType(eLobbyType LobbyType, ePreLobbyChangeType LobbyChangeType) {
    // Both fields change before any panel does, so code called from EnterPage or PageShown sees
    // the new page as the current one.
    Pre_LobbyType = Current_LobbyType;
    Current_LobbyType = LobbyType;
    LeavePage(Pre_LobbyType, LobbyChangeType);
    EnterPage(LobbyType);
    PageShown.OnNext(LobbyType);
}

void LobbyUIManager::LeavePage(eLobbyType LobbyType, ePreLobbyChangeType LobbyChangeType) {
    switch (LobbyType) {
        case eLobbyType::Main: ActivePrefab(Button_Start, false); break;
        case eLobbyType::ModeSelect: ActivePrefab(Panel_Mode, false); break;
        case eLobbyType::StageSelect:
            // Entering the stage page or the shop hides Panel_Main, so leaving either brings it
            // back; EnterPage runs afterwards and may hide it again.
            ActivePrefab(Panel_Main, true);
            StageShow(false);
            break;
        case eLobbyType::Shop:
            ActivePrefab(Panel_Shop, false);
            ActivePrefab(Panel_Main, true);
            break;
        case eLobbyType::Option:
            // None and Overlap keep the options up, so the language and tutorial pages can close
            // back onto them.
            if (LobbyChangeType == ePreLobbyChangeType::Clear) ActivePrefab(Panel_Option, false);
            break;
        case eLobbyType::LanguageChange: ActivePrefab(Panel_Language, false); break;
        case eLobbyType::Tutorial_Select: ActivePrefab(Panel_Tutorial, false); break;
        case eLobbyType::None: break;
    }
}

void LobbyUIManager::EnterPage(eLobbyType LobbyType) {
    switch (LobbyType) {
        case eLobbyType::Main: ActivePrefab(Button_Start, true); break;
        case eLobbyType::ModeSelect: ActivePrefab(Panel_Mode, true); break;
        case eLobbyType::StageSelect:
            ActivePrefab(Panel_Main, false);
            StageShow(true);
            InitStageItemList(eStageType::Normal, eStageViewType::LastView);
            break;
        case eLobbyType::Shop:
            ActivePrefab(Panel_Main, false);
            ActivePrefab(Panel_Shop, true);
            EnterShop();
            break;
        case eLobbyType::Option: ActivePrefab(Panel_Option, true); break;
        case eLobbyType::LanguageChange: ActivePrefab(Panel_Language, true); break;
        case eLobbyType::Tutorial_Select: ActivePrefab(Panel_Tutorial, true); break;
        case eLobbyType::None: break;
    }
}

void LobbyUIManager::StageShow(bool bShow) {
    GameObject* page = Panel_Stage.Get();
    if (!page) return;
    Transform* t = page->transform();
    if (bShow) {
        // StageShow never deactivates the page, so once it has been shown, showing it again means
        // undoing the move and the scale set below.
        if (!page->activeSelf()) {
            page->SetActive(true);
        } else {
            t->SetLocalPosition(Vector3::zero());
            t->SetLocalScale(Vector3::one());
        }
        return;
    }
    t->SetLocalPosition(kStagePageAway);
    t->SetLocalScale(NotVisible);
}

}  // namespace lc
