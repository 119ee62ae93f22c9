/*
 * Checks the ranking and abyss codecs against payloads built by hand. Most tests write the
 * expected bytes field by field, decode them, compare selected fields and, for several messages,
 * encode the record again to compare size or bytes. Others probe list limits, text cut to its
 * field and the conversion of battle numbers to integers. The expected bytes are built apart from
 * the codecs, so a layout mistake shared by encoder and decoder still shows.
 */
#include "game/protocol/zgsRanking.h"

#include <gtest/gtest.h>

#include "game/protocol/zgsAbyss.h"
#include "testkit/ZgsPvpBytes.h"

namespace {

using namespace pvptest;
using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;

// Appends n rows of 44 bytes with ranks from 1, user numbers from base and scores falling from
// 900. The first name fills all 16 units of its field and the others are short, so both the full
// and the padded case are covered. For base 100 the second row is 2, 101, Kim, 899.
void Rows(PvpBytes& g, int32_t n, int32_t base) {
    for (int32_t i = 0; i < n; ++i)
        g.I32(i + 1).I32(base + i).Text(i == 0 ? u"ABCDEFGHIJKLMNOP" : u"Kim", 32).I32(900 - i);
}

TEST(ZgsRanking, PvpRankingGoldenBytesAndOffsets) {
    PvpBytes g;
    g.I32(2);
    Rows(g, 2, 100);
    g.I32(21).I32(1);
    Rows(g, 1, 200);
    g.I32(0);
    // Four fixed fields of 4 bytes and three rows of 44 make 16 + 132 = 148.
    ASSERT_EQ(g.size(), 148u);
    EXPECT_EQ(proto::ReadI32(g.b, 100), 1);  // the total ranking's row

    ZGS_GET_PVPRANKING_SUCC_U r;
    // The assertions on success and size stop the test before the rows are indexed.
    ASSERT_TRUE(csREAD_ZGS_GET_PVPRANKING_SUCC_U(g.b, r));
    ASSERT_EQ(r.CURRANKING.size(), 2u);
    EXPECT_EQ(r.CURRANKING[0].NICKNAME, u"ABCDEFGHIJKLMNOP");  // 16 units, no terminator
    EXPECT_EQ(r.CURRANKING[1].NICKNAME, u"Kim");
    EXPECT_EQ(r.CURRANKING[1].SCORE, 899);
    EXPECT_EQ(r.MYCURRANK, 21);
    EXPECT_EQ(r.TOTALRANKING[0].USERINDEX, 200);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_PVPRANKING_SUCC_U(w, r.COUNT, r.CURRANKING, r.MYCURRANK, r.TOTALCOUNT,
                                              r.TOTALRANKING, r.MYTOTALRANK),
              148);
    EXPECT_EQ(Written(w), g.b);

    // The same writer is used again, and the comparison below expects this message alone.
    ASSERT_EQ(WRITE_ZGS_GET_PVPRANKING(w, 1, 2, 4, 0), 16);
    EXPECT_EQ(Written(w), PvpBytes().I32(1).I32(2).I32(4).I32(0).b);
}

