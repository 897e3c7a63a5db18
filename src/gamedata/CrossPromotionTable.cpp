#include "gamedata/CrossPromotionTable.h"

#include "gamedata/TableLoader.h"

namespace lc {
namespace {

constexpr std::string_view kColumns[] = {
    "TID",
    "Name_String_TID",
    "Promotion_Icon",
    "Reward_StarCoin1",
    "Reward_StarCoin2",
    "Reward_StarCoin3",
    "AOS_GameURL",
    "IOS_GameURL",
    "Reward_Desc_TID",
};

}  // namespace

OrderedTable<int, CrossPromotionTable> CrossPromotionTable::dicTable;

bool CrossPromotionTable::LoadFile(const LoadTextDel& loadTextDel) {
    return LoadTable<CrossPromotionTable>(ResourceName, loadTextDel, kColumns, dicTable, [](const TableRow& row) {
        CrossPromotionTable r;
        r.TID = row.Int(0);
        r.Name_String_TID = row.String(1);
        r.Promotion_Icon = row.String(2);
        r.Reward_StarCoin1 = row.Int(3);
        r.Reward_StarCoin2 = row.Int(4);
        r.Reward_StarCoin3 = row.Int(5);
        r.AOS_GameURL = row.String(6);
        r.IOS_GameURL = row.String(7);
        r.Reward_Desc_TID = row.String(8);
        return r;
    });
}

void CrossPromotionTable::UnloadFile() { dicTable.Clear(); }

const CrossPromotionTable* CrossPromotionTable::Get(int TID) { return dicTable.Find(TID); }

}  // namespace lc
