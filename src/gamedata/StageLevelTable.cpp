#include "gamedata/StageLevelTable.h"

#include "gamedata/TableLoader.h"

namespace lc {
namespace {

constexpr std::string_view kColumns[] = {
    "TID",
    "Stage_ModeType",
    "Stage_Tutorial",
    "Stage_ChallengeLevelGroup",
    "Stage_LevelPath",
    "Stage_BounsCount",
    "Stage_StarPercent_1",
    "Stage_StarPercent_2",
    "Stage_StarPercent_3",
    "Stage_Icon",
};

}  // namespace

OrderedTable<int, StageLevelTable> StageLevelTable::dicTable;

bool StageLevelTable::LoadFile(const LoadTextDel& loadTextDel) { return LoadRows(loadTextDel, dicTable); }

bool StageLevelTable::LoadRows(const LoadTextDel& loadTextDel, OrderedTable<int, StageLevelTable>& rows) {
    int normalCount = 0;
    int otherCount = 0;
    return LoadTable<StageLevelTable>(ResourceName, loadTextDel, kColumns, rows, [&](const TableRow& row) {
        StageLevelTable r;
        r.TID = row.Int(0);
        r.Stage_ModeType = row.Int(1);
        r.Stage_Tutorial = row.Int(2);
        r.Stage_ChallengeLevelGroup = row.Int(3);
        r.Stage_LevelPath = row.String(4);
        r.Stage_BounsCount = row.Int(5);
        r.Stage_StarPercent_1 = row.Int(6);
        r.Stage_StarPercent_2 = row.Int(7);
        r.Stage_StarPercent_3 = row.Int(8);
        r.Stage_Icon = row.String(9);
        r.StageIdx = r.IsNormal() ? normalCount++ : otherCount++;
        return r;
    });
}

void StageLevelTable::UnloadFile() { dicTable.Clear(); }

const StageLevelTable* StageLevelTable::Get(int TID) { return dicTable.Find(TID); }

}  // namespace lc
