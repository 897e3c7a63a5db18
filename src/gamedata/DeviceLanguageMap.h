#pragma once
// Which text language a device language tag selects ("pt_BR" -> Portuguese).

#include <string_view>

#include "gamedata/ELanguage.h"

namespace lc {

// tag: "language" or "language_REGION" as the device reports it ("ko", "pt_BR",
// "zh_TW"); '-' and a script subtag ("zh-Hant") are accepted too. Chinese needs a
// region or script to tell simplified from traditional: bare "zh" gives English,
// as does every language the game has no text for.
ELanguage LanguageFromDeviceTag(std::string_view tag);

}  // namespace lc
