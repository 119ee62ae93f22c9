// The spaceship equipment replies applied to a state through the reply table.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

// The type goes into m_iArtifactindex, which the upgrade reads as the slot number. A ship number
// of 0 makes a piece nobody wears.
ZGS_MYSPACESHIPEQUIP Piece(int32_t id, int32_t type, int32_t ship) {
    ZGS_MYSPACESHIPEQUIP p;
    p.m_iUniqindex = id;
    p.m_iArtifactindex = type;
    p.m_strRank.assign(1, u'C');
    p.m_iSpaceshipuniqindex = ship;
    return p;
}

class csUserManagerSpaceshipequipTest : public ::testing::Test {
protected:
    // Pieces 11 and 12 are worn, with the link set on both sides: the piece names the ship and the
    // ship's slot names the piece. Piece 13 is spare.
    void SetUp() override {
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        for (int32_t ship : {901, 902}) {
            um->m_hashMyspaceships[ship].m_iUniqindex = ship;
            um->m_hashMyspaceships[ship].m_iSpaceshipindex = 1;
        }
        um->m_hashMyspaceshipquips[11] = Piece(11, 0, 901);
        um->m_hashMyspaceships[901].m_arrEquipuniqindexes[0] = 11;
        um->m_hashMyspaceshipquips[12] = Piece(12, 2, 902);
        um->m_hashMyspaceships[902].m_arrEquipuniqindexes[2] = 12;
        um->m_hashMyspaceshipquips[13] = Piece(13, 1, 0);
        ZGS_MYTEAM team;
        // Team 1 flies ship 902 and is built after that ship's slots are filled, so the tests can
        // follow a slot change into the team's own copy of the ship.
        team.m_iBattleship = 902;
        um->m_Myteams[1] = um->ChangeMyteam(team);
        um->m_hashMyitems[102001] = {102001, 10};
    }
    void TearDown() override { eng::World::Reset(); }
    csUserManager* um = nullptr;
};

// The three used numbers cover three cases: 12 is worn by ship 902, 13 is worn by nobody, and 11
// is the piece being upgraded.
TEST_F(csUserManagerSpaceshipequipTest, UpgradeFilesThePieceAndTakesConsumedOnesOffTheirShips) {
    ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U rec;
    rec.m_arrEquip[0] = Piece(11, 0, 901);
    rec.m_arrEquip[0].m_iExp = 400;
    rec.m_iUsechipcount = 3;
    rec.m_iUsechips = {12, 13, 11};  // 11 is the upgraded piece itself: never consumed
    rec.m_iChipcount = 2;
    rec.m_arrChipitems = {{102001, 4}, {102002, 9}};  // 102002 is not held: not added
    ASSERT_TRUE(um->ApplySpaceshipReply(testkit::Reply(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U, rec)));
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(11).m_iExp, 400);
    EXPECT_FALSE(um->m_hashMyspaceshipquips.contains(12));
    EXPECT_FALSE(um->m_hashMyspaceshipquips.contains(13));
    // Piece 12 sat in slot 2 of ship 902. The slot must be emptied in the ship record and also in
    // the copy held by team 1.
    EXPECT_EQ(um->m_hashMyspaceships.at(902).m_arrEquipuniqindexes[2], 0);
    EXPECT_EQ(um->m_Myteams[1].m_Spaceship.m_arrEquipuniqindexes[2], 0);
    // The reply's 4 replaces the 10 held; it is not added to it.
    EXPECT_EQ(um->m_hashMyitems.at(102001).m_iCount, 4);
    EXPECT_FALSE(um->m_hashMyitems.contains(102002));
}

// Each reply is first applied in a form that fits, then repeated with a value that must be
// refused: an unknown piece for the lock, a slot outside 0..2 for the equip.
TEST_F(csUserManagerSpaceshipequipTest, LockAndEquipRepliesForWhatIsNotHeldChangeNothing) {
    ZGS_LOCK_SPACESHIPEQUIP_SUCC_U lock{13, 1};
    ASSERT_TRUE(um->ApplySpaceshipReply(testkit::Reply(ZGSProtocol::ZGS_LOCK_SPACESHIPEQUIP_SUCC_U, lock)));
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(13).m_iLock, 1);
    lock = {99, 1};
    // The method is called directly to see its own result. The check after it shows that the
    // failed lookup left no entry 99 behind.
    EXPECT_FALSE(um->ApplyLockSpaceshipequipSucc(lock));
    EXPECT_FALSE(um->m_hashMyspaceshipquips.contains(99));

    ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U equip;
    equip.m_iMyspaceshipindex = 902;
    equip.m_iEquiptype = 2;
    equip.m_iEquipindex = 13;  // a piece of another kind the server put there: its word
    // Slot 2 of ship 902 held piece 12. After the reply it holds 13, in the team's copy too, and
    // 12 no longer names a ship.
    ASSERT_TRUE(um->ApplySpaceshipReply(testkit::Reply(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U, equip)));
    EXPECT_EQ(um->m_hashMyspaceships.at(902).m_arrEquipuniqindexes[2], 13);
    EXPECT_EQ(um->m_hashMyspaceshipquips.at(12).m_iSpaceshipuniqindex, 0);
    EXPECT_EQ(um->m_Myteams[1].m_Spaceship.m_arrEquipuniqindexes[2], 13);
    // Slot 7 does not exist. The record is refused before anything is written, so slot 2 still
    // holds 13.
    equip.m_iEquiptype = 7;
    EXPECT_FALSE(um->ApplyEquipSpaceshipequipSucc(equip));
    EXPECT_EQ(um->m_hashMyspaceships.at(902).m_arrEquipuniqindexes[2], 13);
}

}  // namespace
