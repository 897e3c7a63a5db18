#pragma once
// Local date and time, read through a replaceable clock so that day changes and
// waiting periods can be tested without waiting. Ticks count 100-nanosecond
// steps from 0001-01-01 00:00 local time on the proleptic Gregorian calendar,
// the encoding the saved day marks use ("CurrentDate").

#include <cstdint>
#include <memory>

namespace lc {

struct LocalDateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999, the last representable moment.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int Year = 1;
    int Month = 1;   // 1-12
    int Day = 1;     // 1-31
    int Hour = 0;    // 0-23
    int Minute = 0;  // 0-59
    int Second = 0;  // 0-59
    int64_t Ticks = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// Ticks of the given fields, or false when a field is out of range (year 1-9999,
// a day the month does not have, hour 24, ...).
bool TicksFromFields(int year, int month, int day, int hour, int minute, int second, int64_t& ticks);
// A date-time from fields, validated as TicksFromFields.
bool MakeLocalDateTime(int year, int month, int day, int hour, int minute, int second, LocalDateTime& out);
// The date-time of a tick count, clamped to 0 ... kMaxTicks.
LocalDateTime LocalDateTimeFromTicks(int64_t ticks);
// Moves by whole seconds (negative goes back), clamped to the representable range.
LocalDateTime AddSeconds(const LocalDateTime& time, int64_t seconds);
// Midnight at the start of the same day.
LocalDateTime DateOf(const LocalDateTime& time);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime Now() const = 0;
};

// The device's wall clock in its time zone.
class SystemLocalClock : public LocalClock {
public:
    LocalDateTime Now() const override;
};

// A clock that stands still until told to move (tests, scripted runs).
class ManualLocalClock : public LocalClock {
public:
    explicit ManualLocalClock(LocalDateTime start = {}) : now_(start) {}
    LocalDateTime Now() const override { return now_; }
    void Set(const LocalDateTime& time) { now_ = time; }
    void AdvanceSeconds(int64_t seconds) { now_ = AddSeconds(now_, seconds); }

private:
    LocalDateTime now_;
};

// The clock the game reads; the system clock until another one is installed
// (installing null restores the system clock).
LocalClock& CurrentLocalClock();
void InstallLocalClock(std::unique_ptr<LocalClock> clock);

}  // namespace lc
