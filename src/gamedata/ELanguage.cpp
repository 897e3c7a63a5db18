#include "gamedata/ELanguage.h"

namespace lc {

std::string_view LanguageName(ELanguage language) {
    static constexpr std::string_view kNames[kLanguageCount] = {
        "Korean",     "Japanese",          "English",
        "French",     "Italian",           "German",
        "Spanish",    "ChineseSimplified", "ChineseTraditional",
        "Indonesian", "Portuguese",        "Russian",
        "Thai",       "Turkish",           "Arabic",
    };
    return IsTextLanguage(language) ? kNames[static_cast<int>(language)] : "None";
}

}  // namespace lc
