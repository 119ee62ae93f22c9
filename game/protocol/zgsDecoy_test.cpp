/*
 * Checks the decoy messages against bodies built by hand with PvpBytes. Decoders are fed those
 * bytes, encoders must reproduce them, and several tests decode a body and encode the record
 * again. The counted lists are tried at their limits and one past them, because a refused count
 * must leave a predictable record behind. The fixed-width wave name is checked for cutting,
 * filling and emptiness.
 */
#include "game/protocol/zgsDecoy.h"

#include <gtest/gtest.h>

#include "testkit/ZgsPvpBytes.h"

namespace {

using namespace pvptest;
using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;

// Spells out the wire order by hand instead of calling DecoyBlock::Layout, so a reordered Layout
// shows up as a mismatch.
void DecoyBytes(PvpBytes& g, const DecoyBlock& d) {
    g.I32(d.UNIQINDEX)
        .I32(d.HOMEWORLDINDEX)
        .I32(d.TRYCOUNT)
        .I32(d.TILECENTERINDEX)
        .I32(d.LEVEL)
        .I64(d.BATCHTIME);
}

// The fields all differ, which exposes any two that are swapped, and the time is too large for 32
// bits.
const DecoyBlock kDecoy{31, 4, 2, 77, 3, 20240131235959};

TEST(ZgsDecoy, ListAtFiveHundredAndFiveHundredOne) {
    for (int32_t n : {0, 500, 501}) {
        PvpBytes g;
        g.I32(n);
        // Row i holds i + 1 and -i, so the last of 500 rows must give -499.
        for (int32_t i = 0; i < n; ++i) g.I32(i + 1).I32(-i);
        ZGS_GET_DESCOYLIST_SUCC_U r;
        EXPECT_EQ(csREAD_ZGS_GET_DESCOYLIST_SUCC_U(g.b, r), n <= 500) << n;
        // Holds for the refused 501 too: the count is stored before it is rejected.
        EXPECT_EQ(r.DECOYCOUNT, n);
        if (n == 500) {
            EXPECT_EQ(g.size(), 4004u);
            EXPECT_EQ(r.DECOYS[499].VALUE, -499);
        }
        if (n == 501) {
            EXPECT_TRUE(r.DECOYS.empty());
        }
    }
    proto::Writer w;
    // The vector is empty, yet the capped count alone decides that 500 rows are written.
    EXPECT_EQ(WRITE_ZGS_GET_DESCOYLIST_SUCC_U(w, 600, {}), 4 + 8 * 500);  // capped
}

TEST(ZgsDecoy, PlacementGoldenBytesAndFuelBounds) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_PLACEMENT_DECOY(w, 1, 2, 77, 4, 0, {}, 9999),
              24);  // no fuels: the array is not touched
    EXPECT_EQ(Written(w), PvpBytes().I32(1).I32(2).I32(77).I32(4).I32(0).I32(9999).b);

    std::vector<ZGS_MYITEM> fuels;
    PvpBytes g;
    g.I32(1).I32(2).I32(77).I32(4).I32(100);
    for (int32_t i = 0; i < 100; ++i) {
        fuels.push_back({700 + i, i + 1});
        g.I32(700 + i).I32(i + 1);
    }
    g.I32(9999);
    // 24 fixed bytes and 100 fuels of 8 bytes.
    ASSERT_EQ(WRITE_ZGS_PLACEMENT_DECOY(w, 1, 2, 77, 4, 100, fuels, 9999), 824);
    EXPECT_EQ(Written(w), g.b);
    ZGS_PLACEMENT_DECOY r;
    ASSERT_TRUE(csREAD_ZGS_PLACEMENT_DECOY(g.b, r));
    EXPECT_EQ(r.MOSUNGKEY, 9999);
    // Byte 16 is the low byte of FUELCOUNT, behind four integers. The body keeps its 824 bytes, so
    // the count is above the limit and also asks for one item more than the length allows.
    g.b[16] = 101;  // the count alone says 101
    EXPECT_FALSE(csREAD_ZGS_PLACEMENT_DECOY(g.b, r));

    PvpBytes s;
    DecoyBytes(s, kDecoy);
    // One fuel, item 700 with a count of 3, and then the four quest counts: 28 + 4 + 8 + 16 = 56
    // bytes.
    s.I32(1).I32(700).I32(3).I32(0).I32(2).I32(-1).I32(5);
    ASSERT_EQ(s.size(), 56u);
    ZGS_PLACEMENT_DECOY_SUCC_U sr;
    ASSERT_TRUE(csREAD_ZGS_PLACEMENT_DECOY_SUCC_U(s.b, sr));
    EXPECT_EQ(sr.DECOY[0].BATCHTIME, 20240131235959);
    EXPECT_EQ(sr.FUELS[0].m_iCount, 3);
    EXPECT_EQ(sr.NEWQUESTCOUNTS[3], 5);
}

