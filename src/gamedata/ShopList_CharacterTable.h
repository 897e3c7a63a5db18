#pragma once
// One shop row: which character it offers, on which tab, and at what price.

#include <string>
#include <string_view>

#include "gamedata/OrderedTable.h"
#include "gamedata/TableText.h"

namespace lc {

struct ShopList_CharacterTable {
    int TID = 0;
    std::string Shop_Name;              // shown in the buy confirmation
    int Shop_LinkChracterID = 0;        // TID in CharacterTable
    int Shop_GroupNum = 0;              // shop tab 1-4; negative = not a character offer
    int Shop_Character_PriceType = 0;   // eItemBuyType value
    int Shop_Character_PriceValue = 0;  // coins, or advertisements to watch

    static constexpr std::string_view ResourceName = "ShopListTable";
    static OrderedTable<int, ShopList_CharacterTable> dicTable;

    static bool LoadFile(const LoadTextDel& loadTextDel);
    static void UnloadFile();
    static const ShopList_CharacterTable* Get(int TID);
};

}  // namespace lc
