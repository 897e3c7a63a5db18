#include <vector>

#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui_text.h"
#include "screens/PopupManager.h"

namespace lc {

namespace {

bool IsResultPopup(eButton id) {
    return id == eButton::Victory || id == eButton::Defeat || id == eButton::Victory_Challenge ||
           id == eButton::Defeat_Challenge;
}

}  // namespace

void GameUIManager::Update() {
    UpdateGauge();
    const std::string remain = GameInfo::Instance().GetRemainTime();
    if (remain != PreRemainTime) {
        PreRemainTime = remain;
        if (Text* label = AdsRemainTime.Get()) label->SetText(remain);
    }
    FollowAdsVideo();
    if (Input::backKeyDown()) BackKeyProcess();
    if (bRewardAdsPopupClose.exchange(false)) RewardAdsViewProcess(eRewardAds_Close_Type::PopupClose);
    if (bRewardAdsFullView.exchange(false)) RewardAdsViewProcess(eRewardAds_Close_Type::FullView);
}

void GameUIManager::BackKeyProcess() {
    PopupManager* popups = PopupManager::Instance();
    // A copy: handling a pop-up may close it or open another.
    std::vector<eButton> open;
    for (const auto& [id, popup] : popups->PopupDic)
        if (popup.Get()) open.push_back(id);
    for (eButton id : open) {
        if (id == eButton::ShowGradeGuide) {
            popups->ButtonDown(eButton::ShowGradeGuide, eButtonActingType::PopUpClose);
            return;
        }
        if (id == eButton::ChallengeComplete) {
            DoButtonProcess(eButton::ChallengeComplete, eButtonActingType::Exe);
            continue;
        }
        if (IsResultPopup(id)) continue;
        popups->PopupimmediateDestroy(id);
        return;
    }
    GameManager* manager = GameManager::Instance();
    if (manager && manager->IsGamePlayDoing()) return;
    const StageInfoPtr& stage = GameInfo::Instance().CurrentStageInfo;
    const bool bNormal = !stage || stage->StageType == eStageType::Normal;
    popups->PopupShow(bNormal ? eButton::GoLobby : eButton::GoLobby_Challenge,
                      ePopupType::TwoButton | ePopupType::NoTitle, -1, 0.0f);
}

}  // namespace lc
