/*
 * These tests pin the byte layout of the special war messages. Expected payloads are spelled out
 * field by field with Golden and compared with what the WRITE functions leave in a proto::Writer,
 * or fed to the csREAD functions to check the decoded records. Lists are tried empty, full and one
 * past their maximum. The last tests pass whole records to the shared round-trip helpers, with the
 * payload size and the offset and maximum of each list count.
 */
#include "game/protocol/zgsSpecialwar.h"

#include <gtest/gtest.h>

#include "testkit/ZgsMissionBytes.h"

namespace {

using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;
using zgsmtest::CountAt;
using zgsmtest::ExpectStrictRoundTrip;
using zgsmtest::Golden;
using zgsmtest::Item;
using zgsmtest::Written;

TEST(ZgsSpecialwar, RequestsAsWritten) {
    proto::Writer w;
    // The return value is the payload length in bytes, here three int32 fields. One writer serves
    // the whole test because a write replaces the previous payload: the next comparison expects
    // the 16 bytes of the second message alone.
    ASSERT_EQ(WRITE_ZGS_MOIWAR_START(w, 1, 1234, 30), 12);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(1234).I32(30).Bytes());
    ASSERT_EQ(WRITE_ZGS_COMPLETE_MOIWAR(w, 1, 1234, 30, 777), 16);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(1234).I32(30).I32(777).Bytes());
    ASSERT_EQ(WRITE_ZGS_DEBRIWAR_START(w, 1, 1234), 8);
    // The one 64-bit field sits after four int32 fields, at offset 16, and its halves differ (5
    // and 6), so swapped halves would show. The total is 16 + 8 + 20 = 44.
    ASSERT_EQ(WRITE_ZGS_DEBRIWAR_END(w, 1, 2, 3, 4, 0x0000000500000006LL, 7, 8, 1, 9, 0), 44);
    EXPECT_EQ(Written(w), Golden()
                              .I32(1)
                              .I32(2)
                              .I32(3)
                              .I32(4)
                              .I64(0x0000000500000006LL)
                              .I32(7)
                              .I32(8)
                              .I32(1)
                              .I32(9)
                              .I32(0)
                              .Bytes());
    ASSERT_EQ(WRITE_ZGS_GOBLIN_START(w, 1, 2, 3), 12);
    ASSERT_EQ(WRITE_ZGS_COMPLETE_GOBLIN(w, 1, 2, 3, 4), 16);
    EXPECT_EQ(WRITE_ZGS_GOBLIN_START_SUCC_U(w), 0);
    // A message without fields has a zero-length payload, and reading that must succeed rather
    // than count as truncated.
    ZGS_GOBLIN_START_SUCC_U empty;
    EXPECT_TRUE(csREAD_ZGS_GOBLIN_START_SUCC_U(proto::Payload{}, empty));
}

TEST(ZgsSpecialwar, MoiwarRewardsAndLimits) {
    ZGS_COMPLETE_MOIWAR_SUCC_U r;
    Golden none;
    // Even with no items the four quest counters follow the item count, so the shortest valid
    // reply is 4 + 16 = 20 bytes.
    none.I32(0).I32(3).I32(0).I32(0).I32(1);
    ASSERT_EQ(none.Size(), 20u);
    ASSERT_TRUE(csREAD_ZGS_COMPLETE_MOIWAR_SUCC_U(none, r));
    EXPECT_EQ(r.m_arrNewquestcounts, (std::array<int32_t, 4>{3, 0, 0, 1}));
    Golden full;
    full.I32(20);
    for (int i = 0; i < 20; ++i) full.I32(100 + i).I32(1);
    full.I32(1).I32(2).I32(3).I32(4);
    ASSERT_EQ(full.Size(), 180u);
    // The maximum of 20 items gives 4 + 20 * 8 + 16 = 180 bytes. The last item index is 100 + 19 =
    // 119.
    ASSERT_TRUE(csREAD_ZGS_COMPLETE_MOIWAR_SUCC_U(full, r));
    EXPECT_EQ(r.m_arrItems.back().m_iItemindex, 119);
    Golden over;
    // The payload really holds 21 items (168 bytes) and the counters, so the refusal comes from
    // the limit and not from missing bytes.
    over.I32(21).Zeros(168 + 16);
    // The record still holds the 20 items of the previous read. Without this reset the emptiness
    // checks below could not tell old data from newly decoded data.
    r = {};
    ASSERT_FALSE(csREAD_ZGS_COMPLETE_MOIWAR_SUCC_U(over, r));
    EXPECT_TRUE(r.m_arrItems.empty());
    EXPECT_EQ(r.m_arrNewquestcounts, (std::array<int32_t, 4>{}));

    ZGS_DEBRIWAR_START_SUCC_U d;
    // The single item follows the serial directly, with no count in between, so the payload is 4 +
    // 8 = 12 bytes.
    ASSERT_TRUE(csREAD_ZGS_DEBRIWAR_START_SUCC_U(Golden().I32(55).I32(40001).I32(9), d));
    EXPECT_EQ(d.m_iBattleserial, 55);
    EXPECT_EQ(d.m_arrItem[0].m_iItemindex, 40001);
    EXPECT_EQ(d.m_arrItem[0].m_iCount, 9);
}

