#pragma once
// Checks across tables, after they are loaded: every text id the code or the
// tables use has a text in every language, every shop offer names a character,
// and every stage row names a stage source (and has a solution script).

#include <filesystem>

#include "DataReport.h"
#include "TableChecks.h"

namespace lc::datacheck {

void CheckTextIds(const TableChecks& tables, DataReport& report);
void CheckShopLinks(const TableChecks& tables, DataReport& report);
void CheckStageSources(const TableChecks& tables, const std::filesystem::path& dataDir, DataReport& report);
// Every stage row whose source is there has `solutionDir`/<map name>.script:
// a stage ships only with the proof that it can be won.
void CheckStageSolutions(const TableChecks& tables, const std::filesystem::path& dataDir,
                         const std::filesystem::path& solutionDir, DataReport& report);

}  // namespace lc::datacheck
