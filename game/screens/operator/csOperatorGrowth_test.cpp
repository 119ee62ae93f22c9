// The growth rules: level gold, the batch preview, the reset refunds and price, the item choice.
#include "game/screens/operator/csOperatorGrowth.h"

#include <gtest/gtest.h>

#include "game/screens/operator/OperatorScreenTest.h"

namespace {

namespace growth = csOperatorGrowth;

// Adds nothing to the shared fixture; it only gives these tests their own group name. The tables
// come from its base through Store().
class csOperatorGrowthTest : public optest::OperatorScreenTest {};

TEST_F(csOperatorGrowthTest, ReachCostRoundsToTheUnitAndNeverDividesByZero) {
    // The same level appears with several units to show the rounding: level 10 costs 4000 with
    // unit 1000 or 0, but 6000 with unit 3000, the next multiple up. A negative unit must behave
    // like 0.
    struct Case {
        int32_t level, unit;
        int64_t cost;
    } cases[] = {
        {2, 1000, 1000},   {4, 1000, 1000},   {5, 1000, 2000},   {10, 1000, 4000},
        {20, 1000, 13000}, {30, 1000, 24000}, {50, 1000, 53000}, {10, 3000, 6000},
        {20, 3000, 15000}, {10, 0, 4000},  // no unit: no rounding
        {20, -3, 13000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.unit));
        EXPECT_EQ(growth::ReachCost(c.level, c.unit), c.cost);
    }
}

