#pragma once
// The defeat screen of a normal stage ("UI/InGame/Popup_Defeat"): retry and
// home, and a line that tells how close the player came.

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/PopupButtons.h"

namespace lc {

class GameObject;

class DefeatPresenter : public Component, public IPopupButtons {
public:
    Ref<Button> HomeButton;
    Ref<Button> RetryButton;
    Ref<GameObject> Gift;
    Ref<Text> Hint;  // shows the general hint until Init says how close it was

    // A loss by at most this many points reads "So close!".
    static constexpr int kCloseWithin = 5;
    // The player's rounded percentage and the best opponent's.
    void Init(int MyPercent, int LeaderPercent);
    // The hint for a loss by `Behind` points (0: a tie) in the current language.
    static std::string HintText(int Behind);

    Button* ConfirmButton() const override { return RetryButton.Get(); }
    Button* DeclineButton() const override { return HomeButton.Get(); }

protected:
    void Awake() override;

private:
    Subscription homeClick_, retryClick_, giftFollow_;
};

}  // namespace lc
