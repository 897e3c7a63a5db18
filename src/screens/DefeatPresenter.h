#pragma once
// The defeat screen of a normal stage ("UI/InGame/Popup_Defeat"): retry and home.

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/ui/button.h"
#include "screens/PopupButtons.h"

namespace lc {

class GameObject;

class DefeatPresenter : public Component, public IPopupButtons {
public:
    Ref<Button> HomeButton;
    Ref<Button> RetryButton;
    Ref<GameObject> Gift;

    Button* ConfirmButton() const override { return RetryButton.Get(); }
    Button* DeclineButton() const override { return HomeButton.Get(); }

protected:
    void Awake() override;

private:
    Subscription homeClick_, retryClick_, giftFollow_;
};

}  // namespace lc
