#pragma once
// The bits of Unicode that text layout needs: UTF-8 conversion, a coarse
// script of each character, and which characters are marks, spaces or
// punctuation that must not start or end a line.

#include <string>
#include <string_view>

namespace lc {

enum class Script { Common, Inherited, Latin, Greek, Cyrillic, Arabic, Hebrew, Thai, Devanagari, Cjk, Hangul, Other };

// Invalid bytes decode to U+FFFD.
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);

Script ScriptOf(char32_t c);
bool IsRightToLeft(Script s);
// ISO 15924 tag for the shaper.
const char* ScriptTag(Script s);
// Digits (European and Arabic-Indic), which run left to right even inside
// right-to-left text.
bool IsDigit(char32_t c);
bool IsSpace(char32_t c);
// Characters that draw nothing and need no glyph (controls, joiners, selectors).
bool IsInvisible(char32_t c);
// No line may begin with these (closing punctuation) ...
bool NoBreakBefore(char32_t c);
// ... nor end with these (opening punctuation).
bool NoBreakAfter(char32_t c);
// A line may break between two characters of these scripts without a space.
bool BreaksBetweenLetters(Script s);

}  // namespace lc
