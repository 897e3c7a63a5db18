#include "platform/sdl/unicode_text.h"

#include <algorithm>

namespace lc {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = (cb >> 6) == 2;
            c = (c << 6) | (cb & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are refused as well.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        out.push_back(ok ? c : U'\uFFFD');
        i += ok ? static_cast<size_t>(len) : 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

namespace {
bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }
}  // namespace

Script ScriptOf(char32_t c) {
    if (In(c, 0x0300, 0x036F) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x20D0, 0x20FF) || In(c, 0xFE00, 0xFE0F) ||
        In(c, 0xFE20, 0xFE2F) || c == 0x200C || c == 0x200D)
        return Script::Inherited;
    if (In(c, 'A', 'Z') || In(c, 'a', 'z') || In(c, 0x00C0, 0x024F) || In(c, 0x1E00, 0x1EFF) || c == 0xAA || c == 0xBA)
        return c == 0xD7 || c == 0xF7 ? Script::Common : Script::Latin;
    if (In(c, 0x0370, 0x03FF) || In(c, 0x1F00, 0x1FFF)) return Script::Greek;
    if (In(c, 0x0400, 0x052F) || In(c, 0x2DE0, 0x2DFF) || In(c, 0xA640, 0xA69F)) return Script::Cyrillic;
    if (In(c, 0x0591, 0x05FF) || In(c, 0xFB1D, 0xFB4F)) return Script::Hebrew;
    if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return Script::Arabic;
    if (In(c, 0x0900, 0x097F)) return Script::Devanagari;
    if (In(c, 0x0E00, 0x0E7F)) return Script::Thai;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7FF))
        return Script::Hangul;
    if (In(c, 0x2E80, 0x2FFF) || In(c, 0x3040, 0x30FF) || In(c, 0x3190, 0x31FF) || In(c, 0x3400, 0x4DBF) ||
        In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) || In(c, 0x20000, 0x3134F) || In(c, 0xFF66, 0xFF9F))
        return Script::Cjk;
    if (c < 0x0250 || In(c, 0x2000, 0x2BFF) || In(c, 0x3000, 0x303F) || In(c, 0xFF00, 0xFF65) || In(c, 0xFFF0, 0xFFFF))
        return Script::Common;
    return Script::Other;
}

bool IsRightToLeft(Script s) { return s == Script::Arabic || s == Script::Hebrew; }

const char* ScriptTag(Script s) {
    switch (s) {
        case Script::Greek: return "Grek";
        case Script::Cyrillic: return "Cyrl";
        case Script::Arabic: return "Arab";
        case Script::Hebrew: return "Hebr";
        case Script::Thai: return "Thai";
        case Script::Devanagari: return "Deva";
        case Script::Cjk: return "Hani";
        case Script::Hangul: return "Hang";
        default: return "Latn";
    }
}

bool IsDigit(char32_t c) { return In(c, '0', '9') || In(c, 0x0660, 0x0669) || In(c, 0x06F0, 0x06F9); }

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0 || In(c, 0x2000, 0x200A); }

bool IsInvisible(char32_t c) {
    return c < 0x20 || In(c, 0x7F, 0x9F) || In(c, 0x200B, 0x200F) || In(c, 0x202A, 0x202E) || In(c, 0x2060, 0x2064) ||
           In(c, 0xFE00, 0xFE0F) || c == 0xFEFF;
}

bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing = U"!%),.:;?]}¢°’”‰′″℃、。々〉》」』】〕〗〙〜ゝゞァィゥェォッャュョヮヵヶ・ーヽヾ！％），．：；？］｝｡｣､･ｰ";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"([{£¥‘“〈《「『【〔〖〘（［｛｢＄";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool BreaksBetweenLetters(Script s) { return s == Script::Cjk; }

}  // namespace lc
