/*
 * Runs the extra gun in the passive tests' battle and counts the shots in the missile container.
 * One test follows a full cycle of volleys, pause and hold between waves and checks what a shot
 * carries. The other checks that an inactive hero ends the firing until StartWave.
 */
#include "game/battle/skills/csAddweapon.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csAddweaponTest : public passivetest::PassiveHero {
protected:
    void SetUp() override {
        PassiveHero::SetUp();
        hero->m_fPassiveaddper = 0.5f;
    }
};

TEST_F(csAddweaponTest, FiresItsOwnRowFromItsNamedMuzzlesWhileAWaveRuns) {
    auto basic = std::make_shared<jsOperatorskill>();
    basic->GLOVEIGNORE = 0.2f;
    basic->CRASHARMORIGNORE = 0.4f;
    hero->m_lpBasicskill = basic;
    jsAttackMissile row = Firing(2, 0.25f);
    row.UNIQINDEX = 4242;  // not the row it fires: ATTACKDATA1 names that
    row.ISPULL = 1;
    row.PULLDATA = 3;
    auto* a = Slot<csAddweapon>(
        hero, Record("ADDMAINWEAPON", {row}, passivetest::kRow, 2, passivetest::kMuzzle), 2);
    a->InitAddweapon(hero, a->m_lpSkill, a->transform(), 1.5f, 40, nullptr);
    // The first volley leaves within the set-up call, before a step is run, and the child named
    // "Other" fires nothing.
    ASSERT_EQ(Shots(), 2);  // both muzzles
    const csMissile* m = Fired(0);
    EXPECT_EQ(m->m_tfParent.get(), a->transform());
    EXPECT_FLOAT_EQ(m->m_fGloveign, 0.2f);
    EXPECT_FLOAT_EQ(m->m_arrArmorign[1], 0.4f);
    EXPECT_FLOAT_EQ(m->m_fAddpower, 30);  // half of 1.5 x 40
    EXPECT_EQ(m->m_iPulltype, 1);
    EXPECT_EQ(m->m_iRangetype, 0);
    step.RunFor(0.3f);
    EXPECT_EQ(Shots(), 4);
    // Then ATTACKDATA2 seconds of pause; between waves it holds.
    battle->m_bWaving = false;
    // The cycle ends at about 2.5 s, so by 3.3 s the gun would have fired again but for the wave
    // flag.
    step.RunFor(3.f);
    EXPECT_EQ(Shots(), 4);
    battle->m_bWaving = true;
    step.Step();
    EXPECT_EQ(Shots(), 6);
}

TEST_F(csAddweaponTest, StopsWithAnInactiveHero) {
    auto* a = Slot<csAddweapon>(
        hero, Record("ADDMAINWEAPON", {Firing(1, 0.25f)}, passivetest::kRow, 0.25f, passivetest::kMuzzle));
    a->InitAddweapon(hero, a->m_lpSkill, a->transform(), 1, 1, nullptr);
    hero->gameObject()->SetActive(false);
    step.RunFor(1.f);
    // The loop ended when its wait ran out with the hero inactive, so reactivating the hero alone
    // adds no shot.
    hero->gameObject()->SetActive(true);
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 1);
    a->StartWave();
    EXPECT_EQ(Shots(), 2);
}

}  // namespace
