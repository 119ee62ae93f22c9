/*
 * Exercises the explore messages from both sides: the writers are compared with hand-built bytes,
 * and the readers are fed payloads at and just past their list limits. The first test pins request
 * sizes and where a field lands once a variable-length list has pushed it along. The second checks
 * what a refused reply leaves in the caller's record, then sends the message structs through a
 * strict round trip with the offset and limit of each list count they carry. Expected sizes are
 * worked out from the layout, so a field added to a message changes the numbers here too.
 */
#include "game/protocol/zgsExplore.h"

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

// Encodes to 36 bytes: the index (4), three int32 values (12), one int64 (8) and three int32
// values (12). The zero in the middle of the three-value array keeps its neighbours at distinct
// positions, and the int64 is too large for 32 bits.
ExploreRecord Explore(int32_t index) {
    return ExploreRecord{index, {11, 0, 13}, 20240301093000LL, 5, 600, 0};
}

TEST(ZgsExplore, RequestSizesAndFlagOffsets) {
    proto::Writer w;
    // Four int32 fields come before the list, so three entries give 16 + 3 * 4 = 28 bytes.
    EXPECT_EQ(WRITE_ZGS_EXPLORE_START(w, 1, 2, 40, 3, {11, 12, 13}), 28);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(2).I32(40).I32(3).I32(11).I32(12).I32(13).Bytes());
    // The count argument decides how many entries go out, not the vector's size: three are passed,
    // one is written, 16 + 4 = 20.
    EXPECT_EQ(WRITE_ZGS_EXPLORE_START(w, 1, 2, 40, 1, {11, 12, 13}), 20);
    EXPECT_EQ(WRITE_ZGS_EXPLORE_RECV(w, 1, 2, 1, {40}, 0), 20);
    // The flag follows the list, so its offset moves with the count: 12 + 1 * 4 = 16 here and 12 +
    // 3 * 4 = 24 below. Reading at absolute offsets on a reused writer also relies on each write
    // replacing the message before it.
    EXPECT_EQ(proto::ReadI32(w.Written(), 16), 0);
    EXPECT_EQ(WRITE_ZGS_EXPLORE_RECV(w, 1, 2, 3, {40, 41, 42}, 1), 28);
    EXPECT_EQ(proto::ReadI32(w.Written(), 24), 1);
    EXPECT_EQ(WRITE_ZGS_EXPLORE_REDUCETIME(w, 1, 2, 40, 1, {Item(1, 0)}), 24);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(2).I32(40).I32(1).I32(1).I32(0).Bytes());
    // An empty list still writes its zero count but no placeholder entry, which leaves the 16
    // fixed bytes.
    EXPECT_EQ(WRITE_ZGS_EXPLORE_REDUCETIME(w, 1, 2, 40, 0, {}), 16);
    EXPECT_EQ(WRITE_ZGS_RECV_HELP(w, 1, 2, 7), 12);
    EXPECT_EQ(WRITE_ZGS_GET_MYEXPLORE(w, 1, 2), 8);
    EXPECT_EQ(WRITE_ZGS_EXPLORE_STOP(w, 1, 2, 40), 12);
}

