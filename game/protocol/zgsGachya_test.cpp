/*
 * Checks the pull messages against hand-built bytes, so that a slip shared by writer and reader
 * cannot hide behind a successful round trip. The usual path is to write a record, compare the
 * returned length and the bytes with a Golden sequence, then read it back and look at selected
 * fields. Refusals are tested with payloads that are either cut short or complete but over a count
 * limit. One Writer serves several messages within a test, and its written bytes are those of the
 * latest call, so they must be checked or read before the next write.
 */
#include "game/protocol/zgsGachya.h"

#include <gtest/gtest.h>

#include "testkit/ZgsBytes.h"

namespace {

using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;
using zgstest::Golden;
using zgstest::Written;

TEST(ZgsGachyaNew, RequestLengthsAndCountLimit) {
    proto::Writer w;
    // Five 32-bit fields and no indexes give 20 bytes; the count is still written when it is 0.
    ASSERT_EQ(WRITE_ZGS_GACHYA_NEW(w, 1, 2, 3, 0, 0, {}), 20);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(2).I32(3).I32(0).I32(0).Bytes());
    const std::vector<int32_t> eight = {11, 12, 13, 14, 15, 16, 17, 18};
    ASSERT_EQ(WRITE_ZGS_GACHYA_NEW(w, 1, 2, 3, 1, 8, eight), 52);
    ZGS_GACHYA_NEW r;
    ASSERT_TRUE(csREAD_ZGS_GACHYA_NEW(w.Written(), r));
    EXPECT_EQ(r.m_arrOperatorindexes, eight);
    // The encoder caps at 8; a decoded 9 is refused without reading the indexes.
    std::vector<int32_t> nine(9, 1);
    // Returns the same 52 bytes as for eight, 20 + 8 x 4, which shows that the ninth index was
    // dropped.
    EXPECT_EQ(WRITE_ZGS_GACHYA_NEW(w, 1, 2, 3, 1, 9, nine), 52);
    // The 36 zero bytes are nine full indexes, so the payload is long enough and only the count
    // limit can cause the refusal.
    EXPECT_FALSE(csREAD_ZGS_GACHYA_NEW(Golden().I32(1).I32(2).I32(3).I32(1).I32(9).Zeros(36), r));
    EXPECT_EQ(r.m_iOperatorcount, 9);
    EXPECT_EQ(r.m_arrOperatorindexes, eight);  // the caller's, not nine read

    ASSERT_EQ(WRITE_ZGS_GACHYA_NEW_MANAGER(w, 7, 3, 99, 2, {5, 6}), 24);
    EXPECT_EQ(Written(w), Golden().I32(7).I32(3).I32(99).I32(2).I32(5).I32(6).Bytes());
    ZGS_GACHYA_NEW_MANAGER m;
    ASSERT_TRUE(csREAD_ZGS_GACHYA_NEW_MANAGER(w.Written(), m));
    // Again nine complete indexes follow the count, which isolates the limit of this second
    // record.
    EXPECT_FALSE(csREAD_ZGS_GACHYA_NEW_MANAGER(Golden().I32(7).I32(3).I32(99).I32(9).Zeros(36), m));
}

TEST(ZgsGachyaNewU, EmptyDrawAndOneOperatorGoldenBytes) {
    proto::Writer w;
    // The 24 zero bytes in the expected data are the six counts. Unequal door grades would reveal
    // a reversed order.
    ASSERT_EQ(WRITE_ZGS_GACHYA_NEW_U(w, {0, 0, 0}, 0, {}, 0, {}, 0, {}, 0, {}, 0, {}, 0, {}, {2, 1, 0}), 48);
    EXPECT_EQ(Written(w), Golden().I32(0).I32(0).I32(0).Zeros(24).I32(2).I32(1).I32(0).Bytes());

    ZGS_MYOPERATOR op;
    op.m_iUniqindex = 900;
    op.m_iOperatorindex = 5;
    op.m_strRank = u"SS";
    op.m_lExp = 12;
    op.m_iLevel = 40;
    // After the count of 1 comes one 44-byte operator: 8 bytes of indexes, 8 of rank text, 8 of
    // experience, 4 of level and four zero fields. The other five zeros are the counts of the
    // remaining lists.
    const Golden g = Golden()
                         .I32(6)
                         .I32(0)
                         .I32(0)
                         .I32(1)
                         .I32(900)
                         .I32(5)
                         .Units(u"SS", 8)
                         .I64(12)
                         .I32(40)
                         .I32(0)
                         .I32(0)
                         .I32(0)
                         .I32(0)
                         .I32(0)
                         .I32(0)
                         .I32(0)
                         .I32(0)
                         .I32(0)
                         .I32(2)
                         .I32(0)
                         .I32(1);
    ASSERT_EQ(g.Size(), 92u);
    ASSERT_EQ(WRITE_ZGS_GACHYA_NEW_U(w, {6, 0, 0}, 1, {op}, 0, {}, 0, {}, 0, {}, 0, {}, 0, {}, {2, 0, 1}),
              92);
    EXPECT_EQ(Written(w), g.Bytes());
    // Offset 80 is 12 for the slot kinds, 4 for the count, 44 for the operator and 20 for five
    // empty counts.
    EXPECT_EQ(proto::ReadI32(g, 80), 2);  // door grades after the operator record
    ZGS_GACHYA_NEW_U r;
    ASSERT_TRUE(csREAD_ZGS_GACHYA_NEW_U(g, r));
    ASSERT_EQ(r.m_arrOperators.size(), 1u);
    EXPECT_EQ(r.m_arrOperators[0].m_strRank, u"SS");
    EXPECT_EQ(r.m_arrRaredos, (std::array<int32_t, 3>{2, 0, 1}));
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_GACHYA_NEW_U, g));
}

