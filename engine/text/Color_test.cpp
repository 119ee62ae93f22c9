/*
 * Checks colour parsing with a table of accepted and refused texts, and hex output for clamping,
 * rounding and a round trip. Parsed colours are compared through ToHtmlStringRGBA, so the table
 * can hold expected values as text.
 */
#include "engine/text/Color.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Color, ParseHtmlString) {
    struct Case {
        const char* text;
        bool ok;
        const char* rgba;  // expected ToHtmlStringRGBA when ok
    };
    // "#FF80" is read as four single digits with alpha last, so F, F, 8, 0 become FF, FF, 88, 00.
    const std::vector<Case> cases = {
        {"#FF8000", true, "FF8000FF"},
        {"#ff8000", true, "FF8000FF"},
        {"#11223344", true, "11223344"},
        {"#F80", true, "FF8800FF"},
        {"#F808", true, "FF880088"},
        {"red", true, "FF0000FF"},
        {"Orange", true, "FFA500FF"},
        {"darkblue", true, "0000A0FF"},
        {"lightblue", true, "ADD8E6FF"},
        {"grey", true, "808080FF"},
        {"magenta", true, "FF00FFFF"},
        {"aqua", true, "00FFFFFF"},
        {"", false, nullptr},
        {"#", false, nullptr},
        {"FF8000", false, nullptr},
        {"#FF80", true, "FFFF8800"},
        {"#FF800", false, nullptr},
        {"#GG8000", false, nullptr},
        {"#FF8000FF00", false, nullptr},
        {"gray", false, nullptr},
        {"red ", false, nullptr},
    };
    for (const auto& c : cases) {
        // Starts from a colour that no row expects, so a write to the output on a failed parse
        // shows up below.
        eng::Color col(0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_EQ(eng::ParseHtmlString(c.text, col), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(eng::ToHtmlStringRGBA(col), c.rgba) << c.text;
        } else {
            EXPECT_EQ(col, eng::Color(0.5f, 0.5f, 0.5f, 0.5f)) << c.text;
        }
    }
}

TEST(Color, ToHtmlStringClampsAndRounds) {
    // 0.5 * 255 is 127.5, which rounds up to 128, hex 80.
    EXPECT_EQ(eng::ToHtmlStringRGB(eng::Color(1.f, 0.f, 0.5f)), "FF0080");
    EXPECT_EQ(eng::ToHtmlStringRGBA(eng::Color(2.f, -1.f, 0.f, 1.f)), "FF0000FF");
    eng::Color c;
    ASSERT_TRUE(eng::ParseHtmlString("#336699CC", c));
    // Hex 66 is 6 * 16 + 6 = 102.
    EXPECT_FLOAT_EQ(c.g, 102.f / 255.f);
    EXPECT_EQ(eng::ToHtmlStringRGBA(c), "336699CC");
}

}  // namespace
