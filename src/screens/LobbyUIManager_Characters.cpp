// The owned characters: the main page's row and the shop page's list.

#include <string>
#include <vector>

#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "screens/LobbyCharacterSlot.h"
#include "screens/LobbyUIManager.h"

namespace lc {

namespace {

void Empty(Transform* parent) {
    if (!parent) return;
    std::vector<GameObject*> old;
    for (Transform* child : parent->children()) old.push_back(child->gameObject());
    for (GameObject* go : old) GameObject::DestroyImmediate(go);
}

// One slot per owned character, in table order.
std::vector<Ref<GameObject>> FillOwned(Transform* parent) {
    std::vector<Ref<GameObject>> slots;
    if (!parent) return slots;
    Empty(parent);
    for (int idx : GameInfo::Instance().GetOwnCharacterList()) {
        GameObject* slot = ResourceManager::Instance()->GetGameObject(GameInfo::LOBBYITEMPREFAB_3D, parent);
        if (!slot) break;
        if (LobbyCharacterSlot* presenter = slot->GetComponent<LobbyCharacterSlot>()) presenter->Init(idx);
        slots.emplace_back(slot);
    }
    return slots;
}

}  // namespace

void LobbyUIManager::InitCharacterItemInLobby() { CharacterItemList = FillOwned(CharacterParent.Get()); }

void LobbyUIManager::ShowShopCharacters() {
    FillOwned(ShopCharacterParent.Get());
    ShowCoins();
}

}  // namespace lc
