/*
 * Tests the messages for the arena standing, the solo arena and the arena store against payloads
 * written out by hand. Encoders must reproduce those bytes, and decoders must read the values back
 * from them. Replies with a list are also tried at and just past their largest count. SampleEnemy
 * provides the opponents for the list reply, whose expected bytes are assembled next to them in
 * the same loop.
 */
#include "game/protocol/zgsPvpinfo.h"

#include <gtest/gtest.h>

#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpstore.h"
#include "testkit/ZgsPvpBytes.h"

namespace {

using namespace pvptest;
using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;

// Opponents differ in every number but the result, which runs 0, 1, 2, 0. The names cover two
// edges: opponent 0 fills all 32 code units of the field, the others end in a space that must
// survive.
PvpEnemyBlock SampleEnemy(int32_t i) {
    PvpEnemyBlock e;
    e.USERINDEX = 500 + i;
    e.NICKNAME = i == 0 ? u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345" : u"이름 ";  // 32 units; trailing space
    e.LEVEL = 10 + i;
    e.SCORE = 1200 + i;
    e.OPERATORINDEX = 30 + i;
    e.TEAM[0] = SampleTeam(i + 1);
    e.BATTLERESULT = i % 3;
    return e;
}

// The opponent list reply, written by hand: 3464 bytes, 64-bit instants unaligned at 4 and 16.
TEST(ZgsPvpinfo, ResetEnemiesReplyGoldenBytes) {
    std::array<PvpEnemyBlock, 4> enemies;
    PvpBytes g;
    g.I32(3).I64(20240131235959).I32(2).I64(20240201000000);
    for (int32_t i = 0; i < 4; ++i) {
        enemies[i] = SampleEnemy(i);
        const PvpEnemyBlock& e = enemies[i];
        // The nickname always takes 64 bytes whatever its length, so the team starts 80 bytes into
        // the opponent and the result sits at 80 + 772 = 852.
        g.I32(e.USERINDEX).Text(e.NICKNAME, 64).I32(e.LEVEL).I32(e.SCORE).I32(e.OPERATORINDEX);
        g.Append(TeamBytes(e.TEAM[0])).I32(e.BATTLERESULT);
    }
    g.I32(-1).I32(1).I32(10).I32(250);
    ASSERT_EQ(g.size(), 3464u);

    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_RESET_PVPENEMYIES_SUCC_U(w, 3, 20240131235959, 2, 20240201000000, enemies, -1, 1,
                                                 {{{10, 250}}}),
              3464);
    ASSERT_TRUE(SameBytes(Written(w), g.b));
    // Opponent i starts at 24 + 856i. For i = 3 that is 2592, its team is at 2592 + 80 = 2672 and
    // its result at 2592 + 852 = 3444.
    EXPECT_EQ(proto::ReadI32(w.Written(), 2592), 503);   // opponent 3
    EXPECT_EQ(proto::ReadI32(w.Written(), 2672), 4001);  // its team's spaceship
    EXPECT_EQ(proto::ReadI32(w.Written(), 3444), 0);     // its result (3 % 3)
    EXPECT_EQ(proto::ReadI32(w.Written(), 3448), -1);    // resets left

    ZGS_RESET_PVPENEMYIES_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_RESET_PVPENEMYIES_SUCC_U(g.b, r));
    EXPECT_EQ(r.PVP1ON1CHARGETIME, 20240131235959);
    EXPECT_EQ(r.PVP3ON3CHARGETIME, 20240201000000);
    EXPECT_EQ(r.ENEMIES[0].NICKNAME.size(), 32u);  // fills its 64 bytes, no terminator
    EXPECT_EQ(r.ENEMIES[1].NICKNAME, u"이름 ");    // the trailing space stays
    // Team seed 3 belongs to opponent 2, and its part 3 is numbered 3203.
    EXPECT_EQ(r.ENEMIES[2].TEAM[0].PARTS[3].m_iUniqindex, 3203);
    EXPECT_EQ(r.ENEMIES[3].BATTLERESULT, 0);
    EXPECT_EQ(r.REWARD[0].m_iCount, 250);
    EXPECT_FALSE(csREAD_ZGS_RESET_PVPENEMYIES_SUCC_U(proto::Payload(g.b).first(3463), r));
}

TEST(ZgsPvpinfo, StandingAndRequests) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_PVPINFOS_SUCC_U(w, 1, 20240131, 3, 20240229, -3, 4, 5, 6, 7, 8), 40);
    // The ten values are all different, so two fields in the wrong order cannot pass. The negative
    // streak shows that the sign is kept.
    const auto golden =
        PvpBytes().I32(1).I32(20240131).I32(3).I32(20240229).I32(-3).I32(4).I32(5).I32(6).I32(7).I32(8).b;
    EXPECT_EQ(Written(w), golden);
    ZGS_GET_PVPINFOS_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_PVPINFOS_SUCC_U(golden, r));
    EXPECT_EQ(r.PVP1ON1STREAK, -3);
    EXPECT_EQ(r.PVP3ON3LOSE, 8);
    ASSERT_EQ(WRITE_ZGS_RESET_PVPENEMYIES(w, 5, 6), 8);
    EXPECT_EQ(Written(w), PvpBytes().I32(5).I32(6).b);
}

