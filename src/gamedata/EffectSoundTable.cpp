#include "gamedata/EffectSoundTable.h"

#include "gamedata/TableLoader.h"

namespace lc {
namespace {

constexpr std::string_view kColumns[] = {
    "TID", "File", "Overlap", "SoundVolume", "OffBGM", "LoopCount",
};

}  // namespace

OrderedTable<std::string, EffectSoundTable> EffectSoundTable::dicTable;

bool EffectSoundTable::LoadFile(const LoadTextDel& loadTextDel) {
    return LoadTable<EffectSoundTable>(ResourceName, loadTextDel, kColumns, dicTable, [](const TableRow& row) {
        EffectSoundTable r;
        r.TID = row.String(0);
        r.File = row.String(1);
        r.Overlap = row.Bool(2);
        r.SoundVolume = row.Float(3);
        r.OffBGM = row.Bool(4);
        r.LoopCount = row.Int(5);
        return r;
    });
}

void EffectSoundTable::UnloadFile() { dicTable.Clear(); }

const EffectSoundTable* EffectSoundTable::Get(std::string_view TID) { return dicTable.Find(TID); }

}  // namespace lc
