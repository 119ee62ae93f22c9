/*
 * Pins the byte layout of the operator messages and checks that they survive a round trip.
 * Expected bytes are built by hand with Bytes and compared with what the WRITE functions produce,
 * while the csREAD functions are fed either those bytes or freshly written ones. Operator and
 * OperatorBytes describe the same sample as a record and as raw bytes, so they have to change
 * together. A Writer is reused for several messages within a test, and its written bytes are those
 * of the latest message, so checks on one must come before the next write.
 */
#include "game/protocol/zgsOperator.h"

#include <gtest/gtest.h>

#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::Written;
using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;

// Apart from number and rank the values are fixed and differ from one another, so two swapped
// fields show up. The experience has both 32-bit halves set, 5 high and 1 low, which exposes a
// truncated value or exchanged halves.
ZGS_MYOPERATOR Operator(int32_t uniq, std::u16string rank) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = uniq;
    o.m_iOperatorindex = 23;
    o.m_strRank = std::move(rank);
    o.m_lExp = 0x0000000500000001LL;
    o.m_iLevel = 41;
    o.m_iMental = 77;
    o.m_iSkin = 19001;
    o.m_iEquipuniqindex = 9001;
    o.m_iAwaken = 2;
    return o;
}

// The 44 bytes of one owned operator, written from its offsets.
Bytes& OperatorBytes(Bytes& b, int32_t uniq, std::u16string_view rank) {
    // The offsets are number 0, kind 4, rank 8, experience 16, level 24, mental 28, skin 32,
    // equipment 36 and awakening 40, which ends at 44.
    return b.I32(uniq)
        .I32(23)
        .Units(rank, 8)
        .I64(0x0000000500000001LL)
        .I32(41)
        .I32(77)
        .I32(19001)
        .I32(9001)
        .I32(2);
}

TEST(ZgsOperator, RosterGoldenBytesWithRankSS) {
    Bytes golden;
    golden.I32(1);
    OperatorBytes(golden, 501, u"SS");
    ASSERT_EQ(golden.Size(), 4u + 44u);
    // "SS" is 53 00 53 00 then four zero bytes, at bytes 8..15 of the record.
    const std::vector<uint8_t> rank(golden.Vec().begin() + 12, golden.Vec().begin() + 20);
    // The slice starts at 12 because the list count takes 4 bytes before the record's own offset
    // 8.
    EXPECT_EQ(rank, (std::vector<uint8_t>{0x53, 0, 0x53, 0, 0, 0, 0, 0}));

    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_GET_MYOPERATORS_SUCC_U(w, 1, {Operator(501, u"SS")}), 48);
    EXPECT_EQ(Written(w), golden.Vec());

    ZGS_GET_MYOPERATORS_SUCC_U rec;
    // Decoding starts from the hand-built bytes rather than from the writer's output, so the same
    // mistake in writer and reader cannot cancel out.
    ASSERT_TRUE(csREAD_ZGS_GET_MYOPERATORS_SUCC_U(golden, rec));
    ASSERT_EQ(rec.m_arrDatas.size(), 1u);
    const ZGS_MYOPERATOR& o = rec.m_arrDatas[0];
    EXPECT_EQ(o.m_iUniqindex, 501);
    EXPECT_EQ(o.m_strRank, u"SS");
    EXPECT_EQ(o.m_lExp, 0x0000000500000001LL);
    EXPECT_EQ(o.m_iEquipuniqindex, 9001);
    EXPECT_EQ(o.m_iAwaken, 2);
}

// Rank texts: cut at four units without moving later fields; trailing U+0000 only is removed.
TEST(ZgsOperator, RankTextFieldRules) {
    struct Case {
        std::u16string written;
        std::u16string read;
    };
    // The text with an inner U+0000 is built with an explicit length of 3, since the constructor
    // without one would stop at the zero and leave just "A".
    const Case cases[] = {
        {u"", u""},
        {u"C+", u"C+"},
        {u"SS ", u"SS "},                                          // a trailing space stays
        {u"ABCDEF", u"ABCD"},                                      // six units: only the first four travel
        {std::u16string(u"A\0B", 3), std::u16string(u"A\0B", 3)},  // an inner U+0000 stays
    };
    for (const Case& c : cases) {
        proto::Writer w;
        WRITE_ZGS_GET_MYOPERATORS_SUCC_U(w, 1, {Operator(7, c.written)});
        // The size stays 4 + 44 whatever the length of the text, from empty to six units.
        ASSERT_EQ(w.Position(), 48);
        EXPECT_EQ(proto::ReadI64(w.Written(), 4 + 16), 0x0000000500000001LL);  // experience stays at 16
        ZGS_GET_MYOPERATORS_SUCC_U rec;
        ASSERT_TRUE(csREAD_ZGS_GET_MYOPERATORS_SUCC_U(w.Written(), rec));
        EXPECT_EQ(rec.m_arrDatas[0].m_strRank, c.read);
    }
}

