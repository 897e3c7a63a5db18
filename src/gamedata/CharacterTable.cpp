#include "gamedata/CharacterTable.h"

#include "gamedata/TableLoader.h"

namespace lc {
namespace {

constexpr std::string_view kColumns[] = {
    "TID",
    "NameStrID",
    "Char_DefaultCharacter",
    "Char_MoveSpeed",
    "Char_AddOccupation",
    "Char_AddOccupationPercent",
    "Char_Model",
};

}  // namespace

OrderedTable<int, CharacterTable> CharacterTable::dicTable;

bool CharacterTable::LoadFile(const LoadTextDel& loadTextDel) {
    return LoadTable<CharacterTable>(ResourceName, loadTextDel, kColumns, dicTable, [](const TableRow& row) {
        CharacterTable r;
        r.TID = row.Int(0);
        r.NameStrID = row.String(1);
        r.Char_DefaultCharacter = row.Int(2);
        r.Char_MoveSpeed = row.Float(3);
        r.Char_AddOccupation = row.Float(4);
        r.Char_AddOccupationPercent = row.Int(5);
        r.Char_Model = row.String(6);
        return r;
    });
}

void CharacterTable::UnloadFile() { dicTable.Clear(); }

const CharacterTable* CharacterTable::Get(int TID) { return dicTable.Find(TID); }

}  // namespace lc
