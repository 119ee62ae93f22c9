// The passive weapons: the extra gun, the gatling gun, the strike area, the
// splash and the reload volleys.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

using passivetest::PassiveBattle;

class csPassiveweaponTest : public PassiveBattle {
protected:
    void SetUp() override {
        PassiveBattle::SetUp();
        hero = OwnHero();
        // Makes the added power expected in these tests half of the skill's power, for example 30
        // from 1.5 x 40.
        hero->m_fPassiveaddper = 0.5f;
    }
    csHero* hero = nullptr;
};

// ---- extra gun ----

TEST_F(csPassiveweaponTest, csAddweaponFiresItsOwnRowFromItsNamedMuzzlesWhileAWaveRuns) {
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
    // No step has run yet: the first round leaves during InitAddweapon itself.
    ASSERT_EQ(Shots(), 2);  // both muzzles
    const csMissile* m = Fired(0);
    EXPECT_EQ(m->m_tfParent.get(), a->transform());
    // The glove and armour values come from the hero's basic skill set above, not from the fired
    // row.
    EXPECT_FLOAT_EQ(m->m_fGloveign, 0.2f);
    EXPECT_FLOAT_EQ(m->m_arrArmorign[1], 0.4f);
    EXPECT_FLOAT_EQ(m->m_fAddpower, 30);  // half of 1.5 x 40
    EXPECT_EQ(m->m_iPulltype, 1);
    EXPECT_EQ(m->m_iRangetype, 0);
    // Passes the 0.25 s between shots once, so each of the two muzzles fires its second and last
    // shot of the round: 2 + 2 = 4.
    step.RunFor(0.3f);
    EXPECT_EQ(Shots(), 4);
    // Then ATTACKDATA2 seconds of pause; between waves it holds.
    battle->m_bWaving = false;
    // 3 s is longer than the 2 s pause, so by the end it is the missing wave alone that holds the
    // gun back.
    step.RunFor(3.f);
    EXPECT_EQ(Shots(), 4);
    battle->m_bWaving = true;
    // A single step is enough once the wave is back, because the pause has long run out.
    step.Step();
    EXPECT_EQ(Shots(), 6);
}

// Switching the hero off ends the firing for good, and switching it on again does not resume it.
// With one shot per round and 0.25 s of pause, a gun still running would fire several times in the
// second after reactivation, yet the count stays at 1 until StartWave.
TEST_F(csPassiveweaponTest, csAddweaponStopsWithAnInactiveHero) {
    auto* a = Slot<csAddweapon>(
        hero, Record("ADDMAINWEAPON", {Firing(1, 0.25f)}, passivetest::kRow, 0.25f, passivetest::kMuzzle));
    a->InitAddweapon(hero, a->m_lpSkill, a->transform(), 1, 1, nullptr);
    hero->gameObject()->SetActive(false);
    step.RunFor(1.f);
    hero->gameObject()->SetActive(true);
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 1);
    a->StartWave();
    EXPECT_EQ(Shots(), 2);
}

// ---- gatling gun ----

class csGatlinggunTest : public csPassiveweaponTest {
protected:
    // Bursts of 3 shots 0.25 s apart, 1 s of rest, a slow-down of 0.4 while firing.
    csGatlinggun* Gun() {
        jsAttackMissile row = Firing(3, 0.25f);
        row.DIST = 2;
        auto* g = Slot<csGatlinggun>(hero, Record("GATLINGGUN", {row}, 1, 0.4f));
        g->transform()->GetChild(0)->SetLocalEulerAngles({0, 0, 90});  // the muzzle faces -x
        g->InitGatlinggun(hero, g->m_lpSkill, g->transform(), 1.5f, 3.3f, nullptr);
        return g;
    }
};

// The shots leave at 0, 0.25 and 0.5 s and the burst ends at 0.75 s, so the slow-down is still
// there at 0.6 s and gone at 0.8 s. After 1 s of rest the next burst opens at 1.75 s, which the
// check at 1.8 s sees as shot 4.
TEST_F(csGatlinggunTest, SlowsTheHeroWhileABurstLasts) {
    Gun();
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0.4f);
    ASSERT_EQ(Shots(), 1);
    const csMissile* m = Fired(0);
    EXPECT_NEAR(m->transform()->position().x, -2, 1e-4f);  // DIST along the muzzle's facing
    EXPECT_NEAR(m->transform()->position().y, 0, 1e-4f);
    // 1.5 x 3.3 = 4.95 is rounded up to 5 before the hero's half is taken; unrounded it would be
    // 2.475.
    EXPECT_FLOAT_EQ(m->m_fAddpower, 2.5f);  // half of ceil(1.5 x 3.3)
    EXPECT_FLOAT_EQ(m->m_fDist, 0);
    step.RunFor(0.6f);
    EXPECT_EQ(Shots(), 3);
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0.4f);
    step.RunFor(0.2f);  // the burst is over
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0);
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 4);
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0.4f);
}

// The slow-down is added to a value on the hero, so a burst that is cut short must take back its
// own share, or the hero would stay slowed after the gun is done.
TEST_F(csGatlinggunTest, ARestartMidBurstTakesBackItsSlowDown) {
    csGatlinggun* g = Gun();
    step.RunFor(0.3f);
    g->StartWave();
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0.4f);  // once, not twice
    // The restarted burst lasts its full 0.75 s from the restart, so 0.8 s is just past its end.
    step.RunFor(0.8f);
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0);
    g->StartWave();
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0.4f);
    // Destroyed at once and not at the end of a step, so that the gun's clean-up has run before
    // the next line looks at the hero.
    eng::DestroyImmediate(g);
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0);  // a gun that goes mid-burst gives it back too
}

