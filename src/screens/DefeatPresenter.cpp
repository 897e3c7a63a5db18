#include "screens/DefeatPresenter.h"

#include "screens/PopupManager.h"
#include "screens/PromotionReward.h"

namespace lc {

void DefeatPresenter::Awake() {
    if (Button* home = HomeButton.Get())
        homeClick_ = home->onClick.Subscribe([](const Unit&) {
            PopupManager::Instance()->PopupShow(eButton::GoLobby, ePopupType::TwoButton | ePopupType::NoTitle, -1,
                                                0.0f);
        });
    if (Button* retry = RetryButton.Get())
        retryClick_ = retry->onClick.Subscribe(
            [](const Unit&) { PopupManager::Instance()->ButtonDown(eButton::Retry, eButtonActingType::Exe); });
    giftFollow_ = FollowPromotionGift(Gift);
}

}  // namespace lc
