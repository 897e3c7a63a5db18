#include "gamedata/FieldConvert.h"

#include <charconv>
#include <cmath>

namespace lc {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes a leading '-' but not '+'; the sign is handled here so that
// exactly one optional sign is accepted.
std::string_view SkipPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

size_t CountDigits(std::string_view text, size_t pos) {
    size_t n = 0;
    while (pos + n < text.size() && IsDigit(text[pos + n])) ++n;
    return n;
}

// digits [ '.' digits ] [ ('e'|'E') [sign] digits ], with at least one mantissa digit.
bool IsPlainDecimal(std::string_view text) {
    size_t pos = (!text.empty() && text.front() == '-') ? 1 : 0;
    size_t intDigits = CountDigits(text, pos);
    pos += intDigits;
    size_t fracDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        fracDigits = CountDigits(text, pos + 1);
        pos += 1 + fracDigits;
    }
    if (intDigits + fracDigits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        size_t expDigits = CountDigits(text, pos);
        if (expDigits == 0) return false;
        pos += expDigits;
    }
    return pos == text.size();
}

}  // namespace

std::optional<int> ParseIntField(std::string_view text) {
    std::string_view body = TrimBlanks(text);
    std::string_view digits = SkipPlus(body);
    if (digits.size() != body.size() && (digits.empty() || !IsDigit(digits.front()))) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloatField(std::string_view text) {
    std::string_view body = TrimBlanks(text);
    std::string_view number = SkipPlus(body);
    if (number.size() != body.size() && !number.empty() && number.front() == '-') return std::nullopt;
    if (!IsPlainDecimal(number)) return std::nullopt;
    float value = 0.0f;
    auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseBoolField(std::string_view text) {
    auto value = ParseIntField(text);
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    return *value != 0;
}

}  // namespace lc
