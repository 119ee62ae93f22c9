/*
 * Checks the conversions in both directions, the byte layout, and the two ways of cutting text.
 * Expected values are written as explicit bytes and code units, so a conversion is compared with
 * fixed data as well as with its own inverse. Utf16Length is checked beside Utf8ToUtf16 on valid
 * and broken input, since the two must agree.
 */
#include "engine/text/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// U+1F600 as UTF-8 and as its surrogate pair.
const std::string kEmoji8 = "\xF0\x9F\x98\x80";
const std::u16string kEmoji16 = u"\xD83D\xDE00";

TEST(Utf, RoundTripsValidText) {
    // The last text is built with an explicit length; without it the string would end at the
    // embedded NUL.
    const std::vector<std::string> texts = {
        "",
        "plain ascii",
        "\xED\x95\x9C\xEA\xB8\x80 mixed",
        kEmoji8 + "x" + kEmoji8,
        std::string("nul\0in", 6),
    };
    for (const auto& t : texts) {
        const std::u16string u = eng::Utf8ToUtf16(t);
        EXPECT_EQ(eng::Utf16ToUtf8(u), t);
        EXPECT_EQ(eng::Utf16Length(t), u.size());
    }
    EXPECT_EQ(eng::Utf8ToUtf16(kEmoji8), kEmoji16);
    EXPECT_EQ(eng::Utf8ToUtf16("\xED\x95\x9C"), u"\xD55C");
}

TEST(Utf, InvalidInputBecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    };
    // Some literals are split because a following hex digit such as 'b' would be read as part of
    // the \x escape. The overlong, surrogate and out-of-range rows each give one U+FFFD for the
    // whole sequence, while stray trail bytes give one apiece.
    const std::vector<Case> cases = {
        {"a\xFF"
         "b",
         u"a\xFFFD"
         "b"},                  // invalid lead byte
        {"a\xC3", u"a\xFFFD"},  // truncated at the end
        {"\xE2\x82"
         "z",
         u"\xFFFD"
         "z"},                            // incomplete sequence mid-text
        {"\xC0\xAF", u"\xFFFD"},          // overlong '/'
        {"\xED\xA0\x80", u"\xFFFD"},      // encoded surrogate
        {"\x80\x80", u"\xFFFD\xFFFD"},    // stray trail bytes
        {"\xF4\x90\x80\x80", u"\xFFFD"},  // above U+10FFFF
    };
    for (const auto& c : cases) {
        const std::u16string u = eng::Utf8ToUtf16(c.in);
        EXPECT_EQ(u, c.out);
        EXPECT_EQ(eng::Utf16Length(c.in), c.out.size());
    }
    // Unpaired surrogates on the way back.
    EXPECT_EQ(eng::Utf16ToUtf8(u"a\xD83D"), "a\xEF\xBF\xBD");
    EXPECT_EQ(eng::Utf16ToUtf8(u"\xDE00x"), "\xEF\xBF\xBDx");
    // The first D83D is followed by another high surrogate, so it alone is replaced; the second
    // still pairs with DE00.
    EXPECT_EQ(eng::Utf16ToUtf8(u"\xD83D\xD83D\xDE00"), "\xEF\xBF\xBD" + kEmoji8);
}

TEST(Utf, LittleEndianBytes) {
    const std::u16string text = u"A\xD55C" + kEmoji16;
    const std::vector<std::uint8_t> bytes = eng::Utf16ToLEBytes(text);
    const std::vector<std::uint8_t> expected = {0x41, 0x00, 0x5C, 0xD5, 0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(eng::Utf16FromLEBytes(bytes.data(), bytes.size()), text);
    // An odd trailing byte is not half a code unit.
    EXPECT_EQ(eng::Utf16FromLEBytes(bytes.data(), 3), u"A");
    EXPECT_EQ(eng::Utf16FromLEBytes(nullptr, 4), u"");

    // Starts with a byte in place to show that appending keeps what is already there.
    std::vector<std::uint8_t> out = {0xAA};
    eng::AppendUtf16LEBytes(u"B", out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0xAA, 0x42, 0x00}));
}

TEST(Utf, TrimTrailingNulsOnly) {
    std::u16string field = u"ab \0\0";
    // The assignment above stops at the first NUL and leaves three units, so the resize is what
    // adds the two trailing NULs.
    field.resize(5);
    eng::TrimTrailingNuls(field);
    EXPECT_EQ(field, u"ab ");
    // The explicit length keeps the inner NUL, which must survive because a letter follows it.
    std::u16string inner(u"a\0b", 3);
    eng::TrimTrailingNuls(inner);
    EXPECT_EQ(inner.size(), 3u);
    std::u16string all(4, u'\0');
    eng::TrimTrailingNuls(all);
    EXPECT_TRUE(all.empty());
}

TEST(Utf, TruncationKeepsSurrogatePairsWhole) {
    const std::u16string text = u"ab" + kEmoji16 + u"c";  // 5 units
    struct Case {
        std::size_t max;
        std::u16string out;
    };
    // A limit of 3 falls between the emoji's halves, so the result has only 2 units; at 4 the
    // whole pair fits.
    const std::vector<Case> cases = {
        {0, u""}, {2, u"ab"}, {3, u"ab"}, {4, u"ab" + kEmoji16}, {5, text}, {50, text},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::TruncateUtf16(text, c.max), c.out) << c.max;
        // The UTF-8 cut must match the UTF-16 one for the same limit, although the emoji is four
        // bytes there.
        EXPECT_EQ(eng::TruncateUtf8ToUtf16Units(eng::Utf16ToUtf8(text), c.max), eng::Utf16ToUtf8(c.out))
            << c.max;
    }
    // A lone high surrogate at the cut is not part of a pair and is kept.
    EXPECT_EQ(eng::TruncateUtf16(u"a\xD83D"
                                 "b",
                                 2),
              u"a\xD83D");
}

}  // namespace
