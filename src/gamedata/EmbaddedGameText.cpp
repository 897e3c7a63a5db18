#include "gamedata/EmbaddedGameText.h"

#include "gamedata/TableLoader.h"

namespace lc {
namespace {

constexpr std::string_view kColumns[] = {
    "TID",
    "Kor",
    "Eng",
};

}  // namespace

OrderedTable<std::string, EmbaddedGameText> EmbaddedGameText::dicTable;

bool EmbaddedGameText::LoadFile(const LoadTextDel& loadTextDel) {
    return LoadTable<EmbaddedGameText>(ResourceName, loadTextDel, kColumns, dicTable, [](const TableRow& row) {
        EmbaddedGameText r;
        r.TID = row.String(0);
        r.Kor = row.String(1);
        r.Eng = row.String(2);
        return r;
    });
}

void EmbaddedGameText::UnloadFile() { dicTable.Clear(); }

const EmbaddedGameText* EmbaddedGameText::Get(std::string_view TID) { return dicTable.Find(TID); }

}  // namespace lc