TEST(ZgsGachyaNewU, EachCountAtItsMaximumAndAbove) {
    // Which of the six counts is pushed, its maximum.
    const std::pair<int, int32_t> counts[] = {{0, 5}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}};
    for (auto [which, max] : counts) {
        // Tests both sides of each limit: 5 and 6 for operators, 10 and 11 for the others.
        for (int32_t n : {max, max + 1}) {
            SCOPED_TRACE(::testing::Message() << "array " << which << " count " << n);
            // Wire sizes of one record in Layout order; they must follow any change to the record
            // layouts, or the payload no longer lines up.
            const int64_t sizes[] = {44, 8, 43, 32, 44, 40};
            // Hand-built payload: slot kinds, the six counts with zeroed records, door grades.
            Golden g;
            g.I32(1).I32(1).I32(1);
            for (int k = 0; k < 6; ++k) {
                const int32_t c = k == which ? n : 0;
                // Only the chosen list gets records. Ten parts, for example, add 10 x 43 = 430
                // zero bytes.
                g.I32(c).Zeros(static_cast<size_t>(c * sizes[k]));
            }
            g.I32(0).I32(0).I32(0);
            ZGS_GACHYA_NEW_U r;
            // Since all n records are really in the payload, a refusal at max + 1 comes from the
            // limit and not from missing bytes.
            EXPECT_EQ(csREAD_ZGS_GACHYA_NEW_U(g, r), n == max);
        }
    }
}

TEST(ZgsGachyaNewEnd, FixedLayout) {
    proto::Writer w;
    // The gold value needs more than 32 bits, so a narrowed field would change the bytes.
    ASSERT_EQ(WRITE_ZGS_GACHYA_NEW_END_U(w, 3, 120, 0x200000000LL, {501, 4}, {0, 3, 0, 0}, 2), 44);
    const Golden g =
        Golden().I32(3).I32(120).I64(0x200000000LL).I32(501).I32(4).I32(0).I32(3).I32(0).I32(0).I32(2);
    EXPECT_EQ(Written(w), g.Bytes());
    ZGS_GACHYA_NEW_END_U r;
    ASSERT_TRUE(csREAD_ZGS_GACHYA_NEW_END_U(g, r));
    EXPECT_EQ(r.m_arrChangeditem.m_iCount, 4);
    EXPECT_EQ(r.m_iGoldgachyacount, 2);
    // One byte short of the full 44.
    EXPECT_FALSE(csREAD_ZGS_GACHYA_NEW_END_U(proto::Payload(g).first(43), r));
}

TEST(ZgsGachya, OlderPullAndSkycount) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GACHYA(w, 1, 2, 3, 4), 16);
    ZGS_GACHYA g0;
    ASSERT_TRUE(csREAD_ZGS_GACHYA(w.Written(), g0));
    EXPECT_EQ(g0.m_iCount, 4);

    // Both lists share one count: 16 + 16 n bytes.
    ASSERT_EQ(WRITE_ZGS_GACHYA_SUCC_U(w, 1, {{1, 2}}, {{3, 4}}, 5, 6), 32);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(1).I32(2).I32(3).I32(4).I32(5).I64(6).Bytes());
    ZGS_GACHYA_SUCC_U s;
    ASSERT_TRUE(csREAD_ZGS_GACHYA_SUCC_U(w.Written(), s));
    EXPECT_EQ(s.m_arrItems[0].m_iCount, 4);
    // 176 bytes are 11 records of 8 bytes in both lists, so the length fits and the count above 10
    // is what gets refused.
    EXPECT_FALSE(csREAD_ZGS_GACHYA_SUCC_U(Golden().I32(11).Zeros(176).I32(0).I64(0), s));

    ASSERT_EQ(WRITE_ZGS_GET_PICKUPGACHYA_SKYCOUNT(w, 1, 2), 8);
    ASSERT_EQ(WRITE_ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U(w, 0, 37), 8);
    ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U k;
    ASSERT_TRUE(csREAD_ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U(w.Written(), k));
    EXPECT_EQ(k.m_iRemainskycount, 37);
    EXPECT_FALSE(csREAD_ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U(w.Written().first(7), k));

    // The three result replies come from one macro, so the same helper checks each pair of writer
    // and reader.
    zgstest::ExpectResultReply(WRITE_ZGS_GACHYA_NEW_FAIL_U, csREAD_ZGS_GACHYA_NEW_FAIL_U, "new fail");
    zgstest::ExpectResultReply(WRITE_ZGS_GACHYA_FAIL_U, csREAD_ZGS_GACHYA_FAIL_U, "fail");
    zgstest::ExpectResultReply(WRITE_ZGS_GET_PICKUPGACHYA_SKYCOUNT_FAIL_U,
                               csREAD_ZGS_GET_PICKUPGACHYA_SKYCOUNT_FAIL_U, "sky fail");
}

}  // namespace
