#include "screens/DefeatPresenter.h"

#include <algorithm>

#include "gamedata/GameTextManager.h"
#include "gamedata/LocalizedText.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "screens/PopupManager.h"
#include "screens/PromotionReward.h"

namespace lc {

std::string DefeatPresenter::HintText(int Behind) {
    const GameTextManager& texts = GameTextManager::Instance();
    if (Behind <= 0) return texts.GetText(TextIds::UI_Defeat_Tie);
    return texts.GetTextFormat(Behind <= kCloseWithin ? TextIds::UI_Defeat_Close : TextIds::UI_Defeat_Far, Behind);
}

void DefeatPresenter::Init(int MyPercent, int LeaderPercent) {
    Text* hint = Hint.Get();
    if (!hint) return;
    // The figures are this result's own: the label no longer follows its id.
    if (auto* localized = hint->GetComponent<LocalizedText>()) localized->stringId.clear();
    hint->SetText(HintText(std::max(LeaderPercent - MyPercent, 0)));
}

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
