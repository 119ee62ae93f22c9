// The recovery and defence passives: auto recovery, ramming, revival, kill
// heals and the reload buff.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

using passivetest::PassiveBattle;

// The hero starts at 100 HP, far below the maximum of 1000 that the kill heals are reckoned from,
// so a heal shows in full and is not cut off at the top.
class csRecoveryTest : public PassiveBattle {
protected:
    void SetUp() override {
        PassiveBattle::SetUp();
        hero = OwnHero();
        hero->HP(100);
    }
    // A unit worth `ap` AP.
    class Monster : public csCharacter {
    public:
        // Can be set per unit because csKilltoHp leaves kills of units with 0 AP out of its count.
        int32_t ap = 1;
        int32_t AP() const override { return ap; }
    };
    Monster* Unit(int32_t ap = 1) {
        auto* m = eng::GameObject::Create("Monster")->AddComponent<Monster>();
        m->ap = ap;
        return m;
    }

    csHero* hero = nullptr;
};

// ---- auto recovery ----

class csAutoRecoverTest : public csRecoveryTest {
protected:
    // Waits 2 s, heals 3 ticks of 10, rests 4 s.
    csAutoRecover* Recover(const char* effect = "TestMark") {
        jsAttackMissile row = Firing(3);
        row.TIME = 4;
        auto* r = Slot<csAutoRecover>(hero, Record("AUTORECOVERY", {row}, 2, 0, effect));
        r->InitAutoRecover(hero, r->m_lpSkill, r->transform(), 10, nullptr);
        // The hero gets its own pointer to the component, as the test does not go through the
        // hero's own set-up of its skills.
        hero->m_AutoRecover = r;
        return r;
    }
};

TEST_F(csAutoRecoverTest, WaitsHealsInTicksThenRests) {
    csAutoRecover* r = Recover();
    eng::GameObject* effect = r->m_objEffect.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), r->transform());
    // The effect object is made during the init and stays hidden until the first healing phase.
    EXPECT_FALSE(effect->activeSelf());
    // Time after the set-up, HP then, the effect shown.
    struct Mark {
        float at;
        double hp;
        int32_t state;
        bool shown;
    };
    // The wait ends at 2 s, the ticks fall at 3, 4 and 5 s, the rest lasts until 9 s and the
    // second wait until 11 s. The marks lie about 0.1 s beside these times, so that step rounding
    // cannot tip a check.
    const Mark marks[] = {
        {1.9f, 100, csAutoRecover::kWaiting, false}, {2.1f, 100, csAutoRecover::kHealing, true},
        {3.1f, 110, csAutoRecover::kHealing, true},  {5.1f, 130, csAutoRecover::kResting, false},
        {8.9f, 130, csAutoRecover::kResting, false}, {9.2f, 130, csAutoRecover::kWaiting, false},
        {11.2f, 130, csAutoRecover::kHealing, true}, {12.2f, 140, csAutoRecover::kHealing, true},
    };
    float now = 0;
    for (const Mark& m : marks) {
        // Marks count from the set-up, so the clock runs only for the difference to the one
        // before.
        step.RunFor(m.at - now);
        now = m.at;
        EXPECT_DOUBLE_EQ(hero->HP(), m.hp) << m.at;
        EXPECT_EQ(r->m_iState, m.state) << m.at;
        EXPECT_EQ(effect->activeSelf(), m.shown) << m.at;
    }
}

TEST_F(csAutoRecoverTest, DamageRestartsOnlyTheWait) {
    csAutoRecover* r = Recover(nullptr);  // no effect: it still heals
    EXPECT_EQ(r->m_objEffect.get(), nullptr);
    step.RunFor(1.5f);
    // The hit at 1.5 s moves the end of the 2 s wait from 2 s to 3.5 s: still waiting at 3.0 s,
    // healing at 3.6 s.
    r->Damaged();
    step.RunFor(1.5f);
    EXPECT_EQ(r->m_iState, csAutoRecover::kWaiting);  // 1.5 s since the hit
    step.RunFor(0.6f);
    EXPECT_EQ(r->m_iState, csAutoRecover::kHealing);
    step.RunFor(1.1f);
    r->Damaged();  // while healing: nothing changes
    step.RunFor(1.f);
    // Healing began at 3.5 s, so ticks at 4.5 and 5.5 s have added 2 x 10 by 5.7 s. A hit that
    // reset the healing at 4.7 s would have left just the first one.
    EXPECT_DOUBLE_EQ(hero->HP(), 120);
}

