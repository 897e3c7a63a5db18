// The shop page: four tabs of nine characters in paging lists, the details of
// the character shown (its bonus, whether it is owned or worn, its price in
// coins, its watched advertisements, the social link), buying, equipping and
// the new marks of newly unlocked characters.

#include <algorithm>
#include <array>
#include <string>

#include "common/AchievementTypes.h"
#include "common/ServiceSettings.h"
#include "frame/GameObjectExtensionMethods.h"
#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "gamedata/GameTextManager.h"
#include "gamedata/ShopList_CharacterTable.h"
#include "gamedata/TextFormat.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/link_opener.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui_text.h"
#include "screens/CharacterItemBuyPresenter.h"
#include "screens/IndicatorController.h"
#include "screens/LobbyUIManager.h"
#include "screens/PopupManager.h"
#include "screens/ShopItemPresenter.h"
#include "screens/ui/UI_SmoothScrollSnap.h"
#include "services/AchievementRankingManager.h"

namespace lc {

namespace {

// Runs the shop page: fills the tabs, shows the details of the selected character and handles
// buying and equipping. BindShop connects buttons, new marks and list turns; EnterShop loads the
// tabs and restores the last selection. Tab presses and list turns lead to UpdateShopInfo, which
// sets CurrentSelectedCharacterIdx, and the three shop buttons act on that index. Purchases end in
// ItemBuySuccess, which adds the character to the main page's carousel, records it in GameInfo
// and, while the shop is open, equips it. LastSelectShopCharacterIdx remembers a character for
// each tab.
constexpr int kTabs = 4;
// Page number plus this value gives the character: page 3 of tab 2 is 3 + 10 = 13, and 13 - 10
// leads back to page 3. A tab's table rows must therefore be consecutive characters in ascending
// order.
constexpr std::array<int, kTabs> kTabFirst{1, 10, 19, 28};  // the first character of each tab
constexpr int kNoticeTextSize = 80;
constexpr float kBuyNoticeStay = 1.0f;
constexpr float kEquipNoticeStay = 1.3f;

bool IsTab(int TabIdx) { return TabIdx >= 1 && TabIdx <= kTabs; }

void Show(GameObject* go, bool bShow) {
    if (go && go->activeSelf() != bShow) go->SetActive(bShow);
}
void Show(const Ref<GameObject>& go, bool bShow) { Show(go.Get(), bShow); }
void Show(const Ref<Button>& button, bool bShow) { Show(button ? button->gameObject() : nullptr, bShow); }

// A null root gives null, and DescendantPart and Show accept null in turn, so lookups can be
// chained without checks in between.
GameObject* Descendant(GameObject* root, std::string_view name) {
    return root ? GameObjectExtensionMethods::FindInChildren(root, name) : nullptr;
}

template <typename T>
T* DescendantPart(GameObject* root, std::string_view name) {
    GameObject* go = Descendant(root, name);
    return go ? go->GetComponent<T>() : nullptr;
}

std::string TabName(const char* prefix, int TabIdx) { return prefix + std::to_string(TabIdx); }

void OnClick(SubscriptionBag& bag, const Ref<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) bag.Add(b->onClick.Subscribe([action = std::move(action)](const Unit&) { action(); }));
}

void Notice(eButton id, float stay) { PopupManager::Instance()->PopupShow(id, ePopupType::OnlyText, kNoticeTextSize, stay); }

}  // namespace

// ---- Binding -------------------------------------------------------------------------------------

