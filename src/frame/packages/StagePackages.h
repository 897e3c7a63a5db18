#pragma once
// Downloadable challenge stages. A content package may carry extra challenge
// stages: their compiled maps ("maps/<name>.map"), thumbnails, and their rows
// in the stage table's own format ("csv/StageLevelTable.csv"). At start-up the
// stage packages of the installed content set are stored and their rows join
// the challenge stages of their level; the normal stages never change. Without
// a package cache the game has its built-in stages only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/StageLevelTable.h"

namespace lc {

inline constexpr std::string_view kStageRowsFile = "csv/StageLevelTable.csv";

// Reads a package folder's stage rows and checks them against the package:
// challenge rows only, each of a level from 1 on and with its compiled map in
// the package (readable, and holding the map of that name). False with the
// reason for the first fault; `rows` is then empty.
bool ReadPackageStageRows(const std::filesystem::path& folder, std::vector<StageLevelTable>& rows, std::string& error);

struct StagePackageReport {
    std::vector<std::string> packages;  // packages whose stages were added
    int stages = 0;
    std::vector<std::string> refused;   // "<package>: <why>"
};

// Stores the stage packages of the content set recorded in the cache and adds
// their rows to the loaded stage table, after its own rows. A package whose
// rows are faulty, whose row ids are taken or whose maps the game ships under
// the same names is refused whole and logged. Call after the tables are loaded
// and before the stage lists are built.
StagePackageReport AddStoredStagePackages();

}  // namespace lc
