#include "game/screens/operator/csOperatorequipUpgrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/operator/OperatorScreenTest.h"

namespace {

using namespace opequip;

// Grade "B": levels 1..3 ending at 300 and 600 (3 is the maximum); grade "C" gives 30, 60, 120
// as material; chips 103001 worth 100 and 103002 worth 30.
class csOperatorequipUpgradeCalc : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        csJsondatas& db = Store();
        db.m_hashOperatorequipNeedexp["B"] = Table("B", {{1, 300, 10}, {2, 600, 20}, {3, 0, 40}});
        db.m_hashOperatorequipNeedexp["C"] = Table("C", {{1, 100, 30}, {2, 300, 60}, {3, 0, 120}});
        db.m_hashOperatorequipNeedexp["S"] = Table("S", {{1, 1000, 500}, {2, 0, 900}});
        Chip(0, 100);
        Chip(1, 30);
    }
    struct Row {
        int32_t level, exp, material;
    };
    static std::shared_ptr<jsOperatorequipNeedexp> Table(const char* grade, std::vector<Row> rows) {
        auto t = std::make_shared<jsOperatorequipNeedexp>();
        t->RANK = grade;
        t->LEVELINFO.emplace();
        for (const Row& r : rows) {
            jsOperatorequipLevelinfo info;
            info.LEVEL = r.level;
            info.EXP = r.exp;
            info.MATERIALEXP = r.material;
            t->LEVELINFO->push_back(info);
        }
        return t;
    }
    void Chip(int32_t slot, int32_t value) {
        auto row = std::make_shared<jsIteminfo>();
        row->INDEX = kFirstchip + slot;
        row->DATA1 = value;
        Store().m_hashIteminfo[kFirstchip + slot] = row;
    }
    static ZGS_MYOPERATOREQUIP Target(int32_t exp) { return optest::Piece(900, 1, u"B", exp); }
};

TEST_F(csOperatorequipUpgradeCalc, RowWalkPutsAnExactTotalOnTheNextRow) {
    const struct {
        const char16_t* grade;
        int64_t exp;
        int32_t level;
    } cases[] = {{u"B", 0, 1},   {u"B", 299, 1},  {u"B", 300, 2}, {u"B", 599, 2},
                 {u"B", 600, 3}, {u"B", 5000, 3}, {u"A", 10, 0}};  // "A" has no table
    for (const auto& c : cases)
        EXPECT_EQ(Level(c.grade, c.exp), c.level) << std::u16string(c.grade).size() << " " << c.exp;
    // A table without a maximum row: past its end the walk finds nothing.
    Store().m_hashOperatorequipNeedexp["A"] = Table("A", {{1, 100, 5}});
    EXPECT_EQ(Level(u"A", 100), 0);
    EXPECT_EQ(MaterialValue(optest::Piece(1, 1, u"A", 100)), 0);
}

TEST_F(csOperatorequipUpgradeCalc, MaterialIsWorthItsRowNotItsExperience) {
    EXPECT_EQ(MaterialValue(optest::Piece(1, 1, u"C", 0)), 30);
    EXPECT_EQ(MaterialValue(optest::Piece(1, 1, u"C", 100)), 60);
    EXPECT_EQ(MaterialValue(optest::Piece(1, 1, u"C", 999)), 120);
}

TEST_F(csOperatorequipUpgradeCalc, ProjectionProgressAndMax) {
    OwnPiece(optest::Piece(11, 1, u"C", 0));  // worth 30
    const std::array<int32_t, kChipslots> none{};
    // Nothing chosen, first row: the target's experience over the first row's EXP.
    Projection p = Project(Target(120), {}, none);
    EXPECT_EQ(p.X, 120);
    EXPECT_EQ(p.Lcur, 1);
    EXPECT_EQ(p.Lnew, 1);
    EXPECT_EQ(p.P, nullptr);
    EXPECT_EQ(p.value, 120);
    EXPECT_EQ(p.span, 300);
    EXPECT_FALSE(p.MAX);
    // A chip and a material past the first row; a chosen number that is not owned adds nothing.
    const std::vector<int32_t> chosen{11, 77};
    p = Project(Target(250), chosen, {1, 0, 0, 0, 0, 0});
    EXPECT_EQ(p.X, 380);
    EXPECT_EQ(p.Lnew, 2);
    EXPECT_EQ(p.value, 80);
    EXPECT_EQ(p.span, 300);
    EXPECT_NEAR(p.Ratio(), 80.0 / 300.0, 1e-12);
    // Reaching the maximum row.
    p = Project(Target(590), {}, {0, 1, 0, 0, 0, 0});
    EXPECT_TRUE(p.MAX);
    EXPECT_EQ(p.Lnew, 3);
    EXPECT_EQ(p.Ratio(), 1.0);
}

