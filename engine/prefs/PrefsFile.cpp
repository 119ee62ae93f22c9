/*
 * Turns a map of typed preferences into checksummed text and reads such text back, saving what it
 * can from a damaged one. Serialize writes the header, a line for each entry and an end marker.
 * Parse removes CR LF line ends and hands over to ParsePlain, which first judges the text as a
 * whole and then passes its lines to ParseEntry. The two results stay apart: a fault of the whole
 * goes to Reading::why, a refused line to Reading::Drop, and neither discards entries that read.
 * The writing and reading helpers mirror each other and must change together.
 */
#include "engine/prefs/PrefsFile.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <type_traits>

namespace eng::prefsfile {
namespace {

// The line feed belongs to the header, so a text starting "WEXPREFS 20" does not match, and
// entries begin right after the matched bytes.
constexpr std::string_view kHeader = "WEXPREFS 2\n";
constexpr std::string_view kHeaderV1 = "WEXPREFS 1\n";

// The common reflected CRC-32, one byte at a time through a table built on the first call. The
// polynomial, start value and final inversion are part of the file format: changing one makes
// existing files fail their checks.
std::uint32_t Crc32(std::string_view data) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : data) crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Leaves no raw tab or line feed in a field, which lets the reader split on those bytes before it
// unescapes. Backslash needs its own escape, or a backslash followed by the letter t would come
// back as a tab.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                out += c;
        }
    }
}

// Fails on a backslash at the end of the text or before an unknown letter. By then `out` holds the
// part decoded so far, so use it only on true.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case '0':
                out += '\0';
                break;
            default:
                return false;
        }
    }
    return true;
}

// to_chars without a precision gives the shortest text that reads back as the same value, whatever
// the locale.
template <typename T>
void AppendNumber(std::string& out, T value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

// The number must fill the whole text: "12x" fails because parsing stops before the end. A value
// out of range for T fails too, so 3000000000 under tag i is refused, not wrapped.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, value);
    return res.ec == std::errc() && res.ptr == end;
}

void AppendHex(std::string& out, std::uint32_t value) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", value);
    out.append(hex, 8);
}

// The size test is needed because from_chars would also take fewer digits, such as "ff".
bool ParseHex(std::string_view hex, std::uint32_t& value) {
    const char* end = hex.data() + hex.size();
    const auto res = std::from_chars(hex.data(), end, value, 16);
    return hex.size() == 8 && res.ec == std::errc() && res.ptr == end;
}

// One entry line as written; false when its tag, key or value does not read. A checked line
// ends in the checksum of what comes before it.
bool ParseEntry(std::string_view line, bool checked, std::string& key, Value& value) {
    if (checked) {
        // Tabs inside a value are escaped, so the last raw tab is the one before the checksum.
        const std::size_t tab = line.rfind('\t');
        std::uint32_t crc = 0;
        if (tab == std::string_view::npos || !ParseHex(line.substr(tab + 1), crc) ||
            Crc32(line.substr(0, tab)) != crc)
            return false;
        line = line.substr(0, tab);
    }
    const std::size_t t1 = line.find('\t');
    // The test for npos matters: npos + 1 wraps to 0 and would search from the start again.
    const std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    // The tag is one character, so the first tab must be at 1. In "i\tvol\t5" the tabs are at 1
    // and 5, the key is the 3 characters from 2, and the value starts at 6.
    if (t1 != 1 || t2 == std::string_view::npos || !Unescape(line.substr(2, t2 - 2), key)) return false;
    const std::string_view raw = line.substr(t2 + 1);
    switch (line[0]) {
        case 'i': {
            // Selects the variant's alternative first, so that std::get refers to it and the
            // number is parsed in place; std::get on another alternative would throw.
            value = std::int32_t{};
            return ParseNumber(raw, std::get<std::int32_t>(value));
        }
        case 'l': {
            value = std::int64_t{};
            return ParseNumber(raw, std::get<std::int64_t>(value));
        }
        case 'f': {
            value = float{};
            return ParseNumber(raw, std::get<float>(value));
        }
        case 'd': {
            value = double{};
            return ParseNumber(raw, std::get<double>(value));
        }
        case 's': {
            std::string str;
            if (!Unescape(raw, str)) return false;
            value = std::move(str);
            return true;
        }
        default:
            return false;
    }
}

