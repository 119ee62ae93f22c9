/*
 * Checks the size, the offsets and the refusal rules of the messages about other players' teams.
 * Fleet builds a holder's fleet with a chosen number of parts and operators, which lets the tests
 * follow how later fields move when a count grows. Expected offsets are written as plain numbers
 * so that a changed record size shows at once. The mission team, which has no counts, is tested
 * for its one fixed size.
 */
#include "game/protocol/zgsUserteam.h"

#include <gtest/gtest.h>

#include "testkit/ZgsMissionBytes.h"

namespace {

using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;
using zgsmtest::CountAt;
using zgsmtest::ExpectStrictRoundTrip;
using zgsmtest::Golden;
using zgsmtest::Written;

// Gives the teams the battleships 500, 501 and 502, the first value of each block, so that a block
// can be found by its number.
ZGS_WAR_GETUSERINFO_SUCC_U Fleet(std::array<int32_t, 3> parts, int32_t operators) {
    ZGS_WAR_GETUSERINFO_SUCC_U r;
    r.m_iGroupindex = 2;
    r.m_iPlanetindex = 6;
    r.m_lExp = 1234567;
    for (size_t t = 0; t < 3; ++t) {
        auto& team = r.m_arrTeams[t];
        team.m_arrTeam[0].m_iBattleship = 500 + static_cast<int32_t>(t);
        team.m_arrSpaceship[0] = zgsmtest::Spaceship(500 + static_cast<int32_t>(t), 1000);
        team.m_arrOperators[0] = zgsmtest::Operator(10, 1);
        // The count and the vector are filled from the same number and therefore agree.
        team.m_iPartscount = parts[t];
        for (int32_t p = 0; p < parts[t]; ++p) team.m_arrParts.push_back(zgsmtest::Part(p + 1, 7));
    }
    r.m_iOperatorcount = operators;
    r.m_arrOperators.assign(static_cast<size_t>(operators), zgsmtest::Operator(99, 5));
    r.m_iAddhp = 10;
    r.m_iAddpower = 20;
    r.m_iStars = 3;
    return r;
}

TEST(ZgsUserteam, HolderFleetOffsetsFollowThePartsCounts) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_WAR_GETUSERINFO(w, 1, 1234, 2, 6), 16);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(1234).I32(2).I32(6).Bytes());

    // 16 bytes of header, 3 * 268 for the teams, 4 for the operator count and 12 for the closing
    // values make 836.
    ASSERT_EQ(WRITE_ZGS_WAR_GETUSERINFO_SUCC_U(w, Fleet({0, 0, 0}, 0)), 836);
    EXPECT_EQ(proto::ReadI32(w.Written(), 284), 501);  // team 2
    EXPECT_EQ(proto::ReadI32(w.Written(), 552), 502);  // team 3
    EXPECT_EQ(proto::ReadI32(w.Written(), 820), 0);
    EXPECT_EQ(proto::ReadI32(w.Written(), 824), 10);
    EXPECT_EQ(proto::ReadI32(w.Written(), 828), 20);
    EXPECT_EQ(proto::ReadI32(w.Written(), 832), 3);
    // One part in the first team adds 43 bytes and moves everything behind it: 836 + 43 = 879 and
    // 284 + 43 = 327.
    ASSERT_EQ(WRITE_ZGS_WAR_GETUSERINFO_SUCC_U(w, Fleet({1, 0, 0}, 0)), 879);
    EXPECT_EQ(proto::ReadI32(w.Written(), 327), 501);  // odd offset after one part

    // The three counts checked are the parts of team 1 at 280, the parts of team 2 at 720, which
    // is 284 + 172 + 264, and the operators at 1336, before 4400 bytes of operators and 12 of
    // closing values.
    ExpectStrictRoundTrip("WAR_GETUSERINFO_SUCC_U max", Fleet({4, 4, 4}, 100), 5752,
                          csREAD_ZGS_WAR_GETUSERINFO_SUCC_U,
                          {CountAt{280, 4}, CountAt{284 + 172 + 264, 4}, CountAt{5752 - 4400 - 16, 100}});

    // A fifth part in team 1 stops before teams 2 and 3.
    proto::Writer bad;
    // This message is 1008 bytes long, so five parts of 43 bytes would still fit behind the count
    // at 280. The refusal comes from the limit of four.
    WRITE_ZGS_WAR_GETUSERINFO_SUCC_U(bad, Fleet({4, 0, 0}, 0));
    std::vector<uint8_t> b = Written(bad);
    zgsmtest::PutI32(b, 280, 5);
    ZGS_WAR_GETUSERINFO_SUCC_U r;
    ASSERT_FALSE(csREAD_ZGS_WAR_GETUSERINFO_SUCC_U(proto::Payload(b), r));
    // The experience lies before the bad count and is already decoded; the second team and the
    // stars come after it and keep their defaults.
    EXPECT_EQ(r.m_lExp, 1234567);
    EXPECT_EQ(r.m_arrTeams[1].m_arrTeam[0].m_iBattleship, 0);
    EXPECT_EQ(r.m_iStars, 0);
}

TEST(ZgsUserteam, MissionTeamIsEightHundredTwentyBytes) {
    ZGS_GET_USERINFO_MISSIONTEAM_U t;
    t.m_iTeamnumber = 3;
    t.m_arrTeam[0].m_iBattleship = 8;
    t.m_arrSpaceship[0] = zgsmtest::Spaceship(8, 1001);
    // Filling only some slots, at differing positions, shows whether each array keeps its own
    // place and order.
    t.m_arrSpaceshipequips[2] = zgsmtest::Spaceshipequip(4, 5);
    t.m_arrOperators[3] = zgsmtest::Operator(1, 2);
    t.m_arrOperatorequips[1] = zgsmtest::Operatorequip(6, 7);
    t.m_arrParts[0] = zgsmtest::Part(9, 9);
    for (int i = 0; i < 3; ++i) t.m_arrStrikers[static_cast<size_t>(i)] = zgsmtest::Striker(70 + i, 1);
    ExpectStrictRoundTrip("GET_USERINFO_MISSIONTEAM_U", t, 820, csREAD_ZGS_GET_USERINFO_MISSIONTEAM_U);
    proto::Writer w;
    WRITE_ZGS_GET_USERINFO_MISSIONTEAM_U(w, t);
    // The strikers close the message, 40 bytes each: 820 - 3 * 40 = 700.
    EXPECT_EQ(proto::ReadI32(w.Written(), 700), 70);
    EXPECT_EQ(proto::ReadI32(w.Written(), 740), 71);
    EXPECT_EQ(proto::ReadI32(w.Written(), 780), 72);
    ExpectStrictRoundTrip("WAR_GETUSERINFO", ZGS_WAR_GETUSERINFO{1, 2, 3, 4}, 16, csREAD_ZGS_WAR_GETUSERINFO);
    zgsmtest::ExpectResultReply(WRITE_ZGS_WAR_GETUSERINFO_FAIL_U, csREAD_ZGS_WAR_GETUSERINFO_FAIL_U,
                                "GETUSERINFO");
}

}  // namespace
