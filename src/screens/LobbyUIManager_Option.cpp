// The option page: music and effect switches, the look options (colour-blind
// colours, patterns on lines), the game service's screens, and cloud save and load.

#include <functional>
#include <string>

#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "screens/IndicatorController.h"
#include "screens/LobbyUIManager.h"
#include "screens/PopupManager.h"
#include "services/GameServiceManager.h"

namespace lc {

namespace {

// Binds the option page's switches and service buttons, and carries out cloud save and load. A
// switch starts from the value in GameInfo and writes back only a real change. The save and load
// buttons merely open a confirmation; SaveToCloud and LoadFromCloud do the work. Both raise the
// waiting indicator, hand the service a callback and finish in ShowOutcome, and a missing service
// takes the same path as a failed call.
constexpr ePopupType kConfirm = ePopupType::TwoButton | ePopupType::NoTitle;
constexpr ePopupType kOutcome = ePopupType::OneButton | ePopupType::NoTitle | ePopupType::AllPopupHide;

void ShowWaiting() {
    if (IndicatorController* indicator = IndicatorController::Instance()) indicator->Show();
}
void ClearWaiting() {
    if (IndicatorController* indicator = IndicatorController::Instance()) indicator->Clear();
}
// Cloud saves and loads both end here, so the indicator raised at their start comes down on
// success and failure alike.
void ShowOutcome(eButton id) {
    PopupManager::Instance()->PopupShow(id, kOutcome, -1, 0.0f);
    ClearWaiting();
}

// A switch starts as stored; only a change from the stored value acts.
void BindSwitch(SubscriptionBag& bag, const Ref<Toggle>& toggle, bool stored, std::function<void(bool)> changed) {
    Toggle* t = toggle.Get();
    if (!t) return;
    // Set before subscribing, so that moving the toggle to its stored position is not itself heard
    // as a change. The subscription may still deliver the present value at once, which is why the
    // handlers in BindOption compare with the stored value first.
    t->SetIsOn(stored);
    bag.Add(t->isOn.Subscribe([changed = std::move(changed)](const bool& on) { changed(on); }));
}

// Before start-up has made the service there is nothing to show or store.
GameServiceImpl* Service() { return GameServiceManager::Instance().Service(); }

void OnClick(SubscriptionBag& bag, const Ref<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) bag.Add(b->onClick.Subscribe([action = std::move(action)](const Unit&) { action(); }));
}

}  // namespace

void LobbyUIManager::BindOption() {
    GameInfo& info = GameInfo::Instance();
    BindSwitch(subscriptions_, Toggle_BGM, info.GetSaveBGM() == eSoundOnOff::On, [this](bool on) {
        // With music stored as on, a report of on returns here, so nothing is saved and the lobby
        // music is not started a second time.
        if (on == (GameInfo::Instance().GetSaveBGM() == eSoundOnOff::On)) return;
        GameInfo::Instance().SaveBGM(on);
        ApplyMusic(on);
    });
    BindSwitch(subscriptions_, Toggle_Sound, info.GetSaveEffectSound() == eSoundOnOff::On, [](bool on) {
        if (on == (GameInfo::Instance().GetSaveEffectSound() == eSoundOnOff::On)) return;
        GameInfo::Instance().SaveEffectSound(on);
    });
    // Dots and lines take the new look from the next stage that opens.
    BindSwitch(subscriptions_, Toggle_ColourBlind, info.bColourBlindColours, [](bool on) {
        if (on != GameInfo::Instance().bColourBlindColours) GameInfo::Instance().SaveColourBlindColours(on);
    });
    BindSwitch(subscriptions_, Toggle_LinePatterns, info.bLinePatterns, [](bool on) {
        if (on != GameInfo::Instance().bLinePatterns) GameInfo::Instance().SaveLinePatterns(on);
    });

    Ref<LobbyUIManager> self = this;
    // OnLogin does no signing in; it is used here to take down the waiting indicator once the
    // service calls back.
    auto whenShown = [self] {
        if (LobbyUIManager* lobby = self.Get()) lobby->OnLogin();
    };
    OnClick(subscriptions_, Button_Rank_Aos, [whenShown] {
        ShowWaiting();
        // Without a service no callback would ever come, so whenShown runs directly to end the
        // wait.
        if (GameServiceImpl* service = Service()) service->ShowLeaderBoard("", whenShown);
        else whenShown();
    });
    OnClick(subscriptions_, Button_Achievement_Aos, [whenShown] {
        ShowWaiting();
        if (GameServiceImpl* service = Service()) service->ShowAchievement(whenShown);
        else whenShown();
    });
    OnClick(subscriptions_, Button_Save_Aos, [] { PopupManager::Instance()->PopupShow(eButton::Option_Save, kConfirm, -1, 0.0f); });
    OnClick(subscriptions_, Button_Load_Aos, [] { PopupManager::Instance()->PopupShow(eButton::Option_Load, kConfirm, -1, 0.0f); });
    for (Button* shown : {Button_Rank_Aos.Get(), Button_Achievement_Aos.Get(), Button_Save_Aos.Get(), Button_Load_Aos.Get()})
        if (shown) shown->gameObject()->SetActive(true);
}