TEST(ZgsDecoy, BattleStartReplyMovesWithItsValues) {
    for (int32_t n : {0, 3, 100, 101}) {
        PvpBytes g;
        g.I32(n);
        for (int32_t i = 0; i < n; ++i) g.I32(i);
        g.I32(-5);
        const PvpTeamBlock t = SampleTeam(2);
        // Writes each operator as 44 bytes: two integers, 8 bytes of rank text, a 64-bit exp and
        // five more integers.
        for (const auto& o : t.OPERATORS) {
            g.I32(o.m_iUniqindex).I32(o.m_iOperatorindex).Text(o.m_strRank, 8).I64(o.m_lExp).I32(o.m_iLevel);
            g.I32(o.m_iMental).I32(o.m_iSkin).I32(o.m_iEquipuniqindex).I32(o.m_iAwaken);
        }
        DecoyBytes(g, kDecoy);
        g.I32(1).I32(0).I32(0).I32(2).I32(7).I32(8).I32(9).I32(4321);
        ZGS_DECOY_START_SUCC_U r;
        EXPECT_EQ(csREAD_ZGS_DECOY_START_SUCC_U(g.b, r), n <= 100) << n;
        // The record of a refused reply is not filled to the end, so the checks below apply only
        // to accepted counts.
        if (n > 100) continue;
        ASSERT_EQ(g.size(), static_cast<size_t>(244 + 4 * n));
        // 4 for the count, 4 x n for the values, 4 for EXTRA and 176 for the operators lead up to
        // this offset.
        EXPECT_EQ(proto::ReadI32(g.b, 184 + 4 * n), 31);    // the decoy block
        EXPECT_EQ(proto::ReadI32(g.b, 240 + 4 * n), 4321);  // BATTLEKEY
        EXPECT_EQ(r.OPERATORS[3].m_iUniqindex, 2103);
        EXPECT_EQ(r.DECOY[0].TILECENTERINDEX, 77);
        EXPECT_EQ(r.BATTLEKEY, 4321);
        proto::Writer w;
        // Feeds the decoded fields back to the encoder; a field lost or misplaced on the way would
        // change the bytes.
        EXPECT_EQ(WRITE_ZGS_DECOY_START_SUCC_U(w, r.VALUECOUNT, r.VALUES, r.EXTRA, r.OPERATORS, r.DECOY,
                                               r.NEWQUESTCOUNTS, r.EXTRAS, r.BATTLEKEY),
                  static_cast<int64_t>(g.size()));
        EXPECT_EQ(Written(w), g.b);
    }
}

