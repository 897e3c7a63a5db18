#include "screens/PromotionReward.h"

#include "gamedata/GameInfo.h"
#include "platform/game_object.h"

namespace lc {

Subscription FollowPromotionGift(Ref<GameObject> Gift) {
    return GameInfo::Instance().CrossPromotionCnt.Subscribe([Gift](const int&) {
        if (GameObject* gift = Gift.Get()) gift->SetActive(GameInfo::Instance().IsCrossPromotionAble());
    });
}

bool PromotionRewardCoins(const CrossPromotionTable* Promotion, int PromotionCnt, int& Coins) {
    if (!Promotion) return false;
    switch (PromotionCnt) {
        case 0: Coins = Promotion->Reward_StarCoin1; return true;
        case 1: Coins = Promotion->Reward_StarCoin2; return true;
        case 2: Coins = Promotion->Reward_StarCoin3; return true;
        default: return false;
    }
}

}  // namespace lc