void LobbyUIManager::ApplyMusic(bool bOn) {
    SoundManager* sound = SoundManager::Instance();
    if (bOn)
        sound->Play(eSound::BGM_Lobby);
    else
        sound->Stop(eSound::BGM_Lobby);
}

void LobbyUIManager::SaveToCloud() {
    ShowWaiting();
    auto done = [](GameServiceManager::EResult result) {
        ShowOutcome(result == GameServiceManager::EResult::Success ? eButton::Option_Save_Success
                                                                   : eButton::Option_Save_Fail);
    };
    GameServiceImpl* service = Service();
    // LoginDisabled stands for the missing service; like any result but Success it leads to the
    // save-failed notice.
    if (!service) return done(GameServiceManager::EResult::LoginDisabled);
    service->SaveToCloud(GameInfo::Instance().MakeSaveData(), std::string(GameInfo::SAVE_DATA), done);
}

void LobbyUIManager::LoadFromCloud() {
    ShowWaiting();
    Ref<LobbyUIManager> self = this;
    auto done = [self](GameServiceManager::EResult result, const std::string& data) {
        // The service reports a missing cloud file as NotExistFile rather than as
        // a success without data: both are the not-found notice.
        if (result == GameServiceManager::EResult::NotExistFile) return ShowOutcome(eButton::Option_Load_NotExist);
        // Tested before the empty check because a failure can come without data: the call below
        // passes LoginDisabled with an empty string, and that has to end as a failed load, not as
        // a missing save.
        if (result != GameServiceManager::EResult::Success) return ShowOutcome(eButton::Option_Load_Fail);
        if (data.empty()) return ShowOutcome(eButton::Option_Load_NotExist);
        // A payload that does not read as a whole changes nothing.
        if (!GameInfo::Instance().ParseAndSaveData(data)) return ShowOutcome(eButton::Option_Load_Fail);
        // The loaded data is already in GameInfo by now, so a lobby that has gone only skips the
        // rebuilding. The carousel is made anew from the owned characters, and the stage routines
        // are stopped before StageReInit, not after it.
        if (LobbyUIManager* lobby = self.Get()) {
            lobby->InitCharacterItemInLobby();
            lobby->StopStageRoutines();
            lobby->StageReInit();
        }
        ShowOutcome(eButton::Option_Load_Success);
    };
    GameServiceImpl* service = Service();
    if (!service) return done(GameServiceManager::EResult::LoginDisabled, {});
    service->LoadFromCloud(std::string(GameInfo::SAVE_DATA), done);
}

}  // namespace lc
