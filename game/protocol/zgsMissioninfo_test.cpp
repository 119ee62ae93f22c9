/*
 * Pins the byte format of the mission messages by comparing writer output with hand-built bytes
 * and feeding such bytes to the readers. The cases move from exact request layouts through list
 * counts and caps to generic round trips and failure replies. Limits are probed on both sides, and
 * failed reads are also checked for what remains in the record. Expected sizes are often spelled
 * as sums so the fixed part and the list part can be told apart.
 */
#include "game/protocol/zgsMissioninfo.h"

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

// One Writer serves all the calls. Since each size and byte check sees just the newest message,
// this also shows that a new write replaces the previous one.
TEST(ZgsMissioninfo, RequestsAsWritten) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_SWEEP_MISSION(w, 3, 1234, 77, 10), 16);
    EXPECT_EQ(Written(w), Golden().I32(3).I32(1234).I32(77).I32(10).Bytes());
    ASSERT_EQ(WRITE_ZGS_GET_MYPAIDMISSIONS(w, 3, 1234), 8);
    ASSERT_EQ(WRITE_ZGS_MYPAIDMISSIONS_COMPLETE(w, 3, 1234, 5005), 12);
    // Offset 8 is the first position after the session value and user index.
    EXPECT_EQ(proto::ReadI32(w.Written(), 8), 5005);
    ASSERT_EQ(WRITE_ZGS_GET_MYMISSION_STARS(w, 3, 1234, 1, 4000), 16);
    ASSERT_EQ(WRITE_ZGS_GET_MISSION_INFO(w, 3, 1234, 9), 12);
    ASSERT_EQ(WRITE_ZGS_MISSION_CONTINUE(w, 3, 1234, 101, 1), 16);
    EXPECT_EQ(Written(w), Golden().I32(3).I32(1234).I32(101).I32(1).Bytes());
    ASSERT_EQ(WRITE_ZGS_ADVER_MISSIONREWARD(w, 3, 1234, 9001, 4), 16);
    EXPECT_EQ(Written(w), Golden().I32(3).I32(1234).I32(9001).I32(4).Bytes());
    ASSERT_EQ(WRITE_ZGS_GET_MYFLEETENERGY(w, 3, 1234), 8);
}

// Only the first item-count records go out, capped at the decoder's maximum.
TEST(ZgsMissioninfo, FleetEnergyItemsWriteExactlyTheirCount) {
    proto::Writer w;
    // With no items, 16 bytes remain: the 8-byte prefix, the zero count and the advert value
    // directly behind it.
    EXPECT_EQ(WRITE_ZGS_USE_FLEETENERGYITEM(w, 1, 2, 0, {}, 1), 16);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(2).I32(0).I32(1).Bytes());
    // Two items are offered with a count of 1, so the second must not appear and the advert value
    // follows the first.
    EXPECT_EQ(WRITE_ZGS_USE_FLEETENERGYITEM(w, 1, 2, 1, {Item(1200001, 2), Item(1200002, 5)}, 0), 24);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(2).I32(1).I32(1200001).I32(2).I32(0).Bytes());
    EXPECT_EQ(WRITE_ZGS_USE_FLEETENERGYITEM(w, 1, 2, 2, {Item(1200001, 2), Item(1200002, 5)}, 0), 32);
    // The list is empty and the count is one over the cap. The size shows that 100 records of 8
    // bytes are still produced, not 0 and not 101.
    EXPECT_EQ(WRITE_ZGS_USE_FLEETENERGYITEM(w, 1, 2, 101, {}, 0), 16 + 8 * 100);

    ZGS_USE_FLEETENERGYITEM_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_USE_FLEETENERGYITEM_SUCC_U(Golden().I32(7).I32(120).I32(0), r));
    EXPECT_EQ(r.m_iHeartcount, 7);
    Golden over;
    // 808 bytes are 101 items of 8, so the payload is complete and the read can fail only because
    // of the cap.
    over.I32(7).I32(120).I32(101).Zeros(808);
    ASSERT_FALSE(csREAD_ZGS_USE_FLEETENERGYITEM_SUCC_U(over, r));
    // The heart values come before the list and survive the failed read.
    EXPECT_EQ(r.m_iHeartremaintime, 120);
    EXPECT_TRUE(r.m_arrItems.empty());
}

