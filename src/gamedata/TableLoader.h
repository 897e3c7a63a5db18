#pragma once
// The one loading routine behind every table's LoadFile.

#include <string>
#include <string_view>
#include <type_traits>

#include "gamedata/OrderedTable.h"
#include "gamedata/RowGrammar.h"
#include "gamedata/TableText.h"

namespace lc {

namespace detail {
inline std::string KeyText(int key) { return std::to_string(key); }
inline std::string KeyText(const std::string& key) { return "\"" + key + "\""; }
}  // namespace detail

// Loads the resource `name` into table: false when there is no such resource.
// columns names what the table reads; parse turns a checked TableRow into a
// record. A bad row or a repeated TID raises TableError, and the records of the
// rows before it stay.
template <typename Record, typename Parse>
bool LoadTable(std::string_view name, const LoadTextDel& loadText, TableColumns columns,
               OrderedTable<std::remove_cvref_t<decltype(Record::TID)>, Record>& table, Parse&& parse) {
    if (!loadText) return false;
    std::optional<std::string> text = loadText(name);
    if (!text) return false;
    ForEachDataLine(*text, [&](int line, std::string_view rowText) {
        TableRow row(name, line, SplitRow(rowText), columns);
        row.CheckFieldCount();
        Record record = parse(row);
        auto key = record.TID;
        if (!table.Insert(key, std::move(record)))
            row.Fail(0, "TID " + detail::KeyText(key) + " is already present");
    });
    return true;
}

}  // namespace lc