void LobbyUIManager::BindShop() {
    SubscriptionBag& bag = subscriptions_;
    OnClick(bag, Button_ShopBuy, [this] { ShopBuyDown(); });
    OnClick(bag, Button_ShopEquip, [this] { ShopEquipDown(); });
    OnClick(bag, Button_ShopFaceBook, [this] { ShopFaceBookDown(); });
    GameInfo& info = GameInfo::Instance();
    bag.Add(info.NewCharacterGet.Subscribe([this](const bool& bNew) { ActiveShopNewMark(bNew); }));
    for (int tab = 1; tab <= kTabs; ++tab)
        bag.Add(info.TabNewCharacterGet(tab).Subscribe([this, tab](const bool& bNew) { ActiveNewMark(tab - 1, bNew); }));
    // Turning a tab's list shows the character turned to.
    for (int tab = 1; tab <= kTabs; ++tab) {
        auto* snap = DescendantPart<UI_SmoothScrollSnap>(Panel_Shop.Get(), TabName("Scroll View_ShopList0", tab));
        if (!snap) continue;
        bag.Add(snap->CurrentPageObs.Subscribe([this, tab](const int& page) {
            // A page of -1 means no page. Taken as one it would give the index before the tab's
            // first, for tab 2 the character 10 - 1 = 9, which belongs to tab 1.
            if (page == -1) return;
            const int idx = page + kTabFirst[static_cast<size_t>(tab - 1)];
            // Kept per tab, so that coming back to the tab shows the same character again.
            LastSelectShopCharacterIdx[static_cast<size_t>(tab - 1)] = idx;
            UpdateShopInfo(GameInfo::Instance().GetShopItemInfo(idx), false);
        }));
    }
}

// ---- The tabs and their slots -----------------------------------------------------------------------

void LobbyUIManager::EnterShop() {
    // The first visit fills every tab, so a tab change later makes nothing.
    for (int tab = 1; tab <= kTabs; ++tab) ShopItemLoad(tab);
    // Looked up before ShowShopTab, whose Refresh may report a page and so change the selection;
    // the UpdateShopInfo call below then still settles on this character.
    const ShopList_CharacterTable* shown = GameInfo::Instance().GetShopItemInfo(CurrentSelectedCharacterIdx);
    // With no row for the selection, or a group outside the tabs, the shop opens on the tab it
    // showed last.
    ShowShopTab(shown && IsTab(shown->Shop_GroupNum) ? shown->Shop_GroupNum : CurrentShopTab);
    UpdateShopInfo(shown, false);
    ShowCoins();
}

void LobbyUIManager::ShopItemLoad(int TabIdx) {
    if (!IsTab(TabIdx)) return;
    GameObject* view = Descendant(Panel_Shop.Get(), TabName("Scroll View_ShopList0", TabIdx));
    Transform* content = view ? view->transform()->Find("Content") : nullptr;
    // Each tab is filled once, whoever asks first: the list itself or the shop's first visit.
    if (!content || content->childCount() > 0) return;
    // Slots are added in table order, and that order becomes the page order from which BindShop
    // works out character indices.
    for (const ShopList_CharacterTable& row : ShopList_CharacterTable::dicTable)
        if (row.Shop_GroupNum >= 0 && row.Shop_GroupNum == TabIdx) AddShopItem_Shop(row.Shop_LinkChracterID, content);
    if (auto* snap = view->GetComponent<UI_SmoothScrollSnap>()) {
        const size_t t = static_cast<size_t>(TabIdx - 1);
        // The list is set up only after its slots are in place, and it opens at the tab's
        // remembered character: 21 in tab 3 gives page 21 - 19 = 2.
        snap->Init(content->gameObject()->GetComponent<RectTransform>(), LastSelectShopCharacterIdx[t] - kTabFirst[t]);
    }
}

void LobbyUIManager::AddShopItem_Shop(int LinkCharacterIdx, Transform* ParentTransForm) {
    // Made without a parent; AddModel puts the model in, names the slot and attaches it to the
    // list.
    GameObject* slot = ResourceManager::Instance()->GetGameObject(GameInfo::SHOP_NAME_3D);
    if (!slot) return;
    ShopItemPresenter* presenter = slot->GetComponent<ShopItemPresenter>();
    // EquipItemForShop goes through this list to update the worn state, so a slot without a
    // presenter appears in the shop but is not told of changes.
    if (presenter) ShopItemList.emplace_back(presenter);
    AddModel(slot, LinkCharacterIdx, ParentTransForm, eModelAdd_Type::Shop);
    if (presenter) presenter->Init(LinkCharacterIdx, ParentTransForm);
}

