#include "screens/DefeatChallengePresenter.h"

#include <string>

#include "gamedata/GameInfo.h"
#include "screens/PopupManager.h"
#include "screens/PromotionReward.h"

namespace lc {

namespace {
void Confirm(eButton id) {
    PopupManager::Instance()->PopupShow(id, ePopupType::TwoButton | ePopupType::NoTitle, -1, 0.0f);
}
}  // namespace

void DefeatChallengePresenter::Awake() {
    if (Button* home = HomeButton.Get())
        homeClick_ = home->onClick.Subscribe([](const Unit&) { Confirm(eButton::GoLobby); });
    if (Button* retry = RetryButton.Get())
        retryClick_ = retry->onClick.Subscribe([](const Unit&) { Confirm(eButton::Retry_Challenge); });
    giftFollow_ = FollowPromotionGift(Gift);

    int StarCnt = 0, StageCnt = 0;
    GameInfo::Instance().GetChallengeInfo(StarCnt, StageCnt);
    if (Text* stars = TotalStart.Get()) stars->SetText("X " + std::to_string(StarCnt));
    if (Text* stages = Straightvictories.Get()) stages->SetText(std::to_string(StageCnt));
}

}  // namespace lc
