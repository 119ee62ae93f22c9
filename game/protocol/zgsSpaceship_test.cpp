/*
 * Pins the byte format of the spaceship messages. Expected bytes and offsets are written out by
 * hand, because a round trip alone would pass even if writer and reader agreed on a wrong field
 * order. Two table-driven tests then cover the list limits and the messages of fixed length. Each
 * test reuses one Writer, whose Written() gives the latest message only, so checks on the bytes
 * must come before the next WRITE call.
 */
#include "game/protocol/zgsSpaceship.h"

#include <gtest/gtest.h>

#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::ListCase;
using colltest::Of;
using colltest::Written;
using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;

// Sample ship with a different value in each field, so a mix-up shows. Only the first equipment
// slot is filled, and the rank uses two of its four units, which makes the zero padding visible.
ZGS_MYSPACESHIP Ship(int32_t id) {
    ZGS_MYSPACESHIP s;
    s.m_iUniqindex = id;
    s.m_iSpaceshipindex = 1003;
    s.m_strRank = u"A+";
    s.m_iLevel = 40;
    s.m_arrEquipuniqindexes = {55, 0, 0};
    return s;
}

TEST(ZgsSpaceship, RecordGoldenBytesWithItsThreeEquipmentSlots) {
    proto::Writer w;
    // 4 count bytes and one ship: 4 + 4 + 8 + 4 + 12 = 32, together 36.
    ASSERT_EQ(WRITE_ZGS_GET_MYSPACESHIPS_SUCC_U(w, 1, {Ship(700)}), 36);
    // Numbers go low byte first, so slot value 55 is 37 00 00 00, and "A+" is 41 00 2B 00 with
    // four zero bytes behind it.
    const Bytes expected = Bytes()
                               .I32(1)
                               .I32(700)
                               .I32(1003)
                               .Raw({0x41, 0x00, 0x2B, 0x00, 0, 0, 0, 0})
                               .I32(40)
                               .Raw({0x37, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Written(w), expected.Vec());
    ZGS_GET_MYSPACESHIPS_SUCC_U rec;
    ASSERT_TRUE(csREAD_ZGS_GET_MYSPACESHIPS_SUCC_U(expected, rec));
    ASSERT_EQ(rec.m_arrDatas.size(), 1u);
    EXPECT_EQ(rec.m_arrDatas[0].m_strRank, u"A+");
    EXPECT_EQ(rec.m_arrDatas[0].m_iLevel, 40);
    EXPECT_EQ(rec.m_arrDatas[0].m_arrEquipuniqindexes, (std::array<int32_t, 3>{55, 0, 0}));

    // The longest list allowed: 4 + 200 * 32 = 6404. It is also read back, into a rec that still
    // holds the single ship from before.
    EXPECT_EQ(WRITE_ZGS_GET_MYSPACESHIPS_SUCC_U(w, 200, std::vector<ZGS_MYSPACESHIP>(200, Ship(1))), 6404);
    ASSERT_TRUE(csREAD_ZGS_GET_MYSPACESHIPS_SUCC_U(w.Written(), rec));
    EXPECT_EQ(WRITE_ZGS_GET_MYSPACESHIPS_SUCC_U(w, 0, {}), 4);
}

TEST(ZgsSpaceship, RequestGoldenBytes) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_SPACESHIP_RANKUP(w, 7, 1234, 700, u"S"), 20);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(700).Raw({0x53, 0, 0, 0, 0, 0, 0, 0}).Vec());
    // An empty rank must still take its 8 bytes, or the request would shrink to 12.
    ASSERT_EQ(WRITE_ZGS_SPACESHIP_RANKUP(w, 7, 1234, 700, u""), 20);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(700).Zeros(8).Vec());

    ASSERT_EQ(WRITE_ZGS_SPACESHIP_LEVELUP(w, 7, 1234, 700, 1), 16);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(700).I32(1).Vec());
    ASSERT_EQ(WRITE_ZGS_BUY_SPACESHIP(w, 7, 1234, 1003), 12);
    ASSERT_EQ(WRITE_ZGS_REFUND_SPACESHIP(w, 7, 1234, 700), 12);
    ASSERT_EQ(WRITE_ZGS_RECV_MILESTONESKIN(w, 7, 1234, 4), 12);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(4).Vec());

    // 8 prefix bytes, two team numbers, 8 bytes of rank and the skin number: 8 + 4 + 4 + 8 + 4 =
    // 28.
    ASSERT_EQ(WRITE_ZGS_CHANGE_TEAM_SPACESHIPSKIN(w, 7, 1234, 1, 2, u"B", 1003), 28);
    EXPECT_EQ(Written(w), Bytes().I32(7).I32(1234).I32(1).I32(2).Units(u"B", 8).I32(1003).Vec());
    ZGS_CHANGE_TEAM_SPACESHIPSKIN skin;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_TEAM_SPACESHIPSKIN(w.Written(), skin));
    EXPECT_EQ(skin.m_strNewskinrank, u"B");
    EXPECT_EQ(skin.m_iNewskinindex, 1003);
}

