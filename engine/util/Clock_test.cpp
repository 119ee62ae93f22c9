/*
 * Checks DateTime's parsing, calendar parts, text and number forms and bounded arithmetic, then
 * the freezing of the shared clock. At builds most expected values through FromParts, so a fault
 * there can show up in several tests at once. The parse table reads its results back through
 * ToDigits. The clock test alone changes state that outlives it, and puts the system clock back at
 * its end.
 */
#include "engine/util/Clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using eng::DateTime;

// Takes only dates and times that exist: the optional is dereferenced without a check, so
// impossible parts are undefined behaviour, not a failed test.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s);
}

TEST(Clock, ParseExact) {
    struct Case {
        const char* text;
        const char* format;
        std::optional<long long> digits;  // yyyyMMddHHmmss when it parses
    };
    // Results are compared as numbers, so a year's leading zeros vanish: 00010101000000 is
    // expected as 10101000000. A date without a time is expected at midnight, with six zeros after
    // the day.
    const std::vector<Case> cases = {
        {"20241231235959", "yyyyMMddHHmmss", 20241231235959},
        {"00000101000000", "yyyyMMddHHmmss", std::nullopt},  // year 0
        {"00010101000000", "yyyyMMddHHmmss", 10101000000},
        {"00011201000000", "yyyyMMddHHmmss", 11201000000},
        {"20240229", "yyyyMMdd", 20240229000000},
        {"20230229", "yyyyMMdd", std::nullopt},  // not a leap year
        {"19000229", "yyyyMMdd", std::nullopt},  // century, not leap
        {"20000229", "yyyyMMdd", 20000229000000},
        {"20241301", "yyyyMMdd", std::nullopt},  // month 13
        {"20240001", "yyyyMMdd", std::nullopt},
        {"20240431", "yyyyMMdd", std::nullopt},
        {"20240100", "yyyyMMdd", std::nullopt},
        {"20241231240000", "yyyyMMddHHmmss", std::nullopt},
        {"20241231236000", "yyyyMMddHHmmss", std::nullopt},
        {"20241231235960", "yyyyMMddHHmmss", std::nullopt},
        {"2024123123595", "yyyyMMddHHmmss", std::nullopt},    // short
        {"202412312359590", "yyyyMMddHHmmss", std::nullopt},  // long
        {"", "yyyyMMdd", std::nullopt},
        {"2024-1-01", "yyyyMMdd", std::nullopt},
        {"2024 101", "yyyyMMdd", std::nullopt},
        {"+0240101", "yyyyMMdd", std::nullopt},
        {"2024-12-31 08:05:09", "yyyy-MM-dd HH:mm:ss", 20241231080509},
        {"2024/12/31", "yyyy-MM-dd", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto t = DateTime::ParseExact(c.text, c.format);
        // Stops the test when only one side has a value, so *c.digits below is read only when it
        // is set.
        ASSERT_EQ(t.has_value(), c.digits.has_value()) << c.text;
        if (t) {
            EXPECT_EQ(t->ToDigits(), *c.digits) << c.text;
        }
    }
}

TEST(Clock, PartsAndText) {
    const DateTime t = *DateTime::FromParts(2024, 2, 29, 13, 4, 5, 678);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 4);
    EXPECT_EQ(t.Second(), 5);
    EXPECT_EQ(t.Millisecond(), 678);
    // January's 31 days plus 29 make 60: the count starts at 1.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.GetDayOfWeek(), eng::DayOfWeek::Thursday);
    // Tick 0 is day 0, and (0 + 1) % 7 gives 1, Monday; this pins the offset in GetDayOfWeek.
    EXPECT_EQ(At(1, 1, 1).GetDayOfWeek(), eng::DayOfWeek::Monday);
    EXPECT_EQ(At(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    // 999.9999 ms is 9,999,999 ticks, one short of a second. Cutting the argument to whole
    // milliseconds would miss the last tick.
    EXPECT_EQ(At(9999, 12, 31, 23, 59, 59).AddMilliseconds(999.9999).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(t.ToString("yyyyMMddHHmmss"), "20240229130405");
    EXPECT_EQ(t.ToString("yyyy.MM.dd HH:mm:ss.fff"), "2024.02.29 13:04:05.678");
    EXPECT_EQ(At(7, 3, 4).ToString("yyyyMMdd"), "00070304");
    EXPECT_EQ(t.Date(), At(2024, 2, 29));

    // Every day of a 400-year cycle survives the round trip through its parts.
    for (DateTime d = At(2000, 1, 1); d < At(2401, 1, 1); d = d.AddDays(1)) {
        // Steps of one whole day from midnight keep the time at zero, so the three date parts
        // alone must rebuild d. The span holds both kinds of century: 2100 without a leap day,
        // 2400 with one.
        const auto back = DateTime::FromParts(d.Year(), d.Month(), d.Day());
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(*back, d);
    }
}

TEST(Clock, WireForms) {
    // An empty optional equals no DateTime, so this also fails when the digits are refused.
    EXPECT_EQ(DateTime::FromDigits(20241231235959), At(2024, 12, 31, 23, 59, 59));
    EXPECT_EQ(At(2024, 12, 31, 23, 59, 59).ToDigits(), 20241231235959);
    EXPECT_EQ(DateTime::FromDateInt(20240229), At(2024, 2, 29));
    EXPECT_EQ(At(2024, 2, 29, 18).ToDateInt(), 20240229);
    // 20241231246000 has hour 24 and minute 60; 100000101000000 is year 10000, one past the last.
    for (long long bad : {0LL, -1LL, 20241301000000LL, 20230229000000LL, 20241231246000LL, 100000101000000LL})
        EXPECT_FALSE(DateTime::FromDigits(bad).has_value()) << bad;
    for (int bad : {0, -20240101, 20231301, 20230229, 20240132})
        EXPECT_FALSE(DateTime::FromDateInt(bad).has_value()) << bad;
}

TEST(Clock, Arithmetic) {
    const DateTime t = At(2024, 1, 31, 10, 0, 0);
    EXPECT_EQ(t.AddMonths(1), At(2024, 2, 29, 10));
    // Thirteen months on is February 2025, a common year, so day 31 is cut to 28 and not 29.
    EXPECT_EQ(t.AddMonths(13), At(2025, 2, 28, 10));
    EXPECT_EQ(t.AddMonths(-2), At(2023, 11, 30, 10));
    EXPECT_EQ(t.AddYears(1), At(2025, 1, 31, 10));
    EXPECT_EQ(t.AddDays(1.5), At(2024, 2, 1, 22));
    EXPECT_EQ(t.AddSeconds(-36000), At(2024, 1, 31));
    EXPECT_EQ(t.AddHours(14).AddMinutes(1), At(2024, 2, 1, 0, 1));
    // Two days, not one, because 29 February 2024 lies between.
    EXPECT_DOUBLE_EQ(At(2024, 3, 1).SecondsSince(At(2024, 2, 28)), 2 * 86400.0);
    EXPECT_DOUBLE_EQ(At(2024, 2, 28).SecondsSince(At(2024, 3, 1)), -2 * 86400.0);
    // Past either end the value stops there.
    EXPECT_EQ(At(9999, 12, 1).AddMonths(1).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(At(1, 1, 1).AddSeconds(-1).Ticks(), 0);
    // Far more ticks than 64 bits hold, so the limit has to apply before the double becomes an
    // integer.
    EXPECT_EQ(t.AddDays(1e300).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(t.AddMonths(-2147483647).Ticks(), 0);
}

TEST(Clock, FrozenForTests) {
    const DateTime t = At(2024, 12, 31, 23, 59, 30);
    // The frozen time is static state that every reader in the process sees. The checks up to
    // Reset are EXPECT, so a failed one still reaches it.
    eng::Clock::SetForTests(t);
    EXPECT_EQ(eng::Clock::UtcNow(), t);
    eng::Clock::Advance(45);
    // 23:59:30 plus 45 seconds crosses midnight and the year's end.
    EXPECT_EQ(eng::Clock::UtcNow(), At(2025, 1, 1, 0, 0, 15));
    eng::Clock::Reset();
    EXPECT_GE(eng::Clock::UtcNow().Year(), 2024);
}

}  // namespace
