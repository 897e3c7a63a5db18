#include "screens/LobbyUIManager.h"

#include "gamedata/GameInfo.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "screens/CrossPromotionPresenter_Gif.h"
#include "screens/PopupManager.h"
#include "services/GameServiceManager.h"

namespace lc {

void LobbyUIManager::Awake() {
    instance_ = this;
    PopupManager::Instance()->ClearAllPopup();
    InitCharacterItemInLobby();
    for (Button* dev : {Button_AllStageClear.Get(), Button_AllStageInit.Get()})
        if (dev) dev->gameObject()->SetActive(false);
    BindPageButtons();
    BindStageList();
    BindOption();
    BindCoinLabels();
    BindStoredChanges();
    BindCrossPromotion();
    BindCarousel();
    BindShop();
    BindLogin();
    bLoadEnd = true;
    PageShown.OnNext(Current_LobbyType);
}

void LobbyUIManager::BindCrossPromotion() {
    StartCoroutine(GameInfo::CheckCrossPromotion());
    subscriptions_.Add(GameInfo::Instance().CrossPromotionCnt.Subscribe([this](const int& count) {
        if (count == -1) return;
        if (CrossPromotionPresenter_Gif* banner = CrossPromotion.Get()) banner->PromotionRewardActive(false);
    }));
}

void LobbyUIManager::BindStoredChanges() {
    // A rebuild of the stage records (a cloud load, maintenance) rebuilds the slots.
    subscriptions_.Add(GameInfo::Instance().StageInfoListUpdated.Subscribe([this](const Unit&) { UpdateStageListInfo(); }));
}

void LobbyUIManager::Update() {
    GameServiceManager& service = GameServiceManager::Instance();
    if (service.IsLogin() != bLogIn.Value()) bLogIn.SetValue(service.IsLogin());
    if (bAutoLogIn) {
        bAutoLogIn = false;
        if (!service.IsLogin()) LogInButtonDown(eLogInButton_Type::Direct);
    }
    if (Input::backKeyDown()) BackKeyProcess();
}

void LobbyUIManager::OnDestroy() {
    subscriptions_.Clear();
    if (instance_.Get() == this) instance_.Reset();
}

}  // namespace lc