TEST(ZgsSpaceship, ReplyOffsets) {
    proto::Writer w;
    // Level-up: no stacks is 36 bytes with the counters at 20; ten stacks 116.
    ASSERT_EQ(WRITE_ZGS_SPACESHIP_LEVELUP_SUCC_U(w, 700, 41, 5000000000LL, 0, {}, {0, 3, 0, 0}), 36);
    EXPECT_EQ(Written(w),
              Bytes().I32(700).I32(41).I64(5000000000LL).I32(0).I32(0).I32(3).I32(0).I32(0).Vec());
    ASSERT_EQ(
        WRITE_ZGS_SPACESHIP_LEVELUP_SUCC_U(w, 700, 41, 1, 10, std::vector<ZGS_MYITEM>(10, {102001, 2}), {}),
        116);

    // One stack adds 8 bytes to the 44 of an empty list. Gold is checked at 12 and the level at
    // 20, the reverse of the level-up order.
    ASSERT_EQ(WRITE_ZGS_SPACESHIP_RANKUP_SUCC_U(w, 700, u"S", 99, 1, 1, {{7, 1}}, {}), 44 + 8);
    EXPECT_EQ(proto::ReadI64(w.Written(), 12), 99);
    EXPECT_EQ(proto::ReadI32(w.Written(), 20), 1);
    ZGS_SPACESHIP_RANKUP_SUCC_U rankup;
    ASSERT_TRUE(csREAD_ZGS_SPACESHIP_RANKUP_SUCC_U(w.Written(), rankup));
    EXPECT_EQ(rankup.m_strNextrank, u"S");
    EXPECT_EQ(rankup.m_Nextlevel, 1);

    // Buying: always 60 bytes, the crystals before the gold.
    ASSERT_EQ(WRITE_ZGS_BUY_SPACESHIP_SUCC_U(w, {Ship(701)}, 250, 777777777777LL, {1, 1, 1, 1}), 60);
    EXPECT_EQ(proto::ReadI32(w.Written(), 32), 250);
    EXPECT_EQ(proto::ReadI64(w.Written(), 36), 777777777777LL);
    ZGS_BUY_SPACESHIP_SUCC_U buy;
    ASSERT_TRUE(csREAD_ZGS_BUY_SPACESHIP_SUCC_U(w.Written(), buy));
    EXPECT_EQ(buy.m_arrDatas[0].m_iUniqindex, 701);
    EXPECT_EQ(buy.m_lMygold, 777777777777LL);
    EXPECT_TRUE(colltest::RefusesEveryCut(Of(csREAD_ZGS_BUY_SPACESHIP_SUCC_U), Written(w)));

    // Refund with both lists empty: gold at 8, spaceship at 16, crystals at 20.
    ASSERT_EQ(WRITE_ZGS_REFUND_SPACESHIP_SUCC_U(w, 0, {}, 0, {}, 123, 700, 45), 24);
    EXPECT_EQ(Written(w), Bytes().I32(0).I32(0).I64(123).I32(700).I32(45).Vec());
    // 24 bytes plus three stacks of 8 make 48. Lists of unequal length show that each count
    // governs its own list; the stack with item 9 lies at byte 24.
    ASSERT_EQ(WRITE_ZGS_REFUND_SPACESHIP_SUCC_U(w, 1, {{7, 10}}, 2, {{102001, 1}, {9, 3}}, 123, 700, 45), 48);
    ZGS_REFUND_SPACESHIP_SUCC_U refund;
    ASSERT_TRUE(csREAD_ZGS_REFUND_SPACESHIP_SUCC_U(w.Written(), refund));
    EXPECT_EQ(refund.m_arrSeconditems[1].m_iItemindex, 9);
    EXPECT_EQ(refund.m_iMyspaceshipindex, 700);
    EXPECT_EQ(refund.m_iCrystal, 45);

    ZGS_MYTEAM team;
    team.m_iBattleship = 700;
    team.m_strSkinrank = u"A";
    // Two integers and a 56-byte team record; fields of the team not set above keep their
    // defaults.
    ASSERT_EQ(WRITE_ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U(w, 1, 2, {team}), 64);
    ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U skin;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U(w.Written(), skin));
    EXPECT_EQ(skin.m_arrDatas[0].m_strSkinrank, u"A");

    ASSERT_EQ(WRITE_ZGS_RECV_MILESTONESKIN_SUCC_U(w, 2100001, 350, 4), 12);
    ZGS_RECV_MILESTONESKIN_SUCC_U milestone;
    ASSERT_TRUE(csREAD_ZGS_RECV_MILESTONESKIN_SUCC_U(w.Written(), milestone));
    EXPECT_EQ(milestone.m_iMilestonepoint, 350);
    EXPECT_EQ(milestone.m_iLastMilestoneskin, 4);
}