TEST_F(csOperatorGrowthTest, PreviewStopsAtTheFirstLevelGoldOrMaterialsCannotPay) {
    // From level 5 the levels 6, 7, 8 cost 2000, 3000, 3000; one level of rank C takes 101 x 2, 102 x 3.
    const std::vector<jsNeeditem> needs{{101, 2}, {102, 3}};
    // Read count and payable together: a count of 1 means one affordable level in "one below the
    // limit", but only a displayed price in the two cases where payable is false.
    struct Case {
        const char* name;
        int32_t level, max;
        int64_t gold;
        std::vector<ZGS_MYITEM> items;
        const std::vector<jsNeeditem>* needs;
        int32_t count;
        int64_t total;
        bool payable;
    } cases[] = {
        {"gold for three, materials for two", 5, 10, 8000, {{101, 4}, {102, 50}}, &needs, 2, 5000, true},
        {"gold exactly the running total", 5, 10, 8000, {{101, 50}, {102, 50}}, &needs, 3, 8000, true},
        {"a material not held at all", 5, 10, 1'000'000, {{101, 50}}, &needs, 1, 2000, false},
        {"one below the limit", 9, 10, 1'000'000, {{101, 50}, {102, 50}}, &needs, 1, 4000, true},
        {"no materials in the rank",
         5,
         10,
         1'000'000,
         {},
         nullptr,
         5,
         2000 + 3000 + 3000 + 4000 + 4000,
         true},
        {"not even gold for one", 5, 10, 1999, {{101, 50}, {102, 50}}, &needs, 1, 2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unordered_map<int32_t, ZGS_MYITEM> items;
        for (const ZGS_MYITEM& i : c.items) items[i.m_iItemindex] = i;
        // With exactly 8000 gold the sum 2000 + 3000 + 3000 is still paid, and level 9 is refused
        // as it would bring the total to 12000. With 1999 even level 6 is out of reach, so its
        // price of 2000 comes back unpaid.
        const growth::Preview p = growth::BatchPreview(c.level, c.max, c.gold, c.needs, items, 1000);
        EXPECT_EQ(p.count, c.count);
        EXPECT_EQ(p.total, c.total);
        EXPECT_EQ(p.payable, c.payable);
    }
}

TEST_F(csOperatorGrowthTest, PreviewNeedsAreCountedIn64Bits) {
    // Two levels of 1.5e9 need 3e9, which a 32-bit product would wrap below the stack.
    const std::vector<jsNeeditem> needs{{101, 1'500'000'000}};
    const std::unordered_map<int32_t, ZGS_MYITEM> items{{101, {101, INT32_MAX}}};
    // The gold would pay for all five levels, so only the material can stop the count. One level
    // needs 1.5e9, which the stack of 2147483647 covers; two do not fit.
    EXPECT_EQ(growth::BatchPreview(5, 10, 1'000'000, &needs, items, 1000).count, 1);
}

TEST_F(csOperatorGrowthTest, LevelRefundSkipsLevelsReachedByRankupAndListsGoldAsItem7) {
    csJsondatas& db = Store();
    auto b = std::make_shared<jsSpaceshipLevelupinfo>();
    b->NEEDITEM = std::vector<jsNeeditem>{{101, 7}};
    // Sets the tier row that level 12 resolves to, with a count of 7 that differs from rank C's,
    // so the expected sum shows which row was used.
    db.m_hashOperatortierinfo["S+"] = b;
    int64_t gold2to10 = 0;
    // Uses ReachCost itself, so this test checks which levels are summed and leaves the rounding
    // to its own test.
    for (int32_t l = 2; l <= 10; ++l) gold2to10 += growth::ReachCost(l, 1000);
    struct Case {
        const char* name;
        int32_t level;
        growth::Refund refund;
    } cases[] = {
        {"level 1", 1, {}},
        {"level 2 of rank C", 2, {{7, 1000}, {101, 2}, {102, 3}}},
        // 11 lies just above C's limit: only 2..10 were bought.
        {"one above a rank's limit", 11, {{7, gold2to10}, {101, 18}, {102, 27}}},
        {"a level of the next rank",
         12,
         {{7, gold2to10 + growth::ReachCost(12, 1000)}, {101, 18 + 7}, {102, 27}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nine levels from 2 to 10 give 9 x 2 = 18 and 9 x 3 = 27. Level 11 adds nothing, and
        // level 12 adds its gold and 7 more of item 101.
        EXPECT_EQ(growth::LevelupRefund(c.level, db), c.refund);
    }
}

TEST_F(csOperatorGrowthTest, RankRefundSumsTheRowsAboveCAndDuplicates) {
    jsOperatordata data;
    const auto rank = [](const char* name, jsNeedslots needs) {
        jsOperatorrank r;
        r.RANKING = name;
        r.NEEDITEM = std::move(needs);
        return r;
    };
    // Each odd entry guards one rule: the 100 on "C" must never appear, the empty slot and item 0
    // are skipped, and the second "B" row is ignored. That leaves 2 + 3 = 5 of item 101 and 4 of
    // item 102.
    data.RANK = {rank("C", {jsNeeditem{101, 100}}),
                 rank("C+", {jsNeeditem{101, 2}, std::nullopt, jsNeeditem{0, 9}}),
                 rank("B", {jsNeeditem{101, 3}, jsNeeditem{102, 4}}), rank("B", {jsNeeditem{102, 50}})};
    struct Case {
        const char* name;
        const char* rank;
        growth::Refund refund;
    } cases[] = {
        {"rank C", "C", {}},
        {"rank B: rows of C+ and B, first B row only", "B", {{101, 5}, {102, 4}}},
        {"a rank the kind has no row for adds nothing", "B+", {{101, 5}, {102, 4}}},
        {"not a rank", "X", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(growth::RankupRefund(data, c.rank), c.refund);
    }
}

// The three hits pin the first, third and ninth places, so inserting or reordering a grade shows
// up here. An unknown rank costs 0.
TEST_F(csOperatorGrowthTest, ResetPriceIsTheGradePlaceTimes100) {
    EXPECT_EQ(growth::ResetPrice(u"C"), 100);
    EXPECT_EQ(growth::ResetPrice(u"B"), 300);
    EXPECT_EQ(growth::ResetPrice(u"SS"), 900);
    EXPECT_EQ(growth::ResetPrice(u"Z"), 0);
}

TEST_F(csOperatorGrowthTest, ItemChoiceAddsUpToTheStack) {
    growth::csItemchoice choice;
    EXPECT_TRUE(choice.Add(400001, 2));
    EXPECT_TRUE(choice.Add(400001, 2));
    EXPECT_FALSE(choice.Add(400001, 2));  // the whole stack is chosen
    EXPECT_FALSE(choice.Add(400002, 0));  // nothing held
    EXPECT_EQ(choice.Count(400001), 2);
    EXPECT_TRUE(choice.Remove(400001));
    EXPECT_TRUE(choice.Remove(400001));
    EXPECT_FALSE(choice.Remove(400001));
    // The second removal took the count to 0, which must drop the entry and not leave an empty one
    // behind.
    EXPECT_TRUE(choice.Entries().empty());

    // The choice itself takes any number of kinds; the use refuses more than one request holds.
    for (int32_t i = 0; i < 101; ++i) EXPECT_TRUE(choice.Add(400000 + i, 1));
    // The list was empty before the loop and the 101 item numbers differ, so each adds one entry
    // and the size ends one above the limit.
    EXPECT_EQ(choice.Entries().size(), growth::csItemchoice::kMaxEntries + 1);
}

}  // namespace
