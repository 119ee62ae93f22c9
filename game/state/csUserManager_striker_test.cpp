// The striker screens' replies applied to a state: the records, the items and the team copies.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsStriker.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

// All strikers share type 3 and rank C, so the number and the level are what tells them apart.
ZGS_MYSTRIKER StrikerAt(int32_t uniq, int32_t level = 1) {
    ZGS_MYSTRIKER s;
    s.m_iUniqindex = uniq;
    s.m_iStrikerindex = 3;
    s.m_strRank = u"C";
    s.m_iLevel = level;
    return s;
}

// Strikers 1 to 3 are held, and copies of 1 and 2 sit in a mission team and in an arena team. The
// tests change the held records and then look at those copies.
class csUserManagerStrikerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        for (int32_t id : {1, 2, 3}) um->m_hashMystrikers[id] = StrikerAt(id);
        // Mission team 0 keeps its striker type in the number slot; the arena teams name strikers.
        um->m_Myteams[0].m_iStrikerids = {2, 0};
        um->m_Myteams[0].m_Strikers = {StrikerAt(1), StrikerAt(2)};
        um->m_Pvpsoloteam.m_iStrikerids = {2, 1};
        // The order is the reverse of team 0, so striker 1 sits in slot 1 here and in slot 0
        // there. A refresh has to find it by number, not by position.
        um->m_Pvpsoloteam.m_Strikers = {StrikerAt(2), StrikerAt(1)};
        um->m_hashMyitems[1300001] = ZGS_MYITEM{1300001, 9};
    }
    void TearDown() override { eng::World::Reset(); }
    csUserManager* um = nullptr;
};

// Striker 1 is fed with striker 2. Striker 3 is not named and must survive.
TEST_F(csUserManagerStrikerTest, FeedingDropsTheEatenFromEveryTeamAndUpdatesTheFed) {
    ZGS_EXPUP_MYSTRIKER_SUCC_U rec;
    rec.m_arrList[0] = StrikerAt(1, 7);
    rec.m_iMaterialstrikercount = 3;
    rec.m_iMaterialstrikerindex = {2, 1, 44};  // the fed one and an unknown number are not eaten
    rec.m_iChipcount = 2;
    rec.m_arrChipitems = {{1300001, 4}, {1300002, 1}};
    // The second argument is the number the grown striker is filed under.
    const ZGS_MYSTRIKER* filed = um->ApplyExpupMystrikerSucc(rec, 1);
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(filed->m_iLevel, 7);
    EXPECT_FALSE(um->m_hashMystrikers.contains(2));
    EXPECT_TRUE(um->m_hashMystrikers.contains(3));
    // The reply's stock of 4 replaces the 9 held, and item 1300002, which was not held, is not
    // added.
    EXPECT_EQ(um->m_hashMyitems.at(1300001).m_iCount, 4);
    EXPECT_FALSE(um->m_hashMyitems.contains(1300002));
    // Team 0's type stays; its slot of striker 2 is emptied; the fed copies are new.
    EXPECT_EQ(um->m_Myteams[0].m_iStrikerids[0], 2);
    EXPECT_EQ(um->m_Myteams[0].m_Strikers[0].m_iLevel, 7);
    // The team's copy of the eaten striker is blanked, which shows as number 0.
    EXPECT_EQ(um->m_Myteams[0].m_Strikers[1].m_iUniqindex, 0);
    // In an arena team the 2 names the eaten striker and is cleared. In team 0 the same 2 is a
    // type and had to stay.
    EXPECT_EQ(um->m_Pvpsoloteam.m_iStrikerids[0], 0);
    EXPECT_EQ(um->m_Pvpsoloteam.m_Strikers[1].m_iLevel, 7);
}

TEST_F(csUserManagerStrikerTest, RepliesNamingNoHeldStrikerChangeNothing) {
    // Striker 44 is not held, so there is nothing to lock and the result is null.
    EXPECT_EQ(um->ApplyLockMystrikerSucc({44, 1}), nullptr);
    ZGS_STRIKER_AWAKEN_SUCC_U awaken;
    awaken.m_iMystrikerindex = 44;
    awaken.m_iAwakenstep = 2;
    // The awakening lists no materials, so the missing striker is all this call has to deal with.
    EXPECT_EQ(um->ApplyStrikerAwakenSucc(awaken), nullptr);
    ZGS_RANKUP_MYSTRIKER_SUCC_U rankup;  // an empty record
    rankup.m_lGold = 5;
    // The default record has number 0 and is not filed; the checks below make sure that no entry 0
    // appeared.
    EXPECT_EQ(um->ApplyRankupMystrikerSucc(rankup), nullptr);
    EXPECT_EQ(um->m_hashMystrikers.size(), 3u);
    EXPECT_FALSE(um->m_hashMystrikers.contains(0));
    // A count beyond the list reads only what is there.
    ZGS_MENTALUP_MYSTRIKER_SUCC_U mental;
    mental.m_arrList[0] = StrikerAt(3);
    mental.m_arrList[0].m_iMental = 80;
    // The count says five but the list holds one entry, so only item 1300001 is updated.
    mental.m_iItemcount = 5;
    mental.m_arrUseitems = {{1300001, 2}};
    // Striker 3 is held, so this last reply does take effect, unlike the three before it.
    ASSERT_NE(um->ApplyMentalupMystrikerSucc(mental, 3), nullptr);
    EXPECT_EQ(um->m_hashMystrikers.at(3).m_iMental, 80);
    EXPECT_EQ(um->m_hashMyitems.at(1300001).m_iCount, 2);
}

// Sends encoded replies through the table instead of calling the methods, so decoding and the
// choice of handler are covered as well.
TEST_F(csUserManagerStrikerTest, TheReplyTableAppliesLockAndAwakening) {
    const ZGS_LOCK_MYSTRIKER_SUCC_U lock{3, 1};
    // The lock is applied with its reply group named; the awakening further down leaves the group
    // out.
    EXPECT_TRUE(um->Replies().Apply(testkit::Reply(ZGSProtocol::ZGS_LOCK_MYSTRIKER_SUCC_U, lock),
                                    csReplyGroup::Striker));
    EXPECT_EQ(um->m_hashMystrikers.at(3).m_iLock, 1);
    ZGS_STRIKER_AWAKEN_SUCC_U awaken;
    awaken.m_iMystrikerindex = 1;
    awaken.m_iAwakenstep = 1;
    awaken.m_iCount = 1;
    // Striker 2 is the single material and must be gone afterwards.
    awaken.m_iAwakenmaterials = {2};
    EXPECT_TRUE(um->Replies().Apply(testkit::Reply(ZGSProtocol::ZGS_STRIKER_AWAKEN_SUCC_U, awaken)));
    EXPECT_EQ(um->m_hashMystrikers.at(1).m_iAwaken, 1);
    EXPECT_FALSE(um->m_hashMystrikers.contains(2));
    // Slot 1 of the arena team holds the copy of striker 1, and the new step has to arrive there
    // too.
    EXPECT_EQ(um->m_Pvpsoloteam.m_Strikers[1].m_iAwaken, 1);
}

}  // namespace
