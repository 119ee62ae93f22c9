/*
 * Checks the 3-on-3 arena messages against payloads put together by hand, so a field that moves,
 * changes width or gains padding in a layout shows up as a byte mismatch. SampleOpponent supplies
 * one opponent and OpponentBytes spells out its wire form; the start and wave replies share both.
 * The replies with a reward list are built by EndReply, decoded, and encoded again to the same
 * bytes. The last test covers the conversion of hit points to int32 separately.
 */
#include "game/protocol/zgsPvp3on3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "testkit/ZgsPvpBytes.h"

namespace {

using namespace pvptest;
using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;

// Each team gets its own seed, 1 to 3, so a swapped or repeated team changes the bytes. The seed
// shows in the unit numbers: team 3, striker 2 is 3302.
PvpOpponentBlock SampleOpponent() {
    PvpOpponentBlock o;
    o.USERINDEX = 8080;
    o.NICKNAME = std::u16string(u"Rival  ");  // trailing spaces stay
    o.LEVEL = 42;
    o.SCORE = 1777;
    o.OPERATORINDEX = 12;
    for (int32_t i = 0; i < 3; ++i) o.TEAMS[i] = SampleTeam(i + 1);
    return o;
}

// Written field by field rather than through Layout, so a mistake there cannot hide in the
// expected bytes too. The header takes 4 + 64 + 4 + 4 + 4 = 80 bytes and three teams of 772
// follow, 2396 in all.
std::vector<uint8_t> OpponentBytes(const PvpOpponentBlock& o) {
    PvpBytes g;
    g.I32(o.USERINDEX).Text(o.NICKNAME, 64).I32(o.LEVEL).I32(o.SCORE).I32(o.OPERATORINDEX);
    for (const auto& t : o.TEAMS) g.Append(TeamBytes(t));
    return g.b;
}

// The start reply, 2448 bytes: the 2396-byte opponent with its three teams, then the tail with
// its 64-bit instants at the unaligned 2404 and 2416.
TEST(ZgsPvp3on3, StartReplyGoldenBytes) {
    const PvpOpponentBlock opp = SampleOpponent();
    const auto oppBytes = OpponentBytes(opp);
    ASSERT_EQ(oppBytes.size(), 2396u);
    PvpBytes g;
    // The tail starts at 2396 with two int32, which puts the first instant at 2404. That is no
    // multiple of 8, so a padded struct image would not match.
    g.Append(oppBytes)
        .I32(8080)
        .I32(5)
        .I64(20240131235959)
        .I32(0)
        .I64(20240201000000)
        .I32(0)
        .I32(3)
        .I32(-1)
        .I32(1)
        .I32(7777)
        .I32(-99);
    ASSERT_EQ(g.size(), 2448u);

    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_PVP3ON3_START_SUCC_U(w, {opp}, 8080, 5, 20240131235959, 0, 20240201000000,
                                             {0, 3, -1, 1}, 7777, -99),
              2448);
    ASSERT_TRUE(SameBytes(Written(w), g.b));
    // Team i starts at 80 + 772i with its spaceship's number: 1001 at 80, 2001 at 852, 3001 at
    // 1624.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(proto::ReadI32(w.Written(), 80 + 772 * i), (i + 1) * 1000 + 1);
    EXPECT_EQ(proto::ReadI64(w.Written(), 2404), 20240131235959);
    EXPECT_EQ(proto::ReadI64(w.Written(), 2416), 20240201000000);

    ZGS_PVP3ON3_START_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_PVP3ON3_START_SUCC_U(g.b, r));
    EXPECT_EQ(r.OPPONENT[0].NICKNAME, u"Rival  ");
    EXPECT_EQ(r.OPPONENT[0].TEAMS[2].STRIKERS[2].m_iUniqindex, 3302);
    EXPECT_EQ(r.CRYSTAL, 7777);
    EXPECT_EQ(r.BATTLEKEY, -99);
    EXPECT_FALSE(csREAD_ZGS_PVP3ON3_START_SUCC_U(proto::Payload(g.b).first(2447), r));

    // The wave variant: the same bytes and the wave behind them.
    g.I32(6);
    ZGS_PVP3ON3_NEW_START_SUCC_U n;
    ASSERT_TRUE(csREAD_ZGS_PVP3ON3_NEW_START_SUCC_U(g.b, n));
    EXPECT_EQ(n.WAVE, 6);
    EXPECT_EQ(n.BATTLEKEY, -99);
    // Only the length is checked here; the fields have fixed widths, so the changed times and the
    // zeroed array still give 2448 + 4 bytes.
    EXPECT_EQ(WRITE_ZGS_PVP3ON3_NEW_START_SUCC_U(w, {opp}, 8080, 5, 1, 0, 2, {}, 7777, -99, 6), 2452);

    // The wave report's success reply carries the same opponent block.
    PvpBytes c;
    c.Append(oppBytes).I32(8080).I32(2).I32(10).I32(40);
    ASSERT_EQ(WRITE_ZGS_PVP3ON3_NEW_COMPLETEWAVE_SUCC_U(w, {opp}, 8080, 2, {{{10, 40}}}), 2412);
    EXPECT_TRUE(SameBytes(Written(w), c.b));
}