TEST(ZgsExplore, RepliesAndTheirLimits) {
    ZGS_GET_MYEXPLORE_SUCC_U list;
    // With a count of 0 the next int32 is already the adverts-used value.
    ASSERT_TRUE(csREAD_ZGS_GET_MYEXPLORE_SUCC_U(Golden().I32(0).I32(2), list));
    EXPECT_EQ(list.m_iAdvercount, 2);
    Golden hundred;
    // 100 records is the largest accepted list: 4 + 100 * 36 + 4 = 3608 bytes.
    hundred.I32(100).Zeros(3600).I32(1);
    ASSERT_EQ(hundred.Size(), 3608u);
    EXPECT_TRUE(csREAD_ZGS_GET_MYEXPLORE_SUCC_U(hundred, list));
    // 101: no record and not the adverts-used value is read; the caller's record keeps its own.
    Golden over;
    // All 101 records are present (101 * 36 = 3636), so the refusal can only come from the limit
    // and not from a short payload.
    over.I32(101).Zeros(3636).I32(7);
    ZGS_GET_MYEXPLORE_SUCC_U given;
    given.m_arrExplores = {Explore(40)};
    given.m_iAdvercount = 3;
    ASSERT_FALSE(csREAD_ZGS_GET_MYEXPLORE_SUCC_U(over, given));
    // The count is stored before it is checked, so after a failed read it no longer matches the
    // vector, which still holds one record.
    EXPECT_EQ(given.m_iExplorecount, 101);
    ASSERT_EQ(given.m_arrExplores.size(), 1u);
    EXPECT_EQ(given.m_arrExplores[0].m_iExploreindex, 40);
    EXPECT_EQ(given.m_iAdvercount, 3);

    // 300 item stacks are taken; 301 stops before the gold fields, which keep the caller's values.
    for (const int32_t items : {300, 301}) {
        SCOPED_TRACE(items);
        Golden claim;
        claim.I32(1).I32(40).I32(items);
        for (int32_t i = 0; i < items; ++i) claim.I32(201).I32(1);
        // The tail is written for both counts, so the 301 case is complete as bytes too. In order:
        // gold gained, gold total, two empty equipment lists, four quest counts and the
        // receive-all flag.
        claim.I32(150).I64(9000).I32(0).I32(0).I32(1).I32(0).I32(0).I32(2).I32(1);
        ZGS_EXPLORE_RECV_SUCC_U caller;
        // These starting values differ from the ones in the payload, so an untouched field can be
        // told from a decoded one.
        caller.m_iGoldgained = -1;
        caller.m_lGold = 123456;
        caller.m_arrNewquestcounts = {9, 9, 9, 9};
        const bool ok = csREAD_ZGS_EXPLORE_RECV_SUCC_U(claim, caller);
        EXPECT_EQ(ok, items == 300);
        // The closed list comes before the items, so it is filled in even when the item count is
        // refused.
        EXPECT_EQ(caller.m_arrClosed, (std::vector<int32_t>{40}));
        EXPECT_EQ(caller.m_iItemcount, items);
        EXPECT_EQ(caller.m_arrItems.size(), ok ? 300u : 0u);
        EXPECT_EQ(caller.m_iGoldgained, ok ? 150 : -1);
        EXPECT_EQ(caller.m_lGold, ok ? 9000 : 123456);
        EXPECT_EQ(caller.m_arrNewquestcounts,
                  ok ? (std::array<int32_t, 4>{1, 0, 0, 2}) : (std::array<int32_t, 4>{9, 9, 9, 9}));
    }

    Golden recv;
    // The smallest form of this reply, with all four lists empty: ten int32 values and one int64
    // make 48 bytes.
    recv.I32(0).I32(0).I32(150).I64(9000).I32(0).I32(0).I32(1).I32(0).I32(0).I32(2).I32(1);
    ASSERT_EQ(recv.Size(), 48u);
    ZGS_EXPLORE_RECV_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_EXPLORE_RECV_SUCC_U(recv, r));
    EXPECT_EQ(r.m_iGoldgained, 150);
    EXPECT_EQ(r.m_lGold, 9000);
    EXPECT_EQ(r.m_arrNewquestcounts, (std::array<int32_t, 4>{1, 0, 0, 2}));
    EXPECT_EQ(r.m_iRecvall, 1);

    ZGS_EXPLORE_RECV_SUCC_U full;
    full.m_iClosedcount = 2;
    full.m_arrClosed = {40, 41};
    full.m_iItemcount = 1;
    full.m_arrItems = {Item(507000, 2)};
    full.m_iGoldgained = 10;
    full.m_lGold = 20;
    full.m_iOperatorequipcount = 1;
    full.m_arrOperatorequips = {zgsmtest::Operatorequip(1, 2)};
    full.m_iSpaceshipequipcount = 1;
    full.m_arrSpaceshipequips = {zgsmtest::Spaceshipequip(3, 4)};
    // The size is the 48 fixed bytes plus two closed indexes (8), one item (8), one operator equip
    // (32) and one spaceship equip (44), 140 in all. Each CountAt pairs a count's offset with its
    // limit. The item count sits at 4 + 2 * 4 = 12, the next one at 12 + 4 + 8 + 4 + 8 = 36, and
    // the last at 36 + 4 + 32 = 72.
    ExpectStrictRoundTrip("EXPLORE_RECV_SUCC_U", full, 48 + 8 + 8 + 32 + 44, csREAD_ZGS_EXPLORE_RECV_SUCC_U,
                          {CountAt{0, 30}, CountAt{12, 300}, CountAt{36, 30}, CountAt{72, 30}});
    ExpectStrictRoundTrip("GET_MYEXPLORE_SUCC_U", ZGS_GET_MYEXPLORE_SUCC_U{2, {Explore(40), Explore(41)}, 1},
                          80, csREAD_ZGS_GET_MYEXPLORE_SUCC_U, {CountAt{0, 100}});
    ExpectStrictRoundTrip("EXPLORE_START", ZGS_EXPLORE_START{1, 2, 40, 2, {11, 12}}, 24,
                          csREAD_ZGS_EXPLORE_START, {CountAt{12, 6}});
    // The reply holds one fixed record and four quest counts, 36 + 16 = 52, so there is no count
    // to test.
    ExpectStrictRoundTrip("EXPLORE_START_SUCC_U", ZGS_EXPLORE_START_SUCC_U{{Explore(40)}, {1, 0, 0, 3}}, 52,
                          csREAD_ZGS_EXPLORE_START_SUCC_U);
    ExpectStrictRoundTrip("EXPLORE_RECV", ZGS_EXPLORE_RECV{1, 2, 1, {40}, 0}, 20, csREAD_ZGS_EXPLORE_RECV,
                          {CountAt{8, 30}});
    ExpectStrictRoundTrip("EXPLORE_STOP", ZGS_EXPLORE_STOP{1, 2, 40}, 12, csREAD_ZGS_EXPLORE_STOP);
    ExpectStrictRoundTrip("EXPLORE_STOP_SUCC_U", ZGS_EXPLORE_STOP_SUCC_U{{Explore(40)}}, 36,
                          csREAD_ZGS_EXPLORE_STOP_SUCC_U);
    ExpectStrictRoundTrip("EXPLORE_REDUCETIME", ZGS_EXPLORE_REDUCETIME{1, 2, 40, 1, {Item(201, 3)}}, 24,
                          csREAD_ZGS_EXPLORE_REDUCETIME, {CountAt{12, 6}});
    // Here the list count follows the 36-byte record, hence offset 36.
    ExpectStrictRoundTrip("EXPLORE_REDUCETIME_SUCC_U",
                          ZGS_EXPLORE_REDUCETIME_SUCC_U{{Explore(40)}, 1, {Item(201, 3)}, 2}, 52,
                          csREAD_ZGS_EXPLORE_REDUCETIME_SUCC_U, {CountAt{36, 6}});
    ExpectStrictRoundTrip("RECV_HELP", ZGS_RECV_HELP{1, 2, 7}, 12, csREAD_ZGS_RECV_HELP);
    ExpectStrictRoundTrip("RECV_HELP_SUCC_U", ZGS_RECV_HELP_SUCC_U{7, 0}, 8, csREAD_ZGS_RECV_HELP_SUCC_U);
    zgsmtest::ExpectResultReply(WRITE_ZGS_GET_MYEXPLORE_FAIL_U, csREAD_ZGS_GET_MYEXPLORE_FAIL_U, "GET");
    zgsmtest::ExpectResultReply(WRITE_ZGS_EXPLORE_START_FAIL_U, csREAD_ZGS_EXPLORE_START_FAIL_U, "START");
    zgsmtest::ExpectResultReply(WRITE_ZGS_EXPLORE_RECV_FAIL_U, csREAD_ZGS_EXPLORE_RECV_FAIL_U, "RECV");
    zgsmtest::ExpectResultReply(WRITE_ZGS_EXPLORE_STOP_FAIL_U, csREAD_ZGS_EXPLORE_STOP_FAIL_U, "STOP");
    zgsmtest::ExpectResultReply(WRITE_ZGS_EXPLORE_REDUCETIME_FAIL_U, csREAD_ZGS_EXPLORE_REDUCETIME_FAIL_U,
                                "REDUCE");
    zgsmtest::ExpectResultReply(WRITE_ZGS_RECV_HELP_FAIL_U, csREAD_ZGS_RECV_HELP_FAIL_U, "HELP");
}

}  // namespace
