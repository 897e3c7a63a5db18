#pragma once
// The ranges the numbers kept on the device, or carried by a cloud save, may
// take. A stored value outside its range is damage or tampering: it reads as its
// key's default; a cloud save holding one is refused whole. Counters stop at the
// top of their range, so an increment can never overflow.

#include <algorithm>
#include <climits>
#include <concepts>

namespace lc {

struct ValueRange {
    long long Min = INT_MIN;
    long long Max = INT_MAX;

    template <std::integral T>
    constexpr bool Contains(T value) const {
        return static_cast<long long>(value) >= Min && static_cast<long long>(value) <= Max;
    }
    // False for NaN.
    constexpr bool Contains(float value) const {
        return value >= static_cast<float>(Min) && value <= static_cast<float>(Max);
    }
    constexpr int Clamp(long long value) const { return static_cast<int>(std::clamp(value, Min, Max)); }
};

namespace StoredRange {

inline constexpr ValueRange Any{};
inline constexpr ValueRange Stars{0, 3};
// A character bonus lifts a result past 100; the number texts reach 109.
inline constexpr ValueRange Percent{0, 109};
// Tool uses, win streaks, watched advertisements, visits, daily counters,
// ranking scores and the achievement steps reached.
inline constexpr ValueRange Count{0, 1'000'000'000};
inline constexpr ValueRange Coin{0, INT_MAX};
// Times on the month clock of the advertisement and promotion timers (seconds
// from the start of the month, at most 32 days); -100000 marks a daily reset.
inline constexpr ValueRange ClockSeconds{-100000, 32 * 86400};

}  // namespace StoredRange

// value + added, held inside range.
constexpr int SaturatingAdd(int value, long long added, ValueRange range) {
    return range.Clamp(static_cast<long long>(value) + added);
}
// One more of a counter, stopping at the top of the counter range.
constexpr int CountUp(int value) { return SaturatingAdd(value, 1, StoredRange::Count); }

}  // namespace lc