TEST(ZgsMissioninfo, StarsAndPaidMissionLimits) {
    ZGS_GET_MYMISSION_STARS_SUCC_U stars;
    Golden s;
    // Exactly at the cap, with one byte per star.
    s.I32(1).I32(4000).Zeros(4000);
    EXPECT_TRUE(csREAD_ZGS_GET_MYMISSION_STARS_SUCC_U(s, stars));
    EXPECT_EQ(stars.m_arrStars.size(), 4000u);
    Golden s2;
    // One past the cap, again with all the bytes supplied so that a short payload cannot be the
    // cause.
    s2.I32(1).I32(4001).Zeros(4001);
    // The earlier read left 4000 entries. Resetting the record keeps them from influencing the
    // empty check below.
    stars = {};
    EXPECT_FALSE(csREAD_ZGS_GET_MYMISSION_STARS_SUCC_U(s2, stars));
    EXPECT_TRUE(stars.m_arrStars.empty());

    ZGS_GET_MYPAIDMISSIONS_SUCC_U paid;
    // Two zero counts form the smallest valid reply, 8 bytes.
    ASSERT_TRUE(csREAD_ZGS_GET_MYPAIDMISSIONS_SUCC_U(Golden().I32(0).I32(0), paid));
    EXPECT_TRUE(paid.m_arrChapters.empty() && paid.m_arrIndexes.empty());
    // 404 bytes cover 101 chapters and the last 4 hold a zero index count, so nothing but the
    // chapter cap can reject this.
    EXPECT_FALSE(csREAD_ZGS_GET_MYPAIDMISSIONS_SUCC_U(Golden().I32(101).Zeros(404 + 4), paid));
    EXPECT_EQ(paid.m_iChaptercount, 101);
    Golden three;
    // Three valid chapters are followed by 1001 indexes, one too many, with their 4004 bytes
    // present. This separates a failure in the second list from one in the first.
    three.I32(3).I32(1).I32(0).I32(1).I32(1001).Zeros(4004);
    ASSERT_FALSE(csREAD_ZGS_GET_MYPAIDMISSIONS_SUCC_U(three, paid));
    EXPECT_EQ(paid.m_arrChapters, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_TRUE(paid.m_arrIndexes.empty());

    ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U claim;
    // With no items the paid index sits at offset 4, straight after the count.
    ASSERT_TRUE(csREAD_ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U(Golden().I32(0).I32(5005), claim));
    EXPECT_EQ(claim.m_iPaidindex, 5005);

    ZGS_SWEEP_MISSION_SUCC_U sweep;
    Golden sw;
    // The gold value has bits set at both ends, so a reader that kept only 32 bits would return 1
    // and fail the comparison.
    sw.I32(14).I32(3).I32(40).I32(600).I64(0x7000000000000001LL);
    ASSERT_TRUE(csREAD_ZGS_SWEEP_MISSION_SUCC_U(sw, sweep));
    EXPECT_EQ(sweep.m_arrTicket[0].m_iItemindex, 14);
    EXPECT_EQ(sweep.m_arrTicket[0].m_iCount, 3);
    EXPECT_EQ(sweep.m_lGold, 0x7000000000000001LL);
    // The full reply has 24 bytes; dropping the last one cuts into the gold value.
    EXPECT_FALSE(csREAD_ZGS_SWEEP_MISSION_SUCC_U(proto::Payload(sw).first(23), sweep));
}

TEST(ZgsMissioninfo, AdvertRewardPartsAtOddOffsets) {
    ZGS_ADVER_MISSIONREWARD_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_ADVER_MISSIONREWARD_SUCC_U(Golden().I32(0).I32(0), r));
    ZGS_ADVER_MISSIONREWARD_SUCC_U two{1, {Item(507001, 3)}, 2, {zgsmtest::Part(1, 2), zgsmtest::Part(3, 4)}};
    proto::Writer w;
    // Two counts take 8 bytes, one item 8 and two parts 2 * 43 = 86. The parts start at 4 + 8 + 4
    // = 16.
    ASSERT_EQ(WRITE_ZGS_ADVER_MISSIONREWARD_SUCC_U(w, two.m_iItemcount, two.m_arrItems, two.m_iPartscount,
                                                   two.m_arrParts),
              8 + 8 + 86);
    EXPECT_EQ(proto::ReadI32(w.Written(), 16 + 43), 3);  // the second part's id at an odd offset
    Golden items;
    items.I32(101);
    EXPECT_FALSE(csREAD_ZGS_ADVER_MISSIONREWARD_SUCC_U(items, r));
    Golden parts;
    // One complete item is followed by a parts count of 101, to show that the item is kept while
    // the parts stay empty.
    parts.I32(1).I32(507001).I32(3).I32(101);
    ASSERT_FALSE(csREAD_ZGS_ADVER_MISSIONREWARD_SUCC_U(parts, r));
    ASSERT_EQ(r.m_arrItems.size(), 1u);
    EXPECT_TRUE(r.m_arrParts.empty());

    ZGS_MISSION_CONTINUE_SUCC_U cont;
    proto::Writer c;
    // The second item must vanish: the reply has room for one, so the size is 4 + 8 + 4 = 16.
    ASSERT_EQ(WRITE_ZGS_MISSION_CONTINUE_SUCC_U(c, 101, {Item(11, 4), Item(12, 1)}, 2), 16);
    EXPECT_EQ(Written(c), Golden().I32(101).I32(11).I32(4).I32(2).Bytes());
    ASSERT_TRUE(csREAD_ZGS_MISSION_CONTINUE_SUCC_U(c.Written(), cont));
    EXPECT_EQ(cont.m_arrItem[0].m_iItemindex, 11);
    EXPECT_EQ(cont.m_iAdvercount, 2);
}

