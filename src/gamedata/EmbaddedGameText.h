#pragma once
// The small two-language text table kept at a fixed resource path.

#include <string>
#include <string_view>

#include "gamedata/OrderedTable.h"
#include "gamedata/TableText.h"

namespace lc {

struct EmbaddedGameText {
    std::string TID;
    std::string Kor;
    std::string Eng;

    // The whole resource path, not under "csv/".
    static constexpr std::string_view ResourceName = "App/DataTable/EmbaddedGameText";
    static OrderedTable<std::string, EmbaddedGameText> dicTable;

    static bool LoadFile(const LoadTextDel& loadTextDel);
    static void UnloadFile();
    static const EmbaddedGameText* Get(std::string_view TID);
};

}  // namespace lc
