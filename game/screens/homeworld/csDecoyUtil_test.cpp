// The decoy rules without a screen: element-match icons, the fuel gauge and what a placement
// spends, the gold reward and the plane of the day.
#include "game/screens/homeworld/csDecoyUtil.h"

#include <gtest/gtest.h>

#include "game/screens/homeworld/HomeworldTest.h"

namespace {

using decoy::MatchIcon;

// Fixture for the cases that need table data. SetUp runs the shared one first, then gives area 0
// its three tiles, so a test only has to supply elements and decoy rows.
class DecoyUtil : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();
        // These numbers must match the slots Area0 writes. A tile listed here but not set there
        // would keep its default element and change the tally.
        Store().m_hashMosungTileindexes[0] = {0, 1, 6};
    }
    // Replaces the whole row list of a decoy with this one row, so a second call for the same
    // index does not add to the first.
    void Decoy(int32_t index, csTablerow row) {
        Store().m_hashDecoyCsvs[index] = {std::make_shared<const csTablerow>(std::move(row))};
    }
    // Area 0 is made of tiles 0, 1 and 6.
    static decoy::Tiles Area0(int32_t a, int32_t b, int32_t c) {
        decoy::Tiles tiles{};
        tiles[0].m_iElement = a;
        tiles[1].m_iElement = b;
        tiles[6].m_iElement = c;
        return tiles;
    }
};

// The icon counts fit the square of each group's size: three alike give 9, two and one give 4 + 1
// = 5, a single tile gives 1. Elements count from 1 in the match list, so element 2 takes the
// second entry, 502, and the second count, "20".
TEST_F(DecoyUtil, MatchIconsGroupTheAreasElements) {
    const std::vector<std::string> match = decoy::Split("501,502,503,504");
    const std::vector<std::string> counts = decoy::Split("10,20,30");
    struct Case {
        const char* what;
        decoy::Tiles tiles;
        size_t icons;
        size_t plus;
        std::vector<MatchIcon> firsts;  // the first icon of each group
    };
    const Case cases[] = {
        {"three alike", Area0(2, 2, 2), 9, 0, {{.item = 502, .element = 2, .tags = 3, .count = "20"}}},
        {"two and one",
         Area0(1, 1, 3),
         5,
         1,
         {{.item = 501, .element = 1, .tags = 2, .count = "10"},
          {.item = 503, .element = 3, .tags = 1, .count = "30"}}},
        {"locked and background add nothing",
         Area0(0, 999, 2),
         1,
         0,
         {{.item = 502, .element = 2, .tags = 1, .count = "20"}}},
        {"an element past DATA13 has no count",
         Area0(4, 0, 0),
         1,
         0,
         {{.item = 504, .element = 4, .tags = 1, .count = {}}}},
    };
    for (const Case& c : cases) {
        const auto icons = decoy::MatchIcons(decoy::ElementTally(0, c.tiles), match, &counts);
        // Only an icon with tags above 0 opens a group. Collecting just those checks the item,
        // size and count of each group without listing its repeats.
        std::vector<MatchIcon> firsts;
        size_t plus = 0;
        for (const MatchIcon& m : icons) {
            if (m.plus) ++plus;
            if (!m.plus && m.tags > 0) firsts.push_back(m);
        }
        EXPECT_EQ(icons.size() - plus, c.icons) << c.what;
        EXPECT_EQ(plus, c.plus) << c.what;
        EXPECT_EQ(firsts, c.firsts) << c.what;
        // back() on an empty vector is undefined, so this has to stop the test before the next
        // check.
        ASSERT_FALSE(icons.empty());
        // A plus stands between two groups and never after the last one, so one group has none and
        // two groups have one.
        EXPECT_FALSE(icons.back().plus) << c.what;
    }
}

// Bad table data must end in an empty result. Element 3 with a one-entry match list has no item to
// show, and an area that has no tiles gives an empty tally.
TEST_F(DecoyUtil, ShortOrBrokenMatchListsAndBadTilesAreSkipped) {
    // MATCHINDEX shorter than the element, an area outside the table, tile numbers off the map.
    EXPECT_TRUE(
        decoy::MatchIcons(decoy::ElementTally(0, Area0(3, 3, 0)), decoy::Split("501"), nullptr).empty());
    EXPECT_TRUE(decoy::ElementTally(15, Area0(1, 1, 1)).empty());
    EXPECT_TRUE(decoy::ElementTally(-1, Area0(1, 1, 1)).empty());
    // Here the area itself is found but none of its tile numbers is usable, so the range check has
    // to happen per tile, below zero as well as above the end.
    Store().m_hashMosungTileindexes[0] = {-5, 24, 1000};
    EXPECT_TRUE(decoy::ElementTally(0, Area0(1, 1, 1)).empty());
}