// Each call gives a label, a record, its exact size and its reader. Where the message has lists,
// CountAt adds the byte offset of a count and its cap. A layout change therefore has to be
// reflected in these sizes and offsets as well.
TEST(ZgsMissioninfo, StrictRoundTrips) {
    ExpectStrictRoundTrip("GET_MYMISSION_STARS", ZGS_GET_MYMISSION_STARS{1, 2, 3, 4}, 16,
                          csREAD_ZGS_GET_MYMISSION_STARS);
    // The count sits at offset 4, after the first value, and the three stars bring the size to 4 +
    // 4 + 3 = 11.
    ExpectStrictRoundTrip("GET_MYMISSION_STARS_SUCC_U", ZGS_GET_MYMISSION_STARS_SUCC_U{9, 3, {0, 3, 1}}, 11,
                          csREAD_ZGS_GET_MYMISSION_STARS_SUCC_U, {CountAt{4, 4000}});
    ExpectStrictRoundTrip("GET_MISSION_INFO", ZGS_GET_MISSION_INFO{1, 2, 3}, 12, csREAD_ZGS_GET_MISSION_INFO);
    ExpectStrictRoundTrip("GET_MISSION_INFO_SUCC_U",
                          ZGS_GET_MISSION_INFO_SUCC_U{1, 1, 0, 4, 5, {30, 70}, 7, 8}, 36,
                          csREAD_ZGS_GET_MISSION_INFO_SUCC_U);
    ExpectStrictRoundTrip("SWEEP_MISSION", ZGS_SWEEP_MISSION{1, 2, 3, 4}, 16, csREAD_ZGS_SWEEP_MISSION);
    ExpectStrictRoundTrip("SWEEP_MISSION_SUCC_U", ZGS_SWEEP_MISSION_SUCC_U{{Item(14, 2)}, 5, 6, 7}, 24,
                          csREAD_ZGS_SWEEP_MISSION_SUCC_U);
    // The second count is at 12 because the first count and two chapters take 4 + 2 * 4 bytes.
    ExpectStrictRoundTrip("GET_MYPAIDMISSIONS_SUCC_U", ZGS_GET_MYPAIDMISSIONS_SUCC_U{2, {1, 0}, 1, {77}},
                          8 + 12, csREAD_ZGS_GET_MYPAIDMISSIONS_SUCC_U, {CountAt{0, 100}, CountAt{12, 1000}});
    ExpectStrictRoundTrip("MYPAIDMISSIONS_COMPLETE", ZGS_MYPAIDMISSIONS_COMPLETE{1, 2, 3}, 12,
                          csREAD_ZGS_MYPAIDMISSIONS_COMPLETE);
    ExpectStrictRoundTrip("MYPAIDMISSIONS_COMPLETE_SUCC_U",
                          ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U{2, {Item(1, 2), Item(3, 4)}, 55}, 8 + 16,
                          csREAD_ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U, {CountAt{0, 100}});
    ExpectStrictRoundTrip("GET_MYFLEETENERGY_SUCC_U", ZGS_GET_MYFLEETENERGY_SUCC_U{3, 0}, 8,
                          csREAD_ZGS_GET_MYFLEETENERGY_SUCC_U);
    // The item count sits at offset 8 because the session value and user index precede it.
    ExpectStrictRoundTrip("USE_FLEETENERGYITEM", ZGS_USE_FLEETENERGYITEM{1, 2, 1, {Item(1200001, 1)}, 0}, 24,
                          csREAD_ZGS_USE_FLEETENERGYITEM, {CountAt{8, 100}});
    ExpectStrictRoundTrip("USE_FLEETENERGYITEM_SUCC_U", ZGS_USE_FLEETENERGYITEM_SUCC_U{5, 6, 1, {Item(9, 9)}},
                          20, csREAD_ZGS_USE_FLEETENERGYITEM_SUCC_U, {CountAt{8, 100}});
    ExpectStrictRoundTrip("MISSION_CONTINUE", ZGS_MISSION_CONTINUE{1, 2, 3, 1}, 16,
                          csREAD_ZGS_MISSION_CONTINUE);
    ExpectStrictRoundTrip("ADVER_MISSIONREWARD", ZGS_ADVER_MISSIONREWARD{1, 2, 3, 2}, 16,
                          csREAD_ZGS_ADVER_MISSIONREWARD);
    // One item places the parts count at 4 + 8 = 12, and one part adds 43 bytes.
    ExpectStrictRoundTrip("ADVER_MISSIONREWARD_SUCC_U",
                          ZGS_ADVER_MISSIONREWARD_SUCC_U{1, {Item(5, 1)}, 1, {zgsmtest::Part(1, 1)}},
                          8 + 8 + 43, csREAD_ZGS_ADVER_MISSIONREWARD_SUCC_U,
                          {CountAt{0, 100}, CountAt{12, 100}});
}

