#include "gamedata/CountryServerConnectionTable.h"

#include "gamedata/TableLoader.h"

namespace lc {
namespace {

constexpr std::string_view kColumns[] = {
    "TID",
    "ConnectSeverNum",
};

}  // namespace

OrderedTable<std::string, CountryServerConnectionTable> CountryServerConnectionTable::dicTable;

bool CountryServerConnectionTable::LoadFile(const LoadTextDel& loadTextDel) {
    return LoadTable<CountryServerConnectionTable>(ResourceName, loadTextDel, kColumns, dicTable,
                                                   [](const TableRow& row) {
                                                       CountryServerConnectionTable r;
                                                       r.TID = row.String(0);
                                                       r.ConnectSeverNum = row.Int(1);
                                                       return r;
                                                   });
}

void CountryServerConnectionTable::UnloadFile() { dicTable.Clear(); }

const CountryServerConnectionTable* CountryServerConnectionTable::Get(std::string_view TID) {
    return dicTable.Find(TID);
}

}  // namespace lc
