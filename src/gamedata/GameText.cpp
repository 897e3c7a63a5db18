#include "gamedata/GameText.h"

#include "gamedata/TableLoader.h"

namespace lc {
namespace {

// Column order of the file is the ELanguage order, starting at column 1.
constexpr std::string GameText::*kColumns[kLanguageCount] = {
    &GameText::Kor, &GameText::Jpn, &GameText::Eng,    &GameText::Fra,    &GameText::Ity,
    &GameText::Ger, &GameText::Spn, &GameText::Chn_Ga, &GameText::Chn_Bu, &GameText::Ind,
    &GameText::Por, &GameText::Rus, &GameText::Thi,    &GameText::Tur,    &GameText::Ara,
};
constexpr std::string_view kColumnNames[1 + kLanguageCount] = {
    "TID",    "Kor",    "Jpn", "Eng", "Fra", "Ity", "Ger", "Spn",
    "Chn_Ga", "Chn_Bu", "Ind", "Por", "Rus", "Thi", "Tur", "Ara",
};

}  // namespace

OrderedTable<std::string, GameText> GameText::dicTable;

const std::string& GameText::Text(ELanguage language) const {
    static const std::string kEmpty;
    return IsTextLanguage(language) ? this->*kColumns[static_cast<int>(language)] : kEmpty;
}

std::string_view GameText::FieldName(ELanguage language) {
    return IsTextLanguage(language) ? kColumnNames[1 + static_cast<int>(language)] : std::string_view();
}

bool GameText::LoadFile(const LoadTextDel& loadTextDel) {
    return LoadTable<GameText>(ResourceName, loadTextDel, kColumnNames, dicTable, [](const TableRow& row) {
        GameText r;
        r.TID = row.String(0);
        for (int i = 0; i < kLanguageCount; ++i) r.*kColumns[i] = row.String(i + 1);
        return r;
    });
}

void GameText::UnloadFile() { dicTable.Clear(); }

const GameText* GameText::Get(std::string_view TID) { return dicTable.Find(TID); }

}  // namespace lc
