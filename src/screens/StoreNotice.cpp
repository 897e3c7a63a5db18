#include "screens/StoreNotice.h"

#include "gamedata/GameTextManager.h"
#include "gamedata/LocalizedText.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/store/device_store.h"
#include "platform/ui_text.h"
#include "screens/PopupManager.h"
#include "screens/PopupPresenter.h"

namespace lc {

eButton StoreNotice::NoticeFor(const StoreStatus& status) {
    if (status.state == StoreState::Damaged) return eButton::StoreDamaged;
    if (status.state == StoreState::Unusable) return eButton::StoreUnusable;
    return eButton::None;
}

std::string StoreNotice::NoticeText(const StoreStatus& status) {
    GameTextManager& texts = GameTextManager::Instance();
    if (status.state == StoreState::Damaged)
        return texts.GetTextFormat(std::string(TextIds::UI_PopupText_StoreDamaged), status.keptAs.string());
    if (status.state == StoreState::Unusable)
        return texts.GetTextFormat(std::string(TextIds::UI_PopupText_StoreUnusable),
                                   status.file.string() + " (" + status.reason + ")");
    return {};
}

void StoreNotice::Update() {
    const StoreStatus status = CurrentDeviceStore().Status();
    const bool bNotSaving = status.state == StoreState::Unusable;
    if (GameObject* mark = NotSavingMark.Get(); mark && mark->activeSelf() != bNotSaving) mark->SetActive(bNotSaving);
    if (bNoticeShown_) return;
    const eButton notice = NoticeFor(status);
    if (notice == eButton::None) return;
    PopupManager* popups = PopupManager::Instance();
    GameObject* popup = popups ? popups->PopupShow(notice, ePopupType::OneButton | ePopupType::NoTitle, 40, 0.0f,
                                                   PopupParent.Get())
                               : nullptr;
    if (!popup) return;  // no layout yet: try again next frame
    bNoticeShown_ = true;
    PopupPresenter* presenter = popup->GetComponent<PopupPresenter>();
    if (!presenter) return;
    // The text carries a path: it is filled here, and the id is let go so that a
    // change of language does not put the unfilled format back.
    if (LocalizedText* body = presenter->Body_Localize.Get()) body->stringId.clear();
    if (Text* body = presenter->Body_Text.Get()) body->SetText(NoticeText(status));
}

}  // namespace lc
