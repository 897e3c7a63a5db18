#pragma once
// The shop's presenters: one per character slot (ShopItemPresenter), one per
// tab's paging list (ShopItemListPresenter, which asks the lobby to fill its
// tab), one per tab button (ShopTabListPresenter) and the holder of a model in
// a slot (CharacterSlotPresenter).

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/routine.h"

namespace lc {

struct CharacterInfo;
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
class Transform;

class ShopItemPresenter : public Component {
public:
    // Layout references; the shop's logic leaves them as the slot has them.
    Ref<Button> buyButton;
    Ref<GameObject> PriceState;
    Ref<Text> PriceText;
    Ref<GameObject> EquipObject;
    Ref<GameObject> BottomObject;
    Ref<Slider> AdsSlider;

    // The slot's character record, shared with the game state; null before Init
    // and for an index without a record.
    CharacterInfo* Character() const;
    int CharacterIdx() const { return characterIdx_; }

    // Takes the record of character LinkCharacterIdx.
    void Init(int LinkCharacterIdx, Transform* ParentTransForm);
    // Marks the record equipped or not.
    void Equip(bool bEquip);
    void UpdateInfo() {}

protected:
    void OnEnable() override;

private:
    Routine WaitForParent();
    int characterIdx_ = 0;
};

class ShopItemListPresenter : public Component {
public:
    int TabIdx = 1;

protected:
    void Start() override;
};

class ShopTabListPresenter : public Component {
public:
    int TabIdx = 1;
    Ref<Toggle> ShopTabToggle;

protected:
    void Start() override;

private:
    Subscription toggle_;
};

class CharacterSlotPresenter : public Component {
public:
    Ref<Transform> CharacterSlotTransForm;
};

}  // namespace lc
