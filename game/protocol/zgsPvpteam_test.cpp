#include "game/protocol/zgsPvpteam.h"

#include <gtest/gtest.h>

#include "testkit/ZgsPvpBytes.h"

namespace {

using namespace pvptest;
using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;

// The whole team by value, written by hand from the block tables, against the codec.
TEST(PvpTeamBlock, GoldenBytesWithSubBlocksAtTheirOffsets) {
    const PvpTeamBlock team = SampleTeam(3);
    const std::vector<uint8_t> golden = TeamBytes(team);
    ASSERT_EQ(golden.size(), 772u);
    proto::Writer w;
    ASSERT_EQ(proto::Encode(w, team), 772);
    ASSERT_TRUE(SameBytes(Written(w), golden));

    const proto::Payload p(golden);
    EXPECT_EQ(proto::ReadI32(p, 40), 3007);                            // SKININDEX after the 8-byte skin rank
    EXPECT_EQ(proto::ReadI32(p, 44 + 88), 3012);                       // third spaceship equipment
    EXPECT_EQ(proto::ReadI64(p, 176 + 44 + 16), 3000000000LL + 3001);  // operator 1's 64-bit EXP
    EXPECT_EQ(proto::ReadI32(p, 480 + 43), 3201);  // the second part starts 43 bytes on, unaligned
    EXPECT_EQ(golden[480 + 43 + 8], 2);            // its tier byte
    EXPECT_EQ(proto::ReadI32(p, 480 + 43 + 19 + 4), proto::ReadI32(p, 480 + 19 + 4));  // -2.25f in both
    EXPECT_EQ(proto::ReadI32(p, 652 + 80), 3302);                                      // third striker

    PvpTeamBlock back;
    ASSERT_TRUE(proto::Decode(p, back));
    EXPECT_EQ(back.SKINRANK, u"SS");
    EXPECT_EQ(back.OPERATORS[3].m_lExp, 3000000000LL + 3003);
    EXPECT_EQ(back.PARTS[1].m_arrOptionvalues[1], -2.25f);
    EXPECT_EQ(back.STRIKERS[2].m_strRank, u"B+");
    EXPECT_EQ(back.SPACESHIP[0].m_arrEquipuniqindexes[2], 3006);
}

TEST(ZgsPvpteam, UserteamReplyIs820BytesWithUnitsAtTheirOffsets) {
    const PvpTeamBlock units = SampleTeam(5);
    const ZGS_MYTEAM slots = SampleSlots(7);
    PvpBytes g;
    g.I32(4242).Append(SlotsBytes(slots));
    SampleShipBytes(g, units.SPACESHIP[0]);
    SampleUnitBytes(g, units);
    ASSERT_EQ(g.size(), 820u);

    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_PVPUSERTEAM_U(w, 4242, {slots}, units.SPACESHIP, units.SPACESHIPEQUIPS,
                                          units.OPERATORS, units.OPERATOREQUIPS, units.PARTS, units.STRIKERS),
              820);
    ASSERT_TRUE(SameBytes(Written(w), g.b));
    EXPECT_EQ(proto::ReadI32(w.Written(), 614), 5202);  // third part
    EXPECT_EQ(proto::ReadI32(w.Written(), 740), 5301);  // second striker

    ZGS_GET_PVPUSERTEAM_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_PVPUSERTEAM_U(g.b, r));
    EXPECT_EQ(r.TEAMSLOTS[0].m_iParts[3], 31);
    EXPECT_EQ(r.PARTS[2].m_iUniqindex, 5202);
    EXPECT_EQ(r.STRIKERS[1].m_iUniqindex, 5301);
    EXPECT_FALSE(csREAD_ZGS_GET_PVPUSERTEAM_U(proto::Payload(g.b).first(819), r));

    // The profile's team part: the same layout with the team number first.
    g.b[0] = 2;
    g.b[1] = g.b[2] = g.b[3] = 0;
    ZGS_GET_USERINFO_PVPTEAM_U u;
    ASSERT_TRUE(csREAD_ZGS_GET_USERINFO_PVPTEAM_U(g.b, u));
    EXPECT_EQ(u.TEAMINDEX, 2);
    EXPECT_EQ(u.OPERATORS[0].m_iUniqindex, 5100);
}

