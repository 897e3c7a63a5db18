/*
 * Registers the game screen as the current instance, connects its buttons and observed values to
 * their handlers, and sets up the equipped character's model. Setup runs once: buttons first, then
 * observers, then the model, which is created before it is positioned. The bonus and retry presses
 * go on to DoButtonProcess, while the home press only opens a pop-up. The handlers' subscriptions
 * share one list, and emptying it on destruction disconnects them together.
 */
#include "gameplay/GameUIManager.h"

#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/Acting.h"
#include "gameplay/GameManager.h"
#include "gameplay/TutorialManager.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/PopupManager.h"

namespace lc {

void GameUIManager::Awake() { instance_ = this; }

// The layout fills the references after the component is added, so the bindings
// wait for Start, or for the first InitGameUI when the stage opens sooner.
void GameUIManager::Start() {
    // A second pass would subscribe the handlers again, so one tap on retry would run its process
    // twice, and would create another model.
    if (bBound_) return;
    bBound_ = true;
    BindButtons();
    BindObservers();
    CreateCharacterModel();
    ClearModelPos();
}

void GameUIManager::OnDestroy() {
    // The handlers capture this object, so they are dropped before it goes away.
    subscriptions_.clear();
    // A newer screen may have registered itself in Awake already; its entry must survive the end
    // of this one.
    if (instance_.Get() == this) instance_.Reset();
}

void GameUIManager::BindButtons() {
    if (Button* home = HomeButton.Get())
        subscriptions_.push_back(home->onClick.Subscribe([](const Unit&) {
            const StageInfoPtr& stage = GameInfo::Instance().CurrentStageInfo;
            // The stage is read at the press, not at binding, so the pop-up fits the stage being
            // played; no stage counts as a normal one.
            const bool bNormal = !stage || stage->StageType == eStageType::Normal;
            PopupManager::Instance()->PopupShow(bNormal ? eButton::GoLobby : eButton::GoLobby_Challenge,
                                                ePopupType::TwoButton | ePopupType::NoTitle, -1, 0.0f);
        }));
    if (Button* bonus = AdBonusButton.Get())
        subscriptions_.push_back(bonus->onClick.Subscribe([this](const Unit&) {
            ActiveAdsButton(false);  // one request per press, even when the player taps twice
            DoButtonProcess(eButton::ActingAdd, eButtonActingType::Exe);
        }));
    if (Button* retry = RetryButton.Get())
        subscriptions_.push_back(retry->onClick.Subscribe(
            [this](const Unit&) { DoButtonProcess(eButton::Retry_Acting, eButtonActingType::Exe); }));
}

void GameUIManager::BindObservers() {
    // The count decides, not the single closing: going from 2 pop-ups to 1 keeps the tools paused,
    // and only 0 lifts this pause.
    subscriptions_.push_back(
        PopupManager::Instance()->PopupCnt.Subscribe([this](const int& count) { PauseTools(count > 0); }));
    GameInfo& info = GameInfo::Instance();
    subscriptions_.push_back(info.CurrentAdsCnt.Subscribe([this](const int&) {
        if (Text* label = Ads.Get()) label->SetText(GameInfo::Instance().GetAdsString());
    }));
    subscriptions_.push_back(info.AdsRecharged.Subscribe([this](const int&) { AdsCntAdd(); }));
}

void GameUIManager::PauseTools(bool bPause) {
    GameMap* map = GameMap::Instance();
    if (!map) return;
    // A closing pop-up must not free tools that the tutorial still holds.
    const TutorialManager* tutorial = TutorialManager::Instance();
    const bool bHeld = tutorial && !tutorial->ActingAble.Value();
    for (const Ref<Acting>& tool : map->ActingList)
        if (Acting* acting = tool.Get()) acting->SetPause(bPause || bHeld);
}

void GameUIManager::CreateCharacterModel() {
    Transform* holder = CharacterModelTransForm.Get();
    if (!holder) return;
    GameInfo& info = GameInfo::Instance();
    const int equipped = info.GetSaveEquipCharacter();
    const CharacterInfo* character = info.GetCharacterInfo(equipped);
    // An unknown character or an empty path leaves CharacterModel unset, which ClearModelPos
    // tolerates.
    if (!character || character->Char_Model.empty()) {
        Debug::LogWarning("GameUIManager: character " + std::to_string(equipped) + " has no model");
        return;
    }
    CharacterModel = ResourceManager::Instance()->GetGameObject(character->Char_Model, holder);
}

void GameUIManager::ClearModelPos() {
    if (Transform* holder = CharacterModelTransForm.Get()) {
        // The default offset of -220 equals GaugeX(0), so the model starts at the empty end of the
        // gauge.
        holder->SetLocalPosition({ModelInitXOpet, 0.0f, 200.0f});
        ModelPos = holder->localPosition();
    }
    if (GameObject* model = CharacterModel.Get()) {
        Transform* t = model->transform();
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalRotation(Quaternion::identity());
        t->SetLocalScale({0.5f, 0.5f, 0.5f});
    }
}

// Clears the advertisement flags so that a result left from one attempt is not acted on in the
// next, and lets the bonus be offered again.
void GameUIManager::InitValue() {
    ReservedType = eReservedNextProcess_Type::None;
    bRewardAdsPopupClose = false;
    bRewardAdsFullView = false;
    bRewardAdsFullView_PopupShow = false;
    bActingAdd = false;
}

}  // namespace lc