TEST(ZgsOperator, RequestsWriteTheirFieldsAfterThePrefix) {
    proto::Writer w;
    // The write is an argument of the call, so it has finished before the body looks at w. The
    // trace name tells which message failed, as they share these two expectations.
    auto run = [&](const char* name, int64_t n, Bytes golden) {
        SCOPED_TRACE(name);
        EXPECT_EQ(n, static_cast<int64_t>(golden.Size()));
        EXPECT_EQ(Written(w), golden.Vec());
    };
    // In these calls 3 is the session value and 4 the user index, two different numbers so that an
    // exchanged prefix is caught.
    run("BUY_OPERATOR", WRITE_ZGS_BUY_OPERATOR(w, 3, 4, 23), Bytes().I32(3).I32(4).I32(23));
    run("REFUND_OPERATOR", WRITE_ZGS_REFUND_OPERATOR(w, 3, 4, 501), Bytes().I32(3).I32(4).I32(501));
    run("OPERATOR_LEVELUP", WRITE_ZGS_OPERATOR_LEVELUP(w, 3, 4, 501, 1),
        Bytes().I32(3).I32(4).I32(501).I32(1));
    run("OPERATOR_AWAKEN", WRITE_ZGS_OPERATOR_AWAKEN(w, 3, 4, 501, 2), Bytes().I32(3).I32(4).I32(501).I32(2));
    run("SET_SENIOR_OPERATOR", WRITE_ZGS_SET_SENIOR_OPERATOR(w, 3, 4, 501, 1, 19002),
        Bytes().I32(3).I32(4).I32(501).I32(1).I32(19002));
    run("OPERATOR_RANKUP", WRITE_ZGS_OPERATOR_RANKUP(w, 3, 4, 501, u"B+"),
        Bytes().I32(3).I32(4).I32(501).Units(u"B+", 8));
    run("OPERATOR_RANKUP empty rank", WRITE_ZGS_OPERATOR_RANKUP(w, 3, 4, 501, u""),
        Bytes().I32(3).I32(4).I32(501).Zeros(8));
    // Two stacks give 8 + 4 + 4 + 2 * 8 = 32 bytes, with item number before amount in each pair.
    run("USE_OPERATOR_ITEM", WRITE_ZGS_USE_OPERATOR_ITEM(w, 3, 4, 501, 2, {{104001, 5}, {104002, 1}}),
        Bytes().I32(3).I32(4).I32(501).I32(2).I32(104001).I32(5).I32(104002).I32(1));
}

// The list is exactly as long as kMaxItems, which shows that the bound itself is still accepted by
// writer and reader. The size is 8 for the prefix, 4 for the operator, 4 for the count and 100 * 8
// for the stacks.
TEST(ZgsOperator, UseItemWithAHundredStacksIs816Bytes) {
    proto::Writer w;
    std::vector<ZGS_MYITEM> items(100, ZGS_MYITEM{104001, 1});
    EXPECT_EQ(WRITE_ZGS_USE_OPERATOR_ITEM(w, 0, 1, 2, 100, items), 816);
    ZGS_USE_OPERATOR_ITEM rec;
    ASSERT_TRUE(csREAD_ZGS_USE_OPERATOR_ITEM(w.Written(), rec));
    EXPECT_EQ(rec.m_arrUseitems.size(), 100u);
}

TEST(ZgsOperator, LevelupReplyGoldenBytes) {
    Bytes golden;
    golden.I64(1234567890123LL).I32(1).I32(7).I32(-1).I32(0).I32(2).I32(0).I32(4);
    OperatorBytes(golden, 501, u"A");
    // 72 bytes are present without any items, and the single stack adds 8.
    ASSERT_EQ(golden.Size(), 72u + 8u);
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_OPERATOR_LEVELUP_SUCC_U(w, 1234567890123LL, 1, {{7, -1}}, {0, 2, 0, 4},
                                                {Operator(501, u"A")}),
              80);
    EXPECT_EQ(Written(w), golden.Vec());
    ZGS_OPERATOR_LEVELUP_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_OPERATOR_LEVELUP_SUCC_U(golden, rec));
    EXPECT_EQ(rec.m_lGold, 1234567890123LL);
    EXPECT_EQ(rec.m_iNewquestcount, (ZgsQuestcounts{0, 2, 0, 4}));
    EXPECT_EQ(rec.m_arrOperators[0].m_strRank, u"A");
}

