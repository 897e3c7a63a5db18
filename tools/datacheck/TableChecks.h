#pragma once
// Loads every table of a data folder with the game's own loaders and reports
// every faulty row, not only the first of each table.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "DataReport.h"
#include "gamedata/TableText.h"

namespace lc::datacheck {

// Where a table's rows are, for findings about rows that did load.
struct TableSource {
    std::filesystem::path file;                         // the file the resource came from
    std::map<std::string, int, std::less<>> lineOfTid;  // TID text -> 1-based line
};

class TableChecks {
public:
    TableChecks(std::filesystem::path dataDir, DataReport& report);

    // Loads the seven game tables, GameText and EmbaddedGameText; faulty rows are
    // reported and left out, so the tables hold every good row afterwards.
    void LoadAll();

    // Where the rows of a resource ("csv/StageLevelTable") came from.
    const TableSource& Source(std::string_view resourcePath) const;

private:
    using LoadFn = bool (*)(const LoadTextDel&);
    using UnloadFn = void (*)();

    void LoadOne(std::string resourcePath, std::string_view loaderName, LoadFn load, UnloadFn unload);
    std::filesystem::path FileOf(const std::string& resourcePath) const;

    std::filesystem::path dataDir_;
    DataReport& report_;
    std::map<std::string, TableSource, std::less<>> sources_;
};

}  // namespace lc::datacheck
