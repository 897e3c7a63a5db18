#pragma once
// Shared by the result screens and the promotion pop-ups: the gift mark that
// follows whether a promotion reward is available, and the coins of a visit.

#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class GameObject;
struct CrossPromotionTable;

// Shows `Gift` exactly while GameInfo says a promotion reward is available: at
// once and whenever the promotion count changes, for as long as the
// subscription lives. An absent gift makes the subscription a no-op.
[[nodiscard]] Subscription FollowPromotionGift(Ref<GameObject> Gift);

// Coins of the first, second or third visit for a promotion count of 0, 1 or 2;
// false for any other count or no promotion.
bool PromotionRewardCoins(const CrossPromotionTable* Promotion, int PromotionCnt, int& Coins);

}  // namespace lc
