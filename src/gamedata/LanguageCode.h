#pragma once
// Language codes as a player types them (--lang). A device locale without game
// text falls back to English; a code typed on purpose must name a language the
// game has, so an unknown one is refused instead.

#include <string>
#include <string_view>

#include "gamedata/ELanguage.h"

namespace lc {

// True with the language when tag names one of the fifteen text languages, in
// any form a device reports: "ko", "pt_BR", "zh_TW", "zh-Hant", "ar.UTF-8".
// False for other languages, for bare "zh" (simplified or traditional?) and
// for anything that is no language code.
bool ParseLanguageCode(std::string_view tag, ELanguage& language);

// The short code of a text language ("pt", "zh_CN"); empty for None.
std::string_view LanguageCode(ELanguage language);

// "unknown language 'xx'; the languages are ko, ja, en, …" (every code, in
// ELanguage order).
std::string UnknownLanguageMessage(std::string_view tag);

}  // namespace lc
