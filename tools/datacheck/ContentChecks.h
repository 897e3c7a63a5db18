#pragma once
// Checks across tables, after they are loaded: every text id the code or the
// tables use has a text in every language, every shop offer names a character,
// and every stage row names a stage source.

#include <filesystem>

#include "DataReport.h"
#include "TableChecks.h"

namespace lc::datacheck {

void CheckTextIds(const TableChecks& tables, DataReport& report);
void CheckShopLinks(const TableChecks& tables, DataReport& report);
void CheckStageSources(const TableChecks& tables, const std::filesystem::path& dataDir, DataReport& report);

}  // namespace lc::datacheck
