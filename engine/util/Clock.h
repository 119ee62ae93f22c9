#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class DayOfWeek : int { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A UTC date and time in ticks of 100 ns since 0001-01-01 00:00:00, the
// proleptic Gregorian calendar, years 1 to 9999. Arithmetic that would leave
// that range stops at its ends rather than wrapping.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    static DateTime FromTicks(std::int64_t ticks);
    // nullopt for an impossible date or time (month 13, Feb 29 of a common year).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a bad month

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int((ticks_ / (kTicksPerSecond * 3600)) % 24); }
    int Minute() const { return int((ticks_ / (kTicksPerSecond * 60)) % 60); }
    int Second() const { return int((ticks_ / kTicksPerSecond) % 60); }
    int Millisecond() const { return int((ticks_ / kTicksPerMillisecond) % 1000); }
    DayOfWeek GetDayOfWeek() const { return DayOfWeek(int((ticks_ / kTicksPerDay + 1) % 7)); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // Keeps the time of day; the day is cut to the new month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // this - other, in seconds (negative when this is earlier).
    double SecondsSince(const DateTime& other) const;

    // Format tokens: yyyy, MM, dd, HH, mm, ss, fff; any other character is copied.
    std::string ToString(std::string_view format) const;
    // Exact parse with the same tokens, e.g. "yyyyMMddHHmmss" or "yyyyMMdd":
    // nullopt for a wrong length, a non-digit, or a date or time out of range.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

    // 20241231235959 <-> DateTime (the wire's date-time form).
    static std::optional<DateTime> FromDigits(std::int64_t yyyyMMddHHmmss);
    std::int64_t ToDigits() const;
    // 20241231 <-> DateTime at midnight (the wire's date form).
    static std::optional<DateTime> FromDateInt(std::int32_t yyyyMMdd);
    std::int32_t ToDateInt() const;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit constexpr DateTime(std::int64_t ticks) : ticks_(ticks) {}
    void GetDate(int& year, int& month, int& day) const;

    std::int64_t ticks_ = 0;
};

// The UTC clock every caller reads; tests freeze and move it.
class Clock {
public:
    static DateTime UtcNow();
    // Freezes the clock at `now` until Reset (a run that replays moves it on with its frames).
    static void Freeze(DateTime now);
    static void SetForTests(DateTime now) { Freeze(now); }
    // Moves a frozen clock on; freezes it at the real time plus `seconds` if it was running.
    static void Advance(double seconds);
    // Back to the system clock.
    static void Reset();
};

}  // namespace eng
