#include "frame/packages/StagePackages.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "frame/packages/AssetBundleManager.h"
#include "frame/packages/InstalledContent.h"
#include "gamedata/TableError.h"
#include "linemap/MapFile.h"
#include "platform/archive/package_cache.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace lc {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool CheckRow(const fs::path& folder, const StageLevelTable& row, std::string& error) {
    const std::string where = "stage " + std::to_string(row.TID) + " (" + row.Stage_LevelPath + ")";
    if (row.IsNormal()) {
        error = where + " is a normal stage; a package may add challenge stages only";
        return false;
    }
    if (row.Stage_ChallengeLevelGroup < 1) {
        error = where + " has no challenge level (1 or more)";
        return false;
    }
    const fs::path map = folder / "maps" / (row.Stage_LevelPath + ".map");
    std::error_code ec;
    if (!fs::is_regular_file(map, ec)) {
        error = where + ": the package holds no maps/" + row.Stage_LevelPath + ".map";
        return false;
    }
    MapFileData data;
    std::string why;
    if (!MapFile::Read(map, data, why)) {
        error = where + ": " + why;
        return false;
    }
    if (data.name != row.Stage_LevelPath) {
        error = where + ": maps/" + row.Stage_LevelPath + ".map holds map '" + data.name + "'";
        return false;
    }
    return true;
}

// Why the game's own table refuses these rows, or empty.
std::string Clash(const std::vector<StageLevelTable>& rows, int maxLevel) {
    for (const StageLevelTable& row : rows) {
        const std::string where = "stage " + std::to_string(row.TID) + " (" + row.Stage_LevelPath + ")";
        if (StageLevelTable::dicTable.Contains(row.TID)) return where + ": the row id is taken";
        if (row.Stage_ChallengeLevelGroup > maxLevel)
            return where + ": challenge level " + std::to_string(row.Stage_ChallengeLevelGroup) +
                   " is beyond the game's last level " + std::to_string(maxLevel);
        if (Resources::FindFile("maps/" + row.Stage_LevelPath + ".map"))
            return where + ": the game or another package has a map of that name";
    }
    return {};
}

}  // namespace

bool ReadPackageStageRows(const fs::path& folder, std::vector<StageLevelTable>& rows, std::string& error) {
    rows.clear();
    const std::optional<std::string> text = ReadWhole(folder / std::string(kStageRowsFile));
    if (!text) {
        error = "the package has no " + std::string(kStageRowsFile);
        return false;
    }
    OrderedTable<int, StageLevelTable> table;
    try {
        StageLevelTable::LoadRows([&text](std::string_view) { return text; }, table);
    } catch (const TableError& e) {
        error = std::string(kStageRowsFile) + ": " + e.what();
        return false;
    }
    for (const StageLevelTable& row : table) {
        if (!CheckRow(folder, row, error)) return false;
    }
    rows.assign(table.begin(), table.end());
    return true;
}

StagePackageReport AddStoredStagePackages() {
    StagePackageReport report;
    const PackageCache cache = PackageCache::Default();
    auto content = std::make_shared<InstalledContent>();
    std::string error;
    if (!InstalledContent::Read(cache, *content, error)) {
        if (!error.empty()) Debug::LogError("Stored content ignored: " + error);
        return report;
    }
    int maxLevel = 0;
    int nextIdx = 0;
    for (const StageLevelTable& row : StageLevelTable::dicTable) {
        if (row.IsNormal()) continue;
        maxLevel = std::max(maxLevel, row.Stage_ChallengeLevelGroup);
        nextIdx = std::max(nextIdx, row.StageIdx + 1);
    }
    AssetBundleManager* manager = AssetBundleManager::Instance();
    manager->InitializeFromCache(content->url, content->manifest,
                                 [content](std::string_view name) { return content->Find(name); });
    for (const AssetBundleManager::AssetBundleInfo& package : content->packages) {
        const fs::path folder = cache.FolderOf(content->url + package.name, content->manifest.GetAssetBundleHash(package.name));
        std::error_code ec;
        if (!fs::is_regular_file(folder / std::string(kStageRowsFile), ec)) continue;
        std::vector<StageLevelTable> rows;
        std::string why;
        if (ReadPackageStageRows(folder, rows, why)) why = Clash(rows, maxLevel);
        if (why.empty()) {
            manager->StoreAssetBundle(package.name);
            std::optional<std::string> none;
            if (!manager->GetAssetBundleRef(package.name, none)) why = "the package could not be stored";
        }
        if (!why.empty()) {
            report.refused.push_back(package.name + ": " + why);
            Debug::LogError("Stage package '" + package.name + "' refused: " + why);
            continue;
        }
        for (StageLevelTable& row : rows) {
            row.StageIdx = nextIdx++;
            StageLevelTable::dicTable.Insert(row.TID, row);
        }
        report.packages.push_back(package.name);
        report.stages += static_cast<int>(rows.size());
        Debug::Log("Stage package '" + package.name + "' adds " + std::to_string(rows.size()) + " challenge stages");
    }
    return report;
}

}  // namespace lc
