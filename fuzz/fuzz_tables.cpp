// Any text as any of the game's CSV tables: the row grammar, the field
// conversions and every table's loader. A bad row is refused with a TableError
// naming its line; anything else (a crash, another exception) is a finding.
// Property: a table that loads loads the same rows a second time.

#include "FuzzSupport.h"
#include "TableSet.h"
#include "gamedata/GameDataGenerator.h"
#include "gamedata/TableError.h"

using namespace lc;

namespace {

size_t RowCount(int index) {
    switch (index) {
        case 0: return CharacterTable::dicTable.Count();
        case 1: return ShopList_CharacterTable::dicTable.Count();
        case 2: return StageLevelTable::dicTable.Count();
        case 3: return CountryServerConnectionTable::dicTable.Count();
        case 4: return BGMSoundTable::dicTable.Count();
        case 5: return EffectSoundTable::dicTable.Count();
        case 6: return CrossPromotionTable::dicTable.Count();
        case 7: return GameText::dicTable.Count();
        default: return EmbaddedGameText::dicTable.Count();
    }
}

// Loads the text afresh; false when a row was refused.
bool Load(int index, const std::string& text) {
    fuzz::UnloadAll();
    const LoadTextDel load = [&](std::string_view) { return std::optional<std::string>(text); };
    try {
        fuzz::LoadAs(index, load);
        return true;
    } catch (const TableError& e) {
        LC_FUZZ_CHECK(e.Line() >= 1, "a refused row names its line");
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int index = fuzz::PickTable(data[0], fuzz::kAllTables);
    const std::string text(fuzz::Text(data + 1, size - 1));
    // The row grammar on its own, line by line, as every loader cuts its rows.
    ForEachDataLine(text, [](int, std::string_view row) { GameDataGenerator::SplitString(row); });
    if (Load(index, text)) {
        const size_t rows = RowCount(index);
        LC_FUZZ_CHECK(Load(index, text) && RowCount(index) == rows, "a table loads the same way twice");
    }
    fuzz::UnloadAll();
    return 0;
}
