// The buttons that move between the lobby's pages, and the coin labels.

#include <functional>
#include <string>

#include "frame/GameObjectExtensionMethods.h"
#include "gamedata/GameInfo.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/LobbyUIManager.h"
#include "screens/PopupManager.h"

namespace lc {

namespace {

// Connects the lobby's page buttons to ChangeLobbyType and keeps the coin labels current.
// BindPageButtons turns a press into a target page and a change type, or into a popup or a
// sign-in, and leaves the panels to the page switch. BindCoinLabels listens to StarText and runs
// ShowCoins, which writes the amount into the main and shop panels. The handlers that call the
// manager hold its raw pointer, so their subscriptions sit in its own subscriptions_ and must not
// outlive it.
constexpr ePopupType kConfirm = ePopupType::TwoButton | ePopupType::NoTitle;

// A button that is not set binds nothing, and the bindings after it still run.
void OnClick(SubscriptionBag& bag, const Ref<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) bag.Add(b->onClick.Subscribe([action = std::move(action)](const Unit&) { action(); }));
}

// Every text labelled "StarText" under `root`, hidden ones included.
void SetCoinLabels(GameObject* root, const std::string& coins) {
    if (!root) return;
    if (root->name() == "StarText")
        if (Text* label = root->GetComponent<Text>()) label->SetText(coins);
    for (Transform* child : root->transform()->children()) SetCoinLabels(child->gameObject(), coins);
}

}  // namespace

void LobbyUIManager::BindPageButtons() {
    SubscriptionBag& bag = subscriptions_;
    // IsChallengeOpen is read at the press, not here, so a mode opened later is offered without
    // binding again.
    auto startOrStage = [this] {
        ChangeLobbyType(GameInfo::Instance().IsChallengeOpen() ? eLobbyType::ModeSelect : eLobbyType::StageSelect,
                        ePreLobbyChangeType::None);
    };
    OnClick(bag, Button_Start, startOrStage);
    // Clear makes LeavePage hide Panel_Option if the shop is opened from the option page; None
    // would leave it up.
    OnClick(bag, Button_Shop, [this] { ChangeLobbyType(eLobbyType::Shop, ePreLobbyChangeType::Clear); });
    OnClick(bag, Button_Option, [this] { ChangeLobbyType(eLobbyType::Option, ePreLobbyChangeType::None); });
    OnClick(bag, Button_Option_Close, [this] { ChangeLobbyType(eLobbyType::Main, ePreLobbyChangeType::Clear); });
    OnClick(bag, Button_NormalMode, [this] { ChangeLobbyType(eLobbyType::StageSelect, ePreLobbyChangeType::None); });
    OnClick(bag, Button_ChallengeMode,
            [] { PopupManager::Instance()->PopupShow(eButton::ChallengeMode_Enter, kConfirm, -1, 0.0f); });
    for (const Ref<Button>* close : {&Button_ModeSelectClose_Up, &Button_ModeSelectClose_Down})
        OnClick(bag, *close, [this] { ChangeLobbyType(eLobbyType::Main, ePreLobbyChangeType::None); });
    OnClick(bag, Button_StageClose, [this] {
        ChangeLobbyType(GameInfo::Instance().IsChallengeOpen() ? eLobbyType::ModeSelect : eLobbyType::Main,
                        ePreLobbyChangeType::None);
    });
    // The toggles are matched to the current language before the panel shows. Overlap leaves the
    // option panel active, so closing the language page simply uncovers it.
    OnClick(bag, Button_Language, [this] {
        SyncLanguageToggles();
        ChangeLobbyType(eLobbyType::LanguageChange, ePreLobbyChangeType::Overlap);
    });
    OnClick(bag, Button_Language_Close, [this] { ChangeLobbyType(eLobbyType::Option, ePreLobbyChangeType::None); });
    OnClick(bag, Button_Tutorial, [this] { ChangeLobbyType(eLobbyType::Tutorial_Select, ePreLobbyChangeType::Overlap); });
    OnClick(bag, Button_Tutorial_Select_Close,
            [this] { ChangeLobbyType(eLobbyType::Option, ePreLobbyChangeType::None); });
    OnClick(bag, Button_ShopClose, [this] { ChangeLobbyType(eLobbyType::Main, ePreLobbyChangeType::None); });
    // LogInButtonDown signs out when already signed in, so the option page's button works both
    // ways.
    for (const Ref<Button>* signIn : {&Button_Goggle, &Button_Goggle_Option})
        OnClick(bag, *signIn, [this] { LogInButtonDown(eLogInButton_Type::Direct); });
}

void LobbyUIManager::BindCoinLabels() {
    // StarText is only the signal here; ShowCoins reads the amount again from GetCoin.
    subscriptions_.Add(GameInfo::Instance().StarText.Subscribe([this](const std::string&) { ShowCoins(); }));
}

void LobbyUIManager::ShowCoins() {
    const std::string coins = std::to_string(GameInfo::Instance().GetCoin());
    SetCoinLabels(Panel_Main.Get(), coins);
    SetCoinLabels(Panel_Shop.Get(), coins);
}

void LobbyUIManager::Label(Button* button, const std::string& text) {
    if (!button) return;
    if (Text* label = GameObjectExtensionMethods::FindInChildren<Text>(button->gameObject())) label->SetText(text);
}

}  // namespace lc
