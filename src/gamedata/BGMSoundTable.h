#pragma once
// One piece of music by sound id ("BGM_LobbyScene").

#include <string>
#include <string_view>

#include "gamedata/OrderedTable.h"
#include "gamedata/TableText.h"

namespace lc {

struct BGMSoundTable {
    std::string TID;   // sound id
    std::string File;  // audio resource name
    float SoundVolume = 0.0f;

    static constexpr std::string_view ResourceName = "BGMSoundTable";
    static OrderedTable<std::string, BGMSoundTable> dicTable;

    static bool LoadFile(const LoadTextDel& loadTextDel);
    static void UnloadFile();
    static const BGMSoundTable* Get(std::string_view TID);
};

}  // namespace lc
