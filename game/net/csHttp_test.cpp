/*
 * Compares the digest text with known MD5 values, including the empty text and a non-ASCII one,
 * and ties the hash key to its build setting.
 */
#include "game/net/csHttp.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"

namespace {

TEST(csHttpTest, Md5SumMatchesKnownDigests) {
    struct Case {
        const char* text;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        // UTF-8 bytes of Korean text, not UTF-16 code units.
        {"\xEC\x8B\x9C", "1ab61187807f8772df9c2042c9809dcb"},
    };
    // Each text becomes a string_view that ends at its first zero byte, so a case with a zero
    // inside would need an explicit length.
    for (const auto& c : cases) {
        EXPECT_EQ(csHttp::Md5Sum(c.text), c.hex) << c.text;
    }
}

TEST(csHttpTest, DigestBytesBelowSixteenKeepTheirLeadingZero) {
    // MD5("a") = 0cc175b9c0f1b6a831c399e269772661: its first byte is 0x0c.
    EXPECT_EQ(csHttp::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(csHttpTest, HashKeyIsTheBuildSetting) { EXPECT_EQ(csHttp::m_strHashkey, build_settings::kHashKey); }

}  // namespace
