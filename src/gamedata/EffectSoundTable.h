#pragma once
// One sound effect by sound id ("Eff_ButtonClick").

#include <string>
#include <string_view>

#include "gamedata/OrderedTable.h"
#include "gamedata/TableText.h"

namespace lc {

struct EffectSoundTable {
    std::string TID;       // sound id
    std::string File;      // audio resource name
    bool Overlap = false;  // a new start may overlap the running one
    float SoundVolume = 0.0f;
    bool OffBGM = false;  // the effect's music flag
    int LoopCount = 0;

    static constexpr std::string_view ResourceName = "EffectSoundTable";
    static OrderedTable<std::string, EffectSoundTable> dicTable;

    static bool LoadFile(const LoadTextDel& loadTextDel);
    static void UnloadFile();
    static const EffectSoundTable* Get(std::string_view TID);
};

}  // namespace lc
