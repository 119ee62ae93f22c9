/*
 * Checks the byte layout of the healing room messages against bytes built by hand, one field at a
 * time. Replies are decoded from such bytes, checked through a few fields and written again, so
 * reader and writer must agree on one layout. The two set-operator replies go the other way: they
 * are written first and then read back. Requests are only written, with their size and bytes
 * compared. One Writer serves several messages in turn, and Written(w) then holds just the latest
 * one.
 */
#include "game/protocol/zgsHealing.h"

#include <gtest/gtest.h>

#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::Written;
using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;

TEST(ZgsHealing, EnterReplyGoldenBytes) {
    Bytes golden;
    golden.I32(2);
    // A bed takes 20 bytes: index, operator, 64-bit start time and unlock, so the two beds fill
    // 40.
    golden.I32(0).I32(501).I64(20240131235959LL).I32(1);
    golden.I32(1).I32(0).I64(0).I32(0);
    golden.I32(12).I32(34);
    // The 12 bytes are the bed count (4) and the single heart stack (8), which has no count of its
    // own.
    ASSERT_EQ(golden.Size(), 12u + 40u);
    ZGS_ENTER_HEALINGROOM_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_ENTER_HEALINGROOM_SUCC_U(golden, rec));
    ASSERT_EQ(rec.m_arrHealslots.size(), 2u);
    EXPECT_EQ(rec.m_arrHealslots[0].m_lStarttime, 20240131235959LL);  // decimal digits, not seconds
    EXPECT_EQ(rec.m_arrHealslots[0].m_iUnlock, 1);
    EXPECT_EQ(rec.m_arrHealslots[1].m_iHealoperator, 0);
    EXPECT_EQ(rec.m_arrHeart[0].m_iItemindex, kHeartItemindex);
    EXPECT_EQ(rec.m_arrHeart[0].m_iCount, 34);
    proto::Writer w;
    WRITE_ZGS_ENTER_HEALINGROOM_SUCC_U(w, 2, rec.m_arrHealslots, rec.m_arrHeart);
    EXPECT_EQ(Written(w), golden.Vec());

    // No beds: 12 bytes, the heart stack at 4.
    ASSERT_TRUE(csREAD_ZGS_ENTER_HEALINGROOM_SUCC_U(Bytes().I32(0).I32(12).I32(3), rec));
    EXPECT_TRUE(rec.m_arrHealslots.empty());
    EXPECT_EQ(rec.m_arrHeart[0].m_iCount, 3);
}

// Taking out: the operator goes first on the wire, the bed second.
TEST(ZgsHealing, RequestsGoldenBytes) {
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_HEALING_OUT_OPERATOR(w, 1, 2, 9, 2), 16);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(9).I32(2).Vec());
    EXPECT_EQ(WRITE_ZGS_HEALING_SET_OPERATOR(w, 1, 2, 9, 2), 16);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(9).I32(2).Vec());
    EXPECT_EQ(WRITE_ZGS_HEALING_UNLOCKINDEX(w, 1, 2, 4), 12);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(4).Vec());
    // The count 3 is passed apart from the list and precedes it on the wire: 12 bytes up to the
    // count plus 3 x 4 gives 24.
    EXPECT_EQ(WRITE_ZGS_HEALING_SET_OPERATORS(w, 1, 2, 3, {501, 502, 503}), 24);
    EXPECT_EQ(Written(w), Bytes().I32(1).I32(2).I32(3).I32(501).I32(502).I32(503).Vec());
}

TEST(ZgsHealing, OutReplyIs76Bytes) {
    Bytes golden;
    golden.I32(501).I32(2);
    // The text field takes 8 bytes although "B" needs only 2, which makes this record 44 bytes; 8
    // + 44 + 16 + 8 gives 76.
    golden.I32(501).I32(23).Units(u"B", 8).I64(10).I32(5).I32(100).I32(0).I32(0).I32(0);
    golden.I32(0).I32(1).I32(0).I32(0).I32(12).I32(8);
    ASSERT_EQ(golden.Size(), 76u);
    ZGS_HEALING_OUT_OPERATOR_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_HEALING_OUT_OPERATOR_SUCC_U(golden, rec));
    EXPECT_EQ(rec.m_iHealingindex, 2);
    EXPECT_EQ(rec.m_arrOperators[0].m_iMental, 100);
    EXPECT_EQ(rec.m_iNewquestcount[1], 1);
    EXPECT_EQ(rec.m_arrHeartitem[0].m_iCount, 8);
    proto::Writer w;
    WRITE_ZGS_HEALING_OUT_OPERATOR_SUCC_U(w, 501, 2, rec.m_arrOperators, {0, 1, 0, 0}, {ZGS_MYITEM{12, 8}});
    EXPECT_EQ(Written(w), golden.Vec());
    // A payload one byte short of 76 must be refused.
    EXPECT_FALSE(csREAD_ZGS_HEALING_OUT_OPERATOR_SUCC_U(proto::Payload(golden).first(75), rec));
}

TEST(ZgsHealing, UnlockAndSetRepliesGoldenBytes) {
    Bytes unlock;
    // Gold is 64 bits wide and signed, so -1 has to come back as -1.
    unlock.I32(3).I64(-1).I32(250).I32(0).I32(0).I32(0).I32(9);
    ASSERT_EQ(unlock.Size(), 32u);
    ZGS_HEALING_UNLOCKINDEX_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_HEALING_UNLOCKINDEX_SUCC_U(unlock, rec));
    EXPECT_EQ(rec.m_lGold, -1);
    EXPECT_EQ(rec.m_iMycrystal, 250);
    EXPECT_EQ(rec.m_iNewquestcount[3], 9);
    proto::Writer w;
    WRITE_ZGS_HEALING_UNLOCKINDEX_SUCC_U(w, 3, -1, 250, {0, 0, 0, 9});
    EXPECT_EQ(Written(w), unlock.Vec());

    ZGS_HEALING_SET_OPERATOR_SUCC_U one;
    EXPECT_EQ(WRITE_ZGS_HEALING_SET_OPERATOR_SUCC_U(w, {NetHealingslot{1, 501, 20240101000000LL, 1}}, {}),
              36);
    ASSERT_TRUE(csREAD_ZGS_HEALING_SET_OPERATOR_SUCC_U(w.Written(), one));
    EXPECT_EQ(one.m_arrSetslots[0].m_iHealoperator, 501);

    ZGS_HEALING_SET_OPERATORS_SUCC_U many;
    // The bed count in front adds 4 bytes to the 36 of the single-operator reply.
    EXPECT_EQ(WRITE_ZGS_HEALING_SET_OPERATORS_SUCC_U(w, 1, {NetHealingslot{1, 501, 20240101000000LL, 1}},
                                                     {2, 0, 0, 0}),
              40);
    ASSERT_TRUE(csREAD_ZGS_HEALING_SET_OPERATORS_SUCC_U(w.Written(), many));
    EXPECT_EQ(many.m_arrSetslots[0].m_lStarttime, 20240101000000LL);
    EXPECT_EQ(many.m_iNewquestcount[0], 2);
}

}  // namespace
