#include <algorithm>
#include <limits>

#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"
#include "gamedata/StoredRanges.h"


namespace lc {
namespace {

constexpr int kShopTabs = 4;

bool IsShopTab(int group) { return group >= 1 && group <= kShopTabs; }

// Hands out every listed character and marks it new on its shop tab.
void UnlockNewItems(GameInfo& info, const std::vector<int>& unlocked) {
    for (int idx : unlocked) {
        info.CharacterItemGet(idx);
        const int group = info.GetCharacterInfo(idx)->Shop_GroupNum;
        if (!IsShopTab(group)) continue;  // not listed in the shop: nothing to mark
        info.NeItemGetList[static_cast<size_t>(group - 1)].push_back(idx);
        info.TabNewCharacterGet(group).SetValue(true);
    }
    if (!unlocked.empty()) info.NewCharacterGet.SetValue(true);
}

// The characters of a kind that are not owned yet and whose price is reached.
std::vector<int> Unlockable(const GameInfo& info, eItemBuyType type, int reached) {
    std::vector<int> found;
    for (const CharacterInfo& c : info.CharacterInfoList)
        if (c.ItemBuyType == type && !c.bGet && c.PriceValue <= reached) found.push_back(c.Characteridx);
    return found;
}

}  // namespace

int GameInfo::GetSaveAdsShowCnt() const { return DeviceKeys::Read(DeviceKeys::AdsShowCnt); }
void GameInfo::SaveAdsShowCnt(int Cnt) { DeviceKeys::Write(DeviceKeys::AdsShowCnt, Cnt); }
void GameInfo::SaveAdsShowAddCnt() { SaveAdsShowCnt(CountUp(GetSaveAdsShowCnt())); }

void GameInfo::AdsItemDataSaveAndUpdate() {
    SaveAdsShowAddCnt();
    UnlockNewItems(*this, Unlockable(*this, eItemBuyType::Ads, GetSaveAdsShowCnt()));
}

int GameInfo::GetSaveFacebookShowCnt() const { return DeviceKeys::Read(DeviceKeys::FacebookShowCnt); }
void GameInfo::SaveFacebookShowCnt(int Cnt) { DeviceKeys::Write(DeviceKeys::FacebookShowCnt, Cnt); }
void GameInfo::SaveFacebookShowAddCnt() { SaveFacebookShowCnt(CountUp(GetSaveFacebookShowCnt())); }

void GameInfo::FacebookItemDataUpdate() {
    SaveFacebookShowAddCnt();
    UnlockNewItems(*this, Unlockable(*this, eItemBuyType::Facebook, std::numeric_limits<int>::max()));
}

std::vector<int> GameInfo::GetFacebookOpenItemList() const {
    std::vector<int> found;
    for (const CharacterInfo& c : CharacterInfoList)
        if (c.ItemBuyType == eItemBuyType::Facebook) found.push_back(c.Characteridx);
    return found;
}

int GameInfo::GetFaceBookLink() const { return DeviceKeys::Read(DeviceKeys::FaceBookLink); }
void GameInfo::SaveFaceBookLink() { DeviceKeys::Write(DeviceKeys::FaceBookLink, 1); }
int GameInfo::GetCrossPromoLink() const { return DeviceKeys::Read(DeviceKeys::CrossPromoLink); }
void GameInfo::SaveCrossPromoLink() { DeviceKeys::Write(DeviceKeys::CrossPromoLink, 1); }

bool GameInfo::IsNewItem(int CharacterIdx) {
    const CharacterInfo* info = GetCharacterInfo(CharacterIdx);
    if (!info || !IsShopTab(info->Shop_GroupNum)) return false;
    const auto& list = NeItemGetList[static_cast<size_t>(info->Shop_GroupNum - 1)];
    return std::find(list.begin(), list.end(), CharacterIdx) != list.end();
}

void GameInfo::NewItemShow(const CharacterInfo& info) {
    if (info.ItemBuyType != eItemBuyType::Ads && info.ItemBuyType != eItemBuyType::Facebook) return;
    if (!IsShopTab(info.Shop_GroupNum)) return;
    auto& list = NeItemGetList[static_cast<size_t>(info.Shop_GroupNum - 1)];
    list.erase(std::remove(list.begin(), list.end(), info.Characteridx), list.end());
    TabNewCharacterGet(info.Shop_GroupNum).SetValue(false);
    const bool anyLeft = std::any_of(NeItemGetList.begin(), NeItemGetList.end(), [](auto& l) { return !l.empty(); });
    if (!anyLeft) NewCharacterGet.SetValue(false);
}

ReactiveProperty<bool>& GameInfo::TabNewCharacterGet(int tab) {
    switch (tab) {
        case 1: return Tab_1_NewCharacterGet;
        case 2: return Tab_2_NewCharacterGet;
        case 3: return Tab_3_NewCharacterGet;
        default: return Tab_4_NewCharacterGet;
    }
}

}  // namespace lc
