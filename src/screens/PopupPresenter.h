#pragma once
// The root component of every generic pop-up layout ("UI/Popup/Popup_..."). The
// popup manager fills it when it builds the pop-up: the id it reports, the text
// ids of title and body, and the wiring of its buttons.

#include "gamedata/LocalizedText.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/PopupButtons.h"
#include "common/PopupTypes.h"

namespace lc {

class PopupPresenter : public Component, public IPopupButtons {
public:
    Ref<lc::Button> OK;      // absent in layouts without buttons
    Ref<lc::Button> Cancel;  // present in two-button layouts only
    eButton Button = eButton::None;
    Ref<LocalizedText> Title_Localize;
    Ref<LocalizedText> Body_Localize;
    Ref<Text> Title_Text;
    Ref<Text> Body_Text;

    // Shows the title and body texts in the current language and reports OK as
    // Exe | PopUpClose and Cancel as Exe_Reverse | PopUpClose under Button.
    void PopupInit();

    lc::Button* ConfirmButton() const override { return OK.Get(); }
    lc::Button* DeclineButton() const override { return Cancel.Get(); }

private:
    Subscription okClick_;
    Subscription cancelClick_;
};

}  // namespace lc