TEST(ZgsSpecialwar, DebriwarEndReplyPutsTheCountBeforeTheGold) {
    Golden g;
    // Score is at 0, the item count at 12, gold at 16 and the items from 24. The count is
    // therefore separated from its list by the gold, and a layout that reads a count and its
    // elements in one step would take the gold for the first item.
    g.I64(987654321012LL).I32(1).I32(2).I64(5000).I32(7).I32(1).I32(8).I32(2);
    ZGS_DEBRIWAR_END_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_DEBRIWAR_END_SUCC_U(g, r));
    EXPECT_EQ(r.m_lScore, 987654321012LL);
    EXPECT_EQ(r.m_iItemcount, 2);
    EXPECT_EQ(r.m_lGold, 5000);
    ASSERT_EQ(r.m_arrItems.size(), 2u);
    EXPECT_EQ(r.m_arrItems[1].m_iItemindex, 8);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_DEBRIWAR_END_SUCC_U(w, r.m_lScore, 1, 2, 5000, r.m_arrItems), 40);
    EXPECT_EQ(Written(w), g.Bytes());
    Golden over;
    // Eleven items of 8 bytes are present in full, so only the limit of 10 can refuse them.
    over.I64(1).I32(0).I32(11).I64(2).Zeros(88);
    EXPECT_FALSE(csREAD_ZGS_DEBRIWAR_END_SUCC_U(over, r));
}

TEST(ZgsSpecialwar, GoblinSectionsHoldAtMostOneRecord) {
    ZGS_COMPLETE_GOBLIN_SUCC_U none;
    none.m_lGold = 42;
    // Five zero counts and the gold make 5 * 4 + 8 = 28 bytes. With empty sections the counts lie
    // 4 bytes apart, and each allows at most one record.
    ExpectStrictRoundTrip("COMPLETE_GOBLIN_SUCC_U empty", none, 28, csREAD_ZGS_COMPLETE_GOBLIN_SUCC_U,
                          {CountAt{0, 1}, CountAt{4, 1}, CountAt{8, 1}, CountAt{12, 1}, CountAt{16, 1}});
    ZGS_COMPLETE_GOBLIN_SUCC_U all{1, {Item(1, 1)},
                                   1, {Item(2, 2)},
                                   1, {zgsmtest::Part(3, 3)},
                                   1, {zgsmtest::Operatorequip(4, 4)},
                                   1, {zgsmtest::Spaceshipequip(5, 5)},
                                   99};
    // A filled section pushes the later counts back by its record size. The offsets imply 8 bytes
    // for each of the two items, then 43, 32 and 44 bytes for the part, operator equip and
    // spaceship equip records: the third count is at 24, so the fourth is at 24 + 4 + 43 = 71.
    ExpectStrictRoundTrip("COMPLETE_GOBLIN_SUCC_U full", all, 163, csREAD_ZGS_COMPLETE_GOBLIN_SUCC_U,
                          {CountAt{0, 1}, CountAt{12, 1}, CountAt{24, 1}, CountAt{71, 1}, CountAt{107, 1}});
    proto::Writer w;
    WRITE_ZGS_COMPLETE_GOBLIN_SUCC_U(w, all);
    // The last count is at 107, so the gold starts at 107 + 4 + 44 = 155 and ends the 163 bytes.
    EXPECT_EQ(proto::ReadI64(w.Written(), 155), 99);
}

