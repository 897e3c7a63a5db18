#pragma once
// One playable character: its name, dot speed and end-of-stage bonus.

#include <string>
#include <string_view>

#include "gamedata/OrderedTable.h"
#include "gamedata/TableText.h"

namespace lc {

struct CharacterTable {
    int TID = 0;                        // character index, 1-based
    std::string NameStrID;              // text id of the name
    int Char_DefaultCharacter = 0;      // 1 = owned from the first start
    float Char_MoveSpeed = 0.0f;        // speed of the player's dots
    float Char_AddOccupation = 0.0f;    // share added when the bonus triggers
    int Char_AddOccupationPercent = 0;  // chance of the bonus, in percent
    std::string Char_Model;             // resource path of the model

    static constexpr std::string_view ResourceName = "CharacterTable";
    static OrderedTable<int, CharacterTable> dicTable;

    static bool LoadFile(const LoadTextDel& loadTextDel);
    static void UnloadFile();
    static const CharacterTable* Get(int TID);
};

}  // namespace lc
