/*
 * Formats values into text after the manner of .NET composite formatting. FormatInto walks the
 * text, reads each {index,alignment:format} item and hands the argument to AppendFormatted, which
 * picks a writer by kind. Numbers are turned into a decimal Number, rounded there, and printed by
 * the general, fixed or custom-pattern writer. Output is appended to the caller's string; when a
 * format is refused, AppendFormatted cuts the string back to its old length, and the caller
 * decides what to write instead.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/text/Utf.h"

namespace eng {
namespace {

// Precision and alignment come from data; these caps keep a broken text from
// asking for megabytes of padding.
constexpr int kMaxPrecision = 99;
// Checked after each digit as FormatInto reads the width, so the running value cannot overflow.
constexpr int kMaxAlignment = 1000;
// Checked after each digit as well; it stops the accumulating index long before it could wrap
// around to a valid one.
constexpr std::size_t kMaxArgIndex = 1000000;

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. No leading or
// trailing zeros are kept; zero has no digits and scale 0.
struct Number {
    // Room enough for the 20 digits of the largest 64-bit integer and the 17 that a shortest
    // double can need.
    char dig[32];
    int count = 0;
    int scale = 0;
    bool negative = false;

    // The '\0' past the end sorts below '0', so RoundNumber never rounds up on a digit that does
    // not exist.
    char at(int i) const { return i < count ? dig[i] : '\0'; }
    bool zero() const { return count == 0; }
};

// Each leading zero dropped lowers the scale by one, while trailing zeros go without changing it:
// 1200 is kept as digits "12" with scale 4. Zero loses its sign, so no "-0" is printed.
void Normalize(Number& n) {
    int lead = 0;
    while (lead < n.count && n.dig[lead] == '0') ++lead;
    if (lead > 0) {
        for (int i = lead; i < n.count; ++i) n.dig[i - lead] = n.dig[i];
        n.count -= lead;
        n.scale -= lead;
    }
    while (n.count > 0 && n.dig[n.count - 1] == '0') --n.count;
    if (n.count == 0) {
        n.scale = 0;
        n.negative = false;
    }
}

Number FromUnsigned(std::uint64_t mag, bool negative) {
    Number n;
    auto r = std::to_chars(n.dig, n.dig + sizeof(n.dig), mag);
    n.count = int(r.ptr - n.dig);
    // An integer has its decimal point after the last digit, so the scale is the digit count
    // before zeros are trimmed.
    n.scale = n.count;
    n.negative = negative;
    Normalize(n);
    return n;
}

// Shortest round-trip digits of a finite value.
template <typename F>
Number FromFloating(F v) {
    Number n;
    // Catches -0.0 as well, which therefore prints without a sign.
    if (v == 0) return n;
    char buf[48];
    // Scientific form puts one digit before the point. 1234.5 arrives as "1.2345e+03" and becomes
    // digits "12345" with scale 3 + 1 = 4.
    auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::scientific);
    const char* p = buf;
    const char* end = r.ptr;
    if (p < end && *p == '-') {
        n.negative = true;
        ++p;
    }
    while (p < end && *p != 'e') {
        if (*p >= '0' && *p <= '9' && n.count < int(sizeof(n.dig))) n.dig[n.count++] = *p;
        ++p;
    }
    int exp = 0;
    if (p < end) {
        ++p;  // 'e'
        // from_chars does not accept a leading '+', so it is stepped over.
        std::from_chars(p + (*p == '+' ? 1 : 0), end, exp);
    }
    n.scale = exp + 1;
    Normalize(n);
    return n;
}

// Keeps `pos` digits (counted from the first), rounding half away from zero.
void RoundNumber(Number& n, int pos) {
    // Rounding works on the shortest decimal digits, not on the binary value: 2.675 kept to three
    // digits gives 2.68. A carry runs back over nines, so 1996 kept to three digits leaves the
    // single digit 2 at the same scale. If the nines reach the front, the result is a 1 with the
    // scale raised by one. A negative pos keeps nothing and gives zero.
    int i = 0;
    while (i < pos && i < n.count) ++i;
    if (i == pos && pos >= 0 && n.at(i) >= '5') {
        while (i > 0 && n.dig[i - 1] == '9') --i;
        if (i > 0) {
            n.dig[i - 1]++;
        } else {
            n.scale++;
            n.dig[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.dig[i - 1] == '0') --i;
    }
    n.count = i;
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
}

void AppendDigitsInt(std::string& out, std::uint64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof(buf), v);
    out.append(buf, r.ptr);
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out.push_back(expChar);
    if (value < 0) {
        out.push_back('-');
        value = -value;
    } else if (positiveSign) {
        out.push_back('+');
    }
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof(buf), value);
    // Pads to at least minDigits: 5 with two digits is written "05", while 123 is written in full.
    for (int k = int(r.ptr - buf); k < minDigits; ++k) out.push_back('0');
    out.append(buf, r.ptr);
}

// General form: fixed unless the exponent is past `maxDigits` or below -4.
void AppendGeneral(std::string& out, const Number& n, int maxDigits) {
    if (n.zero()) {
        out.push_back('0');
        return;
    }
    if (n.negative) out.push_back('-');
    int digPos = n.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and becomes "1E-05".
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    int idx = 0;
    if (digPos > 0) {
        do {
            out.push_back(idx < n.count ? n.dig[idx++] : '0');
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    // A negative digPos is the number of zeros between the point and the first digit. In the
    // scientific case it is 0 here, so the point appears just when digits are left.
    if (idx < n.count || digPos < 0) {
        out.push_back('.');
        for (; digPos < 0; ++digPos) out.push_back('0');
        while (idx < n.count) out.push_back(n.dig[idx++]);
    }
    if (scientific) AppendExponent(out, n.scale - 1, 'E', 2, true);
}

// "F" and "N": fixed decimals, with ',' groups for "N".
void AppendFixed(std::string& out, Number n, int precision, bool groups) {
    // n is a copy, so rounding does not reach the caller. The position counts integer digits plus
    // decimals: 1234.567 with "N2" has scale 4, keeps 6 digits and prints "1,234.57". A negative
    // value that rounds to zero loses its sign here.
    RoundNumber(n, n.scale + precision);
    if (n.negative) out.push_back('-');
    int idx = 0;
    int digPos = n.scale;
    if (digPos > 0) {
        for (int left = digPos; left > 0; --left) {
            out.push_back(idx < n.count ? n.dig[idx++] : '0');
            // left still counts the digit just written, so a comma follows when the number of
            // digits after it is a multiple of three.
            if (groups && left > 1 && (left - 1) % 3 == 0) out.push_back(',');
        }
    } else {
        out.push_back('0');
    }
    if (precision > 0) {
        out.push_back('.');
        int remaining = precision;
        if (digPos < 0) {
            // Zeros between the point and the first digit, held to the precision: 0.0012 with "F3"
            // has scale -2, so two zeros and then the 1.
            const int zeros = std::min(-digPos, remaining);
            out.append(std::size_t(zeros), '0');
            remaining -= zeros;
        }
        for (; remaining > 0; --remaining) out.push_back(idx < n.count ? n.dig[idx++] : '0');
    }
}

// Offset of section `index` of a ';'-separated custom pattern; 0 (the first
// section) when that section is missing or empty.
std::size_t FindSection(std::string_view f, int index) {
    // In "0;(0);-" section 1 starts at offset 2 and section 2 at offset 6. A ';' in quotes or
    // after a backslash does not separate sections.
    if (index == 0) return 0;
    std::size_t i = 0;
    while (i < f.size()) {
        const char ch = f[i++];
        if (ch == '\'' || ch == '"') {
            while (i < f.size() && f[i] != ch) ++i;
            if (i < f.size()) ++i;
        } else if (ch == '\\') {
            if (i < f.size()) ++i;
        } else if (ch == ';') {
            if (--index != 0) continue;
            if (i < f.size() && f[i] != ';') return i;
            return 0;
        }
    }
    return 0;
}

void AppendCustom(std::string& out, Number n, std::string_view f) {
    // Works in two passes over the chosen section: the first counts placeholders and finds
    // scaling, grouping and exponent, the second writes. Sections are picked by sign: 0 for
    // positive values, 1 for negative, 2 for zero.
    std::size_t section = FindSection(f, n.zero() ? 2 : n.negative ? 1 : 0);

    int digitCount = 0, decimalPos = -1, firstDigit = INT_MAX, lastDigit = 0, scaleAdjust = 0;
    int thousandPos = -1, thousandCount = 0;
    bool thousandSeps = false, scientific = false;

    // Runs a second time when rounding turns the value into zero and that selects another section,
    // so the counters are cleared on each pass. On that pass the value is zero, and the scaling
    // step is skipped.
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        scaleAdjust = 0;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scientific = false;

        std::size_t i = section;
        while (i < f.size() && f[i] != ';') {
            const char ch = f[i++];
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // firstDigit is the place of the first '0' and lastDigit the place just after
                    // the last one; between them digits are printed even when they are zero.
                    if (firstDigit == INT_MAX) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            // Commas in a row at the same place are counted together, since they
                            // may turn out to be scaling commas. A comma at a new place shows the
                            // earlier one was for grouping.
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (i < f.size() && f[i] != ch) ++i;
                    if (i < f.size()) ++i;
                    break;
                case '\\':
                    if (i < f.size()) ++i;
                    break;
                case 'E':
                case 'e':
                    // 'E' starts an exponent just when a '0' follows, directly or after a sign;
                    // otherwise it is ordinary text.
                    if ((i < f.size() && f[i] == '0') ||
                        (i + 1 < f.size() && (f[i] == '+' || f[i] == '-') && f[i + 1] == '0')) {
                        ++i;
                        while (i < f.size() && f[i] == '0') ++i;
                        scientific = true;
                    }
                    break;
                default:
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the decimal point divide by 1000 each: "0,," lowers the scale by
            // 6, so 1234567 prints as "1". Elsewhere they ask for digit groups.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }

        if (!n.zero()) {
            n.scale += scaleAdjust;
            // In scientific form the placeholders give the number of significant digits; otherwise
            // the integer digits stay and the placeholders after the point set the decimals.
            const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            // A small value can round away: -0.001 under a two-decimal pattern becomes zero and
            // then uses the zero section if there is one.
            if (n.zero()) {
                const std::size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        }
        break;
    }

    // From here both are relative to the point: firstDigit is the number of integer places that
    // must be shown, lastDigit minus the number of decimals. "#,##0.00" gives 1 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the integer place about to be written, falling to 0 at the point. A positive
        // adjust counts digits beyond the pattern's places, a negative one places the value does
        // not fill: 7 in "000" has adjust -2 and prints "007".
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    // A separate negative section brings its own marking, so -5 in "0;(0)" prints "(5)" without a
    // minus.
    if (n.negative && section == 0) out.push_back('-');

    int idx = 0;
    bool decimalWritten = false;
    // The comma goes in after a digit when the places still to come are a multiple of three;
    // digPos must therefore be lowered after the call, not before.
    auto putIntDigit = [&](char c) {
        out.push_back(c);
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out.push_back(',');
    };

    std::size_t i = section;
    while (i < f.size() && f[i] != ';') {
        char ch = f[i++];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // The value has more integer digits than the pattern: all go here.
            while (adjust > 0) {
                putIntDigit(idx < n.count ? n.dig[idx++] : '0');
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the value's digits run out, zeros go on up to the last '0' placeholder,
                    // and '\0' means print nothing. So 5 gives "5.00" in "0.00" but "5" in "0.##".
                    c = idx < n.count ? n.dig[idx++] : (digPos > lastDigit ? '0' : '\0');
                }
                if (c != '\0') {
                    if (digPos > 0)
                        putIntDigit(c);
                    else
                        out.push_back(c);
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is written just when a decimal follows it, either a required one or a
                // digit still left in the value.
                if (lastDigit < 0 || (decimalPos < digitCount && idx < n.count)) {
                    out.push_back('.');
                    decimalWritten = true;
                }
                break;
            // Already dealt with in the first pass, so it leaves no text of its own.
            case ',':
                break;
            case '\'':
            case '"':
                while (i < f.size() && f[i] != ch) out.push_back(f[i++]);
                if (i < f.size()) ++i;
                break;
            case '\\':
                if (i < f.size()) out.push_back(f[i++]);
                break;
            case 'E':
            case 'e': {
                const bool exponentHere =
                    (i < f.size() && f[i] == '0') ||
                    (i + 1 < f.size() && (f[i] == '+' || f[i] == '-') && f[i + 1] == '0');
                if (scientific && exponentHere) {
                    bool positiveSign = false;
                    if (i < f.size() && f[i] == '+') positiveSign = true;
                    if (i < f.size() && (f[i] == '+' || f[i] == '-')) ++i;
                    int zeros = 0;
                    while (i < f.size() && f[i] == '0') {
                        ++zeros;
                        ++i;
                    }
                    if (zeros > 10) zeros = 10;
                    // The exponent makes up for the digits placed before the point: 1234 in
                    // "0.00E+00" has scale 4 and one integer place, so it prints "1.23E+03".
                    const int exp = n.zero() ? 0 : n.scale - decimalPos;
                    AppendExponent(out, exp, ch, zeros, positiveSign);
                    // Cleared so that a later exponent mark in the same section is copied as text.
                    scientific = false;
                } else {
                    out.push_back(ch);
                    if (i < f.size() && (f[i] == '+' || f[i] == '-')) out.push_back(f[i++]);
                    while (i < f.size() && f[i] == '0') out.push_back(f[i++]);
                }
                break;
            }
            default:
                out.push_back(ch);
                break;
        }
    }
}

// "X9" style: one letter and up to two digits; anything else is a custom
// pattern, as .NET reads them.
bool ParseStandard(std::string_view f, char& letter, int& precision) {
    // An empty format is the general form; precision -1 stands for "not given".
    if (f.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    const char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // A letter and two digits is the longest standard form, so a longer text is left to the custom
    // writer.
    if (f.size() > 3) return false;
    int p = -1;
    if (f.size() > 1) {
        p = 0;
        for (std::size_t i = 1; i < f.size(); ++i) {
            if (f[i] < '0' || f[i] > '9') return false;
            p = p * 10 + (f[i] - '0');
        }
    }
    // Lower case is accepted, so "n2" works as "N2".
    letter = char(c >= 'a' ? c - 'a' + 'A' : c);
    precision = p;
    return true;
}

bool AppendInteger(std::string& out, const FormatArg& v, std::string_view f) {
    const bool isSigned = v.kind() == FormatArg::Kind::Signed;
    const bool negative = isSigned && v.asSigned() < 0;
    // Negation is done in unsigned arithmetic, because the smallest signed 64-bit value has no
    // positive counterpart in its own type.
    const std::uint64_t mag =
        isSigned ? (negative ? std::uint64_t(0) - std::uint64_t(v.asSigned()) : std::uint64_t(v.asSigned()))
                 : v.asUnsigned();
    char letter;
    int precision;
    if (!ParseStandard(f, letter, precision)) {
        AppendCustom(out, FromUnsigned(mag, negative), f);
        return true;
    }
    if (precision > kMaxPrecision) return false;
    switch (letter) {
        case 'D': {
            if (negative) out.push_back('-');
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof(buf), mag);
            // Precision is a minimum width here, without the sign: -42 with "D5" gives "-00042".
            for (int k = int(r.ptr - buf); k < precision; ++k) out.push_back('0');
            out.append(buf, r.ptr);
            return true;
        }
        case 'G':
            if (precision <= 0) {
                if (negative) out.push_back('-');
                AppendDigitsInt(out, mag);
            } else {
                Number n = FromUnsigned(mag, negative);
                // With a precision the exponent form can appear for integers too: 1234 with "G2"
                // gives "1.2E+03".
                RoundNumber(n, precision);
                AppendGeneral(out, n, precision);
            }
            return true;
        case 'N':
        case 'F':
            AppendFixed(out, FromUnsigned(mag, negative), precision < 0 ? 2 : precision, letter == 'N');
            return true;
        // A single letter that is not handled makes the format fail; it is not tried as a custom
        // pattern.
        default:
            return false;
    }
}

template <typename F>
bool AppendFloating(std::string& out, F v, std::string_view f, int generalDigits) {
    char letter;
    int precision;
    const bool standard = ParseStandard(f, letter, precision);
    if (standard && precision > kMaxPrecision) return false;
    // Tested before NaN and infinity, so whether a format is refused depends on the format and not
    // on the value. "D" is for integers alone.
    if (standard && letter != 'G' && letter != 'N' && letter != 'F') return false;
    if (std::isnan(v)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    Number n = FromFloating(v);
    if (!standard) {
        AppendCustom(out, n, f);
        return true;
    }
    switch (letter) {
        case 'G':
            if (precision <= 0) {
                // The threshold never falls below the digits the value really has, so 16777216 as
                // a float prints in full despite the limit of 7, while 10000000 has one
                // significant digit and becomes "1E+07".
                AppendGeneral(out, n, std::max(n.count, generalDigits));
            } else {
                RoundNumber(n, precision);
                AppendGeneral(out, n, precision);
            }
            return true;
        default:
            AppendFixed(out, n, precision < 0 ? 2 : precision, letter == 'N');
            return true;
    }
}

void AppendPadding(std::string& out, std::size_t start, int alignment) {
    // Measures just the item, from start on, in UTF-16 units and not bytes, so text beyond ASCII
    // lines up by that count. A positive alignment puts spaces in front, a negative one behind: 42
    // gives "   42" with 5 and "42   " with -5.
    const std::size_t width = Utf16Length(std::string_view(out).substr(start));
    const std::size_t want = std::size_t(std::abs(alignment));
    if (width >= want) return;
    const std::size_t pad = want - width;
    if (alignment > 0)
        out.insert(start, pad, ' ');
    else
        out.append(pad, ' ');
}

}  // namespace

// Bool, char and string arguments ignore the format. On failure nothing is left behind in out,
// which ToString and FormatInto rely on when they write something else.
bool AppendFormatted(std::string& out, const FormatArg& value, std::string_view format) {
    const std::size_t start = out.size();
    bool ok = true;
    switch (value.kind()) {
        case FormatArg::Kind::Signed:
        case FormatArg::Kind::Unsigned:
            ok = AppendInteger(out, value, format);
            break;
        case FormatArg::Kind::Float:
            // Float keeps the 7-digit threshold for switching to exponent form.
            ok = AppendFloating(out, value.asFloat(), format, 7);
            break;
        case FormatArg::Kind::Double:
            ok = AppendFloating(out, value.asDouble(), format, 15);
            break;
        case FormatArg::Kind::Bool:
            out += value.asBool() ? "True" : "False";
            break;
        case FormatArg::Kind::Char:
            out.push_back(value.asChar());
            break;
        case FormatArg::Kind::String:
            out += value.asString();
            break;
    }
    if (!ok) out.resize(start);
    return ok;
}

std::string ToString(const FormatArg& value, std::string_view format) {
    std::string out;
    // The second try uses the empty format, which succeeds for each kind, so a refused format
    // still yields the plain value.
    if (!AppendFormatted(out, value, format)) AppendFormatted(out, value, {});
    return out;
}

namespace detail {

// Text is produced even when something is malformed; the false result tells that at least one
// piece was kept as written.
bool FormatInto(std::string& out, std::string_view f, const FormatArg* args, std::size_t count) {
    out.reserve(out.size() + f.size() + count * 8);
    bool allOk = true;
    std::size_t i = 0;
    const std::size_t len = f.size();
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto skipSpaces = [&](std::size_t& j) {
        while (j < len && f[j] == ' ') ++j;
    };

    while (i < len) {
        const char c = f[i];
        if (c == '}') {
            if (i + 1 < len && f[i + 1] == '}') {
                out.push_back('}');
                i += 2;
            } else {
                // A lone '}' is kept as written.
                out.push_back('}');
                allOk = false;
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < len && f[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }

        // {index[,alignment][:format]}
        std::size_t j = i + 1;
        bool bad = false;
        std::size_t index = 0;
        int alignment = 0;
        std::string_view spec;

        // The index must follow the brace directly, without spaces; spaces are accepted after the
        // index and around the alignment.
        if (j >= len || !isDigit(f[j])) bad = true;
        while (!bad && j < len && isDigit(f[j])) {
            index = index * 10 + std::size_t(f[j] - '0');
            if (index > kMaxArgIndex) bad = true;
            ++j;
        }
        if (!bad) {
            skipSpaces(j);
            if (j < len && f[j] == ',') {
                ++j;
                skipSpaces(j);
                bool neg = false;
                if (j < len && f[j] == '-') {
                    neg = true;
                    ++j;
                }
                if (j >= len || !isDigit(f[j])) bad = true;
                int a = 0;
                while (!bad && j < len && isDigit(f[j])) {
                    a = a * 10 + (f[j] - '0');
                    if (a > kMaxAlignment) bad = true;
                    ++j;
                }
                alignment = neg ? -a : a;
                skipSpaces(j);
            }
        }
        if (!bad && j < len && f[j] == ':') {
            // The format runs up to the next brace of either kind, so it cannot contain one; a '{'
            // there makes the whole item invalid.
            const std::size_t specStart = ++j;
            while (j < len && f[j] != '}' && f[j] != '{') ++j;
            spec = f.substr(specStart, j - specStart);
        }
        if (bad || j >= len || f[j] != '}') {
            // Not an item: keep the brace as written and go on with the text.
            out.push_back('{');
            allOk = false;
            // Moves past the brace alone, so the following text is scanned again and a proper item
            // inside it is still replaced.
            ++i;
            continue;
        }
        const std::size_t itemEnd = j + 1;
        const std::size_t start = out.size();
        // With an index beyond the arguments or a refused format, the whole item appears in the
        // output as written, and its alignment is not applied.
        if (index >= count || !AppendFormatted(out, args[index], spec)) {
            out.append(f.substr(i, itemEnd - i));
            allOk = false;
        } else if (alignment != 0) {
            AppendPadding(out, start, alignment);
        }
        i = itemEnd;
    }
    return allOk;
}

}  // namespace detail
}  // namespace eng
