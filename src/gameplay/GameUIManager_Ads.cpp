/*
 * Carries the advertisement bonus from offering the button to granting the tool, and performs the
 * step reserved behind an advertisement or the grade guide. A reward request dims the music and
 * shows the indicator; its callbacks only raise flags, and RewardAdsViewProcess does the granting
 * and the closing separately. AdsShowAfterProcess turns a reserved type into a retry, the next
 * stage or the lobby, then clears the reservation. The button's state depends on the bonus count,
 * a loaded video, the tutorial and whether play has begun, with bAdsWaitingForVideo remembering an
 * offer held back for lack of a video.
 */
#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "gameplay/TutorialManager.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/link_opener.h"
#include "platform/ui/button.h"
#include "screens/IndicatorController.h"
#include "screens/PopupManager.h"
#include "services/AchievementRankingManager.h"
#include "services/AdMobManager.h"

namespace lc {

namespace {

bool TutorialShown() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialView();
}

// The tutorial's advertisement step grants the bonus without an advertisement.
bool AdsTutorialActive() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->gameObject()->activeInHierarchy() && tutorial->IsAdsTutorialMode();
}

void ClearIndicator() {
    if (IndicatorController* indicator = IndicatorController::Instance()) indicator->Clear();
}

void SendStatistics(eStatistics_Type type, int value) {
    AchievementRankingManager::Instance()->SendStatistics(type, value);
}

// Tests a numeric range, so it relies on the enum's order: a value inserted between Ads_Home and
// Ads_NextStage would be counted as an advertisement too.
bool CountsAnAdvertisement(eReservedNextProcess_Type Type) {
    const int v = static_cast<int>(Type);
    return v >= static_cast<int>(eReservedNextProcess_Type::Ads_Home) &&
           v <= static_cast<int>(eReservedNextProcess_Type::Ads_NextStage);
}

}  // namespace

// Asks whether the tutorial view is showing, whereas AdsTutorialActive asks whether the tutorial's
// object is active in the hierarchy.
bool GameUIManager::AdsTutorialShown() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialView() && tutorial->IsAdsTutorialMode();
}

void GameUIManager::InitAdsButton() {
    GameInfo& info = GameInfo::Instance();
    const bool bAdsTutorial = AdsTutorialActive();
    // The tutorial step needs a bonus to hand out, so one is added when the player has none left.
    if (!info.IsAdsActive() && bAdsTutorial) info.AdsCntAdd();
    bool bUsable = info.IsAdsActive();
    bAdsWaitingForVideo = false;
    if (!bAdsTutorial && !Generic::AdMobManager::Instance().RewardADEnabled()) {
        // Only an available bonus is worth waiting for; with none left, a video that loads later
        // must not enable the button.
        bAdsWaitingForVideo = bUsable;
        bUsable = false;
    }
    if (TutorialShown()) {
        // While the tutorial shows, the offer is not left waiting, and the button is usable only
        // in the advertisement step.
        bAdsWaitingForVideo = false;
        if (!bAdsTutorial) bUsable = false;
        ActiveHomeButton(false);
    }
    ActiveAdsButton(bUsable);
}

void GameUIManager::RequestRewardAd() {
    if (IndicatorController* indicator = IndicatorController::Instance()) indicator->Show();
    SoundManager::Instance()->SetGameBGMVolume(false);
    // The video outlives the game screen when the scene goes first: the
    // callbacks then find no screen and do nothing.
    const Ref<GameUIManager> self(this);
    const bool bShown = Generic::AdMobManager::Instance().ShowRewardAD(
        [self] {
            if (GameUIManager* ui = self.Get()) ui->bRewardAdsPopupClose = true;
        },
        [self](double) {
            if (GameUIManager* ui = self.Get()) {
                // Two flags because they are used at different moments: the first stands for the
                // reward itself, the second keeps the notice back until the video has closed.
                ui->bRewardAdsFullView = true;
                ui->bRewardAdsFullView_PopupShow = true;
            }
        });
    if (bShown) return;
    // No video and no closing callback will come: undo the wait now.
    ClearIndicator();
    SoundManager::Instance()->SetGameBGMVolume(true);
}

void GameUIManager::RewardAdsViewProcess(eRewardAds_Close_Type CloseType) {
    // Closing grants nothing by itself; the other two types add the tool and use up one bonus.
    if (CloseType == eRewardAds_Close_Type::PopupClose) {
        // The exchange reads and clears in one step, so a full view gives one notice, and a video
        // closed early gives none.
        if (bRewardAdsFullView_PopupShow.exchange(false))
            PopupManager::Instance()->PopupShow(eButton::ActingAdd, ePopupType::OnlyText, 54, 1.2f);
        ClearIndicator();
        SoundManager::Instance()->SetGameBGMVolume(true);
        return;
    }
    GameInfo& info = GameInfo::Instance();
    if (GameMap* map = GameMap::Instance()) map->AddActing(map->GetActiveActingType(), -1);
    info.AdsCntMinus();
    info.AdsItemDataSaveAndUpdate();
    bActingAdd = true;
    // The tutorial's bonus involved no advertisement, so it stays out of the statistics.
    if (CloseType == eRewardAds_Close_Type::FullView) {
        SendStatistics(eStatistics_Type::ad_complete, -1);
        SendStatistics(eStatistics_Type::RewardAD_EachDay, info.RewardADProcess());
    }
}

