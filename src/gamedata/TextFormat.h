#pragma once
// Composite formats as the text tables write them: "{0}", "{1}" name arguments
// by position, "{0,5}" / "{0,-5}" pad to a width, "{{" and "}}" are literal braces.

#include <charconv>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace lc {

// A placeholder that does not parse or names a missing argument is kept as
// written and logged as a warning, so a faulty text still shows.
std::string FormatText(std::string_view format, std::span<const std::string> args);

// How an argument reads in a text: numbers in their shortest exact form ("85",
// "2.5"), flags as "True"/"False".
template <typename T>
std::string FormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else {
        static_assert(std::convertible_to<const T&, std::string_view>, "a text argument needs a string form");
        return std::string(std::string_view(value));
    }
}

template <typename... Args>
std::string FormatTextWith(std::string_view format, const Args&... args) {
    const std::string converted[] = {std::string(), FormatArg(args)...};
    return FormatText(format, std::span<const std::string>(converted).subspan(1));
}

}  // namespace lc
