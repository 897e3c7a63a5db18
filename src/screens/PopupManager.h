#pragma once
// Opens, tracks and closes every message box of the game. A pop-up is known by
// its eButton id; at most one per id is open. The count of open pop-ups is
// observable: the game screen pauses its tools while it is above 0.
//
// The manager is kept across scene loads; pop-ups are children of the current
// screen's canvas and go with it.
//
// Implementation: PopupManager.cpp (opening and closing), PopupManager_Buttons.cpp
// (presses and their routing to the current screen).

#include <any>
#include <map>
#include <string>

#include "frame/MonoSingleton.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/routine.h"
#include "common/PopupTypes.h"

namespace lc {

class GameObject;
class Transform;

class PopupManager : public MonoSingleton<PopupManager> {
public:
    std::map<eButton, Ref<GameObject>> PopupDic;  // the open pop-ups
    ReactiveProperty<int> PopupCnt{0};           // entries of PopupDic
    Vector3 PopupPos{0.0f, 0.0f, 0.0f};          // local position of every new pop-up
    static inline bool bInit = false;
    // Raised with the id of every pop-up PopupShow opens, once it is recorded.
    Subject<eButton> PopupOpened;

    // BodyTextSize -1 keeps the layout's size; StayTime 0 keeps the pop-up until it
    // is closed; a null Parent means the current screen's canvas. Null when the
    // layout resource is missing (logged once by the resource manager): nothing
    // opens and the caller goes on.
    GameObject* PopupShow(eButton PressButton, ePopupType PopupType, int BodyTextSize, float StayTime,
                          Transform* Parent = nullptr);
    // A new instance of the generic layout the flags name, filled and wired; null
    // when the layout is missing.
    GameObject* CreatePopup(eButton PressButton, ePopupType PopupType, int BodyTextSize);
    // Closes with the close animation; at once when the pop-up has none. An id
    // that is not open is ignored.
    void PopupDestroy(eButton PressButton);
    void PopupimmediateDestroy(eButton PressButton);
    void ClearAllPopup();
    bool IsOpen(eButton PressButton) const;
    // The open pop-up of the id, or null.
    GameObject* Popup(eButton PressButton) const;

    // A press of a pop-up or screen button: closes pop-ups as the flags ask, runs
    // the promotion visit, then hands the press to the current screen. AddePar
    // carries an extra value for the handler (the character of a buy dialog).
    void ButtonDown(eButton PressButton, eButtonActingType ButtonActingType, const std::any& AddePar = {});
    // Presses the OK (ok) or Cancel button of the open pop-up of the id, as a
    // player would. False when it is not open or has no such usable button.
    bool PressPopupButton(eButton PressButton, bool ok);

    // "UI/Popup/Popup_" followed by the pieces of the flags, in their fixed order.
    static std::string LayoutName(ePopupType PopupType);

    static constexpr float kCloseAnimationSeconds = 0.25f;

protected:
    void Start() override;
    void OnSingletonDestroy() override;

private:
    Transform* ScreenCanvas() const;
    void Place(GameObject* popup, Transform* Parent) const;
    void Record(eButton PressButton, GameObject* popup);
    void UpdateCount();
    void RunPromotionVisit();
    void HandOn(eButton PressButton, eButtonActingType ButtonActingType, const std::any& AddePar);
    Routine ReservedPopupDestroy(eButton PressButton, Ref<GameObject> Popup, float StayTime);
    Routine ReservedCloseEnd(eButton PressButton, Ref<GameObject> Popup);
    bool ownsInit_ = false;
};

}  // namespace lc
