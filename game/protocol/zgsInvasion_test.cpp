/*
 * Tests the invasion messages for field order, byte size and the limits of their counted lists.
 * Requests are compared with bytes written by hand, and so is one enter reply that has a planet in
 * each list. The other replies go through ExpectStrictRoundTrip with an expected size and, where
 * there are lists, the offset and limit of each count. Small builders make the sample planets, so
 * the same values come back in the held, war and cooltime records.
 */
#include "game/protocol/zgsInvasion.h"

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

// Only the planet number varies; the other values are fixed and mostly differ from one another, so
// that two swapped fields would show.
HeldPlanetRecord Held(int32_t planet) {
    HeldPlanetRecord h;
    h.m_arrPlanet[0] = {planet, 9};
    h.m_iHolder = 4321;
    h.m_strHoldername = u"홀더";
    h.m_iHoldericon = 1;
    h.m_iHeldseconds = 125;
    h.m_iUpgradelevel = 3;
    return h;
}
// The inner braces fill the one-element planet array; the values after it are value 1, name, icon
// and value 2.
WarPlanetRecord War(int32_t planet) { return WarPlanetRecord{{Held(planet)}, 1, u"attacker", 7, 2}; }
CooltimePlanetRecord Cool(int32_t planet) { return CooltimePlanetRecord{{Held(planet)}, 60}; }

// Spells out the 56 bytes of Held(planet) by hand, so the layout is checked without using Layout.
// The values must be kept equal to those in Held. Returning g lets the caller append the fields
// that follow the planet.
Golden& HeldBytes(Golden& g, int32_t planet) {
    return g.I32(planet).I32(9).I32(4321).Units(u"홀더", 32).I32(1).I32(125).I32(3);
}

TEST(ZgsInvasion, RequestsAsWritten) {
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_ENTER_INVASION(w, 1, 1234), 8);
    EXPECT_EQ(WRITE_ZGS_LEAVE_INVASION(w, 1, 1234), 8);
    EXPECT_EQ(WRITE_ZGS_SET_INVASION(w, 1, 1234, 2, 5), 16);
    // The writer has already encoded two other requests, yet only the latest one is expected in
    // its buffer.
    EXPECT_EQ(Written(w), Golden().I32(1).I32(1234).I32(2).I32(5).Bytes());
    EXPECT_EQ(WRITE_ZGS_RECV_INVASION(w, 1, 1234, 2, 6), 16);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(1234).I32(2).I32(6).Bytes());
    EXPECT_EQ(WRITE_ZGS_INVASION_UPGRADE(w, 1, 1234, 2, 6, 4), 20);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(1234).I32(2).I32(6).I32(4).Bytes());
    EXPECT_EQ(WRITE_ZGS_WAR_INVASION(w, 1, 1234, 2, 6, 1), 20);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(1234).I32(2).I32(6).I32(1).Bytes());
    // The battle serial comes between the session value and the user number.
    EXPECT_EQ(WRITE_ZGS_WAR_INVASION_RESULT(w, 3, 7, 1234, 2, 6, 1, 1, proto::FloatToInt32(1234.9f), 1, 0),
              40);
    // The damage 1234.9 becomes 1234, with the fraction cut off and not rounded. The same number
    // appears as the third value, where it is the user number.
    EXPECT_EQ(Written(w),
              Golden().I32(3).I32(7).I32(1234).I32(2).I32(6).I32(1).I32(1).I32(1234).I32(1).I32(0).Bytes());
    // A battle serial of 0 is still written: offset 4 holds 0 and the user number stays at 8.
    EXPECT_EQ(WRITE_ZGS_WAR_INVASION_RESULT(w, 3, 0, 1234, 2, 6, 1, 0, 0, 0, 0), 40);
    EXPECT_EQ(proto::ReadI32(w.Written(), 4), 0);
    EXPECT_EQ(proto::ReadI32(w.Written(), 8), 1234);
}

