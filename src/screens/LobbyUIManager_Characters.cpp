// The main page's carousel of owned characters, one a page: the character in
// view is the one worn, so turning the carousel equips (and stores) at once.
// Also the models that stand in the carousel's and the shop's slots.

#include <string>
#include <string_view>
#include <vector>

#include "frame/GameObjectExtensionMethods.h"
#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "gamedata/LocalizedText.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "screens/LobbyUIManager.h"
#include "screens/ui/UI_SmoothScrollSnap.h"

namespace lc {

namespace {

constexpr std::string_view kSlotPrefix = "Character_";
constexpr Vector3 kSlotPosition{0.0f, 0.0f, 500.0f};

std::string SlotName(int CharacterIdx) { return std::string(kSlotPrefix) + std::to_string(CharacterIdx); }

// The character index in a slot's name, 0 for any other name.
int SlotCharacter(const GameObject* slot) {
    if (!slot) return 0;
    const std::string& name = slot->name();
    if (name.size() <= kSlotPrefix.size() || name.compare(0, kSlotPrefix.size(), kSlotPrefix) != 0) return 0;
    int idx = 0;
    for (size_t i = kSlotPrefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || idx > 100000) return 0;
        idx = idx * 10 + (name[i] - '0');
    }
    return idx;
}

}  // namespace

void LobbyUIManager::BindCarousel() {
    UI_SmoothScrollSnap* snap = CharacterSnap.Get();
    if (!snap) return;
    subscriptions_.Add(snap->CurrentPageObs.Subscribe([this](const int& page) {
        if (page != -1) EquipItemForMainPage(page);
    }));
}

void LobbyUIManager::InitCharacterItemInLobby() {
    for (const Ref<GameObject>& slot : CharacterItemList)
        if (GameObject* go = slot.Get()) GameObject::DestroyImmediate(go);
    CharacterItemList.clear();
    Transform* parent = CharacterParent.Get();
    if (!parent) return;
    // Anything else left in the row goes too, so the pages are the owned characters alone.
    std::vector<GameObject*> left;
    for (Transform* child : parent->children()) left.push_back(child->gameObject());
    for (GameObject* go : left) GameObject::DestroyImmediate(go);
    GameInfo& info = GameInfo::Instance();
    for (int idx : info.GetOwnCharacterList()) AddShopItem_MainPage(idx, parent);
    MainPageItemScrollRefresh(info.GetSaveEquipCharacter());
}

void LobbyUIManager::AddShopItem_MainPage(int CharacterIdx, Transform* Parent) {
    if (!Parent) return;
    GameObject* slot = ResourceManager::Instance()->GetGameObject(GameInfo::LOBBYITEMPREFAB_3D, Parent);
    if (!slot) return;
    slot->SetName(SlotName(CharacterIdx));
    AddModel(slot, CharacterIdx, Parent, eModelAdd_Type::Lobby);
    const CharacterInfo* record = GameInfo::Instance().GetCharacterInfo(CharacterIdx);
    if (LocalizedText* name = GameObjectExtensionMethods::FindInChildren<LocalizedText>(slot, "Name"); name && record)
        name->SetText(record->Name);
    CharacterItemList.emplace_back(slot);
}

GameObject* LobbyUIManager::AddModel(GameObject* ModelBase, int CharacterIdx, Transform* Parent,
                                     eModelAdd_Type /*ModelAddtype*/) {
    if (!ModelBase) return nullptr;
    const CharacterInfo* record = GameInfo::Instance().GetCharacterInfo(CharacterIdx);
    GameObject* holder = GameObjectExtensionMethods::FindInChildren(ModelBase, "Ch_Transform");
    if (record && holder && !record->Char_Model.empty()) {
        // The model keeps the position and scale it has in its resource, upright.
        if (GameObject* model = ResourceManager::Instance()->GetGameObject(record->Char_Model, holder->transform()))
            model->transform()->SetLocalRotation(Quaternion::identity());
    }
    ModelBase->SetName(SlotName(CharacterIdx));
    Transform* t = ModelBase->transform();
    if (Parent && t->parent() != Parent) t->SetParent(Parent, false);
    t->SetLocalScale(Vector3::one());
    t->SetLocalPosition(kSlotPosition);
    return ModelBase;
}

Routine LobbyUIManager::ReservedAddLobbyModel(Ref<GameObject> ModelBase, int CharacterIdx, Ref<Transform> Parent) {
    AddModel(ModelBase.Get(), CharacterIdx, Parent.Get(), eModelAdd_Type::Lobby);
    co_return;
}

Routine LobbyUIManager::ReservedAddShopModel(Ref<GameObject> ModelBase, int CharacterIdx, Ref<Transform> Parent) {
    AddModel(ModelBase.Get(), CharacterIdx, Parent.Get(), eModelAdd_Type::Shop);
    co_return;
}

void LobbyUIManager::MainPageItemScrollRefresh(int CharacterItemIdx) {
    UI_SmoothScrollSnap* snap = CharacterSnap.Get();
    const int page = GetEquipIdx(CharacterItemIdx);
    if (!snap || page < 0) return;
    snap->Refresh(page);
    // The page in view is the page chosen: a later turn back to a page left
    // before must still count as a change.
    snap->CurrentPageObs.SetValue(page);
}

int LobbyUIManager::GetEquipIdx(int CharacterIdx) const {
    const Transform* content = CharacterParent.Get();
    if (!content) return -1;
    const std::string name = SlotName(CharacterIdx);
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->gameObject()->name() == name) return i;
    return -1;
}

int LobbyUIManager::GetCharacterSeqIdx(int PageIdx) const {
    const Transform* content = CharacterParent.Get();
    if (!content || PageIdx < 0 || PageIdx >= content->childCount()) return 0;
    return SlotCharacter(content->GetChild(PageIdx)->gameObject());
}

void LobbyUIManager::EquipItemForMainPage(int PageIdx) {
    const int idx = GetCharacterSeqIdx(PageIdx);
    GameInfo& info = GameInfo::Instance();
    if (idx <= 0 || !info.GetCharacterInfo(idx)) return;
    info.ClearAllEquipItemInfo();
    info.SetCharacterItemEquip(idx);
}

}  // namespace lc
