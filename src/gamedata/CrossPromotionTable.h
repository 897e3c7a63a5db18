#pragma once
// One promoted game: its name, icon, daily rewards and store links.

#include <string>
#include <string_view>

#include "gamedata/OrderedTable.h"
#include "gamedata/TableText.h"

namespace lc {

struct CrossPromotionTable {
    int TID = 0;
    std::string Name_String_TID;  // text id of the promoted game's name
    std::string Promotion_Icon;   // icon path; the banner picture is its file name + ".gif"
    int Reward_StarCoin1 = 0;
    int Reward_StarCoin2 = 0;
    int Reward_StarCoin3 = 0;
    std::string AOS_GameURL;
    std::string IOS_GameURL;
    std::string Reward_Desc_TID;  // text id of the reward description

    static constexpr std::string_view ResourceName = "CrossPromotionTable";
    static OrderedTable<int, CrossPromotionTable> dicTable;

    static bool LoadFile(const LoadTextDel& loadTextDel);
    static void UnloadFile();
    static const CrossPromotionTable* Get(int TID);
};

}  // namespace lc
