#pragma once
// One character as the shop and the stage run see it: table data, its shop
// offer and whether the player owns and wears it.

#include <string>

namespace lc {

// How the shop hands a character out; the value is the shop table's price type.
enum class eItemBuyType : int {
    Done = 1,      // not offered for sale
    Coin = 2,      // bought for PriceValue coins
    Ads = 3,       // unlocked once PriceValue rewarded ads were watched
    Facebook = 4,  // unlocked by visiting the game's social page
};

// A price type the shop knows; a shop row with any other type gives its
// character away from the first start.
constexpr bool IsItemBuyType(int value) { return value >= 1 && value <= 4; }

struct CharacterInfo {
    int Characteridx = 0;  // TID of the character row, 1-based
    int Shop_GroupNum = 0;  // shop tab 1-4; 0 without a shop row
    std::string Name;       // text id of the name
    std::string Char_Model;
    eItemBuyType ItemBuyType = static_cast<eItemBuyType>(0);  // 0 without a shop row
    int PriceValue = 0;
    float Speed = 0.0f;
    float Char_AddOccupation = 0.0f;
    int Char_AddOccupationPercent = 0;
    bool bGet = false;    // owned
    bool bEquip = false;  // equipped
};

}  // namespace lc