TEST(ZgsPvp3on3, EndRequestGoldenBytes) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_PVP3ON3_END(w, 1, 2, 3000, 8080, 0, {1, 2, 3}, {4.5f, 5, 6}, {0, 0, 0}, 777), 60);
    PvpBytes g;
    // Five int32 fill 20 bytes and each float triple 12, so the triples start at 20, 32 and 44.
    // Zeros(12) stands for the last one, as 0.0f is all zero bits.
    g.I32(1).I32(2).I32(3000).I32(8080).I32(0).F32(1).F32(2).F32(3).F32(4.5f).F32(5).F32(6).Zeros(12).I32(
        777);
    EXPECT_EQ(Written(w), g.b);
    EXPECT_EQ(proto::ReadI32(w.Written(), 32), proto::ReadI32(PvpBytes().F32(4.5f).b, 0));  // GAMEDATA2 at 32
}

// Builds 92 bytes up to and including the count, 8 per reward, then 24 of coins and closing
// values: 116 + 8 * count. A negative count is written as it is but lists no rewards, so -1 also
// gives 116 bytes.
PvpBytes EndReply(int32_t count) {
    PvpBytes g;
    g.I32(8080).I32(1).I32(4).I64(20240131000000).I32(2).I64(20240131000001);
    for (int32_t i = 0; i < 9; ++i) g.F32(static_cast<float>(i));
    g.I32(3).I32(2).I32(30).I32(10).I32(1800).I32(count);
    for (int32_t i = 0; i < (count < 0 ? 0 : count); ++i) g.I32(200 + i).I32(i + 1);
    g.I32(10).I32(30).I32(11).I32(10).I32(55).I32(1);
    return g;
}

TEST(ZgsPvp3on3, EndReplyOffsetsAndRewardBounds) {
    struct Case {
        int32_t count;
        bool ok;
        size_t size;
    };
    // Five rewards are the most accepted. The payload for 6 really holds six entries, so its
    // refusal comes from the bound and not from missing bytes.
    for (const Case c : {Case{0, true, 116}, Case{2, true, 132}, Case{5, true, 156}, Case{6, false, 164},
                         Case{-1, false, 116}}) {
        const PvpBytes g = EndReply(c.count);
        ASSERT_EQ(g.size(), c.size);
        ZGS_PVP3ON3_END_SUCC_U r;
        EXPECT_EQ(csREAD_ZGS_PVP3ON3_END_SUCC_U(g.b, r), c.ok) << c.count;
        EXPECT_EQ(r.REWARDCOUNT, c.count);
        EXPECT_EQ(r.NEWSCORE, 1800);  // read before the count
        // A refused decode leaves the record half filled: fields up to the count hold wire values,
        // later ones their defaults. Callers must go by the returned bool.
        if (!c.ok) {
            EXPECT_TRUE(r.REWARDS.empty());
            EXPECT_EQ(r.DEGRADECOUNT, 0);
            continue;
        }
        EXPECT_EQ(proto::ReadI32(g.b, 92 + 8 * c.count), 10);  // coin entry 0
        EXPECT_EQ(proto::ReadI32(g.b, 112 + 8 * c.count), 1);  // DEGRADECOUNT
        EXPECT_EQ(r.PVP1ON1CHARGETIME, 20240131000000);        // unaligned at 12
        EXPECT_EQ(r.GAMEDATA3[2], 8.0f);
        EXPECT_EQ(r.COINREWARDS[1].m_iItemindex, 11);
        EXPECT_EQ(r.PVP3ON3VALUE, 55);
        EXPECT_EQ(r.DEGRADECOUNT, 1);
        proto::Writer w;
        ASSERT_EQ(WRITE_ZGS_PVP3ON3_END_SUCC_U(w, r), static_cast<int64_t>(c.size));
        EXPECT_EQ(Written(w), g.b);
    }
}

TEST(ZgsPvp3on3, WaveMessagesGoldenBytes) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_PVP3ON3_NEW_COMPLETEWAVE(w, 1, 2, 3, 4, {5, 6, 7}, {8, 9, 10}, 11, 1, 13, 0), 56);
    EXPECT_EQ(Written(w), PvpBytes()
                              .I32(1)
                              .I32(2)
                              .I32(3)
                              .I32(4)
                              .I32(5)
                              .I32(6)
                              .I32(7)
                              .I32(8)
                              .I32(9)
                              .I32(10)
                              .I32(11)
                              .I32(1)
                              .I32(13)
                              .I32(0)
                              .b);
    const auto end = PvpBytes().I32(4).I64(20240131000000).I32(2).I64(7).I32(-12).I32(1500).I32(3).b;
    ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U r;
    ASSERT_TRUE(csREAD_ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U(end, r));
    EXPECT_EQ(r.PVP1ON1CHARGETIME, 20240131000000);  // unaligned at 4
    EXPECT_EQ(r.POINTS, -12);
    EXPECT_EQ(r.REWARDCOUNT, 3);  // a plain value: no list behind it
    EXPECT_EQ(WRITE_ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U(w, 4, 20240131000000, 2, 7, -12, 1500, 3), 36);
    EXPECT_EQ(Written(w), end);
}

// The battle's hit-point sums reach the wire truncated toward zero, with defined results for
// what a float sum can become.
TEST(ZgsPvp3on3, HitPointsToWire) {
    struct Case {
        double in;
        int32_t out;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A plain cast of NaN or an out-of-range double to int32_t is undefined in C++, so these cases
    // pin the results: NaN gives 0, and values too large or too small stop at the int32 limits.
    for (const Case c :
         {Case{1234.9, 1234}, Case{-0.5, 0}, Case{-7.9, -7}, Case{0.0, 0}, Case{std::nan(""), 0},
          Case{1e12, std::numeric_limits<int32_t>::max()}, Case{inf, std::numeric_limits<int32_t>::max()},
          Case{-inf, std::numeric_limits<int32_t>::min()}}) {
        EXPECT_EQ(PvpHpToWire(c.in), c.out) << c.in;
    }
}

}  // namespace
