#pragma once
// Whole numbers read from a manifest that came from outside. nlohmann's get<>
// converts a fraction, or a number the type cannot hold, with undefined
// behaviour; this refuses it instead, with a std::runtime_error naming the key.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace lc {

// A package's size in bytes: at most a terabyte, so that the sizes of every
// package a manifest can list add up without overflowing.
inline constexpr int64_t kMaxPackageBytes = int64_t{1} << 40;

template <typename T>
T WholeNumber(const nlohmann::json& object, const char* key, T lowest = std::numeric_limits<T>::min(),
              T highest = std::numeric_limits<T>::max()) {
    const nlohmann::json& value = object.at(key);
    bool fits = false;
    if (value.is_number_unsigned()) fits = value.get<uint64_t>() <= static_cast<uint64_t>(highest);
    else if (value.is_number_integer())
        fits = value.get<int64_t>() >= static_cast<int64_t>(lowest) && value.get<int64_t>() <= static_cast<int64_t>(highest);
    if (!fits)
        throw std::runtime_error("\"" + std::string(key) + "\" is not a whole number from " + std::to_string(lowest) +
                                 " to " + std::to_string(highest));
    return static_cast<T>(value.is_number_unsigned() ? static_cast<int64_t>(value.get<uint64_t>()) : value.get<int64_t>());
}

}  // namespace lc
