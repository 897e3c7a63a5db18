#pragma once
// The fifteen text languages; the value is also the stored "game_language".

#include <string_view>

namespace lc {

enum class ELanguage : int {
    Korean = 0,
    Japanese = 1,
    English = 2,
    French = 3,
    Italian = 4,
    German = 5,
    Spanish = 6,
    ChineseSimplified = 7,
    ChineseTraditional = 8,
    Indonesian = 9,
    Portuguese = 10,
    Russian = 11,
    Thai = 12,
    Turkish = 13,
    Arabic = 14,
    None = 15,  // no language chosen
};

inline constexpr int kLanguageCount = 15;

// True for the fifteen real languages (not None, not a stray stored number).
constexpr bool IsTextLanguage(ELanguage language) {
    int v = static_cast<int>(language);
    return v >= 0 && v < kLanguageCount;
}

// The enumerator's name ("Portuguese"); "None" for anything that is not a language.
std::string_view LanguageName(ELanguage language);

}  // namespace lc