// Parse of a text whose lines end in LF alone.
void ParsePlain(std::string_view text, Reading& out) {
    out = Reading{};
    const bool v1 = text.substr(0, kHeaderV1.size()) == kHeaderV1;
    const bool v2 = text.substr(0, kHeader.size()) == kHeader;
    static_assert(kHeader.size() == kHeaderV1.size());
    // The first reason found is kept, as later checks write `why` only while it is empty. Reading
    // goes on regardless, to save the lines.
    if (!v1 && !v2) out.why = "bad header";

    // The end marker is the last line: "END <entries> <checksum>".
    std::size_t bodyEnd = text.size();
    bool ended = false;
    std::size_t count = 0;
    std::uint32_t crc = 0;
    if (!text.empty() && text.back() == '\n') {
        // Starting at size - 2 skips the final line feed and finds the one before the last line. A
        // text of one character would make that subtraction wrap.
        const std::size_t nl = text.size() < 2 ? std::string_view::npos : text.rfind('\n', text.size() - 2);
        const std::size_t last = nl == std::string_view::npos ? 0 : nl + 1;
        const std::string_view endLine = text.substr(last, text.size() - 1 - last);
        if (endLine.substr(0, 4) == "END ") {
            // Set even when the marker's fields turn out bad, so that the END line is not read as
            // an entry. An unchanged bodyEnd therefore means that there was no END line.
            bodyEnd = last;
            const std::string_view fields = endLine.substr(4);
            const std::size_t space = fields.find(' ');
            ended = space != std::string_view::npos && ParseNumber(fields.substr(0, space), count) &&
                    ParseHex(fields.substr(space + 1), crc);
            if (!ended && out.why.empty()) out.why = "bad end marker";
        }
    }
    if (bodyEnd == text.size() && out.why.empty()) out.why = "no end marker (cut short?)";
    if (ended && out.why.empty() && Crc32(text.substr(0, bodyEnd)) != crc) out.why = "checksum mismatch";

    std::string key;
    std::size_t pos = v1 || v2 ? kHeader.size() : 0;
    std::size_t lines = 0;
    while (pos < bodyEnd) {
        const std::size_t nl = text.find('\n', pos);
        ++lines;
        if (nl == std::string_view::npos || nl >= bodyEnd) {
            // Dropped even if it would parse: in version 1 text, a value cut from 123 to 12 still
            // reads as a number.
            out.Drop("line " + std::to_string(lines) + " cut short");
            break;
        }
        const std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        Value value;
        // Only the version 1 header waives line checksums; under an unknown header they are still
        // required.
        if (ParseEntry(line, !v1, key, value)) {
            // When a key occurs twice, the later line wins.
            out.entries.insert_or_assign(key, std::move(value));
            continue;
        }
        // Keys are no secret; values may be, so they are never described.
        const std::size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
        out.Drop(t1 == 1 && t2 != std::string_view::npos
                     ? "bad value for key '" + std::string(line.substr(2, t2 - 2)) + "'"
                     : "bad entry line " + std::to_string(lines));
    }
    // `lines` includes refused lines, so a bad value alone does not upset the count.
    if (ended && out.why.empty() && lines != count) out.why = "entry count mismatch";
}

}  // namespace

void Serialize(const Entries& entries, std::string& out) {
    out.clear();
    out += kHeader;
    for (const auto& [key, value] : entries) {
        // Indexed by the variant's alternative, so the order must follow the types in Value, and
        // the letters must match the switch in ParseEntry.
        static constexpr char kTags[] = {'i', 'l', 'f', 'd', 's'};
        const std::size_t start = out.size();
        out += kTags[value.index()];
        out += '\t';
        AppendEscaped(out, key);
        out += '\t';
        std::visit(
            [&out](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>)
                    AppendEscaped(out, v);
                else
                    AppendNumber(out, v);
            },
            value);
        // Taken before the tab is added, over the same bytes ParseEntry checks: tag to value,
        // still escaped.
        const std::uint32_t lineCrc = Crc32(std::string_view(out).substr(start));
        out += '\t';
        AppendHex(out, lineCrc);
        out += '\n';
    }
    // Covers the header and the entry lines with their line feeds, so it must be taken before END
    // is appended.
    const std::uint32_t crc = Crc32(out);
    out += "END ";
    AppendNumber(out, entries.size());
    out += ' ';
    AppendHex(out, crc);
    out += '\n';
}

void Parse(std::string_view text, Reading& out) {
    if (text.find("\r\n") == std::string_view::npos) {
        ParsePlain(text, out);
        return;
    }
    // Keys and values escape CR, so a raw CR before a line end was never written: dropping it
    // gives back the text as written, its checksums whole.
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
    ParsePlain(plain, out);
    // Set last, because ParsePlain resets the whole Reading.
    out.crlf = true;
}

}  // namespace eng::prefsfile
