/*
 * Checks the growth rules against fixed numbers: the ladder, the gold cost, what a level-up lacks,
 * how far a batch reaches, path refusal, amount texts and reset refunds. Most rules need just
 * their arguments, with holdings built by Items. The refund tests need tables, so their fixture
 * fills the Store with tiers, level-up costs and the gold unit for LevelRefund, and keeps a
 * separate ship row for RankRefund. Lack lists and refunds are compared as sequences, so their
 * order is tested along with their content.
 */
#include "game/screens/spaceship/csSpaceshipRules.h"

#include <gtest/gtest.h>

#include "testkit/UiTest.h"

namespace {

using namespace spaceship;

// Keys the holdings by item number, as Owned expects; an item listed twice keeps its last count,
// since the entry is assigned and not added to.
Holdings Items(std::initializer_list<std::pair<int32_t, int32_t>> list) {
    Holdings h;
    for (const auto& [item, count] : list) h[item] = ZGS_MYITEM{item, count};
    return h;
}

TEST(csSpaceshipRulesLadder, RanksPositionsGradesAndNextRanks) {
    struct Case {
        std::string_view rank;
        int32_t position, grade;
        std::string_view next;
    } cases[] = {{"C", 1, 1, "C+"}, {"C+", 2, 1, "B"}, {"B", 3, 2, "B+"}, {"A+", 6, 3, "S"},
                 {"S", 7, 4, "S+"}, {"SS", 9, 4, ""},  {"X", 0, 1, ""},   {"", 0, 1, ""}};
    // The fee is derived from the position column, so SS at position 9 must cost 900 and a text
    // off the ladder 0. An empty next rank covers both the top of the ladder and an unknown text.
    for (const Case& c : cases) {
        EXPECT_EQ(RankPosition(c.rank), c.position) << c.rank;
        EXPECT_EQ(RankGrade(c.rank), c.grade) << c.rank;
        EXPECT_EQ(NextRank(c.rank), c.next) << c.rank;
        EXPECT_EQ(ResetFee(c.rank), c.position * 100) << c.rank;
    }
}

TEST(csSpaceshipRulesCost, RaisedToTheGoldUnit) {
    // Unit 0 leaves the plain cost. With a unit the cost goes up and never down: level 50 costs
    // 53000, which lies between 35 x 1500 = 52500 and 36 x 1500 = 54000, so it becomes 54000.
    struct Case {
        int32_t n, unit;
        int64_t cost;
    } cases[] = {{2, 0, 1000},    {5, 0, 2000},     {10, 0, 4000},     {50, 0, 53000},   {2, 1500, 1500},
                 {5, 1500, 3000}, {10, 1500, 4500}, {50, 1500, 54000}, {13, 1000, 7000}, {11, 2500, 5000}};
    for (const Case& c : cases) EXPECT_EQ(Cost(c.n, c.unit), c.cost) << c.n << " unit " << c.unit;
}

TEST(csSpaceshipRulesLack, ExactStockLacksNothingOneShortLacksIt) {
    // Level 4 -> 5 costs 2000 gold; 100001 is rare metal, 200001 hardron, 300001 is not tested.
    const std::vector<jsNeeditem> needs{{100001, 3}, {200001, 2}, {300001, 9}};
    // Gold and both materials match the need exactly. None of item 300001 is held although 9 are
    // asked, yet nothing is lacking: its category is 300000, neither rare metal nor hardron.
    EXPECT_TRUE(LackItems(4, 2000, Items({{100001, 3}, {200001, 2}}), &needs, 0).empty());
    EXPECT_EQ(LackItems(4, 1999, Items({{100001, 2}, {200001, 2}}), &needs, 0),
              (std::vector<int32_t>{IT_GOLD, 100001}));
    EXPECT_EQ(LackItems(4, 5000, Items({}), &needs, 0), (std::vector<int32_t>{100001, 200001}));
}

TEST(csSpaceshipRulesBatch, GoldMaterialsAndAMissingMaterial) {
    // From level 1: levels 2, 3, 4 cost 1000 each, 5 costs 2000.
    const std::vector<jsNeeditem> needs{{100001, 5}};
    struct Case {
        const char* name;
        int64_t gold;
        Holdings items;
        int32_t levels;
        int64_t cost;
        bool affordable;
    } cases[] = {
        {"gold for three, material for two", 3000, Items({{100001, 14}}), 2, 2000, true},
        {"gold for three, material for more", 3500, Items({{100001, 50}}), 3, 3000, true},
        {"up to the maximum", 99999, Items({{100001, 500}}), 9, 21000, true},
        {"material missing entirely", 99999, Items({}), 1, 1000, false},
        {"no gold", 999, Items({{100001, 50}}), 1, 1000, false},
    };
    // The scarcer of gold and material sets the batch. 14 pieces at 5 a level cover two levels and
    // leave 4, one short of a third, though the gold would reach. With 3500 gold, three levels
    // take 3000 and the 500 left cannot pay the 2000 of level 5. When not even one level is
    // covered, the batch still reports one level and its price, marked as not affordable.
    for (const Case& c : cases) {
        const Batch b = BatchCount(1, 10, c.gold, c.items, &needs, 0);
        EXPECT_EQ(b.levels, c.levels) << c.name;
        EXPECT_EQ(b.gold, c.cost) << c.name;
        EXPECT_EQ(b.affordable, c.affordable) << c.name;
    }
}

TEST(csSpaceshipRulesPaths, RefusesNamesThatLeaveTheFolder) {
    // The name holding a NUL is given its length of 3, because a view made from the plain literal
    // would end before the NUL and test just "a".
    struct Case {
        std::string_view name;
        bool safe;
    } cases[] = {{"Gameitem/icon-01", true},
                 {"../secret", false},
                 {"a/../../b", false},
                 {"/etc/passwd", false},
                 {"a\\b", false},
                 {"c:x", false},
                 {std::string_view("a\0b", 3), false},
                 {"", false}};
    for (const Case& c : cases) EXPECT_EQ(ResourcePath("Images/UI/", c.name).has_value(), c.safe) << c.name;
    EXPECT_EQ(*ResourcePath("Images/UI/", "Gameitem/icon-01"), "Images/UI/Gameitem/icon-01");
}

TEST(csSpaceshipRulesAmount, ThousandsAndNothingForZero) {
    EXPECT_EQ(Amount(0), "");
    EXPECT_EQ(Amount(1234567), "1,234,567");
}

// Tiers C (max 10), C+ (max 20) numbered in ladder order; C levels cost item 100001 x 2,
// C+ levels item 100002 x 3; reaching C+ cost item 500 x 7 and 7 (gold) x 9000.
class csSpaceshipRulesRefund : public uitest::UiTest {
protected:
    // The base set-up runs first, then the tables go into the Store. The gold unit of 1000 set
    // here is the one LevelRefund rounds with.
    void SetUp() override {
        UiTest::SetUp();
        csJsondatas& db = Store();
        auto services = std::make_shared<jsServiceArray>();
        services->SPACESHIPGOLDUNIT = 1000;
        db.m_Services = services;
        auto tier = [&](int32_t index, const char* rank, int32_t max) {
            auto t = std::make_shared<jsTierinfo>();
            t->UNIQINDEX = index;
            t->RANKING = rank;
            t->MAXLEVEL = max;
            db.m_hashSpaceshiptierinfo[rank] = t;
        };
        tier(2, "C+", 20);  // inserted out of order: the refund sorts by UNIQINDEX
        tier(1, "C", 10);
        auto up = [&](const char* rank, int32_t item, int32_t count) {
            auto u = std::make_shared<jsSpaceshipLevelupinfo>();
            u->RANKING = rank;
            u->NEEDITEM = std::vector<jsNeeditem>{{item, count}};
            db.m_hashSpaceshiplevelup[rank] = u;
        };
        up("C", 100001, 2);
        up("C+", 100002, 3);
        // The ship row stays outside the Store, as RankRefund takes it as an argument. C has no
        // rank-up cost, and the empty slot between the two costs of C+ must be skipped without
        // ending the list.
        row.RANK = std::vector<jsSpaceshiprank>(2);
        (*row.RANK)[0].RANKING = "C";
        (*row.RANK)[1].RANKING = "C+";
        (*row.RANK)[1].NEEDITEM = jsNeedslots{jsNeeditem{500, 7}, std::nullopt, jsNeeditem{7, 9000}};
    }
    jsSpaceship row;
};

TEST_F(csSpaceshipRulesRefund, RankCLevelFive) {
    EXPECT_TRUE(RankRefund(row, "C").empty());
    // Levels 5, 4, 3 and 2 were gained by level-up: 4 x 2 = 8 pieces, and 2000 + 3 x 1000 = 5000
    // gold. Level 1 was never paid for, so it refunds nothing.
    EXPECT_EQ(LevelRefund(5, Store()), (Refund{{100001, 8}, {IT_GOLD, 5000}}));
    EXPECT_TRUE(LevelRefund(1, Store()).empty());
}

TEST_F(csSpaceshipRulesRefund, RankCPlusAboveTheMaximumOfC) {
    // The cost entry for item 7 is gold, so it comes back under IT_GOLD.
    EXPECT_EQ(RankRefund(row, "C+"), (Refund{{500, 7}, {IT_GOLD, 9000}}));
    // Levels 13 and 12 with C+ materials, 11 skipped (the rank-up's), 10 down to 2 with C's.
    EXPECT_EQ(LevelRefund(13, Store()), (Refund{{100002, 6}, {100001, 18}, {IT_GOLD, 34000}}));
}

// A rank the ladder does not know gives no fee and no refund, even though the row has rank-up
// costs.
TEST_F(csSpaceshipRulesRefund, OffTheLadder) {
    EXPECT_EQ(ResetFee("Z"), 0);
    EXPECT_TRUE(RankRefund(row, "Z").empty());
}

}  // namespace
