#include "platform/local_clock.h"

#include <time.h>

namespace lc {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Days from 0001-01-01 to the first day of the year.
int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

int64_t DaysFromCivil(int year, int month, int day) {
    int64_t days = DaysBeforeYear(year) + kDaysBeforeMonth[month - 1] + (day - 1);
    if (month > 2 && IsLeapYear(year)) ++days;
    return days;
}

// Splits a day count since 0001-01-01 into year, month and day.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Whole 400-, 100-, 4- and 1-year cycles, as the Gregorian rules nest.
    const int64_t n400 = days / 146'097;
    days %= 146'097;
    int64_t n100 = days / 36'524;
    if (n100 == 4) n100 = 3;  // the last day of a 400-year cycle
    days -= n100 * 36'524;
    const int64_t n4 = days / 1'461;
    days %= 1'461;
    int64_t n1 = days / 365;
    if (n1 == 4) n1 = 3;  // the last day of a leap year
    days -= n1 * 365;
    year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    month = 1;
    while (month < 12) {
        const int64_t next = kDaysBeforeMonth[month] + ((month >= 2 && IsLeapYear(year)) ? 1 : 0);
        if (days < next) break;
        ++month;
    }
    const int64_t start = kDaysBeforeMonth[month - 1] + ((month > 2 && IsLeapYear(year)) ? 1 : 0);
    day = static_cast<int>(days - start + 1);
}

std::unique_ptr<LocalClock>& ClockSlot() {
    static std::unique_ptr<LocalClock> clock = std::make_unique<SystemLocalClock>();
    return clock;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return (month == 2 && IsLeapYear(year)) ? 29 : kDays[month - 1];
}

bool TicksFromFields(int year, int month, int day, int hour, int minute, int second, int64_t& ticks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    const int64_t seconds = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3'600 + minute * 60 + second;
    ticks = seconds * LocalDateTime::kTicksPerSecond;
    return true;
}

bool MakeLocalDateTime(int year, int month, int day, int hour, int minute, int second, LocalDateTime& out) {
    int64_t ticks = 0;
    if (!TicksFromFields(year, month, day, hour, minute, second, ticks)) return false;
    out = LocalDateTime{year, month, day, hour, minute, second, ticks};
    return true;
}

LocalDateTime LocalDateTimeFromTicks(int64_t ticks) {
    if (ticks < 0) ticks = 0;
    if (ticks > LocalDateTime::kMaxTicks) ticks = LocalDateTime::kMaxTicks;
    LocalDateTime out;
    out.Ticks = ticks;
    const int64_t seconds = ticks / LocalDateTime::kTicksPerSecond;
    CivilFromDays(seconds / kSecondsPerDay, out.Year, out.Month, out.Day);
    const int64_t secondOfDay = seconds % kSecondsPerDay;
    out.Hour = static_cast<int>(secondOfDay / 3'600);
    out.Minute = static_cast<int>(secondOfDay / 60 % 60);
    out.Second = static_cast<int>(secondOfDay % 60);
    return out;
}

LocalDateTime AddSeconds(const LocalDateTime& time, int64_t seconds) {
    // Saturate before multiplying so that huge offsets cannot overflow.
    constexpr int64_t kMaxSeconds = LocalDateTime::kMaxTicks / LocalDateTime::kTicksPerSecond + 1;
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    if (seconds < -kMaxSeconds) seconds = -kMaxSeconds;
    return LocalDateTimeFromTicks(time.Ticks + seconds * LocalDateTime::kTicksPerSecond);
}

LocalDateTime DateOf(const LocalDateTime& time) {
    return LocalDateTimeFromTicks(time.Ticks - time.Ticks % LocalDateTime::kTicksPerDay);
}

LocalDateTime SystemLocalClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    // Without a usable time zone the clock still runs, in UTC.
    if (!localtime_r(&now.tv_sec, &local)) gmtime_r(&now.tv_sec, &local);
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second
    LocalDateTime out;
    if (!MakeLocalDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second,
                           out))
        return out;
    out.Ticks += now.tv_nsec / 100;
    return out;
}

LocalClock& CurrentLocalClock() { return *ClockSlot(); }

void InstallLocalClock(std::unique_ptr<LocalClock> clock) {
    ClockSlot() = clock ? std::move(clock) : std::make_unique<SystemLocalClock>();
}

}  // namespace lc
