#pragma once
// The shop's buy dialog ("UI/Lobby/Popup_CharacterItemBuy"): which character,
// at what price, and the confirmation that buys it. The shop calls Init right
// after it opens the pop-up.

#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/PopupButtons.h"

namespace lc {

class CharacterItemBuyPresenter : public Component, public IPopupButtons {
public:
    Ref<Button> Ok;
    Ref<Button> Cancel;
    std::string stringId;  // body format: {0} the offer's name, {1} its price
    Ref<Text> BodyText;
    Ref<Transform> ModelHolder;  // where the chosen character's model stands
    int ItemIdx = -1;      // the character a confirmation buys

    // _ItemIdx: the shop row of the chosen character. An index without a row is
    // logged and leaves the dialog as it is.
    void Init(int _ItemIdx);

    Button* ConfirmButton() const override { return Ok.Get(); }
    Button* DeclineButton() const override { return Cancel.Get(); }

protected:
    void Awake() override;

private:
    void ShowModel();
    Subscription okClick_, cancelClick_;
};

}  // namespace lc
