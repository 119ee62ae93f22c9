/*
 * Pins the gold-cost and rank rules of csIcon with plain value checks, then follows a blank click
 * from an icon built from its template to the parent. The click test reads the fixture's sink,
 * which logs message names and the last object handed over.
 */
#include "game/ui/csIcon.h"

#include <gtest/gtest.h>

#include "game/ui/csPartsicon.h"
#include "testkit/IconTest.h"

TEST(csIconCost, LevelupGoldCostRoundsUpThenRaisesToTheUnit) {
    struct Case {
        int32_t level, unit;
        int64_t cost;
    };
    // A unit of 3000 lifts 13000 to 15000, while a unit of 2000 leaves 4000 as it is.
    const Case cases[] = {
        {0, 0, 1000},                        // ceil(0.1) = 1
        {9, 0, 4000},                        // 10^1.6 * 0.1 = 3.98
        {19, 0, 13000},                      // 20^1.6 * 0.1 = 12.07
        {19, 3000, 15000}, {9, 2000, 4000},  // already a multiple
        {19, -5, 13000},                     // a broken unit raises nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(csIcon::LevelupGoldCost(c.level, c.unit), c.cost) << c.level << "/" << c.unit;
    EXPECT_GT(csIcon::LevelupGoldCost(2'000'000'000, 0), 0);  // no wrap into a negative cost
}

TEST(csIconCost, NextRankFollowsTheFixedOrder) {
    EXPECT_EQ(csIcon::NextRank("C"), "B");
    EXPECT_EQ(csIcon::NextRank("S"), "SS");
    EXPECT_EQ(csIcon::NextRank("SS"), "");
    EXPECT_EQ(csIcon::NextRank("X"), "");
}

using csIconTest = IconTest;

// The first click runs before InitIcon, so an empty log there shows that the parent alone makes
// the difference.
TEST_F(csIconTest, BlankClickReachesTheParentWithTheIconAndNothingWithoutParent) {
    csPartsicon* icon = Make<csPartsicon>(iconpaths::kPartsicon);
    ASSERT_NE(icon, nullptr);
    icon->OnClickedBlankicon();
    EXPECT_TRUE(sink->log.empty());
    icon->InitIcon(parent);
    icon->OnClickedBlankicon();
    ASSERT_EQ(sink->log, std::vector<std::string>{"OnClickedBlankicon"});
    EXPECT_EQ(sink->lastObject, icon);
}
