#include "screens/VictoryPresenter.h"

#include <algorithm>
#include <string>

#include "frame/GameObjectExtensionMethods.h"
#include "frame/SoundManager.h"
#include "gameplay/TutorialManager.h"
#include "platform/game_object.h"
#include "screens/PopupManager.h"
#include "screens/PromotionReward.h"

namespace lc {

bool IsTutorialShowing() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialView();
}

void VictoryPresenter::Awake() {
    if (Button* retry = RetryButton.Get())
        retryClick_ = retry->onClick.Subscribe(
            [](const Unit&) { PopupManager::Instance()->ButtonDown(eButton::Retry, eButtonActingType::Exe); });
    if (Button* next = NextStageButton.Get())
        nextClick_ = next->onClick.Subscribe(
            [](const Unit&) { PopupManager::Instance()->ButtonDown(eButton::NextStage, eButtonActingType::Exe); });
    if (Button* home = HomeButton.Get())
        homeClick_ = home->onClick.Subscribe([](const Unit&) {
            PopupManager::Instance()->PopupShow(eButton::GoLobby, ePopupType::TwoButton | ePopupType::NoTitle, -1,
                                                0.0f);
        });
    giftFollow_ = FollowPromotionGift(Gift);
    if (IsTutorialShowing()) StartCoroutine(ShowRetryLate());
}

Routine VictoryPresenter::ShowRetryLate() {
    co_await WaitForSeconds(kTutorialRetrySeconds);
    if (GameObject* retry = Retry.Get()) retry->SetActive(true);
}

void VictoryPresenter::Init(int MyStar, int MyPercent, bool bNewRecord) {
    bInitialized_ = true;
    const int stars = std::clamp(MyStar, 0, static_cast<int>(StarList.size()));
    for (int i = 0; i < stars; ++i) {
        if (GameObject* star = StarList[static_cast<size_t>(i)].Get()) star->SetActive(true);
        StartCoroutine(PlayStarSound(kFirstStarSoundSeconds + kStarSoundStepSeconds * static_cast<float>(i)));
    }
    if (Text* percent = MyPercentText.Get()) percent->SetText(std::to_string(MyPercent) + " %");
    // With every star earned the late retry pointer keeps its halo but not its
    // call to replay for more stars.
    if (stars == static_cast<int>(StarList.size()))
        if (GameObject* caption = GameObjectExtensionMethods::FindInChildren(Retry.Get(), "Caption"))
            caption->SetActive(false);
    if (bNewRecord && !IsTutorialShowing())
        if (GameObject* mark = GameObjectExtensionMethods::FindInChildren(gameObject(), "NewRecord"))
            mark->SetActive(true);
}

Routine VictoryPresenter::PlayStarSound(float Delay) {
    co_await WaitForSeconds(Delay);
    SoundManager::Instance()->Play(eSound::Eff_ResultCoinGet);
}

Button* VictoryPresenter::ConfirmButton() const {
    if (Button* next = NextStageButton.Get()) return next;
    return RetryButton.Get();
}

}  // namespace lc