void LobbyUIManager::ShopTabButtonDown(int TabIdx) {
    // ShowShopTab sets the toggles itself, and those changes may arrive here like presses. The
    // flag keeps them from switching the tab again in the middle of its loop.
    if (syncingShopTabs_ || !IsTab(TabIdx)) return;
    ShowShopTab(TabIdx);
    UpdateShopInfo(GameInfo::Instance().GetShopItemInfo(LastSelectShopCharacterIdx[static_cast<size_t>(TabIdx - 1)]),
                   false);
}

void LobbyUIManager::ShowShopTab(int TabIdx) {
    if (!IsTab(TabIdx)) return;
    CurrentShopTab = TabIdx;
    GameObject* shop = Panel_Shop.Get();
    syncingShopTabs_ = true;
    for (int tab = 1; tab <= kTabs; ++tab) {
        Show(Descendant(shop, TabName("Scroll View_ShopList0", tab)), tab == TabIdx);
        if (auto* toggle = DescendantPart<Toggle>(shop, TabName("Toggle_ShopTab0", tab))) toggle->SetIsOn(tab == TabIdx);
    }
    syncingShopTabs_ = false;
    if (auto* snap = DescendantPart<UI_SmoothScrollSnap>(shop, TabName("Scroll View_ShopList0", TabIdx))) {
        const size_t t = static_cast<size_t>(TabIdx - 1);
        snap->Refresh(LastSelectShopCharacterIdx[t] - kTabFirst[t]);
    }
}

// ---- The details ------------------------------------------------------------------------------------

void LobbyUIManager::UpdateShopInfo(const ShopList_CharacterTable* Info, bool Init) {
    // Without a row the previous selection and its details stay as they are.
    if (!Info) return;
    CurrentSelectedCharacterIdx = Info->Shop_LinkChracterID;
    GameInfo& info = GameInfo::Instance();
    CharacterInfo* record = info.GetCharacterInfo(CurrentSelectedCharacterIdx);
    // All the optional parts are hidden first, so the early returns and cases below only have to
    // turn on what belongs to them.
    for (const Ref<GameObject>* part : {&Info_PriceState, &Info_Facebook, &Info_Ad, &Info_Star, &Text_Done}) Show(*part, false);
    for (const Ref<Button>* button : {&Button_ShopBuy, &Button_ShopEquip, &Button_ShopFaceBook}) Show(*button, false);
    GameObject* newMark = Descendant(ShopInfo.Get(), "Mark_New");
    Show(newMark, false);
    if (!record) {
        Debug::LogWarning("LobbyUIManager: the shop offers character " + std::to_string(CurrentSelectedCharacterIdx) +
                          ", which has no record");
        return;
    }
    const GameTextManager& texts = GameTextManager::Instance();
    if (Text* skill = SkillText.Get())
        skill->SetText(FormatTextWith(" {0} : {1} \n {2} : {3}", texts.GetText(TextIds::UI_Occupy), record->Char_AddOccupation,
                                      texts.GetText(TextIds::UI_OccupyPerCent), record->Char_AddOccupationPercent));
    if (record->bGet) {
        Show(Text_Done, true);
        Show(Button_ShopEquip, true);
        // A worn character keeps its equip button in view, but it cannot be pressed.
        if (Button* equip = Button_ShopEquip.Get()) equip->interactable = !record->bEquip;
        // Init is true in the refresh after a purchase, where the mark stays hidden and
        // NewItemShow is not called. Otherwise the mark is read before that call, so it shows the
        // state from before this viewing.
        if (!Init && IsTab(record->Shop_GroupNum)) {
            Show(newMark, info.IsNewItem(record->Characteridx));
            info.NewItemShow(*record);
        }
        return;
    }
    switch (record->ItemBuyType) {
        case eItemBuyType::Coin:
            Show(Info_Star, true);
            if (auto* price = DescendantPart<Text>(Info_Star.Get(), "StarPriceText")) price->SetText(std::to_string(record->PriceValue));
            Show(Button_ShopBuy, true);
            break;
        case eItemBuyType::Ads: {
            Show(Info_Ad, true);
            // With 3 watched of 5 the text reads 3/5 and the slider stands at 0.6. A price of zero
            // or less gives 0, which avoids dividing by zero.
            const int watched = info.GetSaveAdsShowCnt();
            if (auto* count = DescendantPart<Text>(ShopInfo.Get(), "AdsText"))
                count->SetText(std::to_string(watched) + "/" + std::to_string(record->PriceValue));
            if (auto* slider = DescendantPart<Slider>(ShopInfo.Get(), "Slider"))
                slider->SetValue(record->PriceValue > 0 ? static_cast<float>(watched) / static_cast<float>(record->PriceValue) : 0.0f);
            break;
        }
        case eItemBuyType::Facebook:
            Show(Info_Facebook, true);
            Show(Button_ShopFaceBook, true);
            break;
        // Any other buy type shows neither a price nor a button.
        default: break;
    }
}