// ---- ramming ----

TEST_F(csRecoveryTest, csBodysignHealsOnTheThirdRamOfOneUnitInARow) {
    auto* b = Slot<csBodysign>(hero, Record("BODYSIGN", {Firing()}, 0.5f, 0.5f));
    b->InitBodysign(hero, b->m_lpSkill, b->transform(), 15, 1.3f);  // ceil(19.5) = 20
    hero->SETPASSIVEADDPOWER(4);
    // The hero's added passive power of 4 is set after the init and still counts: 20 + 4 = 24.
    EXPECT_FLOAT_EQ(b->BODYDAMAGE(), 24);
    EXPECT_FLOAT_EQ(b->ADDBODYARMORUP(), 0.5f);
    csCharacter* a = Unit();
    csCharacter* other = Unit();
    // A, B, A never heals.
    EXPECT_EQ(b->CrashEnemy(a), 1);
    EXPECT_EQ(b->CrashEnemy(other), 1);
    // A ram of another unit starts the count over, so A is back at 1 here although it was rammed
    // before.
    EXPECT_EQ(b->CrashEnemy(a), 1);
    EXPECT_DOUBLE_EQ(hero->HP(), 100);
    // Then A twice more: the third in a row heals BODYDAMAGE x ATTACKDATA2, and the count starts over.
    EXPECT_EQ(b->CrashEnemy(a), 2);
    EXPECT_EQ(b->CrashEnemy(a), 3);
    // 24 x 0.5 = 12 HP on top of the 100.
    EXPECT_DOUBLE_EQ(hero->HP(), 112);
    EXPECT_EQ(b->CrashEnemy(a), 1);
    EXPECT_EQ(b->CrashEnemy(nullptr), 0);
}

// ---- revival ----

TEST_F(csRecoveryTest, csGreenmushroomRevivesOncePerLife) {
    auto* g = Slot<csGreenmushroom>(hero, Record("GREENMUSHROOM", {[] {
                                                     jsAttackMissile m = Firing();
                                                     m.TIME = 3;
                                                     return m;
                                                 }()},
                                                 0.25f, 0, "Fx_Revive"));
    g->InitGreenmushroom(g->m_lpSkill, g->transform(), 0.1f, nullptr);
    // The record's 0.25 plus the 0.1 passed to the init, a share of HP and not a number of points.
    EXPECT_FLOAT_EQ(g->HP(), 0.35f);
    EXPECT_FLOAT_EQ(g->SHIELDTIME(), 3);
    EXPECT_EQ(g->PREFAB(), "Fx_Revive");
    EXPECT_TRUE(g->IsResurrection());
    // Asking is what uses the revival up: the first call answers true and spends it, so callers
    // must not ask just to look.
    EXPECT_FALSE(g->IsResurrection());
    g->ResetGreenmushroom();
    EXPECT_TRUE(g->IsResurrection());

    jsOperatorequipSkillAct act;
    act.OBJECT = "SKILLHP1.CHANGE";
    act.ATTACKDATA1 = 0.5f;
    act.APPLYTYPE = 3;
    const csSkillvalues::Acts acts{act};
    // The revival was spent again just above, so the true answer at the end also shows that a new
    // init restores it.
    g->InitGreenmushroom(g->m_lpSkill, g->transform(), 0.1f, &acts);
    EXPECT_FLOAT_EQ(g->HP(), 0.6f);  // the act replaces the ATTACKDATA1 part
    EXPECT_TRUE(g->IsResurrection());
}

// ---- kill heals ----

