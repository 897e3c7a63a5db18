#pragma once
// Which text language a device language tag selects ("pt_BR" -> Portuguese).

#include <string_view>

#include "gamedata/ELanguage.h"

namespace lc {

// tag: "language", "language_REGION" or "language_Script[_REGION]" as the device
// reports it ("ko", "pt_BR", "zh_TW", "zh_Hans_HK"); '-' is accepted for '_'.
// Chinese needs a script or region to tell simplified from traditional: a script
// (Hans, Hant) decides over the region; without one CN and SG give simplified,
// TW, HK and MO traditional. Bare "zh" gives English, as does every language the
// game has no text for.
ELanguage LanguageFromDeviceTag(std::string_view tag);

}  // namespace lc
