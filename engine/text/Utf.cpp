/*
 * Converts text between UTF-8, UTF-16 and little-endian UTF-16 bytes, and cuts it to a number of
 * UTF-16 units. Each direction between UTF-8 and UTF-16 has one walker that hands code points to a
 * callback, with U+FFFD in place of whatever does not decode. The callbacks therefore see only
 * valid code points and can encode them without further checks.
 */
#include "engine/text/Utf.h"

#include <utf8.h>

namespace eng {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

// Walks the UTF-8 text code point by code point. A bad sequence yields one
// U+FFFD and resumes after its trail bytes, the same way utfcpp's
// replace_invalid does, so counting and converting always agree.
template <typename Fn>
void ForEachCodePoint(std::string_view utf8, Fn&& fn) {
    auto it = utf8.begin();
    const auto end = utf8.end();
    while (it != end) {
        std::uint32_t cp = 0;
        // On success this moves `it` past the sequence; on an error it leaves `it` at the start,
        // so each error case below must advance it or the loop would never end.
        switch (utf8::internal::validate_next(it, end, cp)) {
            case utf8::internal::UTF8_OK:
                fn(cp);
                break;
            case utf8::internal::NOT_ENOUGH_ROOM:
                // The text ended inside a sequence, so all the bytes left belong to it.
                fn(kReplacement);
                it = end;
                break;
            case utf8::internal::INVALID_LEAD:
                fn(kReplacement);
                // Only this byte is skipped, so the stray bytes 80 80 give two U+FFFD.
                ++it;
                break;
            case utf8::internal::INCOMPLETE_SEQUENCE:
            case utf8::internal::OVERLONG_SEQUENCE:
            case utf8::internal::INVALID_CODE_POINT:
                fn(kReplacement);
                // Steps over the lead, then its trail bytes: E2 82 'z' gives one U+FFFD and
                // resumes at 'z'.
                ++it;
                while (it != end && utf8::internal::is_trail(*it)) ++it;
                break;
        }
    }
}

// Walks UTF-16 code units as code points; an unpaired surrogate yields U+FFFD.
template <typename Fn>
void ForEachCodePoint16(std::u16string_view text, Fn&& fn) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c)) {
            if (i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
                // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + (0x3D << 10)
                // + 0x200 = 0x1F600.
                const std::uint32_t cp =
                    0x10000u + ((std::uint32_t(c) - 0xD800u) << 10) + (std::uint32_t(text[i + 1]) - 0xDC00u);
                fn(cp);
                // Skips the low half, which would otherwise be reported as unpaired on the next
                // pass.
                ++i;
            } else {
                fn(kReplacement);
            }
        } else if (IsLowSurrogate(c)) {
            fn(kReplacement);
        } else {
            fn(std::uint32_t(c));
        }
    }
}

// The reverse of the pair arithmetic above: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
// give D83D and lower ten bits 0x200 give DE00. Expects cp to be at most 0x10FFFF.
void AppendUnits(std::uint32_t cp, std::u16string& out) {
    if (cp >= 0x10000u) {
        cp -= 0x10000u;
        out.push_back(char16_t(0xD800u + (cp >> 10)));
        out.push_back(char16_t(0xDC00u + (cp & 0x3FFu)));
    } else {
        out.push_back(char16_t(cp));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: one to three bytes become one unit, and four become two.
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](std::uint32_t cp) { AppendUnits(cp, out); });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Three bytes a unit is the worst case, U+FFFD included; a surrogate pair needs four bytes for
    // its two units.
    out.reserve(utf16.size() * 3);
    auto sink = std::back_inserter(out);
    // The unchecked append does no validation, and needs none because the walker has already
    // replaced unpaired surrogates.
    ForEachCodePoint16(utf16, [&](std::uint32_t cp) { sink = utf8::unchecked::append(cp, sink); });
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    ForEachCodePoint(utf8, [&](std::uint32_t cp) { n += cp >= 0x10000u ? 2 : 1; });
    return n;
}

std::u16string Utf16FromLEBytes(const std::uint8_t* data, std::size_t byteCount) {
    std::u16string out;
    // A null pointer gives an empty string even when byteCount is not zero.
    if (data == nullptr) return out;
    const std::size_t units = byteCount / 2;
    out.resize(units);
    for (std::size_t i = 0; i < units; ++i)
        out[i] = char16_t(data[2 * i] | (std::uint16_t(data[2 * i + 1]) << 8));
    return out;
}

// Splits each unit by arithmetic, so the byte order does not depend on the host: 0xD55C is written
// as 5C D5.
void WriteUtf16LEBytes(std::u16string_view text, std::uint8_t* dst) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        dst[2 * i] = std::uint8_t(text[i] & 0xFF);
        dst[2 * i + 1] = std::uint8_t(text[i] >> 8);
    }
}

void AppendUtf16LEBytes(std::u16string_view text, std::vector<std::uint8_t>& out) {
    const std::size_t at = out.size();
    out.resize(at + text.size() * 2);
    // data() has to be read after the resize, which may move the buffer.
    WriteUtf16LEBytes(text, out.data() + at);
}

std::vector<std::uint8_t> Utf16ToLEBytes(std::u16string_view text) {
    std::vector<std::uint8_t> out;
    AppendUtf16LEBytes(text, out);
    return out;
}

void TrimTrailingNuls(std::u16string& text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == u'\0') --n;
    text.resize(n);
}

std::u16string TruncateUtf16(std::u16string_view text, std::size_t maxUnits) {
    if (text.size() <= maxUnits) return std::u16string(text);
    std::size_t n = maxUnits;
    // text[n] is in range here because the text is longer than maxUnits. A high surrogate with no
    // low one after it is not half of a pair and stays.
    if (n > 0 && IsHighSurrogate(text[n - 1]) && IsLowSurrogate(text[n])) --n;
    return std::u16string(text.substr(0, n));
}

// Re-encodes as it goes, so invalid sequences come out as U+FFFD even when the text is short
// enough to need no cut.
std::string TruncateUtf8ToUtf16Units(std::string_view utf8, std::size_t maxUnits) {
    std::string out;
    std::size_t units = 0;
    bool full = false;
    auto sink = std::back_inserter(out);
    ForEachCodePoint(utf8, [&](std::uint32_t cp) {
        // The walk cannot be stopped early, so the flag discards the rest. Without it, "ab", an
        // emoji and "c" cut to 3 units would skip the emoji and then still let "c" in.
        if (full) return;
        const std::size_t w = cp >= 0x10000u ? 2 : 1;
        if (units + w > maxUnits) {
            full = true;
            return;
        }
        units += w;
        sink = utf8::unchecked::append(cp, sink);
    });
    return out;
}

}  // namespace eng