TEST_F(csGatlinggunTest, GloveIgnoreComesFromItsAct) {
    jsOperatorequipSkillAct act;
    act.OBJECT = "GLOVEIGNORE.CHANGE";
    act.ATTACKDATA1 = 0.7f;
    // Type 3 puts the act's value in place of the base value, so the missile carries exactly 0.7.
    act.APPLYTYPE = 3;
    const csSkillvalues::Acts acts{act};
    auto* g = Slot<csGatlinggun>(hero, Record("GATLINGGUN", {Firing()}, 1, 0));
    g->InitGatlinggun(hero, g->m_lpSkill, g->transform(), 1, 1, &acts);
    ASSERT_EQ(Shots(), 1);
    EXPECT_FLOAT_EQ(Fired(0)->m_fGloveign, 0.7f);
}

// ---- strike area ----

TEST_F(csPassiveweaponTest, csBigstrikeareaCountsOnlyBattleTime) {
    // Two shots per muzzle and a period of 1 s, on two muzzles: each strike adds 4 shots.
    auto* b = Slot<csBigstrikearea>(hero, Record("BIGSTRIKEAREA", {Firing(2, 1)}), 2);
    b->InitBigstrikearea(b->m_lpSkill, hero, b->transform(), 40, 1.5f);
    step.RunFor(0.9f);
    EXPECT_EQ(Shots(), 0);
    battle->m_bGametiming = false;  // paused: the timer holds
    step.RunFor(2.f);
    EXPECT_EQ(Shots(), 0);
    battle->m_bGametiming = true;
    // 0.9 s before the pause and 0.2 s after it make 1.1 s of battle time, just past the 1 s
    // period. Had the 2 s of pause counted, strikes would have come earlier.
    step.RunFor(0.2f);
    ASSERT_EQ(Shots(), 4);                       // two per muzzle
    EXPECT_FLOAT_EQ(Fired(0)->m_fAddpower, 20);  // half of the power
    EXPECT_EQ(Fired(0)->m_tfParent->gameObject()->name(), passivetest::kMuzzle);
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 8);
}

// ---- splash ----

TEST_F(csPassiveweaponTest, csSplashFiresWhereTheHerosKillDied) {
    struct Case {
        const char* name;
        float chance;
        bool byhero;
        int shots;
    };
    // Chances of 100 and -1 take the luck out of the roll: the first is expected to hit and the
    // second to miss on each run.
    const Case cases[] = {
        {"the hero's kill", 100, true, 1},
        {"another's kill", 100, false, 0},
        {"a missed roll", -1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = Slot<csSplash>(hero, Record("SPLASH", {Firing()}, 0, c.chance));
        s->InitSplash(s->m_lpSkill, hero, s->transform(), 40, 1.5f);
        step.Step();
        auto* unit = eng::GameObject::Create("Monster")->AddComponent<csCharacter>();
        unit->transform()->SetPosition({5, 6, 0});
        unit->transform()->SetEulerAngles({0, 0, 30});
        csCharacter* other = BattleHero(1);
        // Shots add up over the cases of this one test, so each case compares with its own
        // starting count.
        const int before = Shots();
        s->DeadMonster(unit, c.byhero ? static_cast<csCharacter*>(hero) : other);
        // The unit is gone before the delayed shot leaves, so the splash has to have noted its
        // position and rotation at the time of the kill.
        eng::Destroy(unit->gameObject());
        EXPECT_EQ(Shots(), before);  // a tenth of a second later
        step.RunFor(0.15f);
        ASSERT_EQ(Shots() - before, c.shots);
        if (c.shots) {
            const csMissile* m = Fired(Shots() - 1);
            EXPECT_NEAR(m->transform()->position().x, 5, 0.05f);  // it has begun to fly
            EXPECT_NEAR(m->transform()->eulerAngles().z, 30, 1e-3f);
            EXPECT_FLOAT_EQ(m->m_fAddpower, 0);
            EXPECT_EQ(m->m_tfParent.get(), s->transform());
        }
    }
}

// ---- reload volleys ----

TEST_F(csPassiveweaponTest, csReloadweaponPowerAndCount) {
    jsAttackMissile row = Firing();
    row.POWER = 0.5f;
    auto* r = Slot<csReloadweapon>(hero, Record("RELOADWEAPON", {row}, 3.9f));
    jsOperatorequipSkillAct act;
    act.OBJECT = "MISSILECOUNT1.CHANGE";
    act.ATTACKDATA1 = 2.5f;
    struct Case {
        const csSkillvalues::Acts* acts;
        int32_t count;
    };
    const csSkillvalues::Acts acts{act};
    // A count of 3 raised by 2.5 is 5.5, of which 5 whole shots remain; adding to an uncut 3.9
    // would have left 6.
    for (const Case c : {Case{nullptr, 3}, Case{&acts, 5}}) {
        r->InitAddweapon(hero, r->m_lpSkill, r->transform(), 2, 7, 3, 100, c.acts);
        EXPECT_EQ(r->SHOOTCOUNT(), c.count);
        EXPECT_FLOAT_EQ(r->WEAPONPOWER(), 150);  // 0.5 x 2 x 100, and half of it
    }
}

}  // namespace
