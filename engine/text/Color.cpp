/*
 * Converts between colour text and Color values. Parsing takes either a name, looked up in a table
 * of packed values, or '#' with hex digits, and works in whole channel values 0..255 before
 * dividing by 255. Writing goes the other way, through ToByte and AppendHexByte, so text of six or
 * eight digits survives a round trip.
 */
#include "engine/text/Color.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Packed as 0xRRGGBBAA. Names must be in lower case, because EqualsIgnoreCase folds its first
// argument alone.
constexpr std::array<NamedColor, 22> kNames{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF},     {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},  {"maroon", 0x800000FF},
    {"green", 0x008000FF},     {"olive", 0x808000FF},   {"navy", 0x000080FF},   {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},      {"magenta", 0xFF00FFFF},
}};

// -1 marks a character that is not a hex digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return true;
}

Color FromRgba(std::uint32_t v) {
    return Color(float((v >> 24) & 0xFF) / 255.f, float((v >> 16) & 0xFF) / 255.f,
                 float((v >> 8) & 0xFF) / 255.f, float(v & 0xFF) / 255.f);
}

// Limits are tested before the multiplication, so lround sees just values between 0 and 255. For
// 0.5 the product 127.5 rounds to 128, written as "80".
int ToByte(float v) {
    if (!(v > 0.f)) return 0;  // also NaN
    if (v >= 1.f) return 255;
    return int(std::lround(v * 255.f));
}

void AppendHexByte(std::string& out, int v) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.push_back(kHex[(v >> 4) & 0xF]);
    out.push_back(kHex[v & 0xF]);
}

}  // namespace

bool ParseHtmlString(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const auto& n : kNames) {
            if (EqualsIgnoreCase(text, n.name)) {
                out = FromRgba(n.rgba);
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = text.substr(1);
    const std::size_t len = hex.size();
    if (len != 3 && len != 4 && len != 6 && len != 8) return false;
    int digits[8];
    // The digits are checked before out is written, so a bad one leaves the caller's colour alone.
    for (std::size_t i = 0; i < len; ++i) {
        digits[i] = HexValue(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts at 255 and is overwritten when the text has 4 or 8 digits.
    int ch[4] = {0, 0, 0, 255};
    if (len <= 4) {
        for (std::size_t i = 0; i < len; ++i) ch[i] = digits[i] * 17;  // 0xF -> 0xFF
    } else {
        // Two digits per channel: "80" gives 8 * 16 + 0 = 128.
        for (std::size_t i = 0; i < len / 2; ++i) ch[i] = digits[2 * i] * 16 + digits[2 * i + 1];
    }
    out = Color(float(ch[0]) / 255.f, float(ch[1]) / 255.f, float(ch[2]) / 255.f, float(ch[3]) / 255.f);
    return true;
}

std::string ToHtmlStringRGB(const Color& c) {
    std::string out;
    out.reserve(6);
    AppendHexByte(out, ToByte(c.r));
    AppendHexByte(out, ToByte(c.g));
    AppendHexByte(out, ToByte(c.b));
    return out;
}

std::string ToHtmlStringRGBA(const Color& c) {
    std::string out = ToHtmlStringRGB(c);
    AppendHexByte(out, ToByte(c.a));
    return out;
}

}  // namespace eng