// ---- The buttons -----------------------------------------------------------------------------------------

void LobbyUIManager::ShopBuyDown() {
    // This only asks. Ownership changes in CharacterBuyConfirmed, which takes the character from
    // its argument and not from the current selection.
    GameObject* popup = PopupManager::Instance()->PopupShow(eButton::CharacterItem_Buy, ePopupType::Fixed, -1, 0.0f);
    if (auto* presenter = popup ? popup->GetComponent<CharacterItemBuyPresenter>() : nullptr)
        presenter->Init(CurrentSelectedCharacterIdx);
}

void LobbyUIManager::CharacterBuyConfirmed(const std::any& AddePar) {
    // Casting the address gives null for a payload of another type instead of throwing, and the
    // missing record then ends the call below.
    const int* idx = std::any_cast<int>(&AddePar);
    GameInfo& info = GameInfo::Instance();
    const CharacterInfo* record = idx ? info.GetCharacterInfo(*idx) : nullptr;
    // A confirmation for a character already owned (a second press, a stale dialog) does nothing.
    if (!record || record->bGet || record->ItemBuyType != eItemBuyType::Coin) return;
    // The exact price is enough: 500 coins buy a character priced at 500, while 499 bring up the
    // notice and change nothing.
    if (info.GetCoin() < record->PriceValue) {
        Notice(eButton::CharacterBuy_NotEnoughCoin, kBuyNoticeStay);
        return;
    }
    ItemBuySuccess(*idx);
    Notice(eButton::CharacterBuySuccess, kBuyNoticeStay);
}

void LobbyUIManager::ShopEquipDown() {
    const int idx = CurrentSelectedCharacterIdx;
    const CharacterInfo* record = GameInfo::Instance().GetCharacterInfo(idx);
    // The selection may be a character not yet owned, and such a one must not be worn.
    if (!record || !record->bGet) return;
    EquipItemForShop(idx, true);
    // The carousel treats the page in view as the character worn, so it has to be turned to the
    // same one.
    MainPageItemScrollRefresh(idx);
    // UpdateShopInfo is not run after equipping, so the button is turned off here.
    if (Button* equip = Button_ShopEquip.Get()) equip->interactable = false;
}

