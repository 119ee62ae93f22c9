// The spaceship screens' replies applied to a state through the reply table.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

// Builds a ship record with rank C+ and the given level, so a refund's reset to rank C and level 1
// shows up as a change in both fields.
ZGS_MYSPACESHIP Ship(int32_t uniq, int32_t level) {
    ZGS_MYSPACESHIP s;
    s.m_iUniqindex = uniq;
    s.m_iSpaceshipindex = 1;
    s.m_strRank.assign(u"C+");
    s.m_iLevel = level;
    return s;
}

class csUserManagerSpaceshipTest : public ::testing::Test {
protected:
    // Team 2 flies ship 901, so each test can check that a change to the ship record also reaches
    // the ship the team hands out. The starting stocks are 10 of item 100001, 100 gold and 50
    // crystals, and the expected numbers below build on them.
    void SetUp() override {
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        um->m_hashMyspaceships[901] = Ship(901, 15);
        ZGS_MYTEAM team;
        team.m_iBattleship = 901;
        um->m_Myteams[2] = um->ChangeMyteam(team);
        um->m_hashMyitems[100001] = {100001, 10};
        // Starting at 1 rather than 0 lets a test tell a counter that was kept from one that was
        // overwritten with zero.
        um->m_iNewquestcount = {1, 1, 1, 1};
        um->m_lGold = 100;
        um->m_iCrystal = 50;
    }
    void TearDown() override { eng::World::Reset(); }
    csUserManager* um = nullptr;
};

// The reply carries new totals, not differences: item 100001 goes from 10 to 4 and gold from 100
// to 70. Item 200001 was not held before and is filed with its 3.
TEST_F(csUserManagerSpaceshipTest, LevelupReplacesStocksAndSpreadsTheShip) {
    const PacketEntry reply = testkit::Frame(ZGSProtocol::ZGS_SPACESHIP_LEVELUP_SUCC_U, [](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_SPACESHIP_LEVELUP_SUCC_U(
            w, 901, 16, 70, 2, {{100001, 4}, {200001, 3}}, {0, 5, 0, 0});
    });
    ASSERT_TRUE(um->ApplySpaceshipReply(reply));
    EXPECT_EQ(um->m_hashMyspaceships.at(901).m_iLevel, 16);
    EXPECT_EQ(um->m_Myteams[2].MYSPACESHIP().m_iLevel, 16);
    EXPECT_EQ(um->m_hashMyitems.at(100001).m_iCount, 4);
    EXPECT_EQ(um->m_hashMyitems.at(200001).m_iCount, 3);
    // A zero in the reply leaves that counter alone, so {0, 5, 0, 0} over {1, 1, 1, 1} changes the
    // second one only.
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{1, 5, 1, 1}));
    EXPECT_EQ(um->m_lGold, 70);
}

// Unlike a level-up, a refund's first item list is added to the stock: 10 held plus 6 returned
// makes 16. Gold and crystals still arrive as totals, 3100 and 30.
TEST_F(csUserManagerSpaceshipTest, RefundAddsItemsAndResetsTheShip) {
    const PacketEntry reply = testkit::Frame(ZGSProtocol::ZGS_REFUND_SPACESHIP_SUCC_U, [](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_SPACESHIP_SUCC_U(w, 1, {{100001, 6}}, 2,
                                                                      {{7, 3000}, {9, 20}}, 3100, 901, 30);
    });
    ASSERT_TRUE(um->ApplySpaceshipReply(reply));
    EXPECT_EQ(um->m_hashMyspaceships.at(901).m_iLevel, 1);
    EXPECT_EQ(um->m_hashMyspaceships.at(901).m_strRank, u"C");
    EXPECT_EQ(um->m_Myteams[2].MYSPACESHIP().m_iLevel, 1);
    EXPECT_EQ(um->m_hashMyitems.at(100001).m_iCount, 16);
    // The second list's entries 7 and 9 must not turn up as items.
    EXPECT_EQ(um->m_hashMyitems.count(7), 0u);
    EXPECT_EQ(um->m_hashMyitems.count(9), 0u);
    EXPECT_EQ(um->m_lGold, 3100);
    EXPECT_EQ(um->m_iCrystal, 30);

    // Called directly because ApplySpaceshipReply gives back only success or failure, while this
    // method returns the list of what was received. One entry in each list is enough to show their
    // order.
    const std::vector<ZGS_MYITEM> received = um->ApplyRefundSpaceshipSucc(
        ZGS_REFUND_SPACESHIP_SUCC_U{1, {{1, 1}}, 1, {{2, 2}}, 0, 901, 0}, um->m_hashMyspaceships.at(901));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].m_iItemindex, 2);  // the second list comes first
}

// The record names ship 902 while the caller passes ship 901. Neither may be reset, so both levels
// are checked afterwards.
TEST_F(csUserManagerSpaceshipTest, ARefundNamingAnotherShipLeavesThatShipAlone) {
    um->m_hashMyspaceships[902] = Ship(902, 30);
    ZGS_REFUND_SPACESHIP_SUCC_U rec;
    rec.m_iMyspaceshipindex = 902;
    um->ApplyRefundSpaceshipSucc(rec, um->m_hashMyspaceships.at(901));
    EXPECT_EQ(um->m_hashMyspaceships.at(902).m_iLevel, 30);
    EXPECT_EQ(um->m_hashMyspaceships.at(902).m_iSpaceshipindex, 1);
    EXPECT_EQ(um->m_hashMyspaceships.at(901).m_iLevel, 15);
}

TEST_F(csUserManagerSpaceshipTest, AReplyThatDoesNotDecodeChangesNothing) {
    // A refund whose first list counts eleven entries.
    const PacketEntry reply = testkit::Frame(ZGSProtocol::ZGS_REFUND_SPACESHIP_SUCC_U, [](proto::Writer& w) {
        // The body is written by hand, field by field: the count, then eleven pairs of item number
        // and amount, then the remaining fields.
        const int32_t count = 11;
        w.PutBytes(&count, 4);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t item[] = {100001, 1};
            w.PutBytes(item, sizeof item);
        }
        // The tail names the held ship 901, so the list's length is what the refusal rests on, not
        // an unknown ship.
        const int32_t rest[6] = {0, 0, 0, 901, 0, 0};
        w.PutBytes(rest, sizeof rest);
    });
    // Ship, items, gold and crystals are each compared with their SetUp values, so a reply applied
    // halfway would fail here.
    EXPECT_FALSE(um->ApplySpaceshipReply(reply));
    EXPECT_EQ(um->m_hashMyspaceships.at(901).m_iLevel, 15);
    EXPECT_EQ(um->m_hashMyitems.at(100001).m_iCount, 10);
    EXPECT_EQ(um->m_lGold, 100);
    EXPECT_EQ(um->m_iCrystal, 50);
}

// Ship 905 is not held beforehand, so the reply has to create its entry. Of the two totals, the
// crystals (7) are written before the gold (8).
TEST_F(csUserManagerSpaceshipTest, PurchaseAddsTheShip) {
    const PacketEntry reply = testkit::Frame(ZGSProtocol::ZGS_BUY_SPACESHIP_SUCC_U, [](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_BUY_SPACESHIP_SUCC_U(w, {Ship(905, 1)}, 7, 8, {});
    });
    ASSERT_TRUE(um->ApplySpaceshipReply(reply));
    EXPECT_EQ(um->m_hashMyspaceships.at(905).m_iLevel, 1);
    EXPECT_EQ(um->m_iCrystal, 7);
    EXPECT_EQ(um->m_lGold, 8);
}

}  // namespace
