// The parts screens' reply steps on the owned part records, the teams and the wallet.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/protocol/zgsParts.h"
#include "game/state/csUserManager.h"

namespace {

// The part index is the same for all, so only the unique number tells parts apart; tests read the
// tier from the first entry.
ZGS_MYPART TierPart(int32_t uniq, uint8_t tier = 1, int32_t lock = 0) {
    ZGS_MYPART p;
    p.m_iUniqindex = uniq;
    p.m_iPartindex = 4001;
    p.m_arrTier = {tier};
    p.m_iLock = lock;
    return p;
}

// Keeps the list's order, so one comparison checks both which parts are left and where they stand.
std::vector<int32_t> Numbers(const std::vector<ZGS_MYPART>& parts) {
    std::vector<int32_t> out;
    for (const ZGS_MYPART& p : parts) out.push_back(p.m_iUniqindex);
    return out;
}

// Parts 1 to 4 are owned and no team is filled; a test that needs seated parts places them with
// Seat.
class csUserManagerPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        um->m_arrMyparts = {TierPart(1), TierPart(2), TierPart(3), TierPart(4)};
    }
    void TearDown() override { eng::World::Reset(); }
    // TierPart `uniq` in slot `slot` of a team.
    static void Seat(csTeamloadout& team, size_t slot, int32_t uniq) {
        // A slot holds the part's number and a copy of its record, and both are set because the
        // manager has to keep them in step.
        team.m_iPartsids[slot] = uniq;
        team.m_Parts[slot] = TierPart(uniq);
    }
    csUserManager* um = nullptr;
};

TEST_F(csUserManagerPartsTest, AChangedPartIsFoundByNumberMovedLastAndCopiedIntoTeams) {
    Seat(um->m_Myteams[1], 2, 2);
    Seat(um->m_Pvpsoloteam, 0, 2);
    ZGS_MYPART changed = TierPart(2, 5);  // equal to nothing the list holds
    um->ReplaceMypart(changed);
    // Part 2 moves behind 4, and its new tier must reach the copies in both teams.
    EXPECT_EQ(Numbers(um->m_arrMyparts), (std::vector<int32_t>{1, 3, 4, 2}));
    EXPECT_EQ(um->m_arrMyparts.back().m_arrTier[0], 5);
    EXPECT_EQ(um->m_Myteams[1].m_Parts[2].m_arrTier[0], 5);
    EXPECT_EQ(um->m_Pvpsoloteam.m_Parts[0].m_arrTier[0], 5);

    um->ReplaceMypart(TierPart(9));  // the server's word: a part the list lacks joins it
    EXPECT_EQ(Numbers(um->m_arrMyparts), (std::vector<int32_t>{1, 3, 4, 2, 9}));
    um->ReplaceMypart(TierPart(0));  // names no part
    EXPECT_EQ(um->m_arrMyparts.size(), 5u);
}

TEST_F(csUserManagerPartsTest, LockTakesTheHeldRecordOrTheShownOne) {
    um->m_arrMyparts[2].m_arrTier = {4};  // the held record is newer than the one shown
    ZGS_LOCK_PARTS_SUCC_U lock{3, 1};
    // Part 3 is held at tier 4 and shown at tier 1. The result must keep the 4 and change the lock
    // alone.
    const ZGS_MYPART held = um->ApplyLockPartsSucc(lock, TierPart(3, 1));
    EXPECT_EQ(held.m_iLock, 1);
    EXPECT_EQ(held.m_arrTier[0], 4);
    EXPECT_EQ(Numbers(um->m_arrMyparts), (std::vector<int32_t>{1, 2, 4, 3}));

    // Part 7 is not held, so the shown record is filed with its own tier 2 and the new lock.
    const ZGS_MYPART added = um->ApplyLockPartsSucc(ZGS_LOCK_PARTS_SUCC_U{7, 1}, TierPart(7, 2));
    EXPECT_EQ(added.m_arrTier[0], 2);
    EXPECT_EQ(um->m_arrMyparts.back().m_iUniqindex, 7);
    EXPECT_EQ(um->m_arrMyparts.back().m_iLock, 1);
}

