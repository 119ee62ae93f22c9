// The world map's replies through the reply table: the help reward, an exploration's time
// reduction and a planet upgrade, and replies that do not decode.
#include "game/state/csWorldmapReplies.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Clock.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsInvasion.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"
#include "testkit/TempAppData.h"

namespace {

using P = ZGSProtocol;

// Sends replies through the manager's own reply table, so a test covers the registration and the
// decoding as well as the handler. Each test starts from an empty world, opened preferences, a
// fixed clock and a manager holding 100 crystals.
class WorldmapReplies : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        appData.OpenPrefs();
        // Fixing the clock fixes the dated preference key that the advert count is stored under.
        eng::Clock::SetForTests(*eng::DateTime::FromDigits(20260310120000));
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        um->m_iCrystal = 100;
    }
    void TearDown() override {
        eng::Clock::Reset();
        eng::World::Reset();
    }
    // The result is false when the record does not decode, which the cut-short cases rely on.
    bool Apply(const PacketEntry& e) { return um->Replies().Apply(e, csReplyGroup::Worldmap); }
    testkit::TempAppData appData;
    csUserManager* um = nullptr;
};

TEST_F(WorldmapReplies, HelpRewardMarksItsPageAndAddsCrystals) {
    struct Case {
        int32_t type, crystal;
        int32_t flagged;  // -1: no flag
        int32_t total;
    } const cases[] = {{3, 50, 3, 150}, {7, 0, 7, 150}, {8, 10, -1, 160}, {-1, 10, -1, 170}};
    // The flags are cleared for each case but the crystals carry over, so the totals run on from
    // 100: +50 is 150, +0 stays 150, +10 is 160 and +10 is 170. Reordering the cases changes the
    // expected totals.
    for (const Case& c : cases) {
        um->m_bytHelprecv.fill(0);
        ASSERT_TRUE(Apply(testkit::Reply(P::ZGS_RECV_HELP_SUCC_U, ZGS_RECV_HELP_SUCC_U{c.type, c.crystal})));
        for (int32_t i = 0; i < 8; ++i)
            EXPECT_EQ(um->m_bytHelprecv[static_cast<size_t>(i)], i == c.flagged ? 1 : 0) << c.type;
        EXPECT_EQ(um->m_iCrystal, c.total) << c.type;
    }
}

TEST_F(WorldmapReplies, ReducedExplorationReplacesItsRecordAndSpendsItems) {
    // Exploration 42 is there to show that replacing 41 neither drops nor duplicates a record: the
    // size must stay 2.
    um->m_arrMyexplores = {{41, {1, 2, 3}, 20260310100000, 0, 0, 0}, {42, {}, 0, 0, 0, 0}};
    um->m_hashMyitems[201] = {201, 5};
    um->m_hashMyitems[202] = {202, 1};
    ZGS_EXPLORE_REDUCETIME_SUCC_U rec;
    rec.m_arrExplore[0] = {41, {1, 2, 3}, 20260310090000, 0, 600, 1};
    rec.m_iItemcount = 3;
    // One item for each path: 201 goes from 5 to 3, 202 would fall to -3 and stops at 0, and 299
    // is not held.
    rec.m_arrItems = {{201, 2}, {202, 4}, {299, 1}};
    rec.m_iAdvercount = 2;
    ASSERT_TRUE(Apply(testkit::Reply(P::ZGS_EXPLORE_REDUCETIME_SUCC_U, rec)));
    ASSERT_EQ(um->m_arrMyexplores.size(), 2u);
    // Searched by index number, so the test does not depend on where the replaced record sits in
    // the list.
    const auto it = std::find_if(um->m_arrMyexplores.begin(), um->m_arrMyexplores.end(),
                                 [](const ExploreRecord& e) { return e.m_iExploreindex == 41; });
    ASSERT_NE(it, um->m_arrMyexplores.end());
    EXPECT_EQ(it->m_iCreditedseconds, 600);
    EXPECT_EQ(it->m_iAdver, 1);
    EXPECT_EQ(um->m_hashMyitems[201].m_iCount, 3);
    EXPECT_EQ(um->m_hashMyitems[202].m_iCount, 0);
    // Checked with count, since operator[] would itself insert 299.
    EXPECT_EQ(um->m_hashMyitems.count(299), 0u);
    // The default of -1 tells a missing key from a stored count.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("EXPLOREADVER20260310", -1), 2);

    // Cut short: nothing.
    ASSERT_FALSE(
        Apply(PacketEntry{proto::Op(P::ZGS_EXPLORE_REDUCETIME_SUCC_U), std::vector<uint8_t>(40, 0)}));
    EXPECT_EQ(um->m_hashMyitems[201].m_iCount, 3);
}

TEST_F(WorldmapReplies, PlanetUpgradeLeavesTheCrystalsLeft) {
    ZGS_INVASION_UPGRADE_SUCC_U rec;
    // Below the starting 100, so adding instead of assigning would show up as 140.
    rec.m_iCrystal = 40;
    ASSERT_TRUE(Apply(testkit::Reply(P::ZGS_INVASION_UPGRADE_SUCC_U, rec)));
    EXPECT_EQ(um->m_iCrystal, 40);
    // Truncated: nothing.
    ASSERT_FALSE(Apply(PacketEntry{proto::Op(P::ZGS_INVASION_UPGRADE_SUCC_U), std::vector<uint8_t>(10, 0)}));
    EXPECT_EQ(um->m_iCrystal, 40);
}

}  // namespace