TEST_F(csOperatorequipUpgradeCalc, ChipsAreTakenInSlotOrderInTheFewestThatCoverTheNeed) {
    // Need 250 from experience 50.
    const struct {
        const char* name;
        int32_t chip0value;
        std::array<int32_t, kChipslots> owned, used, expectUsed;
        std::vector<int32_t> slots;
    } cases[] = {
        {"5 free: 3 chips (quotient upward)", 100, {5, 10}, {}, {3, 0}, {0}},
        {"2 free: the next slot continues", 100, {2, 10}, {}, {2, 2}, {0, 1}},
        {"slot already all chosen", 100, {5, 10}, {5, 0}, {5, 9}, {1}},
        {"a chip worth 0 is skipped", 0, {5, 10}, {}, {0, 9}, {1}},
    };
    for (const auto& c : cases) {
        Chip(0, c.chip0value);
        std::vector<int32_t> selected;
        std::array<int32_t, kChipslots> used = c.used;
        // Chips chosen before count in the start total: keep that total at 50.
        const int32_t exp = 50 - static_cast<int32_t>(ChipsValue(c.used));
        const std::vector<ZGS_MYOPERATOREQUIP> grid{optest::Piece(20, 1, u"C", 350)};
        const Autoselection a =
            Autoselect(Target(exp), false, selected, used, c.owned, {true, true, true, true, true}, grid);
        EXPECT_EQ(used, c.expectUsed) << c.name;
        EXPECT_EQ(a.chipslots, c.slots) << c.name;
        EXPECT_TRUE(selected.empty()) << c.name;  // the chips lifted the level: no material
    }
}

TEST_F(csOperatorequipUpgradeCalc, MaterialsMostExperiencedFirstNeverWornLockedOffOrChosen) {
    OwnPiece(optest::Piece(10, 1, u"C", 0));  // chosen by hand before, worth 30
    ZGS_MYOPERATOREQUIP locked = optest::Piece(1, 1, u"C", 500);
    locked.m_iLock = 1;
    const std::vector<ZGS_MYOPERATOREQUIP> grid{
        locked,
        optest::Piece(2, 1, u"C", 480, 0, optest::OperatorScreenTest::kOwned),  // worn
        optest::Piece(3, 1, u"S", 460),                                         // grade S is off
        optest::Piece(10, 1, u"C", 0),                                          // already chosen
        optest::Piece(4, 1, u"C", 200),                                         // worth 60
        optest::Piece(5, 1, u"C", 350),                                         // worth 120
        optest::Piece(6, 1, u"C", 320),                                         // worth 120
        optest::Piece(7, 1, u"C", 100),                                         // worth 60
    };
    std::vector<int32_t> selected{10};
    std::array<int32_t, kChipslots> used{};
    const std::array<bool, kGrades> grades{true, true, true, false, true};
    // 50 + 30 = 80; 120 -> 200, 120 -> 320 passes 300: the last one may overshoot.
    Autoselection a = Autoselect(Target(50), false, selected, used, {}, grades, grid);
    EXPECT_EQ(a.picked, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(selected, (std::vector<int32_t>{10, 5, 6}));
    // Not enough left: everything allowed is taken and the choice ends there.
    selected = {};
    a = Autoselect(optest::Piece(900, 1, u"S", 0), false, selected, used, {}, grades, grid);
    EXPECT_EQ(a.picked, (std::vector<int32_t>{5, 6, 4, 7, 10}));
    // At the maximum nothing changes.
    selected = {};
    EXPECT_TRUE(Autoselect(Target(50), true, selected, used, {5}, grades, grid).picked.empty());
    EXPECT_TRUE(Autoselect(Target(700), false, selected, used, {5}, grades, grid).chipslots.empty());
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(used[0], 0);
}

}  // namespace