TEST(ZgsInvasion, EnterReplyGoldenAndLimits) {
    Golden g;
    // The sixth value, 1, is the held count; the five before it are lightning count and time, own
    // planet, held seconds and group.
    g.I32(3).I32(1800).I32(6).I32(40).I32(2).I32(1);
    HeldBytes(g, 6);
    g.I32(1);
    HeldBytes(g, 7).I32(1).Units(u"attacker", 32).I32(7).I32(2);
    g.I32(1);
    HeldBytes(g, 8).I32(60);
    // The 32 bytes are five fixed fields and three counts; then come one held (56), one war (100)
    // and one cooltime planet (60).
    ASSERT_EQ(g.Size(), 32u + 56 + 100 + 60);
    ZGS_ENTER_INVASION_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_ENTER_INVASION_SUCC_U(g, r));
    EXPECT_EQ(r.m_iMyplanet, 6);
    EXPECT_EQ(r.m_iGroupindex, 2);
    EXPECT_EQ(r.m_arrHeld[0].m_arrPlanet[0].m_iPlanetindex, 6);
    EXPECT_EQ(r.m_arrHeld[0].m_strHoldername, u"홀더");
    EXPECT_EQ(r.m_arrWar[0].m_strAttackername, u"attacker");
    EXPECT_EQ(r.m_arrCooltime[0].m_iCooltime, 60);
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_ENTER_INVASION_SUCC_U(w, r), static_cast<int64_t>(g.Size()));
    EXPECT_EQ(Written(w), g.Bytes());

    ZGS_ENTER_INVASION_SUCC_U max;
    // The counts are set by hand beside the vectors, as the struct does not link them.
    max.m_iHeldcount = max.m_iWarcount = max.m_iCooltimecount = 100;
    max.m_arrHeld.assign(100, Held(9));
    max.m_arrWar.assign(100, War(10));
    max.m_arrCooltime.assign(100, Cool(11));
    // Each CountAt pairs a count's offset with its limit. The war count follows the held count and
    // 100 x 56 bytes, at 24 + 5600; the cooltime count follows 100 x 100 more, at 28 + 5600 +
    // 10000.
    ExpectStrictRoundTrip("ENTER_INVASION_SUCC_U max", max, 21632, csREAD_ZGS_ENTER_INVASION_SUCC_U,
                          {CountAt{20, 100}, CountAt{24 + 5600, 100}, CountAt{28 + 5600 + 10000, 100}});
}

TEST(ZgsInvasion, LeavePushCountsAreTen) {
    ZGS_LEAVE_INVASION_M empty;
    empty.m_iGroupindex = 2;
    // With empty lists the four counts lie side by side at 4, 8, 12 and 16, after the group.
    ExpectStrictRoundTrip("LEAVE_INVASION_M empty", empty, 20, csREAD_ZGS_LEAVE_INVASION_M,
                          {CountAt{4, 10}, CountAt{8, 10}, CountAt{12, 10}, CountAt{16, 10}});
    ZGS_LEAVE_INVASION_M ten;
    ten.m_iFreedcount = ten.m_iHeldcount = ten.m_iWarcount = ten.m_iCooltimecount = 10;
    ten.m_arrFreed.assign(10, PlanetKeyRecord{5, 0});
    ten.m_arrHeld.assign(10, Held(6));
    ten.m_arrWar.assign(10, War(7));
    ten.m_arrCooltime.assign(10, Cool(8));
    // Full lists push the counts apart: 4 + 4 + 80 = 88, then 88 + 4 + 560 = 652, then 652 + 4 +
    // 1000 = 1656, and the last 4 + 600 bytes end at 2260.
    ExpectStrictRoundTrip("LEAVE_INVASION_M max", ten, 2260, csREAD_ZGS_LEAVE_INVASION_M,
                          {CountAt{4, 10}, CountAt{88, 10}, CountAt{652, 10}, CountAt{1656, 10}});
    ZGS_LEAVE_INVASION_SUCC_U left;
    // The success reply to leaving has no body, so an empty payload is a valid message and writing
    // it yields 0 bytes.
    EXPECT_TRUE(csREAD_ZGS_LEAVE_INVASION_SUCC_U(proto::Payload{}, left));
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_LEAVE_INVASION_SUCC_U(w), 0);
}

