/*
 * Checks calendar arithmetic on dates held as a tick count, and the clocks that hand out such
 * dates. Fields and ticks are converted both ways against known dates and across four centuries of
 * days, after which adding seconds and cutting to midnight are built on the same conversions.
 * Clock tests use a manual clock where exact times matter and ask the system clock just for
 * consistency. The current clock is shared by the whole process, so a test that installs one must
 * put the default back.
 */
#include "platform/local_clock.h"

#include <gtest/gtest.h>

namespace lc {
namespace {

// Uses EXPECT_TRUE because the ASSERT macros return without a value and can't be used in a
// function that returns one. A bad date is reported, but the test goes on.
LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    LocalDateTime t;
    EXPECT_TRUE(MakeLocalDateTime(y, mo, d, h, mi, s, t)) << y << "-" << mo << "-" << d;
    return t;
}

TEST(LocalDateTime, TicksOfKnownDates) {
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t ticks;
    };
    // Ticks count 100 ns units from 0001-01-01, so one day is 86,400 * 10,000,000 =
    // 864,000,000,000. 1970-01-01 lies 719,162 days later.
    const Case kCases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1, 1, 2, 0, 0, 0, 864'000'000'000},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
        {2024, 2, 29, 12, 0, 0, 638'448'048'000'000'000},
        {2025, 1, 1, 0, 0, 0, 638'712'864'000'000'000},
        {2026, 1, 1, 0, 0, 0, 639'028'224'000'000'000},
        {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
    };
    for (const Case& c : kCases) {
        int64_t ticks = -1;
        ASSERT_TRUE(TicksFromFields(c.y, c.mo, c.d, c.h, c.mi, c.s, ticks)) << c.y;
        EXPECT_EQ(ticks, c.ticks) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(LocalDateTimeFromTicks(c.ticks), At(c.y, c.mo, c.d, c.h, c.mi, c.s));
    }
}

TEST(LocalDateTime, RejectsFieldsOutOfRange) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    // 1900 is divisible by 100 but not by 400, so it has no February 29. The check after the loop
    // shows the opposite for 2000.
    const Case kBad[] = {{0, 1, 1, 0, 0, 0},   {10000, 1, 1, 0, 0, 0}, {2025, 0, 1, 0, 0, 0},
                         {2025, 13, 1, 0, 0, 0}, {2025, 4, 31, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},
                         {2023, 2, 29, 0, 0, 0}, {2025, 1, 1, 24, 0, 0}, {2025, 1, 1, 0, 60, 0},
                         {2025, 1, 1, 0, 0, 60},  {2025, 1, 0, 0, 0, 0},  {2025, 1, 1, -1, 0, 0}};
    for (const Case& c : kBad) {
        LocalDateTime t;
        EXPECT_FALSE(MakeLocalDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, t)) << c.y << "-" << c.mo << "-" << c.d;
    }
    LocalDateTime t;
    EXPECT_TRUE(MakeLocalDateTime(2000, 2, 29, 0, 0, 0, t));
}

// Every day of four centuries, which holds each leap-year rule.
TEST(LocalDateTime, EveryDayRoundTripsThroughTicks) {
    int64_t ticks = 0;
    ASSERT_TRUE(TicksFromFields(1600, 1, 1, 0, 0, 0, ticks));
    LocalDateTime previous = LocalDateTimeFromTicks(ticks);
    // 400 years hold 400 * 365 + 97 = 146,097 days. The first is read before the loop, so counting
    // from 1 ends on the last day of 1999.
    for (int day = 1; day < 146'097; ++day) {
        ticks += LocalDateTime::kTicksPerDay;
        const LocalDateTime t = LocalDateTimeFromTicks(ticks);
        // Each date must follow from the one before, by the next day in the same month or by day 1
        // after the month's last day. A skipped or repeated day fails here even if it converts
        // back correctly.
        const bool nextDay = t.Day == previous.Day + 1 && t.Month == previous.Month && t.Year == previous.Year;
        const bool nextMonth = t.Day == 1 && previous.Day == DaysInMonth(previous.Year, previous.Month) &&
                               (t.Month == previous.Month + 1 || (t.Month == 1 && previous.Month == 12 &&
                                                                  t.Year == previous.Year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << t.Year << "-" << t.Month << "-" << t.Day;
        int64_t back = 0;
        ASSERT_TRUE(TicksFromFields(t.Year, t.Month, t.Day, 0, 0, 0, back));
        ASSERT_EQ(back, ticks);
        previous = t;
    }
    EXPECT_EQ(previous, At(1999, 12, 31));
}

TEST(LocalDateTime, AddSecondsCrossesDayMonthAndYear) {
    EXPECT_EQ(AddSeconds(At(2025, 12, 31, 23, 59, 59), 1), At(2026, 1, 1));
    EXPECT_EQ(AddSeconds(At(2024, 2, 28, 23, 0, 0), 3600), At(2024, 2, 29));
    EXPECT_EQ(AddSeconds(At(2024, 3, 1), -1), At(2024, 2, 29, 23, 59, 59));
    // June has 30 days, so adding 30 days lands on the same day of July.
    EXPECT_EQ(AddSeconds(At(2025, 6, 15, 10, 30, 0), 86'400 * 30), At(2025, 7, 15, 10, 30, 0));
    // Results outside the supported range stop at its first or last tick. The INT64 extremes also
    // make sure that turning seconds into ticks does not overflow and wrap round.
    EXPECT_EQ(AddSeconds(At(1, 1, 1), -5), At(1, 1, 1));
    EXPECT_EQ(AddSeconds(At(9999, 12, 31, 23, 59, 59), INT64_MAX).Ticks, LocalDateTime::kMaxTicks);
    EXPECT_EQ(AddSeconds(At(2000, 1, 1), INT64_MIN).Ticks, 0);
}

TEST(LocalDateTime, DateOfIsMidnightOfTheSameDay) {
    EXPECT_EQ(DateOf(At(2026, 1, 1, 23, 59, 59)), At(2026, 1, 1));
    EXPECT_EQ(DateOf(At(2026, 1, 1)), At(2026, 1, 1));
    LocalDateTime withFraction = At(2025, 3, 9, 8, 7, 6);
    // Adds 0.1234567 s, which none of the fields show. DateOf must drop this part too, or two
    // times on one day would give different dates.
    withFraction.Ticks += 1234567;
    EXPECT_EQ(DateOf(withFraction).Ticks, At(2025, 3, 9).Ticks);
}

TEST(LocalClock, ManualClockMovesOnlyWhenTold) {
    ManualLocalClock clock(At(2026, 1, 1, 23, 59, 0));
    EXPECT_EQ(clock.Now(), At(2026, 1, 1, 23, 59, 0));
    clock.AdvanceSeconds(90);
    EXPECT_EQ(clock.Now(), At(2026, 1, 2, 0, 0, 30));
    clock.Set(At(2030, 5, 5));
    EXPECT_EQ(clock.Now(), At(2030, 5, 5));
}

TEST(LocalClock, SystemClockFieldsAgreeWithItsTicks) {
    // Read once and then compared with itself, since a second reading could already fall in the
    // next second.
    const LocalDateTime now = SystemLocalClock().Now();
    EXPECT_GE(now.Year, 2024);
    const LocalDateTime fromTicks = LocalDateTimeFromTicks(now.Ticks);
    EXPECT_EQ(fromTicks.Year, now.Year);
    EXPECT_EQ(fromTicks.Month, now.Month);
    EXPECT_EQ(fromTicks.Day, now.Day);
    EXPECT_EQ(fromTicks.Hour, now.Hour);
    EXPECT_EQ(fromTicks.Minute, now.Minute);
    EXPECT_EQ(fromTicks.Second, now.Second);
}

TEST(LocalClock, InstalledClockIsTheCurrentOneUntilReset) {
    InstallLocalClock(std::make_unique<ManualLocalClock>(At(2026, 2, 3)));
    EXPECT_EQ(CurrentLocalClock().Now(), At(2026, 2, 3));
    // Passing null brings back the default clock; without this, later tests in the process would
    // still see 2026-02-03.
    InstallLocalClock(nullptr);
    EXPECT_GE(CurrentLocalClock().Now().Year, 2024);
}

}  // namespace
}  // namespace lc
