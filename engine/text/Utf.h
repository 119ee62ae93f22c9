#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 inside the client and UTF-16LE on the wire. None of these
// functions throw on bad input: invalid UTF-8 sequences and unpaired
// surrogates become U+FFFD, so outside text can never stop a decoder.
namespace eng {

inline constexpr char16_t kReplacementChar = u'\uFFFD';

// UTF-8 -> UTF-16. Each invalid byte sequence becomes one U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// UTF-16 -> UTF-8. An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// Number of UTF-16 code units the UTF-8 text takes once converted (invalid
// sequences count as the one U+FFFD they become).
std::size_t Utf16Length(std::string_view utf8);

// Little-endian bytes -> code units. An odd trailing byte is ignored.
// No terminator handling: see TrimTrailingNuls for fixed-width fields.
std::u16string Utf16FromLEBytes(const std::uint8_t* data, std::size_t byteCount);

// Code units -> little-endian bytes, appended to `out`.
void AppendUtf16LEBytes(std::u16string_view text, std::vector<std::uint8_t>& out);

// Code units -> little-endian bytes written at `dst` (2 * text.size() bytes).
void WriteUtf16LEBytes(std::u16string_view text, std::uint8_t* dst);

std::vector<std::uint8_t> Utf16ToLEBytes(std::u16string_view text);

// Removes trailing U+0000 code units only (spaces stay).
void TrimTrailingNuls(std::u16string& text);

// At most `maxUnits` code units; when the cut would leave the first half of a
// surrogate pair at the end, that half is dropped too.
std::u16string TruncateUtf16(std::u16string_view text, std::size_t maxUnits);

// The same cut applied to UTF-8 text, measured in UTF-16 code units.
std::string TruncateUtf8ToUtf16Units(std::string_view utf8, std::size_t maxUnits);

inline bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace eng
