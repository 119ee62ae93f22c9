/*
 * Checks the growth rules by calling them directly on records built with Striker. The tables come
 * from the shared fixture: tests reach them through Store() and change single values before the
 * call, while Own adds strikers to the owned ones. Expected numbers sit on or next to the limits
 * where a rule changes its answer.
 */
#include "game/screens/striker/csStrikerGrowth.h"

#include <gtest/gtest.h>

#include "game/screens/striker/StrikerScreenTest.h"

namespace {

using striketest::Striker;

class csStrikerGrowthTest : public striketest::StrikerScreenTest {};

// The large case needs 64 bits throughout: 100,000,000,000 / 10 is already more than 32 bits hold.
// In the truncation case 109 / 10 adds 10, not 10.9.
TEST_F(csStrikerGrowthTest, MaterialValueKeepsEveryBitOfLargeExp) {
    struct Case {
        const char* name;
        ZGS_MYSTRIKER s;
        int64_t value;
    } cases[] = {
        // B = 300 for 3 stars; + B x step / 2; + EXP / 10.
        {"plain 3-star", Striker(1, 1, u"C", 1), 300},
        {"awakened twice", Striker(1, 1, u"C", 1, 0, 2), 600},
        {"exp counts by tenths, truncated", Striker(1, 1, u"C", 1, 109), 310},
        {"exp past 2^32", Striker(1, 1, u"C", 1, 100'000'000'000), 300 + 10'000'000'000},
        {"5-star", Striker(1, 2, u"C", 1), 500},
        {"unknown kind", Striker(1, 99, u"C", 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(strikergrowth::MaterialValue(c.s), c.value);
    }
}

TEST_F(csStrikerGrowthTest, ZeroDivisorsDropTheirTerm) {
    Store().m_StrikerWeapondata->MATERIALN1 = 0;
    Store().m_StrikerWeapondata->MATERIALN2 = 0;
    // With the usual divisors of 2 and 10 this record would be worth 300 + 450 + 500 = 1250.
    EXPECT_EQ(strikergrowth::MaterialValue(Striker(1, 1, u"C", 1, 5000, 3)), 300);
}

TEST_F(csStrikerGrowthTest, CapsAllowTheLastBarBelowTheTopGradeOnly) {
    // Grade C: limit 10, so feeding stops at exp[11] = 1000; SS (limit 90) stops at exp[90].
    EXPECT_EQ(strikergrowth::ExpCap(Striker(1, 1, u"C", 10)), 1000);
    EXPECT_EQ(strikergrowth::ExpCap(Striker(1, 1, u"SS", 90)), 8900);
    EXPECT_EQ(strikergrowth::DetailExpCap(Striker(1, 1, u"C", 10)), 1000);
    // Here min(91, 90) picks level 90, so both caps agree at the top grade.
    EXPECT_EQ(strikergrowth::DetailExpCap(Striker(1, 1, u"SS", 90)), 8900);
    // A grade the table lacks neither caps nor throws.
    EXPECT_EQ(strikergrowth::LevelFor(Striker(1, 1, u"Z", 1), 5000), 1);
    // By exp alone 5000 would reach level 51, but grade C holds the striker at 10.
    EXPECT_EQ(strikergrowth::LevelFor(Striker(1, 1, u"C", 1), 5000), 10);
}

// Each limit belongs to the upper side: 300 is already "B", and a mental value of 30 is already in
// the next band.
TEST_F(csStrikerGrowthTest, WeaponGradeLettersAndMentalBands) {
    struct Letter {
        float speed;
        const char* letter;
    } letters[] = {{299.5f, "C"}, {300.f, "B"}, {399.f, "B"}, {400.f, "A"}, {500.f, "S"}};
    for (const Letter& l : letters) EXPECT_STREQ(strikergrowth::RotateLetter(l.speed), l.letter) << l.speed;
    struct Band {
        int32_t fatigue;
        int32_t bonus;
    } bands[] = {{0, 0}, {29, 0}, {30, 10}, {69, 10}, {70, 20}, {100, 20}};
    for (const Band& b : bands) EXPECT_EQ(strikergrowth::MentalBonus(b.fatigue, 100), b.bonus) << b.fatigue;
}

TEST_F(csStrikerGrowthTest, WeaponPowerTakesAwakeningThenTheSpecialBonus) {
    Store().m_hashStrikerAwakens[1]->ATTACKDATA = 0.1f;
    Store().m_hashStrikerAwakens[2]->ATTACKDATA = 0.2f;
    Store().m_fSpecialUp = 10.f;
    const auto& nova = *Store().m_hashStrikers.at(2);  // element 5
    const auto& lance = *Store().m_hashStrikers.at(1);
    // 200 x 1.3 = 260, then 10 percent more gives 286. The other striker stays at 260 although
    // m_fSpecialUp is set, as the percentage is tied to element 5.
    EXPECT_NEAR(strikergrowth::WeaponPower(Striker(1, 2, u"C", 1, 0, 2), nova, 200.f), 286.f, 1e-3f);
    EXPECT_NEAR(strikergrowth::WeaponPower(Striker(1, 1, u"C", 1, 0, 2), lance, 200.f), 260.f, 1e-3f);
    // A step beyond the table ends the walk.
    EXPECT_NEAR(strikergrowth::WeaponPower(Striker(1, 1, u"C", 1, 0, 9), lance, 200.f),
                200.f * (1.f + 0.1f + 0.2f + 0.3f), 1e-3f);
}

TEST_F(csStrikerGrowthTest, DuplicatesLeaveLockedCopiesOut) {
    Own(Striker(901, 1, u"C", 1));
    // The last argument locks this copy, so it drops out of Duplicates but stays in OwnedCounts.
    Own(Striker(902, 1, u"C", 1, 0, 0, 1));
    Own(Striker(903, 1, u"C", 1));
    Own(Striker(904, 3, u"C", 1));
    EXPECT_EQ(strikergrowth::Duplicates(Striker(901, 1, u"C", 1)), 2);
    EXPECT_EQ(strikergrowth::OwnedCounts().at(1), 3);
}

}  // namespace