TEST(ZgsPvpteam, RequestsGoldenBytes) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_PVPUSERTEAM(w, 9, 77, 1), 12);
    EXPECT_EQ(Written(w), PvpBytes().I32(9).I32(77).I32(1).b);

    const ZGS_MYTEAM solo = SampleSlots(1);
    ASSERT_EQ(WRITE_ZGS_CHANGE_PVPTEAM1(w, 9, 77, {solo, SampleSlots(2)}), 64);  // only the first team
    EXPECT_EQ(Written(w), PvpBytes().I32(9).I32(77).Append(SlotsBytes(solo)).b);
    // No team at all still writes a whole (empty) one rather than reading past the array.
    ASSERT_EQ(WRITE_ZGS_CHANGE_PVPTEAM1(w, 9, 77, {}), 64);
    EXPECT_EQ(Written(w), PvpBytes().I32(9).I32(77).Zeros(56).b);

    // Teams 1 and 3 changed: the numbers as bytes at 12 and 13, the teams from 14, unaligned.
    const ZGS_MYTEAM a = SampleSlots(4), b = SampleSlots(6);
    ASSERT_EQ(WRITE_ZGS_CHANGE_PVPTEAM3(w, 9, 77, 2, {1, 3}, {a, b}), 126);
    PvpBytes g;
    g.I32(9).I32(77).I32(2).U8(1).U8(3).Append(SlotsBytes(a)).Append(SlotsBytes(b));
    EXPECT_EQ(Written(w), g.b);
    ZGS_CHANGE_PVPTEAM3 r;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_PVPTEAM3(g.b, r));
    ASSERT_EQ(r.TEAMSLOTS.size(), 2u);
    EXPECT_EQ(r.TEAMSLOTS[1].m_iBattleship, 61);
}

TEST(ZgsPvpteam, TeamCountRefusalsAndCap) {
    struct Case {
        int32_t count;
        bool ok;
    };
    for (const Case c : {Case{0, true}, Case{3, true}, Case{4, false}, Case{-1, false}}) {
        PvpBytes g;
        g.I32(c.count);
        for (int32_t i = 0; i < 3; ++i) g.U8(static_cast<uint8_t>(i + 1));
        for (int32_t i = 0; i < 3; ++i) g.Append(SlotsBytes(SampleSlots(i)));
        ZGS_CHANGE_PVPTEAM3_SUCC_U r;
        EXPECT_EQ(csREAD_ZGS_CHANGE_PVPTEAM3_SUCC_U(g.b, r), c.ok) << c.count;
        EXPECT_EQ(r.TEAMCOUNT, c.count);  // the count stays set either way
        if (!c.ok) {
            EXPECT_TRUE(r.TEAMSLOTS.empty() && r.TEAMINDEXES.empty());
        }
        if (c.ok) {
            EXPECT_EQ(r.TEAMSLOTS.size(), static_cast<size_t>(c.count));
        }
    }
    // The encoder never writes more teams than the decoder takes.
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_CHANGE_PVPTEAM3_SUCC_U(w, 9, {1, 2, 3, 1}, {}), 4 + 57 * 3);
    EXPECT_EQ(proto::ReadI32(w.Written(), 0), 3);
    // Three teams announced, two present: short.
    ZGS_CHANGE_PVPTEAM3_SUCC_U r;
    EXPECT_FALSE(csREAD_ZGS_CHANGE_PVPTEAM3_SUCC_U(w.Written().first(4 + 3 + 56 * 2), r));
}

}  // namespace
