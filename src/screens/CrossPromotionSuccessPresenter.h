#pragma once
// The reward pop-up after a visit to a promoted game
// ("UI/Popup/TamselGameRewardPopup"): the coins this visit earned.

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/PopupButtons.h"

namespace lc {

class CrossPromotionSuccessPresenter : public Component, public IPopupButtons {
public:
    Ref<Button> Ok;
    Ref<Text> RewardText;

    Button* ConfirmButton() const override { return Ok.Get(); }
    Button* DeclineButton() const override { return nullptr; }

protected:
    void Awake() override;

private:
    Subscription okClick_;
};

}  // namespace lc
