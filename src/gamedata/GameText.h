#pragma once
// The localized text table: one row per text id, the text in fifteen languages.

#include <string>
#include <string_view>

#include "gamedata/ELanguage.h"
#include "gamedata/OrderedTable.h"
#include "gamedata/TableText.h"

namespace lc {

struct GameText {
    std::string TID;
    std::string Kor, Jpn, Eng, Fra, Ity, Ger, Spn, Chn_Ga, Chn_Bu, Ind, Por, Rus, Thi, Tur, Ara;

    // The raw text of a language's column; empty for None or any other non-language.
    const std::string& Text(ELanguage language) const;
    // The field and header name of a language's column ("Por"); empty for None.
    static std::string_view FieldName(ELanguage language);

    static constexpr std::string_view ResourceName = "GameText";
    static OrderedTable<std::string, GameText> dicTable;

    static bool LoadFile(const LoadTextDel& loadTextDel);
    static void UnloadFile();
    static const GameText* Get(std::string_view TID);
};

}  // namespace lc
