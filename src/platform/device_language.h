#pragma once
// The language the user's desktop session asks for, as a tag "language",
// "language_REGION" or with a script "language_Script[_REGION]" ("ko", "pt_BR",
// "zh_TW", "zh_Hant", "zh_Hans_HK"). The sources are those of gettext,
// in its order: LANGUAGE (a colon-separated list of preferences), LC_ALL,
// LC_MESSAGES, LANG. Which game language a tag selects is decided by the game.

#include <string>
#include <string_view>

#include "platform/environment.h"

namespace lc {

// Normalises one locale name: the encoding (".UTF-8") and modifier ("@euro")
// are dropped, the language is lower-cased, a script subtag title-cased and the
// region upper-cased; "-" is accepted in place of "_" ("zh-hant-tw" -> "zh_Hant_TW").
// Returns false for empty, "C", "POSIX" and names that are not a locale.
bool NormaliseLanguageTag(std::string_view localeName, std::string& tag);

// The first usable tag of the sources, or false when none names a language.
bool ReadDeviceLanguage(const EnvLookup& env, std::string& tag);
bool ReadDeviceLanguage(std::string& tag);

}  // namespace lc
