// The material pick: whole batches and the gauge, auto-add, the spending list, the grid limit and
// a unit of 0.
#include "game/screens/homeworld/csMaterialPicker.h"

#include <gtest/gtest.h>

namespace {

csMaterialPicker Picker(int32_t unit, std::vector<ZGS_MYITEM> materials,
                        int32_t cells = csMaterialPicker::kCells) {
    csMaterialPicker p(cells);
    p.m_iUnit = unit;
    p.m_listMaterials = std::move(materials);
    return p;
}

void PickN(csMaterialPicker& p, int32_t item, int n) {
    for (int i = 0; i < n; ++i) p.Pick(item);
}

TEST(csMaterialPicker, BatchesGaugeAndSpendingOfAPick) {
    // Owned: 301 has 12, 302 has 8, 303 has 30.
    csMaterialPicker p = Picker(10, {{301, 12}, {302, 8}, {303, 30}});
    PickN(p, 301, 12);
    PickN(p, 302, 8);
    PickN(p, 303, 5);
    EXPECT_EQ(p.Sum(), 25);
    EXPECT_EQ(p.Batches(), 2);
    EXPECT_FLOAT_EQ(p.Gauge(), 0.5f);
    // 20 units, smallest owned first; the 5 left over fall on the largest.
    const std::vector<ZGS_MYITEM> use = p.BuildUselist(2);
    ASSERT_EQ(use.size(), 2u);
    EXPECT_EQ(use[0].m_iItemindex, 302);
    EXPECT_EQ(use[0].m_iCount, 8);
    EXPECT_EQ(use[1].m_iItemindex, 301);
    EXPECT_EQ(use[1].m_iCount, 12);
    EXPECT_EQ(p.Sum(), 25);  // the pick stays
    p.Unpick(303);
    p.Unpick(303);
    p.Unpick(303);
    p.Unpick(303);
    p.Unpick(303);
    EXPECT_FALSE(p.Selected(303));
    EXPECT_FLOAT_EQ(p.Gauge(), 1.f);
    EXPECT_FALSE(p.Unpick(303));
    EXPECT_FALSE(p.Pick(302));  // all its units are picked
    EXPECT_FALSE(p.Pick(999));  // not a material
}

TEST(csMaterialPicker, AutoAddFillsToTheNextBatchFromTheFewestLeft) {
    struct Case {
        int picked301;      // units of 301 picked first
        int64_t sumAfter;   // after one auto-add
        int32_t picked302;  // units of 302 then
    } const cases[] = {{0, 10, 3}, {5, 10, 3}, {10, 20, 3}};
    for (const Case& c : cases) {
        csMaterialPicker p = Picker(10, {{301, 40}, {302, 3}, {303, 20}});
        PickN(p, 301, c.picked301);
        p.AutoAdd();
        EXPECT_EQ(p.Sum(), c.sumAfter) << c.picked301;
        EXPECT_EQ(p.Picked(302), c.picked302) << c.picked301;
    }
    // It stops when the materials run out.
    csMaterialPicker few = Picker(10, {{301, 2}, {302, 3}});
    few.AutoAdd();
    EXPECT_EQ(few.Sum(), 5);
    few.AutoAdd();
    EXPECT_EQ(few.Sum(), 5);
}

TEST(csMaterialPicker, SortsKeepThePickWithTheItem) {
    csMaterialPicker p = Picker(10, {{303, 1}, {301, 9}, {302, 5}});
    p.Pick(302);
    p.Sort(1, false);
    EXPECT_EQ(p.m_listMaterials[0].m_iItemindex, 303);
    p.Sort(1, true);
    EXPECT_EQ(p.m_listMaterials[0].m_iItemindex, 301);
    p.Sort(0, false);
    EXPECT_EQ(p.m_listMaterials[0].m_iItemindex, 301);
    EXPECT_EQ(p.Picked(302), 1);
}

TEST(csMaterialPicker, OnlyTheGridTakesPartAndAZeroUnitMakesNothing) {
    csMaterialPicker grid = Picker(10, {{301, 5}, {302, 5}, {303, 50}}, 2);
    EXPECT_FALSE(grid.Pick(303));
    grid.AutoAdd();
    EXPECT_EQ(grid.Sum(), 10);
    EXPECT_FALSE(grid.Selected(303));

    for (int32_t unit : {0, -3}) {
        csMaterialPicker p = Picker(unit, {{301, 5}});
        PickN(p, 301, 3);
        EXPECT_EQ(p.Batches(), 0) << unit;
        EXPECT_FLOAT_EQ(p.Gauge(), 0.f) << unit;
        p.AutoAdd();
        EXPECT_EQ(p.Sum(), 3) << unit;
        EXPECT_TRUE(p.BuildUselist(1).empty()) << unit;
    }
}

}  // namespace