// Covers the nine failure replies whose writers and readers are generated by macro. Passing both
// functions of a message together checks that the pair exists and agrees.
TEST(ZgsMissioninfo, ResultReplies) {
    zgsmtest::ExpectResultReply(WRITE_ZGS_GET_MYMISSION_STARS_FAIL_U, csREAD_ZGS_GET_MYMISSION_STARS_FAIL_U,
                                "STARS");
    zgsmtest::ExpectResultReply(WRITE_ZGS_GET_MISSION_INFO_FAIL_U, csREAD_ZGS_GET_MISSION_INFO_FAIL_U,
                                "INFO");
    zgsmtest::ExpectResultReply(WRITE_ZGS_SWEEP_MISSION_FAIL_U, csREAD_ZGS_SWEEP_MISSION_FAIL_U, "SWEEP");
    zgsmtest::ExpectResultReply(WRITE_ZGS_GET_MYPAIDMISSIONS_FAIL_U, csREAD_ZGS_GET_MYPAIDMISSIONS_FAIL_U,
                                "PAID");
    zgsmtest::ExpectResultReply(WRITE_ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U,
                                csREAD_ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U, "CLAIM");
    zgsmtest::ExpectResultReply(WRITE_ZGS_GET_MYFLEETENERGY_FAIL_U, csREAD_ZGS_GET_MYFLEETENERGY_FAIL_U,
                                "ENERGY");
    zgsmtest::ExpectResultReply(WRITE_ZGS_USE_FLEETENERGYITEM_FAIL_U, csREAD_ZGS_USE_FLEETENERGYITEM_FAIL_U,
                                "USE");
    zgsmtest::ExpectResultReply(WRITE_ZGS_MISSION_CONTINUE_FAIL_U, csREAD_ZGS_MISSION_CONTINUE_FAIL_U,
                                "CONTINUE");
    zgsmtest::ExpectResultReply(WRITE_ZGS_ADVER_MISSIONREWARD_FAIL_U, csREAD_ZGS_ADVER_MISSIONREWARD_FAIL_U,
                                "ADVER");
}

}  // namespace
