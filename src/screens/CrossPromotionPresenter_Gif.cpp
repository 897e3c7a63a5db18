#include "screens/CrossPromotionPresenter_Gif.h"

#include <string>

#include "gamedata/GameInfo.h"
#include "gamedata/GameTextManager.h"
#include "platform/game_object.h"
#include "screens/PopupManager.h"
#include "screens/PromotionReward.h"
#include "services/AchievementRankingManager.h"

namespace lc {

std::string CrossPromotionPresenter_Gif::PictureFileName(std::string_view PromotionIcon) {
    const size_t slash = PromotionIcon.find_last_of('/');
    const std::string_view file = slash == std::string_view::npos ? PromotionIcon : PromotionIcon.substr(slash + 1);
    return std::string(file) + ".gif";
}

void CrossPromotionPresenter_Gif::Awake() {
    GameInfo& info = GameInfo::Instance();
    PromotionTable = info.GetRandomPromotionInfo();
    if (Button* more = MoreGames.Get()) moreGamesClick_ = more->onClick.Subscribe([this](const Unit&) { OnMoreGames(); });
    if (Button* close = CloseButton.Get())
        closeClick_ = close->onClick.Subscribe(
            [](const Unit&) { PopupManager::Instance()->PopupDestroy(eButton::CrossPromotion); });
    if (Text* name = GameNameText.Get(); name && PromotionTable)
        name->SetText(GameTextManager::Instance().GetText(PromotionTable->Name_String_TID));
    if (info.IsCrossPromotionAble()) PromotionRewardActive(true);
}

void CrossPromotionPresenter_Gif::OnMoreGames() {
    PopupManager::Instance()->ButtonDown(eButton::CrossPromotion,
                                         eButtonActingType::Exe | eButtonActingType::PopUpClose);
    GameInfo& info = GameInfo::Instance();
    // Counted once per installation, not once per press.
    if (info.GetCrossPromoLink() != 0) return;
    AchievementRankingManager::Instance()->SendStatistics(eStatistics_Type::click_CrossPromo, -1);
    info.SaveCrossPromoLink();
}

void CrossPromotionPresenter_Gif::OnEnable() {
    AnimatedPicturePlayer* player = gifPlayer.Get();
    if (!player || !PromotionTable) return;
    player->FileName = PictureFileName(PromotionTable->Promotion_Icon);
    player->Play();
}

void CrossPromotionPresenter_Gif::PromotionRewardActive(bool bActive) {
    if (GameObject* gift = Gift.Get()) gift->SetActive(bActive);
    Text* reward = RewardText.Get();
    if (!reward) return;
    reward->SetText("");
    int coins = 0;
    if (bActive && PromotionRewardCoins(PromotionTable, GameInfo::Instance().GetCrossPromotionCnt(), coins))
        reward->SetText(std::to_string(coins));
}

}  // namespace lc
