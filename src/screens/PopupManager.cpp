#include "screens/PopupManager.h"

#include "frame/GameObjectExtensionMethods.h"
#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameUIManager.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/rect_transform.h"
#include "screens/LobbyUIManager.h"
#include "screens/PopupPresenter.h"

namespace lc {

void PopupManager::Start() {
    if (bInit) {
        GameObject::Destroy(gameObject());
        return;
    }
    bInit = true;
    ownsInit_ = true;
}

void PopupManager::OnSingletonDestroy() {
    if (ownsInit_) bInit = false;
}

std::string PopupManager::LayoutName(ePopupType PopupType) {
    std::string name = "UI/Popup/Popup_";
    if (HasFlag(PopupType, ePopupType::NoButton)) name += "NoButton_";
    if (HasFlag(PopupType, ePopupType::OneButton)) name += "One_Button_";
    if (HasFlag(PopupType, ePopupType::TwoButton)) name += "Two_Button_";
    if (HasFlag(PopupType, ePopupType::Title)) name += "Title";
    if (HasFlag(PopupType, ePopupType::NoTitle)) name += "NoTitle";
    if (HasFlag(PopupType, ePopupType::OnlyText)) name += "NoBack";
    if (HasFlag(PopupType, ePopupType::BackText)) name += "BackText";
    return name;
}

GameObject* PopupManager::CreatePopup(eButton PressButton, ePopupType PopupType, int BodyTextSize) {
    GameObject* popup = ResourceManager::Instance()->GetGameObject(LayoutName(PopupType));
    if (!popup) return nullptr;
    PopupPresenter* presenter = popup->GetComponent<PopupPresenter>();
    if (!presenter) return popup;
    presenter->Button = PressButton;
    if (HasFlag(PopupType, ePopupType::Title))
        if (LocalizedText* title = presenter->Title_Localize.Get())
            title->stringId = std::string(GameInfo::GetTitleText(PressButton));
    if (LocalizedText* body = presenter->Body_Localize.Get())
        body->stringId = std::string(GameInfo::GetBodyText(PressButton));
    if (BodyTextSize != -1)
        if (Text* body = presenter->Body_Text.Get()) body->fontSize = BodyTextSize;
    presenter->PopupInit();
    return popup;
}

Transform* PopupManager::ScreenCanvas() const {
    if (GameUIManager* hud = GameUIManager::Instance()) return hud->Canvas_.Get();
    if (LobbyUIManager* lobby = LobbyUIManager::Instance()) return lobby->Canvas_.Get();
    return nullptr;
}

void PopupManager::Place(GameObject* popup, Transform* Parent) const {
    if (!Parent) Parent = ScreenCanvas();
    // Re-parenting appends: the newest pop-up draws above the screen and older pop-ups.
    if (Parent) popup->transform()->SetParent(Parent, false);
    if (RectTransform* rect = popup->GetComponent<RectTransform>()) {
        rect->sizeDelta = {0.0f, 0.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
    }
    popup->transform()->SetLocalScale(Vector3::one());
    popup->transform()->SetLocalPosition(PopupPos);
}

void PopupManager::Record(eButton PressButton, GameObject* popup) {
    // A pop-up of the same id gives way at once, without its close animation. The
    // count is only written once the new one is in, so observers see no change.
    if (auto it = PopupDic.find(PressButton); it != PopupDic.end()) {
        if (GameObject* old = it->second.Get()) GameObject::Destroy(old);
        PopupDic.erase(it);
    }
    PopupDic[PressButton] = popup;
    UpdateCount();
}

GameObject* PopupManager::PopupShow(eButton PressButton, ePopupType PopupType, int BodyTextSize, float StayTime,
                                    Transform* Parent) {
    if (HasFlag(PopupType, ePopupType::AllPopupHide)) ClearAllPopup();
    GameObject* popup = HasFlag(PopupType, ePopupType::Fixed)
                            ? ResourceManager::Instance()->GetGameObject(GameInfo::GetPopupResourceName(PressButton))
                            : CreatePopup(PressButton, PopupType, BodyTextSize);
    if (!popup) return nullptr;
    Place(popup, Parent);
    if (Animator* animator = GameObjectExtensionMethods::FindInChildren<Animator>(popup))
        animator->SetBool("Popup_Open", true);
    Record(PressButton, popup);
    if (StayTime != 0.0f) StartCoroutine(ReservedPopupDestroy(PressButton, popup, StayTime));
    PopupOpened.OnNext(PressButton);
    return popup;
}

Routine PopupManager::ReservedPopupDestroy(eButton PressButton, Ref<GameObject> Popup, float StayTime) {
    co_await WaitForSeconds(StayTime);
    // A pop-up of the same id opened again meanwhile runs on a stay time of its
    // own; this one's time must not cut it short.
    auto it = PopupDic.find(PressButton);
    if (it != PopupDic.end() && it->second.Get() == Popup.Get()) PopupDestroy(PressButton);
}

void PopupManager::PopupDestroy(eButton PressButton) {
    auto it = PopupDic.find(PressButton);
    if (it == PopupDic.end()) return;
    GameObject* popup = it->second.Get();
    Animator* animator = GameObjectExtensionMethods::FindInChildren<Animator>(popup);
    if (!animator) {
        PopupimmediateDestroy(PressButton);
        return;
    }
    animator->SetBool("Popup_Close", true);
    StartCoroutine(ReservedCloseEnd(PressButton, popup));
}

Routine PopupManager::ReservedCloseEnd(eButton PressButton, Ref<GameObject> Popup) {
    co_await WaitForSeconds(kCloseAnimationSeconds);
    // Only this very pop-up goes: one of the same id opened during the wait stays.
    auto it = PopupDic.find(PressButton);
    if (it != PopupDic.end() && it->second.Get() == Popup.Get()) {
        if (GameObject* go = Popup.Get()) GameObject::Destroy(go);
        PopupDic.erase(it);
    }
    UpdateCount();
}

void PopupManager::PopupimmediateDestroy(eButton PressButton) {
    auto it = PopupDic.find(PressButton);
    if (it == PopupDic.end()) return;
    if (GameObject* go = it->second.Get()) GameObject::Destroy(go);
    PopupDic.erase(it);
    UpdateCount();
}

void PopupManager::ClearAllPopup() {
    for (auto& [id, ref] : PopupDic)
        if (GameObject* go = ref.Get()) GameObject::Destroy(go);
    PopupDic.clear();
    UpdateCount();
}

GameObject* PopupManager::Popup(eButton PressButton) const {
    auto it = PopupDic.find(PressButton);
    return it == PopupDic.end() ? nullptr : it->second.Get();
}

bool PopupManager::IsOpen(eButton PressButton) const { return Popup(PressButton) != nullptr; }

void PopupManager::UpdateCount() { PopupCnt.SetValue(static_cast<int>(PopupDic.size())); }

}  // namespace lc