TEST(ZgsOperator, RankupReplyGoldenBytes) {
    Bytes golden;
    golden.I32(501);
    OperatorBytes(golden, 501, u"S+");
    // The item count of 0 is followed directly by the quest counts, so an empty list leaves no
    // gap.
    golden.I64(99).I32(0).I32(1).I32(2).I32(3).I32(4);
    ASSERT_EQ(golden.Size(), 76u);
    ZGS_OPERATOR_RANKUP_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_OPERATOR_RANKUP_SUCC_U(golden, rec));
    EXPECT_EQ(rec.m_iOperator, 501);
    EXPECT_EQ(rec.m_arrOperators[0].m_strRank, u"S+");
    EXPECT_EQ(rec.m_lGold, 99);
    EXPECT_EQ(rec.m_iItemcount, 0);
    EXPECT_EQ(rec.m_iNewquestcount, (ZgsQuestcounts{1, 2, 3, 4}));
    proto::Writer w;
    // The operator decoded above is written back, so the golden bytes go through a record and have
    // to come out unchanged.
    WRITE_ZGS_OPERATOR_RANKUP_SUCC_U(w, 501, rec.m_arrOperators, 99, 0, {}, {1, 2, 3, 4});
    EXPECT_EQ(Written(w), golden.Vec());
}

// Both refund lists empty: 24 bytes, gold at 8, operator at 16, crystals at 20.
TEST(ZgsOperator, RefundReplyWithEmptyListsIs24Bytes) {
    Bytes golden;
    // A negative gold value shows that the sign survives in the 64-bit field.
    golden.I32(0).I32(0).I64(-2).I32(501).I32(300);
    ZGS_REFUND_OPERATOR_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_REFUND_OPERATOR_SUCC_U(golden, rec));
    EXPECT_EQ(rec.m_lMygold, -2);
    EXPECT_EQ(rec.m_iOperator, 501);
    EXPECT_EQ(rec.m_iCrystal, 300);

    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_REFUND_OPERATOR_SUCC_U(w, 1, {{7, 100}}, 1, {{9, 3}}, 5, 501, 300), 40);
    // The same record is read into again after holding two empty lists, and now has to show one
    // stack in each.
    ASSERT_TRUE(csREAD_ZGS_REFUND_OPERATOR_SUCC_U(w.Written(), rec));
    EXPECT_EQ(rec.m_arrListitems[0].m_iItemindex, 7);
    EXPECT_EQ(rec.m_arrSeconditems[0].m_iCount, 3);
    EXPECT_EQ(proto::ReadI64(w.Written(), 24), 5);  // gold after both lists
}

TEST(ZgsOperator, SmallRepliesRoundTrip) {
    proto::Writer w;
    ZGS_SET_SENIOR_OPERATOR_SUCC_U senior;
    EXPECT_EQ(WRITE_ZGS_SET_SENIOR_OPERATOR_SUCC_U(w, 501, 19001), 8);
    ASSERT_TRUE(csREAD_ZGS_SET_SENIOR_OPERATOR_SUCC_U(w.Written(), senior));
    EXPECT_EQ(senior.m_iSenioroperatorindex, 501);
    EXPECT_EQ(senior.m_iSkinindex, 19001);

    ZGS_BUY_OPERATOR_SUCC_U buy;
    EXPECT_EQ(WRITE_ZGS_BUY_OPERATOR_SUCC_U(w, {ZGS_MYITEM{300023, 40}}, {Operator(600, u"C")}), 52);
    ASSERT_TRUE(csREAD_ZGS_BUY_OPERATOR_SUCC_U(w.Written(), buy));
    EXPECT_EQ(buy.m_arrCostitem[0].m_iItemindex, 300023);
    EXPECT_EQ(buy.m_arrOperators[0].m_iUniqindex, 600);
    // One byte short of the full 52 must be refused. This comes after the other checks on buy,
    // because the record is not to be relied on after a failed read.
    EXPECT_FALSE(csREAD_ZGS_BUY_OPERATOR_SUCC_U(w.Written().first(51), buy));

    ZGS_OPERATOR_AWAKEN_SUCC_U awaken;
    EXPECT_EQ(WRITE_ZGS_OPERATOR_AWAKEN_SUCC_U(w, 501, 3, 1, {{300023, 2}}, {1, 0, 0, 0}), 36);
    ASSERT_TRUE(csREAD_ZGS_OPERATOR_AWAKEN_SUCC_U(w.Written(), awaken));
    EXPECT_EQ(awaken.m_iAwakenstep, 3);
    EXPECT_EQ(awaken.m_arrItems[0].m_iCount, 2);

    ZGS_USE_OPERATOR_ITEM_SUCC_U used;
    // The size is 44 + 4 + 8 + 16 = 72, and the stack with amount 0 is still sent as a full pair.
    EXPECT_EQ(WRITE_ZGS_USE_OPERATOR_ITEM_SUCC_U(w, {Operator(501, u"B")}, 1, {{104001, 0}}, {0, 0, 0, 1}),
              72);
    ASSERT_TRUE(csREAD_ZGS_USE_OPERATOR_ITEM_SUCC_U(w.Written(), used));
    EXPECT_EQ(used.m_arrOperators[0].m_iMental, 77);
    EXPECT_EQ(used.m_iNewquestcount[3], 1);
}

}  // namespace
