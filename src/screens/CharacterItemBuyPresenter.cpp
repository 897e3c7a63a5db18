#include "screens/CharacterItemBuyPresenter.h"

#include <vector>

#include "gamedata/GameInfo.h"
#include "frame/ResourceManager.h"
#include "gamedata/GameTextManager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "screens/PopupManager.h"

namespace lc {

void CharacterItemBuyPresenter::Awake() {
    if (Button* ok = Ok.Get())
        okClick_ = ok->onClick.Subscribe([this](const Unit&) {
            // ItemIdx is read at the press: Init may come after the subscription.
            PopupManager::Instance()->ButtonDown(eButton::CharacterItem_Buy,
                                                 eButtonActingType::Exe | eButtonActingType::PopUpClose_Immediately,
                                                 ItemIdx);
        });
    if (Button* cancel = Cancel.Get())
        cancelClick_ = cancel->onClick.Subscribe(
            [](const Unit&) { PopupManager::Instance()->PopupDestroy(eButton::CharacterItem_Buy); });
}

void CharacterItemBuyPresenter::ShowModel() {
    Transform* holder = ModelHolder.Get();
    const CharacterInfo* character = GameInfo::Instance().GetCharacterInfo(ItemIdx);
    if (!holder || !character || character->Char_Model.empty()) return;
    const std::vector<Transform*> shown = holder->children();
    for (Transform* old : shown) GameObject::Destroy(old->gameObject());
    ResourceManager::Instance()->GetGameObject(character->Char_Model, holder);
}

void CharacterItemBuyPresenter::Init(int _ItemIdx) {
    const ShopList_CharacterTable* row = GameInfo::Instance().GetShopItemInfo(_ItemIdx);
    if (!row) {
        Debug::LogWarning("CharacterItemBuyPresenter: no shop row offers character " + std::to_string(_ItemIdx));
        return;
    }
    ItemIdx = row->Shop_LinkChracterID;
    ShowModel();
    const std::string price = std::to_string(row->Shop_Character_PriceValue) + " Coin ";
    if (Text* body = BodyText.Get()) body->SetText(GameTextManager::Instance().GetTextFormat(stringId, row->Shop_Name, price));
}

}  // namespace lc
