#pragma once
// Server number per country. Loaded with the other tables; its absence stops the load.

#include <string>
#include <string_view>

#include "gamedata/OrderedTable.h"
#include "gamedata/TableText.h"

namespace lc {

struct CountryServerConnectionTable {
    std::string TID;
    int ConnectSeverNum = 0;

    static constexpr std::string_view ResourceName = "CountryServerConnectionTable";
    static OrderedTable<std::string, CountryServerConnectionTable> dicTable;

    static bool LoadFile(const LoadTextDel& loadTextDel);
    static void UnloadFile();
    static const CountryServerConnectionTable* Get(std::string_view TID);
};

}  // namespace lc
