#pragma once
// Loads the seven game tables into their static dictionaries at start-up.

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/TableText.h"

namespace lc {

class GameDataGenerator {
public:
    static constexpr int columnInfoMax = kTableHeaderLines;

    // Loads CharacterTable, ShopList_CharacterTable, StageLevelTable,
    // CountryServerConnectionTable, BGMSoundTable, EffectSoundTable and
    // CrossPromotionTable in that order. Stops at the first missing table, logs
    // "<table> Load Fail" and returns false; the tables before it stay loaded.
    // A malformed row raises TableError (the rows before it stay).
    bool Initialize(const LoadTextDel& loadTextDel);
    // Empties all seven tables.
    void Unload();

    // The row grammar of every table (see RowGrammar.h).
    static std::vector<std::string> SplitString(std::string_view strSrc);
};

}  // namespace lc