TEST_F(csUserManagerPartsTest, TierupReplacesTheUpgradedPartAndRemovesTheConsumedOnes) {
    ZGS_TIERUP_PARTS_SUCC_U rec;
    rec.m_arrParts[0] = TierPart(2, 3);
    rec.m_iMaterials = {4, 2, 1, 99};  // the upgraded part itself and an unknown number listed
    rec.m_iMaterialcount = 4;
    um->ApplyTierupPartsSucc(rec);
    // Materials 4 and 1 are gone and 99 matched nothing. Part 2 was moved last before the
    // materials were removed, so 3 now stands in front of it.
    EXPECT_EQ(Numbers(um->m_arrMyparts), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(um->m_arrMyparts.back().m_arrTier[0], 3);
}

TEST_F(csUserManagerPartsTest, RerollStoresTheBoostMoneyThePartAndTheQuestCounts) {
    um->m_iNewquestcount = {5, 5, 5, 5};
    ZGS_REROLL_PARTS_SUCC_U rec;
    // Item 8 is not held before, so the reply has to create the entry with its count of 40.
    rec.m_arrMaterial[0] = ZGS_MYITEM{8, 40};
    rec.m_arrParts[0] = TierPart(1, 2);
    // The 0 and -1 keep the held 5, and the 3 and 9 take its place.
    rec.m_iNewquestcount = {0, 3, -1, 9};
    um->ApplyRerollPartsSucc(rec);
    EXPECT_EQ(um->m_hashMyitems.at(8).m_iCount, 40);
    EXPECT_EQ(Numbers(um->m_arrMyparts), (std::vector<int32_t>{2, 3, 4, 1}));
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{5, 3, 5, 9}));
}

TEST_F(csUserManagerPartsTest, DismantleEmptiesEveryTeamSlotOfTheRemovedParts) {
    ZGS_DROP_PARTS_SUCC_U rec;
    // The yield is added to item 8: 30 + 12 = 42, or 12 when none was held. Gold works the other
    // way: 5300 is the balance after the reply, and the 300 gained is not added again.
    rec.m_iRecvmaterial = 12;
    rec.m_iRecvgold = 300;
    rec.m_lGold = 5300;
    rec.m_iNewquestcount = {1, 0, 0, 0};
    const std::vector<int32_t> removed{1, 3};

    // Runs once with no entry for item 8, which the reply must create, and once with a stack of
    // 30.
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "item 8 owned" : "item 8 made");
        SetUp();  // a fresh state for each case
        // Parts 1 and 3 are spread over the three kinds of team and over different slots, so
        // clearing just one kind or the first match would fail the checks below.
        Seat(um->m_Myteams[0], 1, 1);
        Seat(um->m_Myteams[2], 3, 3);
        Seat(um->m_Pvpsoloteam, 0, 3);
        Seat(um->m_Pvp3on3team[1], 2, 1);
        Seat(um->m_Pvp3on3team[2], 0, 2);  // stays: part 2 is kept
        if (owned) um->m_hashMyitems[8] = ZGS_MYITEM{8, 30};
        um->ApplyDropPartsSucc(rec, removed);
        EXPECT_EQ(um->MYGOLD(), 5300);
        EXPECT_EQ(um->m_hashMyitems.at(8).m_iCount, owned ? 42 : 12);
        EXPECT_EQ(Numbers(um->m_arrMyparts), (std::vector<int32_t>{2, 4}));
        EXPECT_EQ(um->m_Myteams[0].m_iPartsids[1], 0);
        EXPECT_EQ(um->m_Myteams[2].m_iPartsids[3], 0);
        EXPECT_EQ(um->m_Pvpsoloteam.m_iPartsids[0], 0);
        // Emptying a slot means more than setting its number to 0: the copied record and the entry
        // in m_Partsdatas have to go back to empty too.
        EXPECT_EQ(um->m_Pvpsoloteam.m_Parts[0].m_iUniqindex, 0);
        EXPECT_EQ(um->m_Pvp3on3team[1].m_iPartsids[2], 0);
        EXPECT_EQ(um->m_Pvp3on3team[1].m_Partsdatas[2], csTeamloadout::EmptyParts());
        // Part 2 is not among the removed numbers, so its slot keeps it.
        EXPECT_EQ(um->m_Pvp3on3team[2].m_iPartsids[0], 2);
        EXPECT_EQ(um->m_iNewquestcount[0], 1);
    }
}

}  // namespace