TEST_F(csRecoveryTest, csKilltoHpHealsEveryNthCountedKill) {
    struct Case {
        const char* name;
        float needkill;
        std::vector<int> healedat;  // counted kills that heal, of 15
    };
    // Needed counts of 0 and below are cases of their own because they must neither heal nor stop
    // the counting: m_iKill still reaches 15.
    const Case cases[] = {
        {"every fifth", 5, {5, 10, 15}},
        {"a count of 0 never heals", 0, {}},
        {"a negative count never heals", -2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->HP(100);
        auto* k = Slot<csKilltoHp>(hero, Record("KILLTOHP", {Firing()}, c.needkill, 0.01f));
        k->InitKilltoHp(hero, k->m_lpSkill, k->transform(), 30, 1.5f, nullptr);  // cap 45; 1 % of 1000 = 10
        std::vector<int> healed;
        for (int i = 1; i <= 15; ++i) {
            // Comes before each counted kill, so if it were counted, the heals would shift to
            // other kills and m_iKill would end at 30.
            k->DeadMonster(Unit(0));  // no AP: not counted
            const double before = hero->HP();
            k->DeadMonster(Unit(1));
            if (hero->HP() > before) {
                healed.push_back(i);
                EXPECT_DOUBLE_EQ(hero->HP() - before, 10);  // min(45, 10)
            }
        }
        EXPECT_EQ(healed, c.healedat);
        EXPECT_EQ(k->m_iKill, 15);
        // A null unit is accepted and leaves the count alone.
        k->DeadMonster(nullptr);
        EXPECT_EQ(k->m_iKill, 15);
    }
}

TEST_F(csRecoveryTest, csKilltoHpNeedCountComesFromItsAct) {
    auto* k = Slot<csKilltoHp>(hero, Record("KILLTOHP", {Firing()}, 5, 1));
    jsOperatorequipSkillAct act;
    act.OBJECT = "SKILLNEEDCOUNT1.POWER";
    act.ATTACKDATA1 = 2;
    act.APPLYTYPE = 2;  // 5 - 2
    const csSkillvalues::Acts acts{act};
    k->InitKilltoHp(hero, k->m_lpSkill, k->transform(), 3, 1, &acts);
    // The act takes 2 off the record's 5, so every third kill would heal.
    EXPECT_EQ(k->m_iNeedkill, 3);
}

// ---- reload buff ----

TEST_F(csRecoveryTest, csReloadbuffRestartsWithoutStacking) {
    jsAttackMissile row = Firing();
    row.TIME = 3;
    auto* b = Slot<csReloadbuff>(hero, Record("RELOADBUFF", {row}, 2, 0.5f));
    b->InitReloadbuff(hero, b->m_lpSkill, b->transform(), 0.25f, 5, 10);
    EXPECT_FLOAT_EQ(b->m_fPassiveadd, 0.3f);  // 0.25 + 5 x 0.01
    EXPECT_FLOAT_EQ(b->m_fDamagereduce, 5);   // 0.5 x 10
    // Read before the first reload, so the checks compare with the hero's own values and do not
    // depend on what these are.
    const float speed = hero->SPEED();
    const float reduce = hero->DAMAGEREDUCEUPVALUE();
    const float per = hero->PASSIVEADDPER();
    // Checks the three raised values together with the flag, so that a buff given or taken back in
    // part is noticed.
    const auto raised = [&](bool on) {
        EXPECT_FLOAT_EQ(hero->SPEED(), speed + (on ? 2.f : 0.f));
        EXPECT_FLOAT_EQ(hero->DAMAGEREDUCEUPVALUE(), reduce + (on ? 5.f : 0.f));
        EXPECT_FLOAT_EQ(hero->PASSIVEADDPER(), per + (on ? 0.3f : 0.f));
        EXPECT_EQ(b->m_bActive, on);
    };
    b->ReloadBullet();
    raised(true);
    step.RunFor(1.f);
    b->ReloadBullet();
    raised(true);  // once, not twice
    // 3.9 s is past the 3 s of the first reload but short of 4 s, where the second one ends; a
    // timer that was not restarted would have dropped the buff by now.
    step.RunFor(2.9f);
    raised(true);  // 3.9 s after the first reload
    step.RunFor(0.2f);
    raised(false);  // 3.1 s after the second
}

}  // namespace
