#include "gamedata/GameDataGenerator.h"

#include "gamedata/BGMSoundTable.h"
#include "gamedata/CharacterTable.h"
#include "gamedata/CountryServerConnectionTable.h"
#include "gamedata/CrossPromotionTable.h"
#include "gamedata/EffectSoundTable.h"
#include "gamedata/RowGrammar.h"
#include "gamedata/ShopList_CharacterTable.h"
#include "gamedata/StageLevelTable.h"
#include "platform/log.h"

namespace lc {
namespace {

struct TableEntry {
    const char* failLine;
    bool (*load)(const LoadTextDel&);
    void (*unload)();
};

// The order is fixed: later tables are read with the earlier ones in place.
constexpr TableEntry kTables[] = {
    {"CharacterTable Load Fail", &CharacterTable::LoadFile, &CharacterTable::UnloadFile},
    {"ShopList_CharacterTable Load Fail", &ShopList_CharacterTable::LoadFile,
     &ShopList_CharacterTable::UnloadFile},
    {"StageLevelTable Load Fail", &StageLevelTable::LoadFile, &StageLevelTable::UnloadFile},
    {"CountryServerConnectionTable Load Fail", &CountryServerConnectionTable::LoadFile,
     &CountryServerConnectionTable::UnloadFile},
    {"BGMSoundTable Load Fail", &BGMSoundTable::LoadFile, &BGMSoundTable::UnloadFile},
    {"EffectSoundTable Load Fail", &EffectSoundTable::LoadFile, &EffectSoundTable::UnloadFile},
    {"CrossPromotionTable Load Fail", &CrossPromotionTable::LoadFile, &CrossPromotionTable::UnloadFile},
};

}  // namespace

bool GameDataGenerator::Initialize(const LoadTextDel& loadTextDel) {
    for (const TableEntry& table : kTables) {
        if (!table.load(loadTextDel)) {
            Debug::LogError(table.failLine);
            return false;
        }
    }
    return true;
}

void GameDataGenerator::Unload() {
    for (const TableEntry& table : kTables) table.unload();
}

std::vector<std::string> GameDataGenerator::SplitString(std::string_view strSrc) { return SplitRow(strSrc); }

}  // namespace lc
