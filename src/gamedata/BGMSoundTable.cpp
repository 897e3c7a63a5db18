#include "gamedata/BGMSoundTable.h"

#include "gamedata/TableLoader.h"

namespace lc {
namespace {

constexpr std::string_view kColumns[] = {
    "TID",
    "File",
    "SoundVolume",
};

}  // namespace

OrderedTable<std::string, BGMSoundTable> BGMSoundTable::dicTable;

bool BGMSoundTable::LoadFile(const LoadTextDel& loadTextDel) {
    return LoadTable<BGMSoundTable>(ResourceName, loadTextDel, kColumns, dicTable, [](const TableRow& row) {
        BGMSoundTable r;
        r.TID = row.String(0);
        r.File = row.String(1);
        r.SoundVolume = row.Float(2);
        return r;
    });
}

void BGMSoundTable::UnloadFile() { dicTable.Clear(); }

const BGMSoundTable* BGMSoundTable::Get(std::string_view TID) { return dicTable.Find(TID); }

}  // namespace lc
