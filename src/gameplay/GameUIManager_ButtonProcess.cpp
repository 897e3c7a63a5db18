#include "frame/GameSceneManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "platform/link_opener.h"
#include "screens/PopupManager.h"

namespace lc {

namespace {

void ShowNotice(eButton notice) {
    PopupManager::Instance()->PopupShow(notice, ePopupType::OneButton | ePopupType::NoTitle, -1, 0.0f);
}

bool IsGradeAfter(eReservedNextProcess_Type Type) {
    return Type == eReservedNextProcess_Type::GradeAfter_Home || Type == eReservedNextProcess_Type::GradeAfter_NextStage ||
           Type == eReservedNextProcess_Type::GradeAfter_Retry;
}

// A development launch straight into a stage has no screens to switch between.
bool HasLobby() {
    const GameSceneManager* scenes = GameSceneManager::Instance();
    return scenes && scenes->CanChangeScene();
}

}  // namespace

void GameUIManager::GoLobbyScreen() {
    GameSceneManager* scenes = GameSceneManager::Instance();
    if (!HasLobby()) {
        ShowNotice(eButton::NoLobby);
        return;
    }
    scenes->StartCoroutine(scenes->ChangeGameScene_Cor(eGameScene::GS_LOBBY));
}

void GameUIManager::DoButtonProcess(eButton PressButton, eButtonActingType ButtonActingType, const std::any&) {
    const bool bExe = HasFlag(ButtonActingType, eButtonActingType::Exe);
    if (!bExe && HasFlag(ButtonActingType, eButtonActingType::PopUpClose) && IsGradeAfter(ReservedType))
        AdsShowAfterProcess(ReservedType);
    if (!bExe) return;
    GameManager* manager = GameManager::Instance();
    switch (PressButton) {
        case eButton::ActingAdd:
            if (AdsTutorialShown())
                RewardAdsViewProcess(eRewardAds_Close_Type::TutorialView);
            else
                RequestRewardAd();
            break;
        case eButton::Retry:
            if (ShowGradeGuide())
                ShowGradeGuidePopup(eReservedNextProcess_Type::GradeAfter_Retry);
            else if (manager)
                manager->GameInitialize(eGameInitializeType::Retry, eStageType::None, -1);
            break;
        case eButton::Retry_Acting:
            if (manager) manager->RetryActing();
            break;
        case eButton::GoLobby:
        case eButton::GoLobby_Challenge:
            if (!HasLobby())
                ShowNotice(eButton::NoLobby);
            else if (ShowGradeGuide())
                ShowGradeGuidePopup(eReservedNextProcess_Type::GradeAfter_Home);
            else
                GoLobbyScreen();
            break;
        case eButton::ChallengeComplete:
            GoLobbyScreen();
            break;
        case eButton::NextStage:
            if (!manager || !manager->IsNextStage())
                ShowNotice(eButton::NoNextStage);
            else if (ShowGradeGuide())
                ShowGradeGuidePopup(eReservedNextProcess_Type::GradeAfter_NextStage);
            else
                manager->MoveNextStage();
            break;
        case eButton::ShowGradeGuide:
            Links::OpenURL(GameInfo::Instance().aosMarketUrl);
            AdsShowAfterProcess(ReservedType);
            break;
        case eButton::Retry_Challenge:
            AdsShowAfterProcess(eReservedNextProcess_Type::Ads_Retry_Challenge);
            break;
        default:
            break;
    }
}

}  // namespace lc
