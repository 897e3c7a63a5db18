#include "TableChecks.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "gamedata/BGMSoundTable.h"
#include "gamedata/CharacterTable.h"
#include "gamedata/CountryServerConnectionTable.h"
#include "gamedata/CrossPromotionTable.h"
#include "gamedata/EffectSoundTable.h"
#include "gamedata/EmbaddedGameText.h"
#include "gamedata/FieldConvert.h"
#include "gamedata/GameText.h"
#include "gamedata/RowGrammar.h"
#include "gamedata/ShopList_CharacterTable.h"
#include "gamedata/StageLevelTable.h"
#include "gamedata/TableError.h"

namespace lc::datacheck {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Empties line `line` (1-based) so that the next load skips it and keeps the
// numbering; false when there was nothing to empty.
bool BlankLine(std::string& text, int line) {
    size_t start = 0;
    for (int i = 1; i < line && start != std::string::npos; ++i) {
        start = text.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (line < 1 || start == std::string::npos || start >= text.size() || text[start] == '\n') return false;
    size_t end = text.find('\n', start);
    text.erase(start, (end == std::string::npos ? text.size() : end) - start);
    return true;
}

std::map<std::string, int, std::less<>> LinesOfTids(const std::string& text) {
    std::map<std::string, int, std::less<>> lines;
    ForEachDataLine(text, [&](int line, std::string_view row) {
        auto fields = SplitRow(row);
        if (fields.empty()) return;
        lines.emplace(fields[0], line);
        if (auto number = ParseIntField(fields[0])) lines.emplace(std::to_string(*number), line);
    });
    return lines;
}

}  // namespace

TableChecks::TableChecks(std::filesystem::path dataDir, DataReport& report)
    : dataDir_(std::move(dataDir)), report_(report) {}

// The game finds a text resource at its path, or with ".csv" or ".txt" added.
std::filesystem::path TableChecks::FileOf(const std::string& resourcePath) const {
    const std::filesystem::path base = dataDir_ / resourcePath;
    for (const char* ext : {"", ".csv", ".txt"}) {
        std::filesystem::path candidate = base;
        candidate += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

void TableChecks::LoadOne(std::string resourcePath, std::string_view loaderName, LoadFn load, UnloadFn unload) {
    TableSource& source = sources_[resourcePath];
    source.file = FileOf(resourcePath);
    std::optional<std::string> text = source.file.empty() ? std::nullopt : ReadFile(source.file);
    unload();
    if (!text) {
        report_.Add(dataDir_ / resourcePath, 0, "missing: no such table (tried no extension, .csv and .txt)");
        return;
    }
    source.lineOfTid = LinesOfTids(*text);
    // Each pass reports one faulty row and leaves it out of the next pass.
    for (;;) {
        try {
            load([&](std::string_view name) -> std::optional<std::string> {
                if (name == loaderName) return *text;
                return std::nullopt;
            });
            return;
        } catch (const TableError& error) {
            std::string where = error.Column() >= 0 ? "column " + std::to_string(error.Column()) : "row";
            if (!error.ColumnName().empty()) where += " (" + error.ColumnName() + ")";
            report_.Add(source.file, error.Line(), where + ": " + error.Problem());
            unload();
            if (!BlankLine(*text, error.Line())) return;
        }
    }
}

void TableChecks::LoadAll() {
    auto csv = [](std::string_view name) { return "csv/" + std::string(name); };
    LoadOne(csv(CharacterTable::ResourceName), CharacterTable::ResourceName, &CharacterTable::LoadFile,
            &CharacterTable::UnloadFile);
    LoadOne(csv(ShopList_CharacterTable::ResourceName), ShopList_CharacterTable::ResourceName,
            &ShopList_CharacterTable::LoadFile, &ShopList_CharacterTable::UnloadFile);
    LoadOne(csv(StageLevelTable::ResourceName), StageLevelTable::ResourceName, &StageLevelTable::LoadFile,
            &StageLevelTable::UnloadFile);
    LoadOne(csv(CountryServerConnectionTable::ResourceName), CountryServerConnectionTable::ResourceName,
            &CountryServerConnectionTable::LoadFile, &CountryServerConnectionTable::UnloadFile);
    LoadOne(csv(BGMSoundTable::ResourceName), BGMSoundTable::ResourceName, &BGMSoundTable::LoadFile,
            &BGMSoundTable::UnloadFile);
    LoadOne(csv(EffectSoundTable::ResourceName), EffectSoundTable::ResourceName, &EffectSoundTable::LoadFile,
            &EffectSoundTable::UnloadFile);
    LoadOne(csv(CrossPromotionTable::ResourceName), CrossPromotionTable::ResourceName,
            &CrossPromotionTable::LoadFile, &CrossPromotionTable::UnloadFile);
    LoadOne(csv(GameText::ResourceName), GameText::ResourceName, &GameText::LoadFile, &GameText::UnloadFile);
    LoadOne(std::string(EmbaddedGameText::ResourceName), EmbaddedGameText::ResourceName,
            &EmbaddedGameText::LoadFile, &EmbaddedGameText::UnloadFile);
}

const TableSource& TableChecks::Source(std::string_view resourcePath) const {
    static const TableSource kNone;
    auto it = sources_.find(resourcePath);
    return it == sources_.end() ? kNone : it->second;
}

}  // namespace lc::datacheck