// Lists at their maximum and one above, for each of the two counts of both replies.
TEST(ZgsRanking, ListsAtFiftyAndFiftyOne) {
    // cur and total are the two list counts, and ok tells whether the decoder should accept the
    // payload.
    struct Case {
        bool abyss;
        int32_t cur, total;
        bool ok;
    };
    for (const Case c : {Case{false, 50, 50, true}, Case{false, 51, 0, false}, Case{false, 0, 51, false},
                         Case{true, 50, 50, true}, Case{true, 51, 0, false}, Case{true, 3, 51, false},
                         Case{false, -1, 0, false}}) {
        PvpBytes g;
        // Only the abyss reply starts with a tier.
        if (c.abyss) g.I32(4);
        g.I32(c.cur);
        // No rows follow a negative count.
        Rows(g, c.cur < 0 ? 0 : c.cur, 100);
        g.I32(7).I32(c.total);
        Rows(g, c.total, 300);
        g.I32(9);
        // HIGHSCORE, NEXTTIERRANK and PREVTIERRANK end the abyss reply.
        if (c.abyss) g.I32(5000).I32(10).I32(90);
        const std::string what =
            std::to_string(c.abyss) + "/" + std::to_string(c.cur) + "/" + std::to_string(c.total);
        if (!c.abyss) {
            ZGS_GET_PVPRANKING_SUCC_U r;
            EXPECT_EQ(csREAD_ZGS_GET_PVPRANKING_SUCC_U(g.b, r), c.ok) << what;
            if (c.cur == 50 && c.ok) {
                // The offset is 4 for the count plus 50 x 44 for the rows.
                EXPECT_EQ(proto::ReadI32(g.b, 2204), 7);  // MYCURRANK behind 50 rows
            }
            if (c.total == 51) {
                EXPECT_EQ(r.CURRANKING.size(), 0u);  // the first list was empty; the second refused
                EXPECT_EQ(r.MYCURRANK, 7);           // what was read before stays
                EXPECT_TRUE(r.TOTALRANKING.empty());
                EXPECT_EQ(r.MYTOTALRANK, 0);
            }
            if (c.cur == 51) {
                // The count is refused before a row is stored, though all 51 rows are in the
                // payload.
                EXPECT_TRUE(r.CURRANKING.empty());
            }
        } else {
            ZGS_GET_ABYSSRANKING_SUCC_U r;
            EXPECT_EQ(csREAD_ZGS_GET_ABYSSRANKING_SUCC_U(g.b, r), c.ok) << what;
            // The tier is read ahead of both lists, so it is set even when a count is refused.
            EXPECT_EQ(r.TIERINDEX, 4);
            if (c.total == 51) {
                EXPECT_EQ(r.CURRANKING.size(), 3u);  // the rows read before the refused count stay
                EXPECT_EQ(r.HIGHSCORE, 0);
            }
            if (c.ok) {
                // This is the last field on the wire; a right value here shows that both full
                // lists were consumed exactly.
                EXPECT_EQ(r.PREVTIERRANK, 90);
            }
        }
    }
}

TEST(ZgsRanking, AbyssRankingOffsetsAndChangedRankings) {
    PvpBytes g;
    g.I32(2).I32(2);
    Rows(g, 2, 100);
    g.I32(3).I32(1);
    Rows(g, 1, 200);
    g.I32(4).I32(6543).I32(10).I32(90);
    // 32 fixed bytes and three rows of 44 make 164.
    ASSERT_EQ(g.size(), 164u);
    EXPECT_EQ(proto::ReadI32(g.b, 152), 6543);  // HIGHSCORE
    ZGS_GET_ABYSSRANKING_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_ABYSSRANKING_SUCC_U(g.b, r));
    EXPECT_EQ(r.HIGHSCORE, 6543);
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_GET_ABYSSRANKING_SUCC_U(w, 0, 0, {}, 0, 0, {}, 0, 0, 0, 0), 32);

    std::array<int32_t, 50> a{}, b{};
    // Opposite signs tell the two arrays apart, so an exchange would show at the last elements.
    for (int32_t i = 0; i < 50; ++i) {
        a[i] = i;
        b[i] = -i;
    }
    ASSERT_EQ(WRITE_ZGS_CHANGED_RANKINGS(w, a, b), 400);  // no request prefix
    EXPECT_EQ(proto::ReadI32(w.Written(), 0), 0);
    EXPECT_EQ(proto::ReadI32(w.Written(), 4 * 49), 49);
    // The second array begins at byte 200, which puts its last element at 396.
    EXPECT_EQ(proto::ReadI32(w.Written(), 200 + 4 * 49), -49);
}

TEST(ZgsAbyss, DataReplyGoldenBytes) {
    PvpBytes g;
    // The percentile is an eight-byte double at byte 16, behind four integers; the two tier ranks
    // fill 24 to 31.
    g.I32(9000).I32(8000).I32(3).I32(120).F64(12.5).I32(100).I32(300);
    // The first place is one ranking row of 44 bytes, at bytes 32 to 75, with no count before it.
    g.I32(1).I32(777).Text(u"Top", 32).I32(99999);
    g.I32(0).I32(20240131).I32(14).I32(600001).I32(2);
    ASSERT_EQ(g.size(), 96u);
    ZGS_GET_ABYSSDATA_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_ABYSSDATA_SUCC_U(g.b, r));
    // 12.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(r.TIERPERCENTILE, 12.5);
    EXPECT_EQ(r.FIRSTPLACE[0].NICKNAME, u"Top");
    EXPECT_EQ(r.ENDDATE, 20240131);
    EXPECT_EQ(r.TICKET[0].m_iItemindex, 600001);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_ABYSSDATA_SUCC_U(w, r.HIGHSCORE, r.LASTSCORE, r.TIERINDEX, r.TIERRANK,
                                             r.TIERPERCENTILE, r.NEXTTIERRANK, r.PREVTIERRANK, r.FIRSTPLACE,
                                             r.ISFINISH, r.ENDDATE, r.MAXWAVE, r.TICKET),
              96);
    EXPECT_EQ(Written(w), g.b);

    // The score 1 << 40 does not fit in 32 bits, so a narrowed field would fail the check.
    const auto start = PvpBytes().I32(55).I32(3).I64(1LL << 40).I32(600001).I32(4).b;
    ZGS_ABYSS_START_SUCC_U s;
    ASSERT_TRUE(csREAD_ZGS_ABYSS_START_SUCC_U(start, s));
    EXPECT_EQ(s.SCORE, 1LL << 40);  // int64 at 8
    EXPECT_EQ(s.TICKET[0].m_iCount, 4);
}

