#include "screens/ShopItemPresenter.h"

#include "gamedata/GameInfo.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/toggle.h"
#include "screens/LobbyUIManager.h"

namespace lc {

CharacterInfo* ShopItemPresenter::Character() const {
    return characterIdx_ > 0 ? GameInfo::Instance().GetCharacterInfo(characterIdx_) : nullptr;
}

void ShopItemPresenter::Init(int LinkCharacterIdx, Transform* /*ParentTransForm*/) { characterIdx_ = LinkCharacterIdx; }

void ShopItemPresenter::Equip(bool bEquip) {
    if (CharacterInfo* record = Character()) record->bEquip = bEquip;
}

void ShopItemPresenter::OnEnable() { StartCoroutine(WaitForParent()); }

Routine ShopItemPresenter::WaitForParent() {
    // The slot is placed by the lobby after it is made; nothing more is due then.
    while (!transform()->parent()) co_await NextFrame();
}

void ShopItemListPresenter::Start() {
    if (LobbyUIManager* lobby = LobbyUIManager::Instance()) lobby->ShopItemLoad(TabIdx);
}

void ShopTabListPresenter::Start() {
    Toggle* toggle = ShopTabToggle.Get();
    if (!toggle) return;
    toggle_ = toggle->isOn.Subscribe([this](const bool& on) {
        if (!on) return;
        if (LobbyUIManager* lobby = LobbyUIManager::Instance()) lobby->ShopTabButtonDown(TabIdx);
    });
}

}  // namespace lc
