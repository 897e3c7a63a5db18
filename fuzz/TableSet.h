#pragma once
// The game's CSV tables by number, as the table fuzz targets pick them with
// their first byte: 0 CharacterTable ... 6 CrossPromotionTable (the seven
// start-up loads, in its order), 7 GameText, 8 EmbaddedGameText.

#include <cstddef>
#include <string>
#include <string_view>

#include "gamedata/BGMSoundTable.h"
#include "gamedata/CharacterTable.h"
#include "gamedata/CountryServerConnectionTable.h"
#include "gamedata/CrossPromotionTable.h"
#include "gamedata/EffectSoundTable.h"
#include "gamedata/EmbaddedGameText.h"
#include "gamedata/GameText.h"
#include "gamedata/ShopList_CharacterTable.h"
#include "gamedata/StageLevelTable.h"
#include "gamedata/TableText.h"

namespace lc::fuzz {

inline constexpr int kStartupTables = 7;
inline constexpr int kAllTables = 9;

inline std::string_view TableName(int index) {
    constexpr std::string_view names[kAllTables] = {
        CharacterTable::ResourceName,      ShopList_CharacterTable::ResourceName,
        StageLevelTable::ResourceName,     CountryServerConnectionTable::ResourceName,
        BGMSoundTable::ResourceName,       EffectSoundTable::ResourceName,
        CrossPromotionTable::ResourceName, GameText::ResourceName,
        EmbaddedGameText::ResourceName};
    return names[index];
}

// Loads text as table `index`; the table's own TableError is the expected refusal.
inline bool LoadAs(int index, const LoadTextDel& load) {
    switch (index) {
        case 0: return CharacterTable::LoadFile(load);
        case 1: return ShopList_CharacterTable::LoadFile(load);
        case 2: return StageLevelTable::LoadFile(load);
        case 3: return CountryServerConnectionTable::LoadFile(load);
        case 4: return BGMSoundTable::LoadFile(load);
        case 5: return EffectSoundTable::LoadFile(load);
        case 6: return CrossPromotionTable::LoadFile(load);
        case 7: return GameText::LoadFile(load);
        default: return EmbaddedGameText::LoadFile(load);
    }
}

inline void UnloadAll() {
    CharacterTable::UnloadFile();
    ShopList_CharacterTable::UnloadFile();
    StageLevelTable::UnloadFile();
    CountryServerConnectionTable::UnloadFile();
    BGMSoundTable::UnloadFile();
    EffectSoundTable::UnloadFile();
    CrossPromotionTable::UnloadFile();
    GameText::UnloadFile();
    EmbaddedGameText::UnloadFile();
}

// The table a seed names with its first byte ('0' ... '8', any byte wraps).
inline int PickTable(unsigned char first, int count) { return static_cast<unsigned char>(first - '0') % count; }

}  // namespace lc::fuzz
