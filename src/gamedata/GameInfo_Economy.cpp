#include <algorithm>
#include <limits>
#include <string>

#include "gamedata/CharacterTable.h"
#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"
#include "platform/log.h"

namespace lc {
namespace {

// A shop row with a price type the shop does not know gives its character away.
bool IsOwnedByDefault(const CharacterTable& row, const ShopList_CharacterTable* shop) {
    return row.Char_DefaultCharacter == 1 || (shop && !IsItemBuyType(shop->Shop_Character_PriceType));
}

CharacterInfo MakeCharacterInfo(const CharacterTable& row, const ShopList_CharacterTable* shop) {
    CharacterInfo info;
    info.Characteridx = row.TID;
    info.Name = row.NameStrID;
    info.Char_Model = row.Char_Model;
    info.Speed = row.Char_MoveSpeed;
    info.Char_AddOccupation = row.Char_AddOccupation;
    info.Char_AddOccupationPercent = row.Char_AddOccupationPercent;
    if (shop) {
        info.ItemBuyType = static_cast<eItemBuyType>(shop->Shop_Character_PriceType);
        info.PriceValue = shop->Shop_Character_PriceValue;
        info.Shop_GroupNum = shop->Shop_GroupNum;
    }
    return info;
}

CharacterInfo* RequireCharacter(GameInfo& info, int idx, std::string_view operation) {
    CharacterInfo* character = info.GetCharacterInfo(idx);
    if (!character) Debug::LogError(std::string(operation) + ": no character " + std::to_string(idx));
    return character;
}

}  // namespace

int GameInfo::GetCoin() const { return DeviceKeys::Read(DeviceKeys::Coin); }

void GameInfo::SetAddedCoin(int AddedCoin) {
    const long long sum = static_cast<long long>(GetCoin()) + AddedCoin;
    const int coins = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    DeviceKeys::Write(DeviceKeys::Coin, coins);
    StarText.SetValue(std::to_string(coins));
}

void GameInfo::ClearCoin() { DeviceKeys::Write(DeviceKeys::Coin, 0); }

void GameInfo::InitCharacterInfo() {
    CharacterInfoList.clear();
    const int equipped = GetSaveEquipCharacter();
    for (const CharacterTable& row : CharacterTable::dicTable) {
        const ShopList_CharacterTable* shop = GetFromLinkTID(row.TID);
        CharacterInfo info = MakeCharacterInfo(row, shop);
        info.bGet = IsSaveCharacter(row.TID) || IsOwnedByDefault(row, shop);
        info.bEquip = row.TID == equipped;
        CharacterInfoList.push_back(std::move(info));
    }
    for (auto& list : NeItemGetList) list.clear();
}

CharacterInfo* GameInfo::GetCharacterInfo(int Characteridx) {
    for (CharacterInfo& info : CharacterInfoList)
        if (info.Characteridx == Characteridx) return &info;
    return nullptr;
}

CharacterInfo* GameInfo::GetCharacterInfo_Simple(int Characteridx) {
    if (Characteridx < 1 || Characteridx > static_cast<int>(CharacterInfoList.size())) return nullptr;
    return &CharacterInfoList[static_cast<size_t>(Characteridx - 1)];
}

const ShopList_CharacterTable* GameInfo::GetShopItemInfo(int Idx) const { return GetFromLinkTID(Idx); }

const ShopList_CharacterTable* GameInfo::GetFromLinkTID(int LinkTID) const {
    for (const ShopList_CharacterTable& row : ShopList_CharacterTable::dicTable)
        if (row.Shop_LinkChracterID == LinkTID) return &row;
    return nullptr;
}

bool GameInfo::IsSaveCharacter(int CharacterIdx) const {
    return DeviceKeys::Read(DeviceKeys::Character(CharacterIdx)) != 0;
}

void GameInfo::SaveCharacter(int CharacterIdx) { DeviceKeys::Write(DeviceKeys::Character(CharacterIdx), CharacterIdx); }

void GameInfo::ClearAllSaveCharacter() {
    for (int i = 1; i <= static_cast<int>(CharacterInfoList.size()); ++i) DeviceKeys::Write(DeviceKeys::Character(i), 0);
}

void GameInfo::CharacterItemGet(int CharacterIdx) {
    CharacterInfo* info = RequireCharacter(*this, CharacterIdx, "CharacterItemGet");
    if (!info) return;
    info->bGet = true;
    SaveCharacter(CharacterIdx);
}

void GameInfo::CharacterItemBuy(int CharacterIdx) {
    CharacterInfo* info = RequireCharacter(*this, CharacterIdx, "CharacterItemBuy");
    if (!info) return;
    CharacterItemGet(CharacterIdx);
    if (info->ItemBuyType == eItemBuyType::Coin) SetAddedCoin(-info->PriceValue);
}

bool GameInfo::IsOwnCharacter(int ItemIdx) {
    const CharacterInfo* info = GetCharacterInfo(ItemIdx);
    return info && info->bGet;
}

std::vector<int> GameInfo::GetOwnCharacterList() const {
    std::vector<int> owned;
    for (const CharacterTable& row : CharacterTable::dicTable)
        if (IsSaveCharacter(row.TID) || IsOwnedByDefault(row, GetFromLinkTID(row.TID))) owned.push_back(row.TID);
    return owned;
}

std::string GameInfo::GetSaveCharacter() const {
    const std::vector<int> owned = GetOwnCharacterList();
    std::string text = std::to_string(owned.size()) + ",";
    for (int idx : owned) text += std::to_string(idx) + ",";
    return text;
}

void GameInfo::SetCharacterItemEquip(int CharacterItemIdx) {
    CharacterInfo* info = RequireCharacter(*this, CharacterItemIdx, "SetCharacterItemEquip");
    if (!info) return;
    info->bEquip = true;
    SaveEquipCharacter(CharacterItemIdx);
}

void GameInfo::ClearAllEquipItemInfo() {
    for (CharacterInfo& info : CharacterInfoList) info.bEquip = false;
}

void GameInfo::SaveEquipCharacter(int CharacterIdx) { DeviceKeys::Write(DeviceKeys::EquipCharacter, CharacterIdx); }

int GameInfo::GetSaveEquipCharacter() const { return DeviceKeys::Read(DeviceKeys::EquipCharacter); }

float GameInfo::GetCriticalPercent(int CharacterIdx) {
    const CharacterInfo* info = RequireCharacter(*this, CharacterIdx, "GetCriticalPercent");
    return info ? static_cast<float>(info->Char_AddOccupationPercent) : 0.0f;
}

float GameInfo::GetCriticalOccupyPercent(int CharacterIdx) {
    const CharacterInfo* info = RequireCharacter(*this, CharacterIdx, "GetCriticalOccupyPercent");
    return info ? info->Char_AddOccupation : 0.0f;
}

float GameInfo::GetCriticalPercent(eActor Actor) { return GetCriticalPercent(GetActorCharacterIdx(Actor)); }

float GameInfo::GetMoreDist(eActor Actor) { return GetCriticalOccupyPercent(GetActorCharacterIdx(Actor)); }

}  // namespace lc
