#pragma once
// The defeat screen of a challenge stage ("UI/InGame/Popup_Defeat_Challenge"):
// what the run achieved, a confirmation before a new run, and home.

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/PopupButtons.h"

namespace lc {

class GameObject;

class DefeatChallengePresenter : public Component, public IPopupButtons {
public:
    Ref<Button> HomeButton;
    Ref<Button> RetryButton;
    Ref<GameObject> Gift;
    Ref<Text> TotalStart;          // "X " and the run's total stars
    Ref<Text> Straightvictories;   // challenge stages cleared in the run

    Button* ConfirmButton() const override { return RetryButton.Get(); }
    Button* DeclineButton() const override { return HomeButton.Get(); }

protected:
    void Awake() override;

private:
    Subscription homeClick_, retryClick_, giftFollow_;
};

}  // namespace lc