TEST(ZgsPvpsolo, StartReplyHasNoGapBeforeItsInstants) {
    // The first instant is at 8, the int32 after it at 16 and the second instant at 20. A struct
    // with natural alignment would put the second at 24, so its memory image cannot be sent as it
    // is.
    const auto golden = PvpBytes()
                            .I32(501)
                            .I32(4)
                            .I64(20240131120000)
                            .I32(2)
                            .I64(20240131000000)
                            .I32(0)
                            .I32(3)
                            .I32(-1)
                            .I32(2)
                            .I32(99)
                            .b;
    ASSERT_EQ(golden.size(), 48u);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_PVPSOLO_START_SUCC_U(w, 501, 4, 20240131120000, 2, 20240131000000, {0, 3, -1, 2}, 99),
              48);
    EXPECT_EQ(Written(w), golden);
    EXPECT_EQ(proto::ReadI64(w.Written(), 8), 20240131120000);
    EXPECT_EQ(proto::ReadI32(w.Written(), 16), 2);
    ASSERT_EQ(WRITE_ZGS_PVPSOLO_START(w, 1, 2, 501), 12);
    EXPECT_EQ(Written(w), PvpBytes().I32(1).I32(2).I32(501).b);
}

TEST(ZgsPvpsolo, EndReplyRewardCountBounds) {
    struct Case {
        int32_t count;
        bool ok;
    };
    // Five rewards pass and six do not. For -1 no entries are written, yet the count is still
    // stored in the record before the refusal.
    for (const Case c : {Case{0, true}, Case{5, true}, Case{6, false}, Case{-1, false}}) {
        PvpBytes g;
        g.I32(501)
            .I32(1)
            .I32(4)
            .I64(1)
            .I32(2)
            .I64(2)
            .F32(1.5f)
            .F32(2.5f)
            .F32(3.5f)
            .I32(2)
            .I32(2)
            .I32(25)
            .I32(5)
            .I32(1500)
            .I32(c.count);
        const int32_t listed = c.count < 0 ? 0 : c.count;
        for (int32_t i = 0; i < listed; ++i) g.I32(100 + i).I32(i + 1);
        g.I32(10).I32(30).I32(10).I32(5);
        ZGS_PVPSOLO_END_SUCC_U r;
        EXPECT_EQ(csREAD_ZGS_PVPSOLO_END_SUCC_U(g.b, r), c.ok) << c.count;
        EXPECT_EQ(r.REWARDCOUNT, c.count);
        if (!c.ok) {
            EXPECT_TRUE(r.REWARDS.empty());
            EXPECT_EQ(r.COINREWARDS[0].m_iCount, 0);  // nothing after the refused count
            continue;
        }
        // 68 bytes reach through the count, each reward adds 8 and two coin entries close with 16:
        // 84 for none, 124 for five.
        EXPECT_EQ(g.size(), static_cast<size_t>(84 + 8 * c.count));
        EXPECT_EQ(r.COINREWARDS[1].m_iCount, 5);
        EXPECT_EQ(r.GAMEDATA[2], 3.5f);
        proto::Writer w;
        EXPECT_EQ(proto::Encode(w, r), static_cast<int64_t>(g.size()));
        EXPECT_EQ(Written(w), g.b);
    }
}

TEST(ZgsPvpstore, ListBoundsAndPurchase) {
    // 100 entries are the limit. With 101 the entries are all present, so the count itself is
    // refused and the list stays empty.
    for (int32_t count : {0, 100, 101}) {
        PvpBytes g;
        g.I32(count);
        for (int32_t i = 0; i < count; ++i) g.I32(i + 1).I32(i % 3);
        ZGS_GET_PVPSTOREITEMS_SUCC_U r;
        EXPECT_EQ(csREAD_ZGS_GET_PVPSTOREITEMS_SUCC_U(g.b, r), count <= 100) << count;
        EXPECT_EQ(r.STOREITEMS.size(), count <= 100 ? static_cast<size_t>(count) : 0u);
    }
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_BUY_PVPSTOREITEM(w, 1, 2, 7), 12);
    EXPECT_EQ(Written(w), PvpBytes().I32(1).I32(2).I32(7).b);
    // Three pairs of int32: the store item with its buy count, the item received, and the arena
    // coin.
    const auto golden = PvpBytes().I32(7).I32(3).I32(4001).I32(12).I32(10).I32(1234).b;
    ZGS_BUY_PVPSTOREITEM_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_BUY_PVPSTOREITEM_SUCC_U(golden, r));
    EXPECT_EQ(r.STOREITEM[0].BUYCOUNT, 3);
    EXPECT_EQ(r.ARENACOIN[0].m_iCount, 1234);
    ASSERT_EQ(WRITE_ZGS_BUY_PVPSTOREITEM_SUCC_U(w, r.STOREITEM, r.ITEM, r.ARENACOIN), 24);
    EXPECT_EQ(Written(w), golden);
    // Encoders write at most the decoder's maximum.
    EXPECT_EQ(WRITE_ZGS_GET_PVPSTOREITEMS_SUCC_U(w, 150, {}), 4 + 8 * 100);
}

}  // namespace
