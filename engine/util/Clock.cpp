/*
 * Converts between tick counts and calendar dates, and supplies the current time from the system
 * or from a frozen value. A DateTime is a count of ticks from the start of year 1; FromParts and
 * DaysFromDate build it from fields, and GetDate recovers the date. Parsing and the packed integer
 * forms go through FromParts, so they share its validation, while arithmetic saturates at the ends
 * of the range instead of failing. One atomic holds the clock's state: a negative value means
 * system time, any other is the frozen time.
 */
#include "engine/util/Clock.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>

namespace eng {
namespace {

// Entry m - 1 is the number of days before month m. The thirteenth entry is the length of the
// year, which lets December's length be a difference like the others and stops the month search in
// GetDate.
constexpr std::array<int, 13> kDaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;

// Days since 0001-01-01, which is day 0. The divisions count the leap days of the completed years.
// For 2024-03-01, y is 2023: 738395 + 505 - 20 + 5 + 60 + 1 - 1 = 738945. The month must be 1 to
// 12, since it indexes the table unchecked.
std::int64_t DaysFromDate(int year, int month, int day) {
    const auto& table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + table[std::size_t(month - 1)] + day - 1;
}

std::int64_t ClampTicks(std::int64_t t) { return std::clamp<std::int64_t>(t, 0, DateTime::kMaxTicks); }

// Negative while the clock runs on the system time.
std::atomic<std::int64_t> g_frozenTicks{-1};

std::int64_t SystemTicks() {
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // A tick is 100 ns, so a microsecond is ten of them.
    return DateTime::kUnixEpochTicks + since * 10;
}

// Reads exactly count digits, with no sign or spaces. pos moves only on success, but value may
// hold a partial number after a failure.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value) {
    if (pos + std::size_t(count) > text.size()) return false;
    value = 0;
    for (int k = 0; k < count; ++k) {
        const char c = text[pos + std::size_t(k)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += std::size_t(count);
    return true;
}

// Fills from the right, so 7 with width 3 becomes "007". The value must not be negative, and
// digits beyond the width are lost. Token widths reach at most 4, well within the buffer.
void AppendPadded(std::string& out, int value, int width) {
    char buf[8];
    for (int k = width - 1; k >= 0; --k) {
        buf[k] = char('0' + value % 10);
        value /= 10;
    }
    out.append(buf, std::size_t(width));
}

// Width of a supported token at format[i], 0 when none starts there.
int TokenWidth(std::string_view format, std::size_t i, char& letter) {
    letter = format[i];
    // The whole run of equal letters must have the exact length; otherwise the callers treat this
    // one character as literal text.
    std::size_t run = 0;
    while (i + run < format.size() && format[i + run] == letter) ++run;
    switch (letter) {
        case 'y':
            return run == 4 ? 4 : 0;
        case 'M':
        case 'd':
        case 'H':
        case 'm':
        case 's':
            return run == 2 ? 2 : 0;
        case 'f':
            return run == 3 ? 3 : 0;
        default:
            return 0;
    }
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Month 0 or 13 yields 0 rather than reading outside the table. February of a leap year is 60 - 31
// = 29.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const auto& table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return table[std::size_t(month)] - table[std::size_t(month - 1)];
}

DateTime DateTime::FromTicks(std::int64_t ticks) { return DateTime(ClampTicks(ticks)); }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    // Year and month are checked first because the day limit depends on them: 2023-02-29 is
    // refused, 2024-02-29 accepted.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    const std::int64_t ticks = DaysFromDate(year, month, day) * kTicksPerDay +
                               (std::int64_t(hour) * 3600 + minute * 60 + second) * kTicksPerSecond +
                               std::int64_t(millisecond) * kTicksPerMillisecond;
    return DateTime(ticks);
}

// Peels off 400-year, 100-year, 4-year and single-year blocks, leaving n as the zero-based day
// within the year.
void DateTime::GetDate(int& year, int& month, int& day) const {
    int n = int(ticks_ / kTicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // The fourth century of a 400-year block is one day longer, so its last day gives 146096 /
    // 36524 = 4 and belongs to century 3.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    // Likewise, December 31 of a leap year gives 1460 / 365 = 4 and belongs to the block's last
    // year.
    if (y1 == 4) y1 = 3;
    year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    n -= y1 * 365;
    const auto& table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // No month exceeds 31 days, so dividing by 32 never guesses too late a month and the loop only
    // moves forward. In a common year n = 59 starts at month 2, steps to 3 because 59 >= 59, and
    // yields March 1.
    int m = (n >> 5) + 1;
    while (n >= table[std::size_t(m)]) ++m;
    month = m;
    day = n - table[std::size_t(m - 1)] + 1;
}

int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    return int(ticks_ / kTicksPerDay - DaysFromDate(y, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Comparing against the remaining room avoids an overflowing addition. Past either end the
    // result stays at that end.
    if (ticks > kMaxTicks - ticks_) return DateTime(kMaxTicks);
    if (ticks < -ticks_) return DateTime(0);
    return DateTime(ticks_ + ticks);
}

namespace {
DateTime AddScaled(const DateTime& t, double value, double ticksPerUnit) {
    // NaN leaves the time unchanged.
    if (std::isnan(value)) return t;
    const double delta = std::round(value * ticksPerUnit);
    // Converting a double outside the int64 range is undefined, so huge and infinite offsets are
    // settled before the cast. An offset as large as the whole range reaches the end from any
    // start.
    if (delta >= double(DateTime::kMaxTicks)) return DateTime::FromTicks(DateTime::kMaxTicks);
    if (delta <= -double(DateTime::kMaxTicks)) return DateTime::FromTicks(0);
    return t.AddTicks(std::int64_t(delta));
}
}  // namespace

DateTime DateTime::AddMilliseconds(double ms) const {
    return AddScaled(*this, ms, double(kTicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddScaled(*this, seconds, double(kTicksPerSecond));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddScaled(*this, minutes, double(kTicksPerSecond) * 60.0);
}
DateTime DateTime::AddHours(double hours) const {
    return AddScaled(*this, hours, double(kTicksPerSecond) * 3600.0);
}
DateTime DateTime::AddDays(double days) const { return AddScaled(*this, days, double(kTicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    GetDate(y, m, d);
    // Counts months from year 0, so January of year 1 is 12 and the lower limit below. 2024-01-31
    // plus one month gives 24289, which splits into year 2024 and month 2.
    const std::int64_t total = std::int64_t(y) * 12 + (m - 1) + months;
    if (total < 12) return DateTime(0);
    if (total > 9999 * 12 + 11) return DateTime(kMaxTicks);
    const int ny = int(total / 12);
    const int nm = int(total % 12) + 1;
    // A day the target month lacks moves back to its last day: January 31 becomes February 29 in
    // 2024. The time of day is kept.
    const int nd = std::min(d, DaysInMonth(ny, nm));
    return DateTime(DaysFromDate(ny, nm, nd) * kTicksPerDay + ticks_ % kTicksPerDay);
}

double DateTime::SecondsSince(const DateTime& other) const {
    return double(ticks_ - other.ticks_) / double(kTicksPerSecond);
}

// Tokens become zero-padded numbers and other characters are copied, so "yyyy-MM-dd" gives
// "2024-03-01". Case matters: MM is the month, mm the minute.
std::string DateTime::ToString(std::string_view format) const {
    int y, mo, d;
    GetDate(y, mo, d);
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        char letter;
        const int width = TokenWidth(format, i, letter);
        if (width == 0) {
            out.push_back(format[i++]);
            continue;
        }
        int value = 0;
        switch (letter) {
            case 'y':
                value = y;
                break;
            case 'M':
                value = mo;
                break;
            case 'd':
                value = d;
                break;
            case 'H':
                value = Hour();
                break;
            case 'm':
                value = Minute();
                break;
            case 's':
                value = Second();
                break;
            default:
                value = Millisecond();
                break;
        }
        AppendPadded(out, value, width);
        i += std::size_t(width);
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    // Fields absent from the format keep these values, so a time-only format yields a time on
    // 0001-01-01. A repeated token overwrites the earlier one.
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0, ms = 0;
    std::size_t pos = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        char letter;
        const int width = TokenWidth(format, i, letter);
        if (width == 0) {
            if (pos >= text.size() || text[pos] != format[i]) return std::nullopt;
            ++pos;
            ++i;
            continue;
        }
        int value = 0;
        if (!ReadDigits(text, pos, width, value)) return std::nullopt;
        switch (letter) {
            case 'y':
                y = value;
                break;
            case 'M':
                mo = value;
                break;
            case 'd':
                d = value;
                break;
            case 'H':
                h = value;
                break;
            case 'm':
                mi = value;
                break;
            case 's':
                s = value;
                break;
            default:
                ms = value;
                break;
        }
        i += std::size_t(width);
    }
    // Leftover text is an error, as is a well-formed but impossible date, which FromParts refuses.
    if (pos != text.size()) return std::nullopt;
    return FromParts(y, mo, d, h, mi, s, ms);
}

std::optional<DateTime> DateTime::FromDigits(std::int64_t v) {
    if (v < 0 || v > 99991231235959) return std::nullopt;
    // Takes two decimal digits at a time from the right: 20240229123456 gives 56, 34, 12, 29, 2
    // and 2024. Zero passes the range check but is refused as year 0.
    const int s = int(v % 100);
    const int mi = int(v / 100 % 100);
    const int h = int(v / 10'000 % 100);
    const int d = int(v / 1'000'000 % 100);
    const int mo = int(v / 100'000'000 % 100);
    const int y = int(v / 10'000'000'000);
    return FromParts(y, mo, d, h, mi, s);
}

// Packs the fields in the layout FromDigits reads; milliseconds are dropped, so a round trip
// returns the start of the second.
std::int64_t DateTime::ToDigits() const {
    int y, mo, d;
    GetDate(y, mo, d);
    return std::int64_t(y) * 10'000'000'000 + std::int64_t(mo) * 100'000'000 + std::int64_t(d) * 1'000'000 +
           std::int64_t(Hour()) * 10'000 + Minute() * 100 + Second();
}

std::optional<DateTime> DateTime::FromDateInt(std::int32_t v) {
    if (v < 0) return std::nullopt;
    // 20240229 splits into 2024, 2 and 29; five-digit and longer years are refused by FromParts.
    return FromParts(v / 10'000, v / 100 % 100, v % 100);
}

std::int32_t DateTime::ToDateInt() const {
    int y, mo, d;
    GetDate(y, mo, d);
    return y * 10'000 + mo * 100 + d;
}

DateTime Clock::UtcNow() {
    const std::int64_t frozen = g_frozenTicks.load(std::memory_order_acquire);
    return DateTime::FromTicks(frozen >= 0 ? frozen : SystemTicks());
}

void Clock::Freeze(DateTime now) { g_frozenTicks.store(now.Ticks(), std::memory_order_release); }

// On a running clock this also freezes it, at the current time plus the offset. A negative offset
// moves back but stops at tick 0, so the stored value cannot turn into the negative marker for
// system time.
void Clock::Advance(double seconds) {
    g_frozenTicks.store(UtcNow().AddSeconds(seconds).Ticks(), std::memory_order_release);
}

void Clock::Reset() { g_frozenTicks.store(-1, std::memory_order_release); }

}  // namespace eng
