#pragma once
// The victory screen of a normal stage ("UI/InGame/Popup_Victory"): stars with
// their sounds, the player's percentage, the new-record mark and the retry,
// next-stage and home buttons. The in-game display calls Init right after it
// opens the pop-up.

#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/PopupButtons.h"

namespace lc {

class GameObject;

class VictoryPresenter : public Component, public IPopupButtons {
public:
    Ref<Button> RetryButton;
    Ref<Button> NextStageButton;  // absent on the challenge victory screen
    Ref<Button> HomeButton;
    Ref<GameObject> Gift;   // the mark that a promotion reward waits in the lobby
    Ref<GameObject> Retry;  // the tutorial's pointer to the retry button, shown late
    Ref<Text> MyPercentText;
    std::vector<Ref<GameObject>> StarList;  // lit star marks, index 0 first

    static constexpr float kFirstStarSoundSeconds = 0.5f;
    static constexpr float kStarSoundStepSeconds = 0.3f;
    static constexpr float kTutorialRetrySeconds = 1.6f;

    // MyStar 0-3 (values outside are held to the stars the layout has).
    void Init(int MyStar, int MyPercent, bool bNewRecord);
    bool IsInitialized() const { return bInitialized_; }

    Button* ConfirmButton() const override;
    Button* DeclineButton() const override { return HomeButton.Get(); }

protected:
    void Awake() override;

private:
    Routine PlayStarSound(float Delay);
    Routine ShowRetryLate();
    Subscription retryClick_, nextClick_, homeClick_, giftFollow_;
    bool bInitialized_ = false;
};

// True while the stage's tutorial overlay is showing.
bool IsTutorialShowing();

}  // namespace lc
