/*
 * Checks the cipher against a hand-worked vector, then by its properties: the length guard, round
 * trips in place and between buffers, and the key restart on each call. The vector passes its own
 * starting key, so it holds under any build setting. The other cipher calls use the built-in key
 * and therefore compare results with each other or with that key, not with fixed bytes.
 */
#include "game/net/csCrypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "BuildSettings.h"

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> out;
    for (int b : v) out.push_back(static_cast<uint8_t>(b));
    return out;
}

// Reference values worked out by hand from the running-key rule with a
// starting key of 0x1234: c0 = 0x41 ^ 0x12 = 0x53;
// key = (0x1234 + 0x53) * 52845 + 22719 mod 2^16 = 0xDE3A -> c1 = 0x42 ^ 0xDE = 0x9C.
TEST(csCryptTest, MatchesHandComputedCipherText) {
    const auto plain = Bytes({0x41, 0x42});
    std::vector<uint8_t> out(2);
    ASSERT_TRUE(csCrypt::Encrypt(plain.data(), out.data(), 2, 0x1234));
    EXPECT_EQ(out[0], 0x53);
    EXPECT_EQ(out[1], 0x9C);
}

TEST(csCryptTest, ZeroOrNegativeLengthChangesNothing) {
    auto buf = Bytes({1, 2, 3});
    const auto before = buf;
    EXPECT_FALSE(csCrypt::Encrypt(buf.data(), buf.data(), 0));
    EXPECT_FALSE(csCrypt::Decrypt(buf.data(), buf.data(), 0));
    // The length is signed, so a negative count has to stop at the guard and not turn into a huge
    // one.
    EXPECT_FALSE(csCrypt::Encrypt(buf.data(), buf.data(), -1));
    EXPECT_EQ(buf, before);
}

TEST(csCryptTest, RoundTripsInPlaceAndAcrossBuffers) {
    for (size_t n : {size_t{1}, size_t{2}, size_t{7}, size_t{256}, size_t{70000}}) {
        std::vector<uint8_t> plain(n);
        // The cast wraps at 256, and since 31 is odd the pattern runs through all 256 byte values
        // before it repeats.
        for (size_t i = 0; i < n; ++i) plain[i] = static_cast<uint8_t>(i * 31 + 7);
        std::vector<uint8_t> cipher(n), back(n);
        ASSERT_TRUE(csCrypt::Encrypt(plain.data(), cipher.data(), static_cast<int64_t>(n)));
        ASSERT_TRUE(csCrypt::Decrypt(cipher.data(), back.data(), static_cast<int64_t>(n)));
        EXPECT_EQ(back, plain) << n;

        auto inPlace = plain;
        csCrypt::Encrypt(inPlace.data(), inPlace.data(), static_cast<int64_t>(n));
        // Equality with the two-buffer result shows that overwriting the source does not disturb
        // the running key.
        EXPECT_EQ(inPlace, cipher) << n;
        csCrypt::Decrypt(inPlace.data(), inPlace.data(), static_cast<int64_t>(n));
        EXPECT_EQ(inPlace, plain) << n;
    }
}

TEST(csCryptTest, KeyRestartsEveryCallAndFirstByteUsesStartKeyHighByte) {
    const auto plain = Bytes({0x00, 0x10, 0x20, 0x30});
    std::vector<uint8_t> a(4), b(4);
    csCrypt::Encrypt(plain.data(), a.data(), 4);
    csCrypt::Encrypt(plain.data(), b.data(), 4);
    EXPECT_EQ(a, b);
    // The first plain byte is 0, so the XOR leaves the high byte of the starting key bare in the
    // output.
    EXPECT_EQ(a[0], static_cast<uint8_t>(csCrypt::kStartKey >> 8));
    EXPECT_NE(a[1], plain[1]);  // the key moves on after each byte
}

TEST(csCryptTest, StartKeyIsTheSetting) { EXPECT_EQ(csCrypt::kStartKey, build_settings::kPacketKey); }

}  // namespace
