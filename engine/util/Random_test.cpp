/*
 * Checks seed parsing, repeatability, the draw count and fingerprint, and the bounds of both Range
 * forms. Local generators have fixed seeds, so each run sees the same draws. One test also reseeds
 * the shared default generator and leaves it on that sequence.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

// One range for every command line that takes a seed.
TEST(Random, SeedsArePlainDigitsOfThirtyTwoBits) {
    // The seed column matters only where ok is true; leading zeros are allowed, so 007 is 7.
    const struct {
        const char* text;
        bool ok;
        std::uint32_t seed;
    } cases[] = {
        {"0", true, 0},   {"7", true, 7},           {"4294967295", true, 4294967295u},
        {"007", true, 7}, {"4294967296", false, 0}, {"99999999999999999999", false, 0},
        {"-1", false, 0}, {"+1", false, 0},         {" 1", false, 0},
        {"1 ", false, 0}, {"", false, 0},           {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        // A marker value: after a refused text it must still be there, which shows that a failed
        // parse writes nothing.
        std::uint32_t seed = 12345;
        EXPECT_EQ(eng::ParseSeed(c.text, seed), c.ok) << c.text;
        EXPECT_EQ(seed, c.ok ? c.seed : 12345u) << c.text;
    }
}

TEST(Random, SameSeedSameSequence) {
    eng::RandomSource a(1), b(2);
    // b began with another seed, so matching a shows that InitState replaces the whole state.
    b.InitState(1);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
    eng::RandomSource c(1), d(2);
    bool differs = false;
    for (int i = 0; i < 10; ++i) differs |= c.NextUInt() != d.NextUInt();
    EXPECT_TRUE(differs);

    eng::Random::InitState(7);
    const int first = eng::Random::Range(0, 1000000);
    // The first Range moved the shared generator on, so it needs the seed again to repeat the
    // number.
    eng::Random::InitState(7);
    EXPECT_EQ(eng::Random::Range(0, 1000000), first);
}

// Every kind of draw counts; the fingerprint tells apart seeds and counts of draws alike.
TEST(Random, DrawsAndFingerprintFollowTheSequence) {
    eng::RandomSource a(5), b(5), other(6);
    EXPECT_EQ(a.Fingerprint(), b.Fingerprint());
    // These three calls take one draw each whatever they return, so three plain NextUInt calls
    // bring b to the same state.
    a.Range(0, 10);
    a.Range(0.f, 1.f);
    a.value();
    EXPECT_EQ(a.Draws(), 3u);
    EXPECT_NE(a.Fingerprint(), b.Fingerprint());
    for (int i = 0; i < 3; ++i) {
        b.NextUInt();
        other.NextUInt();
    }
    EXPECT_EQ(a.Fingerprint(), b.Fingerprint());
    // Same number of draws, different seed: the count alone does not decide the fingerprint.
    EXPECT_NE(other.Fingerprint(), b.Fingerprint());
    a.InitState(5);
    EXPECT_EQ(a.Draws(), 0u);
}

TEST(Random, IntRangeIsHalfOpen) {
    struct Case {
        int a, b;
    };
    // INT_MIN to INT_MAX spans more than an int can hold; {10, 11} can give only 10.
    const std::vector<Case> cases = {{0, 3}, {-5, 5}, {10, 11}, {INT_MIN, INT_MAX}, {-3, -1}};
    eng::RandomSource r(42);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            seen.insert(v);
        }
        // Only narrow ranges can be expected to show every value in 2000 draws. The difference is
        // widened because the widest range would overflow an int.
        if (static_cast<long long>(c.b) - c.a <= 10) {
            EXPECT_EQ(seen.size(), std::size_t(c.b - c.a)) << c.a << ".." << c.b;
        }
    }
    EXPECT_EQ(r.Range(5, 5), 5);
    // With the ends reversed the first argument comes back; they are not swapped as in the float
    // form.
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, FloatRangeIsInclusiveAndOrderFree) {
    eng::RandomSource r(3);
    for (int i = 0; i < 5000; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        const float f = r.Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        const float g = r.Range(3.f, 1.f);
        ASSERT_GE(g, 1.f);
        ASSERT_LE(g, 3.f);
    }
    EXPECT_EQ(r.Range(2.f, 2.f), 2.f);
}

}  // namespace