TEST(ZgsInvasion, PlanetRepliesAndAlerts) {
    ExpectStrictRoundTrip("SET_INVASION_SUCC_U", ZGS_SET_INVASION_SUCC_U{{Cool(3)}, 2, 3}, 68,
                          csREAD_ZGS_SET_INVASION_SUCC_U);
    // The gold is too large for 32 bits, which shows that the field keeps its full width. The item
    // count is at offset 20, after 4 + 8 + 4 + 4 bytes.
    ExpectStrictRoundTrip("RECV_INVASION_SUCC_U",
                          ZGS_RECV_INVASION_SUCC_U{10, 99999999999LL, 2, 6, 1, {Item(3, 4)}}, 32,
                          csREAD_ZGS_RECV_INVASION_SUCC_U, {CountAt{20, 100}});
    ExpectStrictRoundTrip("INVASION_UPGRADE_SUCC_U", ZGS_INVASION_UPGRADE_SUCC_U{{Held(6)}, 120}, 60,
                          csREAD_ZGS_INVASION_UPGRADE_SUCC_U);
    // Two alims of 44 bytes, the count and the value give 96. The time 1 is no real date; the
    // codec carries the field as a plain number.
    ExpectStrictRoundTrip("ENTER_INVASION_ALIM_U",
                          ZGS_ENTER_INVASION_ALIM_U{2, {{u"a", 1, 20240102030405LL}, {u"b", 2, 1}}, -3}, 96,
                          csREAD_ZGS_ENTER_INVASION_ALIM_U, {CountAt{0, 100}});
    ZGS_ENTER_INVASION_ALIM_U none;
    // Without alims the value follows the zero count directly, at offset 4.
    ASSERT_TRUE(csREAD_ZGS_ENTER_INVASION_ALIM_U(Golden().I32(0).I32(5), none));
    EXPECT_EQ(none.m_iValue, 5);
    ExpectStrictRoundTrip("WAR_INVASION_SUCC_U", ZGS_WAR_INVASION_SUCC_U{3, 1800, 2, 6, 4, 777}, 24,
                          csREAD_ZGS_WAR_INVASION_SUCC_U);
    ExpectStrictRoundTrip("WAR_INVASION_RESULT_SUCC_U",
                          ZGS_WAR_INVASION_RESULT_SUCC_U{{Cool(6)}, 300, 123456789LL}, 72,
                          csREAD_ZGS_WAR_INVASION_RESULT_SUCC_U);
    // Distinct values in the request fields make an exchange of two fields visible.
    ExpectStrictRoundTrip("SET_INVASION", ZGS_SET_INVASION{1, 2, 3, 4}, 16, csREAD_ZGS_SET_INVASION);
    ExpectStrictRoundTrip("INVASION_UPGRADE", ZGS_INVASION_UPGRADE{1, 2, 3, 4, 5}, 20,
                          csREAD_ZGS_INVASION_UPGRADE);
    ExpectStrictRoundTrip("WAR_INVASION", ZGS_WAR_INVASION{1, 2, 3, 4, 5}, 20, csREAD_ZGS_WAR_INVASION);
    ExpectStrictRoundTrip("WAR_INVASION_RESULT", ZGS_WAR_INVASION_RESULT{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 40,
                          csREAD_ZGS_WAR_INVASION_RESULT);
    // Each failure reply is tested with its own writer and reader; the text names the message.
    zgsmtest::ExpectResultReply(WRITE_ZGS_ENTER_INVASION_FAIL_U, csREAD_ZGS_ENTER_INVASION_FAIL_U, "ENTER");
    zgsmtest::ExpectResultReply(WRITE_ZGS_LEAVE_INVASION_FAIL_U, csREAD_ZGS_LEAVE_INVASION_FAIL_U, "LEAVE");
    zgsmtest::ExpectResultReply(WRITE_ZGS_SET_INVASION_FAIL_U, csREAD_ZGS_SET_INVASION_FAIL_U, "SET");
    zgsmtest::ExpectResultReply(WRITE_ZGS_RECV_INVASION_FAIL_U, csREAD_ZGS_RECV_INVASION_FAIL_U, "RECV");
    zgsmtest::ExpectResultReply(WRITE_ZGS_INVASION_UPGRADE_FAIL_U, csREAD_ZGS_INVASION_UPGRADE_FAIL_U,
                                "UPGRADE");
    zgsmtest::ExpectResultReply(WRITE_ZGS_WAR_INVASION_FAIL_U, csREAD_ZGS_WAR_INVASION_FAIL_U, "WAR");
    zgsmtest::ExpectResultReply(WRITE_ZGS_WAR_INVASION_RESULT_FAIL_U, csREAD_ZGS_WAR_INVASION_RESULT_FAIL_U,
                                "RESULT");
}

}  // namespace