// The cases fit a bonus of 0.8 x gold x (mission - level) / (next level - level), cut down to
// whole hundreds. With 1000 gold, levels 10 and 20 and mission 13, that is 1000 x 0.8 x 3/10 =
// 240, cut to 200, which makes 1200. Mission 40 gives three times the full bonus, 2400, and so
// 3400.
TEST_F(DecoyUtil, GoldRewardAddsWholeHundredsOfProgress) {
    struct Case {
        int32_t gold, matched, next, mission;
        int64_t expect;
    };
    const Case cases[] = {
        {100, 1, 20, 15, 100},    // a bonus of 40 truncates to 0
        {1000, 1, 20, 15, 1400},  //
        {1000, 1, 20, 13, 1200},  // 240 cut to 200
        {1000, 1, 20, 10, 1000},  // no progress
        {1000, 1, 20, 40, 3400},  // no upper bound
        {1000, 1, 0, 40, 1000},   // the highest decoy
        {100, 3, 20, 10, 300},    // three matched tiles
        {0, 3, 20, 40, 0},
    };
    for (const Case& c : cases) {
        // Decoy 2 of the case before must go, because a case with next 0 stands for a decoy that
        // has no successor.
        Store().m_hashDecoyCsvs.clear();
        Decoy(1, {{"REWARDGOLD", std::to_string(c.gold)}, {"LEVEL", "10"}});
        // The successor supplies the level at which progress counts as complete. Without it there
        // is no span to measure and the bonus is left out.
        if (c.next > 0) Decoy(2, {{"LEVEL", std::to_string(c.next)}});
        EXPECT_EQ(decoy::GoldReward(1, c.matched, c.mission), c.expect) << c.gold << " " << c.mission;
    }
}

// The dates fit the digit sum modulo 3, plus 1. For 20261225 the digits add up to 20, 20 modulo 3
// is 2, and the plane is 3; for 20260102 the sum is 13 and the plane is 2.
TEST(DecoyPlane, NumberFollowsTheUtcDateDigits) {
    EXPECT_EQ(decoy::PlaneNumber(20261225), 3);
    EXPECT_EQ(decoy::PlaneNumber(20260101), 1);
    EXPECT_EQ(decoy::PlaneNumber(20250228), 1);
    // The number is padded to three digits in the asset path.
    EXPECT_EQ(decoy::PlanePath(20261225), "Spine/Plane/Plane_003_SkeletonData");
    EXPECT_EQ(decoy::PlaneNumber(20260102), 2);
}

// The threshold is the running total of the costs, while maximum and value concern one level
// alone. With 250 fuel the first level takes 100 and 150 of the second level's 200 remain, shown
// against a threshold of 100 + 200 = 300. Once the bound is reached the gauge stays full: 900 fuel
// at bound 2 reads the same as 300.
TEST(DecoyFuel, GaugeWalksThePaidLevels) {
    const std::vector<int32_t> costs{100, 200, 300};
    struct Case {
        int64_t fuel;
        int32_t bound;
        int64_t threshold, maximum, value;
        int32_t level;
    };
    const Case cases[] = {
        {0, 3, 100, 100, 0, 0},     {100, 3, 300, 200, 200, 1}, {250, 3, 300, 200, 150, 1},
        {600, 3, 600, 300, 300, 3}, {300, 2, 300, 200, 200, 2}, {900, 2, 300, 200, 200, 2},
        {0, 0, 0, 0, 0, 0},  // no level to pay: 0/0
    };
    for (const Case& c : cases) {
        const decoy::Gauge g = decoy::FuelGauge(c.fuel, costs, c.bound);
        EXPECT_EQ(g.threshold, c.threshold) << c.fuel << "/" << c.bound;
        EXPECT_EQ(g.maximum, c.maximum) << c.fuel << "/" << c.bound;
        EXPECT_EQ(g.value, c.value) << c.fuel << "/" << c.bound;
        EXPECT_EQ(g.level, c.level) << c.fuel << "/" << c.bound;
    }
}

