#include "ContentChecks.h"

#include <string>

#include "gamedata/CharacterTable.h"
#include "gamedata/CrossPromotionTable.h"
#include "gamedata/ELanguage.h"
#include "gamedata/GameText.h"
#include "gamedata/ShopList_CharacterTable.h"
#include "gamedata/StageLevelTable.h"
#include "gamedata/TextIds.h"

namespace lc::datacheck {
namespace {

int LineOf(const TableSource& source, const std::string& tid) {
    auto it = source.lineOfTid.find(tid);
    return it == source.lineOfTid.end() ? 0 : it->second;
}

// One text id, used by `user`: it must exist and have a text in every language.
void CheckTextId(const TableChecks& tables, std::string_view id, const std::string& user, DataReport& report) {
    const TableSource& texts = tables.Source("csv/GameText");
    const GameText* row = GameText::Get(id);
    if (!row) {
        report.Add(texts.file, 0, "text id \"" + std::string(id) + "\" (used by " + user + ") is missing");
        return;
    }
    for (int i = 0; i < kLanguageCount; ++i) {
        ELanguage language = static_cast<ELanguage>(i);
        if (row->Text(language).empty())
            report.Add(texts.file, LineOf(texts, row->TID),
                       "column " + std::to_string(i + 1) + " (" + std::string(GameText::FieldName(language)) +
                           "): text id \"" + row->TID + "\" has no " + std::string(LanguageName(language)) +
                           " text");
    }
}

}  // namespace

void CheckTextIds(const TableChecks& tables, DataReport& report) {
    if (tables.Source("csv/GameText").file.empty()) return;  // already reported as missing
    for (std::string_view id : TextIds::kAllTextIds) CheckTextId(tables, id, "the code", report);
    for (const CharacterTable& c : CharacterTable::dicTable)
        CheckTextId(tables, c.NameStrID, "CharacterTable TID " + std::to_string(c.TID) + " NameStrID", report);
    for (const CrossPromotionTable& p : CrossPromotionTable::dicTable) {
        std::string row = "CrossPromotionTable TID " + std::to_string(p.TID);
        CheckTextId(tables, p.Name_String_TID, row + " Name_String_TID", report);
        CheckTextId(tables, p.Reward_Desc_TID, row + " Reward_Desc_TID", report);
    }
}

void CheckShopLinks(const TableChecks& tables, DataReport& report) {
    const TableSource& shop = tables.Source("csv/ShopListTable");
    for (const ShopList_CharacterTable& offer : ShopList_CharacterTable::dicTable) {
        if (offer.Shop_GroupNum < 0) continue;  // not a character offer
        std::string tid = std::to_string(offer.TID);
        if (offer.Shop_GroupNum < 1 || offer.Shop_GroupNum > 4)
            report.Add(shop.file, LineOf(shop, tid),
                       "column 3 (Shop_GroupNum): shop tab " + std::to_string(offer.Shop_GroupNum) +
                           " is not 1 to 4 (negative for rows that are no character offer)");
        if (!CharacterTable::Get(offer.Shop_LinkChracterID))
            report.Add(shop.file, LineOf(shop, tid),
                       "column 2 (Shop_LinkChracterID): character " + std::to_string(offer.Shop_LinkChracterID) +
                           " is not in CharacterTable");
    }
}

void CheckStageSources(const TableChecks& tables, const std::filesystem::path& dataDir, DataReport& report) {
    const TableSource& stages = tables.Source("csv/StageLevelTable");
    for (const StageLevelTable& stage : StageLevelTable::dicTable) {
        std::filesystem::path source = dataDir / "stages" / (stage.Stage_LevelPath + ".stage");
        std::error_code ec;
        if (stage.Stage_LevelPath.empty() || !std::filesystem::is_regular_file(source, ec))
            report.Add(stages.file, LineOf(stages, std::to_string(stage.TID)),
                       "column 4 (Stage_LevelPath): no stage source " + source.string());
    }
}

void CheckStageSolutions(const TableChecks& tables, const std::filesystem::path& dataDir,
                         const std::filesystem::path& solutionDir, DataReport& report) {
    const TableSource& stages = tables.Source("csv/StageLevelTable");
    for (const StageLevelTable& stage : StageLevelTable::dicTable) {
        std::error_code ec;
        if (stage.Stage_LevelPath.empty() ||
            !std::filesystem::is_regular_file(dataDir / "stages" / (stage.Stage_LevelPath + ".stage"), ec))
            continue;  // reported as a missing source
        const std::filesystem::path solution = solutionDir / (stage.Stage_LevelPath + ".script");
        if (!std::filesystem::is_regular_file(solution, ec))
            report.Add(stages.file, LineOf(stages, std::to_string(stage.TID)),
                       "column 4 (Stage_LevelPath): no solution script " + solution.string());
    }
}

}  // namespace lc::datacheck