TEST(ZgsAbyss, WaveReportBoundsAndFilename) {
    for (int32_t n : {0, 20, 21}) {
        PvpBytes g;
        // The eight-byte total score starts at 20 and the wave count lies at 40, giving 44 bytes
        // before the list and one integer behind it.
        g.I32(1).I32(2).I32(1).I32(55).I32(7).I64(123456789012).I32(1234).I32(1).I32(3).I32(n);
        for (int32_t i = 0; i < n; ++i) g.I32(i + 1).I32(i);
        g.I32(1);
        ZGS_COMPLETE_ABYSSWAVE r;
        EXPECT_EQ(csREAD_ZGS_COMPLETE_ABYSSWAVE(g.b, r), n <= 20) << n;
        // The size and round-trip checks apply only to accepted lists.
        if (n > 20) continue;
        EXPECT_EQ(g.size(), static_cast<size_t>(48 + 8 * n));
        EXPECT_EQ(r.TOTALSCORE, 123456789012);
        proto::Writer w;
        EXPECT_EQ(WRITE_ZGS_COMPLETE_ABYSSWAVE(w, 1, 2, 1, 55, 7, 123456789012, 1234, 1, 3, n, r.WAVEDATA, 1),
                  static_cast<int64_t>(g.size()));
        EXPECT_EQ(Written(w), g.b);
    }
    for (int32_t n : {10, 11}) {
        PvpBytes g;
        g.I32(1).I64(5000000000).I32(1).I32(n);
        for (int32_t i = 0; i < n; ++i) g.I32(i + 1).I32(i);
        ZGS_COMPLETE_ABYSSWAVE_SUCC_U r;
        EXPECT_EQ(csREAD_ZGS_COMPLETE_ABYSSWAVE_SUCC_U(g.b, r), n <= 10) << n;
        // The score is read before the count, so it holds for the refused 11 as well.
        EXPECT_EQ(r.SCORE, 5000000000);  // unaligned at 4
        if (n == 10) {
            EXPECT_EQ(g.size(), 100u);
        }
    }
    proto::Writer w;
    // The 16 bytes of integers are followed by a name field of 32 bytes, which holds 16 units.
    ASSERT_EQ(WRITE_ZGS_ABYSSWAVE_START(w, 1, 2, 3, 4, u"wave_abcdefghijklmnopq"), 48);  // 22 units cut to 16
    ZGS_ABYSSWAVE_START r;
    ASSERT_TRUE(csREAD_ZGS_ABYSSWAVE_START(w.Written(), r));
    EXPECT_EQ(r.FILENAME, u"wave_abcdefghijk");
    proto::Writer fresh;
    EXPECT_EQ(WRITE_ZGS_ABYSSWAVE_START_SUCC_U(fresh), 0);
}

// The battle's score (a double) and damage total (a float) reach the wire as whole numbers.
TEST(ZgsAbyss, ReportConversions) {
    // The fraction is dropped toward zero, so 1234.9 gives 1234 and -0.5 gives 0.
    EXPECT_EQ(AbyssDamageToWire(1234.9f), 1234);
    EXPECT_EQ(AbyssDamageToWire(-0.5f), 0);
    EXPECT_EQ(AbyssDamageToWire(99.5f), 99);
    EXPECT_EQ(AbyssDamageToWire(std::numeric_limits<float>::quiet_NaN()), 0);
    // 3e9 is above the int32_t maximum of 2147483647 and is clamped to it; a plain cast of such a
    // value is undefined in C++.
    EXPECT_EQ(AbyssDamageToWire(3e9f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(AbyssScoreToWire(987654321.75), 987654321);
    EXPECT_EQ(AbyssScoreToWire(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(AbyssScoreToWire(1e300), std::numeric_limits<int64_t>::max());
    // The score is clamped at both ends of int64_t.
    EXPECT_EQ(AbyssScoreToWire(-1e300), std::numeric_limits<int64_t>::min());
}

}  // namespace
