#pragma once
// Strict conversions of table fields. They never depend on the C locale: "1.5"
// reads the same everywhere, and trailing junk ("12a") is a failure, not 12.

#include <optional>
#include <string_view>

namespace lc {

// Decimal integer with an optional sign; blanks around it are allowed.
std::optional<int> ParseIntField(std::string_view text);
// Decimal number with '.' as the decimal point and an optional exponent; blanks
// around it are allowed. Infinities, NaN and out-of-range values fail.
std::optional<float> ParseFloatField(std::string_view text);
// An integer 0 to 255: 0 is false, any other value true.
std::optional<bool> ParseBoolField(std::string_view text);

}  // namespace lc