// The bound is the smallest of the level limit, the number of listed costs and 4, and never below
// 0. So a limit of 9 with 7 costs gives 4, and a limit of -3 gives 0.
TEST(DecoyFuel, BoundAndMultiplierStayInsideTheTable) {
    EXPECT_EQ(decoy::Bound(3, 3), 3);
    EXPECT_EQ(decoy::Bound(2, 3), 2);
    EXPECT_EQ(decoy::Bound(9, 0), 0);  // empty LEVELCOST
    EXPECT_EQ(decoy::Bound(0, 5), 0);  // level limit 0
    EXPECT_EQ(decoy::Bound(9, 7), 4);  // no level above the multiplier table
    EXPECT_EQ(decoy::Bound(-3, 7), 0);
    // Indexed by level: levels 1 to 4 give 2 x level - 1, and a level outside that range gives 0
    // instead of reading past the table.
    const int32_t expect[] = {0, 1, 3, 5, 7, 0, 0};
    for (int32_t l = 0; l <= 6; ++l) EXPECT_EQ(decoy::Multiplier(l), expect[l]) << l;
    EXPECT_EQ(decoy::Multiplier(-1), 0);
}

// The need is the distance to the next running total: 250 fuel has paid 100 and lacks 50 of 300.
// It is 0 once the levels within the bound are paid, so 300 fuel at bound 2 needs nothing although
// a third cost is listed.
TEST(DecoyFuel, NeedIsWhatTheLevelInProgressLacks) {
    const std::vector<int32_t> costs{100, 200, 300};
    EXPECT_EQ(decoy::Need(250, costs, 3), 50);
    EXPECT_EQ(decoy::Need(0, costs, 3), 100);
    EXPECT_EQ(decoy::Need(600, costs, 3), 0);
    EXPECT_EQ(decoy::Need(300, costs, 2), 0);
    EXPECT_EQ(decoy::Need(0, {}, 0), 0);
}

// Items are used in index order and rounded up to whole units. One level costs 100, so item 1 at
// 30 fuel gives 4 units (120) and item 2 is left alone.
TEST(DecoyFuel, UselistCoversThePaidLevelsOnly) {
    const std::vector<int32_t> costs{100, 200, 300};
    struct Case {
        const char* what;
        int32_t levels;
        std::map<int32_t, int32_t> picked;
        std::map<int32_t, int32_t> fuels;
        std::vector<ZGS_MYITEM> expect;
    };
    // For two levels the cost is 300: all 5 units of item 1 bring 150, and item 2 would need 8
    // units for the rest but has only 5 picked, so the list stops at the pick.
    const Case cases[] = {
        {"one level of a 250 pick", 1, {{1, 5}, {2, 5}}, {{1, 30}, {2, 20}}, {{1, 4}}},
        {"two items", 2, {{1, 5}, {2, 5}}, {{1, 30}, {2, 20}}, {{1, 5}, {2, 5}}},
        {"zero-fuel items spend nothing", 1, {{1, 5}, {2, 5}}, {{1, 0}, {2, 20}}, {{2, 5}}},
        {"no levels", 0, {{1, 5}}, {{1, 30}}, {}},
    };
    for (const Case& c : cases) {
        const auto use = decoy::BuildUselist(c.levels, costs, c.picked, c.fuels);
        // The sizes must agree before the loop, which indexes the expected list by the position in
        // the result.
        ASSERT_EQ(use.size(), c.expect.size()) << c.what;
        for (size_t i = 0; i < use.size(); ++i) {
            EXPECT_EQ(use[i].m_iItemindex, c.expect[i].m_iItemindex) << c.what;
            EXPECT_EQ(use[i].m_iCount, c.expect[i].m_iCount) << c.what;
        }
    }
}

// Empty fields keep their place in a split list, which matters because lists such as items and
// counts are paired by position. Reading past the end gives an empty string, and text that is no
// number reads as 0, which the screens skip as an item.
TEST(DecoyLists, SplitAndReadAreRangeChecked) {
    EXPECT_TRUE(decoy::Split("").empty());
    EXPECT_EQ(decoy::Split("5,,6"), (std::vector<std::string>{"5", "", "6"}));
    EXPECT_EQ(decoy::At(decoy::Split("1,2"), 5), "");
    EXPECT_EQ(decoy::ToInt("x"), 0);
    EXPECT_EQ(decoy::ToInt(" 42 "), 42);
    EXPECT_EQ(decoy::ClassWord(1), "alpha");
    EXPECT_EQ(decoy::ClassWord(3), "gamma");
    EXPECT_EQ(decoy::ClassWord(7), "");
}

}  // namespace