TEST(ZgsDecoy, WaveEndRequestAndFilenameWidth) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_COMPLETE_DECOYWAVE(w, 1, 2, 5, u"wave12345", 1, 0, 11, 77, 1), 64);
    PvpBytes g;
    g.I32(1).I32(2).I32(5).Text(u"wave12345", 32).I32(1).I32(0).I32(11).I32(77).I32(1);
    EXPECT_EQ(Written(w), g.b);
    EXPECT_EQ(w.Data()[12 + 18], 0);  // 9 units, then 14 NUL bytes
    ZGS_COMPLETE_DECOYWAVE r;
    ASSERT_TRUE(csREAD_ZGS_COMPLETE_DECOYWAVE(g.b, r));
    EXPECT_EQ(r.FILENAME, u"wave12345");

    ASSERT_EQ(WRITE_ZGS_DECOYWAVE_START(w, 1, 2, 5, u"wave_0123456789abcdef"), 44);  // 21 units cut to 16
    ZGS_DECOYWAVE_START s;
    ASSERT_TRUE(csREAD_ZGS_DECOYWAVE_START(w.Written(), s));
    EXPECT_EQ(s.FILENAME, u"wave_0123456789a");
    // An empty name still takes its 32 bytes. s holds the name from the previous decode, so the
    // check below also shows that decoding replaces it.
    ASSERT_EQ(WRITE_ZGS_DECOYWAVE_START(w, 1, 2, 5, u""), 44);
    ASSERT_TRUE(csREAD_ZGS_DECOYWAVE_START(w.Written(), s));
    EXPECT_TRUE(s.FILENAME.empty());

    // Small distinct numbers pin the order of the last three fields: team 3, mosungkey 44,
    // uniqindex 11.
    ASSERT_EQ(WRITE_ZGS_DECOY_START(w, 1, 2, 22, 3, 44, 11), 24);
    EXPECT_EQ(Written(w), PvpBytes().I32(1).I32(2).I32(22).I32(3).I32(44).I32(11).b);
    ASSERT_EQ(WRITE_ZGS_WITHDRAW_DECOY(w, 1, 2, 22, 44), 16);
    EXPECT_EQ(Written(w), PvpBytes().I32(1).I32(2).I32(22).I32(44).b);
}

// Four counted lists, each checked when reached: a refused count keeps the lists before it.
TEST(ZgsDecoy, RewardListsAndTheirMaxima) {
    // listsKept is the index of the first refused count, or 4 if all are accepted. For {1, 1, 1,
    // 11} the fourth count fails, so three lists remain.
    struct Case {
        std::array<int32_t, 4> counts;
        bool ok;
        size_t listsKept;
    };
    for (const Case& c :
         {Case{{0, 0, 0, 0}, true, 4}, Case{{30, 10, 10, 10}, true, 4}, Case{{31, 0, 0, 0}, false, 0},
          Case{{2, 11, 0, 0}, false, 1}, Case{{1, 1, 1, 11}, false, 3}, Case{{1, -1, 0, 0}, false, 1}}) {
        PvpBytes g;
        for (size_t l = 0; l < 4; ++l) {
            g.I32(c.counts[l]);
            // A count of -1 adds no items, so the body goes straight on with the next count. Item
            // ids start at 0, 100, 200 and 300, which keeps the lists apart.
            for (int32_t i = 0; i < c.counts[l]; ++i) g.I32(static_cast<int32_t>(l * 100) + i).I32(i + 1);
        }
        ZGS_COMPLETE_DECOY_U r;
        EXPECT_EQ(csREAD_ZGS_COMPLETE_DECOY_U(g.b, r), c.ok);
        const std::array<size_t, 4> got{r.DROPS.size(), r.GOLDDROPS.size(), r.BOSSDROPS.size(),
                                        r.SURVIVALDROPS.size()};
        for (size_t l = 0; l < 4; ++l) {
            // Lists from the refused one onward must be empty, even if their items are in the
            // body.
            const size_t want = l < c.listsKept ? static_cast<size_t>(std::max(c.counts[l], 0)) : 0u;
            EXPECT_EQ(got[l], want) << "list " << l;
        }
        if (c.ok) {
            proto::Writer w;
            // Only accepted cases are encoded again; the full one gives 16 + 8 x 60 = 496 bytes.
            EXPECT_EQ(WRITE_ZGS_COMPLETE_DECOY_U(w, c.counts[0], r.DROPS, c.counts[1], r.GOLDDROPS,
                                                 c.counts[2], r.BOSSDROPS, c.counts[3], r.SURVIVALDROPS),
                      static_cast<int64_t>(g.size()));
            EXPECT_EQ(Written(w), g.b);
        }
    }
}

}  // namespace
