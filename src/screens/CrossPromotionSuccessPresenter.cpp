#include "screens/CrossPromotionSuccessPresenter.h"

#include <string>

#include "gamedata/GameInfo.h"
#include "screens/PopupManager.h"
#include "screens/PromotionReward.h"

namespace lc {

void CrossPromotionSuccessPresenter::Awake() {
    if (Button* ok = Ok.Get())
        okClick_ = ok->onClick.Subscribe([](const Unit&) {
            PopupManager::Instance()->ButtonDown(eButton::CrossPromotionSuccess,
                                                 eButtonActingType::Exe | eButtonActingType::PopUpClose);
        });
    // Built before the visit is counted, so the count still names this visit.
    GameInfo& info = GameInfo::Instance();
    int coins = 0;
    if (Text* reward = RewardText.Get();
        reward && PromotionRewardCoins(info.GetCurrentPromotion(), info.GetCrossPromotionCnt(), coins))
        reward->SetText(std::to_string(coins));
}

}  // namespace lc
