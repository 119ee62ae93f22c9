#pragma once

#include <string>
#include <string_view>

namespace eng {

// Channels in [0, 1].
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// The named colours the game's screens use.
inline constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
inline constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
inline constexpr Color kYellow{1.f, 0.92156863f, 0.015686275f, 1.f};

// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" (hex digits in either case) or one
// of the rich-text colour names (red, cyan, blue, darkblue, lightblue, purple,
// yellow, lime, fuchsia, white, silver, grey, black, orange, brown, maroon,
// green, olive, navy, teal, aqua, magenta; any case). Missing alpha is 1.
// On failure `out` is left as it was.
bool ParseHtmlString(std::string_view text, Color& out);

// "RRGGBB" / "RRGGBBAA", upper-case hex, no '#', each channel clamped to
// [0, 1] and rounded to the nearest of 0..255.
std::string ToHtmlStringRGB(const Color& c);
std::string ToHtmlStringRGBA(const Color& c);

}  // namespace eng
