#include "gamedata/ShopList_CharacterTable.h"

#include "gamedata/TableLoader.h"

namespace lc {
namespace {

constexpr std::string_view kColumns[] = {
    "TID",
    "Shop_Name",
    "Shop_LinkChracterID",
    "Shop_GroupNum",
    "Shop_Character_PriceType",
    "Shop_Character_PriceValue",
};

}  // namespace

OrderedTable<int, ShopList_CharacterTable> ShopList_CharacterTable::dicTable;

bool ShopList_CharacterTable::LoadFile(const LoadTextDel& loadTextDel) {
    return LoadTable<ShopList_CharacterTable>(ResourceName, loadTextDel, kColumns, dicTable,
                                              [](const TableRow& row) {
                                                  ShopList_CharacterTable r;
                                                  r.TID = row.Int(0);
                                                  r.Shop_Name = row.String(1);
                                                  r.Shop_LinkChracterID = row.Int(2);
                                                  r.Shop_GroupNum = row.Int(3);
                                                  r.Shop_Character_PriceType = row.Int(4);
                                                  r.Shop_Character_PriceValue = row.Int(5);
                                                  return r;
                                              });
}

void ShopList_CharacterTable::UnloadFile() { dicTable.Clear(); }

const ShopList_CharacterTable* ShopList_CharacterTable::Get(int TID) { return dicTable.Find(TID); }

}  // namespace lc
