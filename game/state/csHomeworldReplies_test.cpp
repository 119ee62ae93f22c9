// The home world's apply steps: a tile unlocked, a decoy placed with fuel or without, the map
// fetched after a withdrawal, a research level raised; each edge case on the state.
#include "game/state/csHomeworldReplies.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsEssence.h"
#include "game/protocol/zgsMosung.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"
#include "testkit/TempAppData.h"

namespace {

namespace hw = homeworldreplies;

// Each test gets an emptied world and a new state object that starts with 100 crystals. The
// fixture keeps only a bare pointer to that component, so um must not be used once TearDown has
// reset the world.
class HomeworldReplies : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        appData.OpenPrefs();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        um->m_iCrystal = 100;
    }
    void TearDown() override { eng::World::Reset(); }
    testkit::TempAppData appData;
    csUserManager* um = nullptr;
};

// Tiles 0 to 23 are on the map: 23 is taken and 24 is turned away. On the map the reply's crystal
// figure replaces the 100 held, even for element 999, which has no count to raise. Off the map
// neither the counts nor the crystals move.
TEST_F(HomeworldReplies, AnUnlockOnTheMapCountsItsElementAndLeavesTheCrystals) {
    struct Case {
        const char* name;
        int32_t tile, element, crystal;
        std::array<int32_t, 5> counts;
        int32_t crystalAfter;
    } const cases[] = {
        {"an element tile", 3, 2, 60, {0, 0, 1, 0, 0}, 60},
        {"a plain tile", 23, 0, 40, {1, 0, 0, 0, 0}, 40},
        {"an element the counts lack", 5, 999, 30, {0, 0, 0, 0, 0}, 30},
        {"a tile off the map", 24, 1, 0, {0, 0, 0, 0, 0}, 100},
        {"a negative tile", -1, 1, 0, {0, 0, 0, 0, 0}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are set back for each case, as a count raised by the first row would
        // otherwise show up in the second.
        um->m_iMosungdatas = {};
        um->m_iCrystal = 100;
        // The record is filled by position: tile first, crystals third, element fifth. The two
        // zeros are fields this test does not look at.
        hw::ApplyUnlockMosungMapSucc(*um, ZGS_UNLOCK_MOSUNG_MAP_SUCC_U{c.tile, 0, c.crystal, 0, c.element});
        EXPECT_EQ(std::vector<int32_t>(um->m_iMosungdatas.begin(), um->m_iMosungdatas.end()),
                  std::vector<int32_t>(c.counts.begin(), c.counts.end()));
        EXPECT_EQ(um->m_iCrystal, c.crystalAfter);
    }
}

// The reply is the same in both cases and lists two of item 3002, so the outcome hangs on the
// request alone. With fuel asked, 10 becomes 8 and no placement is counted; with none asked, the
// stack stays at 10 and the count goes from 0 to 1.
TEST_F(HomeworldReplies, APlacementPaidWithFuelSpendsItAndOneWithoutCountsTheDay) {
    struct Case {
        const char* name;
        std::vector<ZGS_MYITEM> asked;
        int32_t fuelAfter, placements;
    } const cases[] = {
        {"the level screen's, with fuel", {{3002, 2}}, 8, 0},
        {"the placement screen's, without", {}, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_hashMyitems[3002] = {3002, 10};
        um->m_iUnlockmosungcount = 0;
        ZGS_PLACEMENT_DECOY asked;
        // The count is taken from the list itself, so the request's two fuel fields agree in
        // either case.
        asked.FUELCOUNT = static_cast<int32_t>(c.asked.size());
        asked.FUELS = c.asked;
        ZGS_PLACEMENT_DECOY_SUCC_U rec;
        rec.FUELCOUNT = 1;
        rec.FUELS = {{3002, 2}};
        rec.NEWQUESTCOUNTS = {0, 3, 0, 0};
        hw::ApplyPlacementDecoySucc(*um, rec, asked);
        EXPECT_EQ(um->m_hashMyitems[3002].m_iCount, c.fuelAfter);
        EXPECT_EQ(um->m_iUnlockmosungcount, c.placements);
        EXPECT_EQ(um->m_iNewquestcount[1], 3);
    }
}

// The mail count starts at 2 and reaches 3 only when both flags are 1; either flag alone leaves it
// as it was.
TEST_F(HomeworldReplies, TheFetchedMapCountsTheMailOfAWithdrawalWhoseRewardsWentByMail) {
    struct Case {
        int32_t withdrawal, mailed, mails;
    } const cases[] = {{1, 1, 3}, {1, 0, 2}, {0, 1, 2}, {0, 0, 2}};
    for (const Case& c : cases) {
        um->m_iNewmailcount = 2;
        ZGS_GET_MOSUNG_MAP_SUCC_U rec;
        rec.m_iWithdrawal = c.withdrawal;
        rec.m_iMailed = c.mailed;
        hw::ApplyMosungMapFetched(*um, rec);
        // The two flags are printed side by side on a failure, so "10" means a withdrawal whose
        // rewards were not mailed.
        EXPECT_EQ(um->m_iNewmailcount, c.mails) << c.withdrawal << c.mailed;
    }
}

// The tables hold one row, ability 2, which makes ability 1 unknown. An ability's number is its
// place in the level string counted from zero, so level 4 for ability 2 turns 0000 into 0040. The
// points follow the reply's 6 only when the level was written; otherwise they stay at 9.
TEST_F(HomeworldReplies, AResearchLevelIsWrittenOnlyForAKnownAbilityAndADigit) {
    auto* data = eng::GameObject::Create("tables")->AddComponent<csJsondatas>();
    data->m_Userinfos = std::make_shared<jsUsersArray>();
    jsAbilityinfo row;
    row.INDEX = 2;
    data->m_Userinfos->ABILITYINFO = std::vector<jsAbilityinfo>{row};
    csReplyContext context;
    context.data = data;
    struct Case {
        const char* name;
        int32_t ability;
        std::u16string level;
        std::u16string levels;
        int32_t points;
    } const cases[] = {
        {"a known ability", 2, u"4", u"0040", 6},
        {"an ability the tables lack", 1, u"4", u"0000", 9},
        {"a level that is no digit", 2, u"x", u"0000", 9},
        {"an empty level", 2, u"", u"0000", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_strAbilitylevels = u"0000";
        um->m_iAbilitypoint = 9;
        hw::ApplyResearchLevelupSucc(*um, ZGS_RESEARCH_LEVELUP_SUCC_U{c.ability, c.level, 6}, context);
        EXPECT_EQ(um->m_strAbilitylevels, c.levels);
        EXPECT_EQ(um->m_iAbilitypoint, c.points);
    }
    // Four characters give places 0 to 3, so 4 is the first one outside. The level is a valid
    // digit in both calls, which leaves the place as the only cause of the refusal.
    EXPECT_FALSE(hw::SetAbilityLevel(um->m_strAbilitylevels, 4, u"1")) << "past the string";
    EXPECT_FALSE(hw::SetAbilityLevel(um->m_strAbilitylevels, -1, u"1"));
}

}  // namespace