// The numbers in a row match the layouts as: byte offset of the count, size of one record, largest
// count, and bytes that follow the list.
const std::vector<ListCase>& SpaceshipLists() {
    // In the last row the second count is at 4 because the first list is empty. In the row before
    // it, 4 + 16 is the second count plus gold, spaceship number and crystals.
    static const std::vector<ListCase> cases = {
        {"GET_MYSPACESHIPS_SUCC_U", Of(csREAD_ZGS_GET_MYSPACESHIPS_SUCC_U), 0, 32, 200, 0},
        {"SPACESHIP_LEVELUP_SUCC_U", Of(csREAD_ZGS_SPACESHIP_LEVELUP_SUCC_U), 16, 8, 10, 16},
        {"SPACESHIP_RANKUP_SUCC_U", Of(csREAD_ZGS_SPACESHIP_RANKUP_SUCC_U), 24, 8, 10, 16},
        {"REFUND_SPACESHIP_SUCC_U first", Of(csREAD_ZGS_REFUND_SPACESHIP_SUCC_U), 0, 8, 10, 4 + 16},
        {"REFUND_SPACESHIP_SUCC_U second", Of(csREAD_ZGS_REFUND_SPACESHIP_SUCC_U), 4, 8, 10, 16},
    };
    return cases;
}

TEST(ZgsSpaceshipLists, MaximumDecodesAndOneMoreIsRefused) {
    for (const ListCase& c : SpaceshipLists()) colltest::ExpectListBounds(c);
}

TEST(ZgsSpaceship, FailureRepliesAndFixedLayoutsRefuseShortPayloads) {
    // Only messages without a list count belong here: the filler below would be read as a count of
    // 0x44434241, far over any limit.
    const std::vector<std::pair<const char*, colltest::Codec>> fixed = {
        {"GET_MYSPACESHIPS_FAIL_U", Of(csREAD_ZGS_GET_MYSPACESHIPS_FAIL_U)},
        {"SPACESHIP_LEVELUP_FAIL_U", Of(csREAD_ZGS_SPACESHIP_LEVELUP_FAIL_U)},
        {"SPACESHIP_RANKUP_FAIL_U", Of(csREAD_ZGS_SPACESHIP_RANKUP_FAIL_U)},
        {"BUY_SPACESHIP_FAIL_U", Of(csREAD_ZGS_BUY_SPACESHIP_FAIL_U)},
        {"CHANGE_TEAM_SPACESHIPSKIN_FAIL_U", Of(csREAD_ZGS_CHANGE_TEAM_SPACESHIPSKIN_FAIL_U)},
        {"RECV_MILESTONESKIN_FAIL_U", Of(csREAD_ZGS_RECV_MILESTONESKIN_FAIL_U)},
        {"REFUND_SPACESHIP_FAIL_U", Of(csREAD_ZGS_REFUND_SPACESHIP_FAIL_U)},
        {"GET_MYSPACESHIPS", Of(csREAD_ZGS_GET_MYSPACESHIPS)},
        {"SPACESHIP_LEVELUP", Of(csREAD_ZGS_SPACESHIP_LEVELUP)},
        {"SPACESHIP_RANKUP", Of(csREAD_ZGS_SPACESHIP_RANKUP)},
        {"BUY_SPACESHIP", Of(csREAD_ZGS_BUY_SPACESHIP)},
        {"CHANGE_TEAM_SPACESHIPSKIN", Of(csREAD_ZGS_CHANGE_TEAM_SPACESHIPSKIN)},
        {"CHANGE_TEAM_SPACESHIPSKIN_SUCC_U", Of(csREAD_ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U)},
        {"RECV_MILESTONESKIN", Of(csREAD_ZGS_RECV_MILESTONESKIN)},
        {"RECV_MILESTONESKIN_SUCC_U", Of(csREAD_ZGS_RECV_MILESTONESKIN_SUCC_U)},
        {"REFUND_SPACESHIP", Of(csREAD_ZGS_REFUND_SPACESHIP)},
    };
    // Payload lengths matched to the table above by position, so a new row needs its length at the
    // same index.
    const std::vector<size_t> sizes = {4, 4, 4, 4, 4, 4, 4, 8, 16, 20, 12, 28, 64, 12, 12, 12};
    for (size_t i = 0; i < fixed.size(); ++i) {
        SCOPED_TRACE(fixed[i].first);
        Bytes b;
        // Bytes run from 0x41 to 0x47 and repeat. A cycle of seven does not line up with 4-byte
        // fields, so neighbouring integers differ, and with no zero byte the rank texts are filled
        // to their last unit.
        for (size_t k = 0; k < sizes[i]; ++k) b.Raw({static_cast<uint8_t>(0x41 + k % 7)});
        std::vector<uint8_t> again;
        // Decodes the payload and encodes the result into again; equal bytes mean no field was
        // dropped or shortened.
        ASSERT_TRUE(fixed[i].second(b, &again));
        EXPECT_EQ(again, b.Vec());
        EXPECT_TRUE(colltest::RefusesEveryCut(fixed[i].second, b.Vec()));
    }
}

}  // namespace