void LobbyUIManager::ShopFaceBookDown() {
    const std::string& page = ServiceSettings::Current().CommunityUrl();
    if (!page.empty()) Links::OpenURL(page);
    GameInfo& info = GameInfo::Instance();
    ItemBuySuccess(CurrentSelectedCharacterIdx);
    // The statistic is sent only while GetFaceBookLink is 0; SaveFaceBookLink then records the
    // visit.
    if (info.GetFaceBookLink() == 0) {
        AchievementRankingManager::Instance()->SendStatistics(eStatistics_Type::click_FB, -1);
        info.SaveFaceBookLink();
    }
    // The visit counts, and every character of the social page comes with it.
    FaceBookItemUpdate();
}

// ---- Owning and wearing -----------------------------------------------------------------------------------

void LobbyUIManager::ItemBuySuccess(int ItemIdx) {
    if (IndicatorController* waiting = IndicatorController::Instance()) waiting->Clear();
    GameInfo& info = GameInfo::Instance();
    const CharacterInfo* record = info.GetCharacterInfo(ItemIdx);
    // A repeated success for an owned character stops here, so the carousel gets no second slot
    // for it. The waiting indicator is cleared above this check and comes down in either case.
    if (!record || record->bGet) return;
    AddShopItem_MainPage(ItemIdx, CharacterParent.Get());
    info.CharacterItemBuy(ItemIdx);
    // The new character is put on at once only while the shop is the current page; elsewhere it is
    // added and recorded, and this method leaves the worn one alone.
    if (Current_LobbyType == eLobbyType::Shop) {
        EquipItemForShop(ItemIdx, false);
        UpdateShopInfo(info.GetShopItemInfo(CurrentSelectedCharacterIdx), true);
    }
    // The carousel has gained a slot, so it is set again to the page of the character stored as
    // worn, whether or not that has just changed.
    MainPageItemScrollRefresh(info.GetSaveEquipCharacter());
}

void LobbyUIManager::EquipItemForShop(int CharacterItemIdx, bool bPopupShow) {
    GameInfo& info = GameInfo::Instance();
    if (!info.GetCharacterInfo(CharacterItemIdx)) return;
    // The old choice is cleared before the new one is set; the other way round, the clearing would
    // take the new choice away as well.
    info.ClearAllEquipItemInfo();
    info.SetCharacterItemEquip(CharacterItemIdx);
    // The whole list is told, not just the new slot, so that the character worn before loses its
    // mark.
    for (const Ref<ShopItemPresenter>& slot : ShopItemList)
        if (ShopItemPresenter* presenter = slot.Get()) presenter->Equip(presenter->CharacterIdx() == CharacterItemIdx);
    // ItemBuySuccess passes false, so a coin purchase shows its own notice and not this one as
    // well.
    if (bPopupShow) Notice(eButton::CharacterEquip, kEquipNoticeStay);
}

void LobbyUIManager::FaceBookItemUpdate() {
    GameInfo& info = GameInfo::Instance();
    // GetEquipIdx gives -1 for a character without a carousel slot. The test keeps the one that
    // ItemBuySuccess has just added from getting a second.
    for (int idx : info.GetFacebookOpenItemList())
        if (GetEquipIdx(idx) < 0) AddShopItem_MainPage(idx, CharacterParent.Get());
    MainPageItemScrollRefresh(info.GetSaveEquipCharacter());
    info.FacebookItemDataUpdate();
}

// ---- New marks ---------------------------------------------------------------------------------------------

void LobbyUIManager::ActiveNewMark(int TabIdx, bool bActive) {
    // Tabs count from 0 here but from 1 in the other shop methods, which is why BindShop passes
    // tab - 1; an index outside 0 to 3 is ignored.
    if (TabIdx >= 0 && TabIdx < kTabs) Show(NewMark[static_cast<size_t>(TabIdx)], bActive);
}

void LobbyUIManager::ActiveShopNewMark(bool bActive) {
    // This is the mark on the lobby's shop button, apart from the marks on the tabs; a button
    // without a Mark_New child is left alone.
    if (Button* shop = Button_Shop.Get()) Show(Descendant(shop->gameObject(), "Mark_New"), bActive);
}

}  // namespace lc