void GameUIManager::AdsShowAfterProcess(eReservedNextProcess_Type Type) {
    GameInfo& info = GameInfo::Instance();
    if (CountsAnAdvertisement(Type)) {
        info.AdsItemDataSaveAndUpdate();
        SendStatistics(eStatistics_Type::InterstitialAD_EachDay, info.InterstitialADProcess());
    }
    GameManager* manager = GameManager::Instance();
    switch (Type) {
        case eReservedNextProcess_Type::Ads_Retry:
        case eReservedNextProcess_Type::GradeAfter_Retry:
            if (manager) manager->GameInitialize(eGameInitializeType::Retry, eStageType::None, -1);
            break;
        case eReservedNextProcess_Type::Ads_Retry_Challenge:
            if (manager) manager->Retry_Challenge();
            break;
        case eReservedNextProcess_Type::Ads_NextStage:
        case eReservedNextProcess_Type::GradeAfter_NextStage:
            if (manager) manager->MoveNextStage();
            break;
        case eReservedNextProcess_Type::Ads_Home:
        case eReservedNextProcess_Type::GradeAfter_Home:
            GoLobbyScreen();
            break;
        case eReservedNextProcess_Type::None:
            break;
    }
    // Cleared after the step has run, so a reservation made during the step would be lost. The
    // music and indicator are restored even when the type is None or there is no manager.
    ReservedType = eReservedNextProcess_Type::None;
    SoundManager::Instance()->SetGameBGMVolume(true);
    ClearIndicator();
}

bool GameUIManager::ShowGradeGuide() {
    GameInfo& info = GameInfo::Instance();
    if (info.IsShowGradeGuide()) return false;
    const StageInfoPtr& stage = info.CurrentStageInfo;
    // StageIdx counts from 0, so 29 is the 30th stage, while 28 and 30 return false. Having no
    // stage counts as due.
    const bool bDue = !stage || (stage->StageType == eStageType::Normal && stage->StageIdx == 29);
    if (!bDue) return false;
    // Recorded before anything is displayed: the caller that receives true has to show the guide,
    // since later calls return false.
    info.SetShowGradeGuide();
    return true;
}

void GameUIManager::ShowGradeGuidePopup(eReservedNextProcess_Type Type) {
    // Keeps the step to take once the guide is dealt with; AdsShowAfterProcess understands the
    // GradeAfter values.
    ReservedType = Type;
    PopupManager::Instance()->PopupShow(eButton::ShowGradeGuide, ePopupType::TwoButton | ePopupType::NoTitle, -1,
                                        0.0f);
}

void GameUIManager::AdsCntAdd() {
    const GameManager* manager = GameManager::Instance();
    const bool bBeforePlay = !manager || !manager->IsGameStart();
    // Reacts to a count of exactly 1, the first bonus after running out; at 2 or more the button
    // is left as it is. No manager counts as before play.
    if (GameInfo::Instance().CurrentAdsCnt.Value() == 1 && bBeforePlay && !TutorialShown() && !bActingAdd &&
        Generic::AdMobManager::Instance().RewardADEnabled())
        ActiveAdsButton(true);
}

void GameUIManager::FollowAdsVideo() {
    Button* button = AdBonusButton.Get();
    const GameManager* manager = GameManager::Instance();
    // The tutorial's bonus needs no video, so a missing one must not take its button away.
    if (!button || AdsTutorialActive()) return;
    if (manager && manager->IsGameStart()) {
        bAdsWaitingForVideo = false;
        return;
    }
    const bool bLoaded = Generic::AdMobManager::Instance().RewardADEnabled();
    // The conditions are checked again because the bonus may have been taken or used up during the
    // wait. A button turned off for another reason carries no waiting mark, so a loaded video
    // alone does not bring it back.
    if (bAdsWaitingForVideo && bLoaded && !bActingAdd && !TutorialShown() && GameInfo::Instance().IsAdsActive()) {
        bAdsWaitingForVideo = false;
        ActiveAdsButton(true);
    } else if (button->interactable && !bLoaded) {
        // Marks the withdrawn offer as waiting, so that the branch above can restore it when a
        // video loads again.
        bAdsWaitingForVideo = true;
        ActiveAdsButton(false);
    }
}

void GameUIManager::ChallengeTutorialEnd() {
    if (GameInfo::Instance().CurrentAdsCnt.Value() >= 1 && Generic::AdMobManager::Instance().RewardADEnabled())
        ActiveAdsButton(true);
    // Home comes back whatever the state of the bonus, since InitAdsButton turns it off while the
    // tutorial shows.
    ActiveHomeButton(true);
}

}  // namespace lc