TEST(ZgsSpecialwar, StrictRoundTripsAndResultReplies) {
    ExpectStrictRoundTrip("MOIWAR_START", ZGS_MOIWAR_START{1, 2, 3}, 12, csREAD_ZGS_MOIWAR_START);
    // The four values in the inner braces travel without a count, so the size stays 4 * 4 + 4 = 20
    // even when some are zero or negative.
    ExpectStrictRoundTrip("MOIWAR_START_SUCC_U", ZGS_MOIWAR_START_SUCC_U{{1, 0, 3, -1}, 8}, 20,
                          csREAD_ZGS_MOIWAR_START_SUCC_U);
    ExpectStrictRoundTrip("COMPLETE_MOIWAR", ZGS_COMPLETE_MOIWAR{1, 2, 3, 4}, 16, csREAD_ZGS_COMPLETE_MOIWAR);
    ExpectStrictRoundTrip("COMPLETE_MOIWAR_SUCC_U", ZGS_COMPLETE_MOIWAR_SUCC_U{1, {Item(3, 3)}, {1, 2, 3, 4}},
                          28, csREAD_ZGS_COMPLETE_MOIWAR_SUCC_U, {CountAt{0, 20}});
    ExpectStrictRoundTrip("DEBRIWAR_START_SUCC_U", ZGS_DEBRIWAR_START_SUCC_U{4, {Item(5, 6)}}, 12,
                          csREAD_ZGS_DEBRIWAR_START_SUCC_U);
    ExpectStrictRoundTrip("DEBRIWAR_END", ZGS_DEBRIWAR_END{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 44,
                          csREAD_ZGS_DEBRIWAR_END);
    // The count is given at offset 12, behind the 8-byte score and one int32. One item gives 24 +
    // 8 = 32 bytes.
    ExpectStrictRoundTrip("DEBRIWAR_END_SUCC_U", ZGS_DEBRIWAR_END_SUCC_U{1, 1, 1, 3, {Item(1, 1)}}, 32,
                          csREAD_ZGS_DEBRIWAR_END_SUCC_U, {CountAt{12, 10}});
    ExpectStrictRoundTrip("GOBLIN_START", ZGS_GOBLIN_START{1, 2, 3}, 12, csREAD_ZGS_GOBLIN_START);
    ExpectStrictRoundTrip("COMPLETE_GOBLIN", ZGS_COMPLETE_GOBLIN{1, 2, 3, 4}, 16, csREAD_ZGS_COMPLETE_GOBLIN);
    zgsmtest::ExpectResultReply(WRITE_ZGS_MOIWAR_START_FAIL_U, csREAD_ZGS_MOIWAR_START_FAIL_U,
                                "MOIWAR_START");
    zgsmtest::ExpectResultReply(WRITE_ZGS_COMPLETE_MOIWAR_FAIL_U, csREAD_ZGS_COMPLETE_MOIWAR_FAIL_U,
                                "MOIWAR");
    zgsmtest::ExpectResultReply(WRITE_ZGS_DEBRIWAR_START_FAIL_U, csREAD_ZGS_DEBRIWAR_START_FAIL_U,
                                "DEBRI_START");
    zgsmtest::ExpectResultReply(WRITE_ZGS_DEBRIWAR_END_FAIL_U, csREAD_ZGS_DEBRIWAR_END_FAIL_U, "DEBRI_END");
    zgsmtest::ExpectResultReply(WRITE_ZGS_GOBLIN_START_FAIL_U, csREAD_ZGS_GOBLIN_START_FAIL_U,
                                "GOBLIN_START");
    zgsmtest::ExpectResultReply(WRITE_ZGS_COMPLETE_GOBLIN_FAIL_U, csREAD_ZGS_COMPLETE_GOBLIN_FAIL_U,
                                "GOBLIN");
}

}  // namespace
