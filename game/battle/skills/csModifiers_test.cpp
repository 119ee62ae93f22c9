// The damage and critical-hit modifiers: what each answers the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

using passivetest::PassiveBattle;

// Each test puts one modifier on the hero through Slot, sets it up by hand and asks it directly,
// without a fight around it. Missile and Unit make bare objects, enough where a modifier looks
// only at identity, position or a flag.
class csModifierTest : public PassiveBattle {
protected:
    void SetUp() override {
        PassiveBattle::SetUp();
        hero = OwnHero();
    }
    csMissile* Missile() { return eng::GameObject::Create("Shot")->AddComponent<csMissile>(); }
    // The default position is the origin, which the kill tests count as near.
    csCharacter* Unit(eng::Vector3 at = {}) {
        auto* u = eng::GameObject::Create("Unit")->AddComponent<csCharacter>();
        u->transform()->SetPosition(at);
        return u;
    }
    // Type 3 replaces the row's value: with an act of 9, a DIST of 4 becomes 9 and not 13.
    static csSkillvalues::Acts Acts(std::vector<std::pair<const char*, float>> list, int32_t applytype = 3) {
        csSkillvalues::Acts acts;
        for (const auto& [key, value] : list) {
            jsOperatorequipSkillAct a;
            a.OBJECT = key;
            a.ATTACKDATA1 = value;
            a.APPLYTYPE = applytype;
            acts.push_back(a);
        }
        return acts;
    }

    csHero* hero = nullptr;
};

// ---- angle special ----

TEST_F(csModifierTest, csAnglespciealMarkedMissileIsSpecialOnceOnItsOwnTarget) {
    // A mark ties one missile to one unit. The answer is true only for that pair and uses the mark
    // up, so a missile that hits the same unit twice is special once.
    auto* c = Slot<csAnglespcieal>(hero, Record("ANGLESPECIAL", {Firing()}, 15));
    c->InitAnglespecial(c->m_lpSkill, c->transform(), 0.75f, nullptr);
    csMissile* m = Missile();
    csCharacter* aimed = Unit();
    csCharacter* other = Unit();
    c->AddMissile(m, aimed);
    EXPECT_FALSE(c->IsSpecial(m, other));  // another unit: not special, the mark stays
    EXPECT_EQ(c->m_hashTargets.size(), 1u);
    EXPECT_FALSE(c->IsSpecial(Missile(), aimed));  // an unmarked missile
    EXPECT_TRUE(c->IsSpecial(m, aimed));
    EXPECT_FALSE(c->IsSpecial(m, aimed));  // counted once
    // Marks it again, so that there is an entry for DestroyMissile to remove.
    c->AddMissile(m, aimed);
    c->DestroyMissile(m);
    EXPECT_TRUE(c->m_hashTargets.empty());
    EXPECT_FLOAT_EQ(c->ANGLE(), 15);
    EXPECT_FLOAT_EQ(c->ADDCRITICALDAMAGE(), 0.75f);
}

TEST_F(csModifierTest, csAnglespciealReachTakesOnlyItsExactActKey) {
    struct Case {
        const char* key;
        float dist;
    };
    const Case cases[] = {
        {"MISSILETYPE[0].DIST", 9},
        {"missiletype[0].dist", 4},   // case differs: nothing
        {"MISSILETYPE[0].DIST ", 4},  // spacing differs: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        jsAttackMissile row = Firing();
        row.DIST = 4;
        auto* a = Slot<csAnglespcieal>(hero, Record("ANGLESPECIAL", {row}));
        const csSkillvalues::Acts acts = Acts({{c.key, 9}});
        a->InitAnglespecial(a->m_lpSkill, a->transform(), 0, &acts);
        EXPECT_FLOAT_EQ(a->DIST(), c.dist);
    }
}

// ---- critical dice and close-range critical ----

TEST_F(csModifierTest, csCriticaldiceRollsAgainstItsRate) {
    struct Case {
        float rate;
        int criticals;  // of 50 rolls
    };
    // Both rates lie where the roll cannot go either way, so the counts are exact without a fixed
    // random seed.
    for (const Case c : {Case{100, 50}, Case{-1, 0}}) {
        auto* d = Slot<csCriticaldice>(hero, Record("CRITICALDICE", {Firing()}, c.rate));
        d->InitCriticaldice(d->m_lpSkill, d->transform(), 0.5f, 2.5f);
        int n = 0;
        for (int i = 0; i < 50; ++i) n += d->IsCritical() ? 1 : 0;
        EXPECT_EQ(n, c.criticals) << c.rate;
        EXPECT_FLOAT_EQ(d->CRITICALRATE(), c.rate);
        EXPECT_FLOAT_EQ(d->CRITICALDICE0(), 2.5f);
    }
}

TEST_F(csModifierTest, csDistcriticalRaisesTheRateWithinItsReach) {
    auto* d = Slot<csDistcritical>(hero, Record("DISTCRITICAL", {Firing()}, 5, 0.3f));
    d->InitDistcritical(d->m_lpSkill, d->transform(), 1.5f, 3.1f);
    // This 5 is the rounded-up product; the 5 in the record above is the reach, and the two are
    // equal by chance.
    EXPECT_FLOAT_EQ(d->ADDDAMAGE(), 5);  // ceil(4.65)
    struct Case {
        float distance, rate;
    };
    // The reach itself still counts: 5 gives the full 0.3 and 5.01 nothing, with no fading in
    // between.
    for (const Case c : {Case{0, 0.3f}, Case{5, 0.3f}, Case{5.01f, 0}, Case{100, 0}})
        EXPECT_FLOAT_EQ(d->AddCriticalRate(c.distance), c.rate) << c.distance;
}

// ---- low-HP bonus ----

TEST_F(csModifierTest, csInverseHpattackStepsOfLostHp) {
    // Only whole steps of lost HP count. At 0.45 the loss is 0.55, and 0.55 / 0.125 = 4.4 gives 4
    // steps of 5, so 20. The step 0.125 and the fraction 0.875 are exact in binary, so rounding
    // cannot blur the case that sits right on the edge.
    struct Case {
        const char* name;
        float increaseper;
        double hpfraction;
        float bonus;  // of a shot of power 100 with ADDDAMAGE 5
    };
    const Case cases[] = {
        {"full HP", 0.125f, 1.0, 0},
        {"just short of a step", 0.125f, 0.876, 0},
        {"one step", 0.125f, 0.875, 5},
        {"four steps", 0.125f, 0.45, 20},
        {"all lost", 0.25f, 0.0, 20},
        {"a step of 0 gives nothing", 0, 0.5, 0},
        {"a negative step gives nothing", -0.1f, 0.5, 0},
        {"no HP fraction", 0.1f, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* p = Slot<csInverseHpattack>(hero, Record("INVERSEHPATTACK", {Firing()}, c.increaseper));
        p->InitInverseHpattack(hero, p->m_lpSkill, p->transform(), 2, 2.4f);  // ceil(4.8) = 5
        EXPECT_NEAR(p->Bonus(c.hpfraction, 100), c.bonus, 1e-3f);
    }
}

// ---- kill stacks ----

TEST_F(csModifierTest, csKillplusattackStacksNearbyKillsInOneWindow) {
    jsAttackMissile row = Firing(2);  // two stacks at most
    row.TIME = 1;                     // the window
    auto* k = Slot<csKillplusattack>(hero, Record("KILLPLUSATTACK", {row}, 10, 0, "TestMark"));
    // Has to exist before set-up, which hangs the marker under the child of this name.
    auto* atk = eng::GameObject::Create("Atk", k->gameObject());
    k->InitKillplusattack(k->m_lpSkill, k->transform(), 1.5f, 2.5f);
    eng::GameObject* marker = k->m_objMarker.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->parent(), atk->transform());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FLOAT_EQ(k->ADDDAMAGE(100), 0);

    k->DeadMonster(Unit({20, 0, 0}));  // beyond 10: nothing
    EXPECT_EQ(k->m_iStack, 0);
    EXPECT_FALSE(marker->activeSelf());

    // 3 and 4 make a distance of 5, inside the reach of 10.
    k->DeadMonster(Unit({3, 4, 0}));
    EXPECT_EQ(k->m_iStack, 1);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FLOAT_EQ(k->ADDDAMAGE(10), 4 * 1 * 10);  // (1.5 + 2.5) per stack
    step.RunFor(0.5f);
    // Two more kills would make three stacks, but the row's count of 2 caps them.
    k->DeadMonster(Unit());
    k->DeadMonster(Unit());
    EXPECT_EQ(k->m_iStack, 2);  // at most SHOOTCOUNT
    // 0.5 + 0.55 = 1.05 s passes the 1 s window. Had the later kills restarted it, the stacks
    // would still be there.
    step.RunFor(0.55f);         // the window ran from the first kill
    EXPECT_EQ(k->m_iStack, 0);
    EXPECT_FALSE(k->m_bActive);
    EXPECT_FALSE(marker->activeSelf());
}

// The marker is only for show: with no child to hang it on it stays null, and the kills have to
// count all the same.
TEST_F(csModifierTest, csKillplusattackWithoutItsAtkChildHasNoMarker) {
    auto* k = Slot<csKillplusattack>(hero, Record("KILLPLUSATTACK", {Firing(3)}, 10, 0, "TestMark"));
    k->InitKillplusattack(k->m_lpSkill, k->transform(), 1, 1);
    EXPECT_EQ(k->m_objMarker.get(), nullptr);
    k->DeadMonster(Unit());
    EXPECT_EQ(k->m_iStack, 1);  // still stacks
}

// ---- combo ----

TEST_F(csModifierTest, csCombopowerStacksFromTheThresholdUpToItsCap) {
    jsAttackMissile row = Firing();
    row.TIME = 2;  // the window
    auto* c = Slot<csCombopower>(hero, Record("COMBOPOWER", {row}, 3, 4));
    c->InitCombopower(hero, c->m_lpSkill, c->transform(), 2, 5, nullptr);  // 10 a stack
    hero->SETPASSIVEADDPOWER(1);
    // Hit n: the count, and the bonus of a hit of power 1.
    struct Hit {
        int combo;
        float bonus;
    };
    // Stacks begin with the third hit, so at count n there are n - 2 of them: count 3 pays 10 + 1
    // = 11. The cap of 4 stacks is reached at 3 + 4 - 1 = 6, and the count stops there as well.
    const Hit hits[] = {{1, 0}, {2, 0}, {3, 11}, {4, 21}, {5, 31}, {6, 41}, {6, 41}, {6, 41}};
    for (size_t i = 0; i < std::size(hits); ++i) {
        c->OnDamageMonster();
        EXPECT_EQ(c->m_iCombo, hits[i].combo) << i + 1;
        EXPECT_FLOAT_EQ(c->ADDPOWER(1), hits[i].bonus) << i + 1;
    }
    EXPECT_FLOAT_EQ(c->ADDPOWER(2), 82);  // (40 + 1) x 2
    step.RunFor(1.9f);
    c->OnDamageMonster();  // within the window: the timer starts over
    // 1.9 + 1.9 = 3.8 s is longer than the window of 2 s, so the count survives only because the
    // hit between them restarted it. Kill stacks differ: their window runs from the first kill.
    step.RunFor(1.9f);
    EXPECT_EQ(c->m_iCombo, 6);
    step.RunFor(0.2f);
    EXPECT_EQ(c->m_iCombo, 0);
    EXPECT_FALSE(c->m_bActive);
    EXPECT_FLOAT_EQ(c->ADDPOWER(1), 0);
}

TEST_F(csModifierTest, csCombopowerActKeys) {
    auto* c = Slot<csCombopower>(hero, Record("COMBOPOWER", {Firing()}, 3, 4));
    // The stack limit is a whole number, so 7.9 is cut down to 7 and not rounded up.
    const csSkillvalues::Acts acts = Acts({{"SUPERPOSITION2.POWER", 7.9f}, {"MISSILETYPE[0].TIME", 5}});
    c->InitCombopower(hero, c->m_lpSkill, c->transform(), 1, 1, &acts);
    EXPECT_EQ(c->m_iMaxstack, 7);
    EXPECT_FLOAT_EQ(c->m_fWindow, 5);
}

// ---- stun ----

class csMainstunTest : public csModifierTest {
protected:
    // The row's DIST carries the chance in percent and its TIME the length of the stun. `shorter`
    // is the factor on that time for a boss or a hero, and `guard` the seconds of protection that
    // follow.
    csMainstun* Stun(float chance, float stuntime = 1, float guard = 2, float shorter = 0.5f) {
        jsAttackMissile row = Firing();
        row.DIST = chance;
        row.TIME = stuntime;
        auto* s = Slot<csMainstun>(hero, Record("MAINSTUN", {row}, shorter, guard, "TestMark"));
        s->InitMainstun(s->m_lpSkill, s->transform(), 1.5f, 9.1f, nullptr);
        return s;
    }
};

TEST_F(csMainstunTest, AStunnedUnitIsGuardedUntilItsStunAndGuardHavePassed) {
    csMainstun* s = Stun(100);
    EXPECT_FLOAT_EQ(s->ADDPOWER(), 14);  // ceil(13.65)
    csCharacter* u = Unit();
    ASSERT_TRUE(s->IsStun(u));
    EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 10);
    EXPECT_FLOAT_EQ(u->ROTATEDOWN(), 10);
    ASSERT_EQ(u->transform()->childCount(), 1);  // the stun effect
    // The chance is still 100, so the refusal comes from the running stun and not from the roll.
    EXPECT_FALSE(s->IsStun(u));
    step.RunFor(1.05f);
    EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 0);
    EXPECT_FLOAT_EQ(u->ROTATEDOWN(), 0);
    // The slowing ends first; the effect object is gone only after a further step.
    step.Step();
    EXPECT_EQ(u->transform()->childCount(), 0);
    EXPECT_FALSE(s->IsStun(u));  // guarded
    // The stun of 1 s and the guard of 2 s run one after the other, and by now a little more than
    // 3 s have passed.
    step.RunFor(2.f);
    EXPECT_TRUE(s->IsStun(u));
}

TEST_F(csMainstunTest, ABossAndAHeroAreStunnedForTheShortenedTime) {
    struct Case {
        const char* name;
        bool boss, hero;
        float restoredby;
    };
    // 1 s x 0.5 = 0.5 s for the boss and the hero. Each case looks 0.05 s before and after its own
    // end, so a wrong factor fails on one side or the other.
    for (const Case c : {Case{"plain", false, false, 1.f}, Case{"boss", true, false, 0.5f},
                         Case{"hero", false, true, 0.5f}}) {
        SCOPED_TRACE(c.name);
        csMainstun* s = Stun(100);
        csCharacter* u = c.hero ? BattleHero(2) : Unit();
        u->m_bIsboss = c.boss;
        ASSERT_TRUE(s->IsStun(u));
        step.RunFor(c.restoredby - 0.05f);
        EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 10);
        step.RunFor(0.1f);
        EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 0);
    }
}

TEST_F(csMainstunTest, AMissedRollStunsNothingAndAVanishedUnitIsSkipped) {
    // A chance below 0 can never come up, so the roll always misses.
    csMainstun* never = Stun(-1);
    csCharacter* u = Unit();
    EXPECT_FALSE(never->IsStun(u));
    EXPECT_FALSE(never->IsStun(nullptr));
    EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 0);

    csMainstun* s = Stun(100);
    ASSERT_TRUE(s->IsStun(u));
    eng::Destroy(u->gameObject());
    // Past the stun of 1 s but short of the 2 s guard that would follow, so the second list being
    // empty shows that a vanished unit is not kept for its guard.
    step.RunFor(1.2f);
    EXPECT_TRUE(s->m_arrStunned.empty());
    EXPECT_TRUE(s->m_arrGuarded.empty());
}

// ---- low-HP target bonus ----

TEST_F(csModifierTest, csMainweaponup21PaysOnlyAgainstAWornTarget) {
    auto* up = Slot<csMainweaponup21>(hero, Record("MAINWEAPONUP21", {Firing()}, 0.3f));
    up->InitMainweaponup(hero, up->m_lpSkill, up->transform(), 0.5f, 1.5f);
    hero->SETPASSIVEADDPOWER(3);
    struct Case {
        float ratio, power;
    };
    // The limit belongs to the paying side: 0.31 gives nothing, 0.3 the full amount, and lower HP
    // does not raise it further.
    for (const Case c : {Case{1, 0}, Case{0.31f, 0}, Case{0.3f, 3 + 2 * 100}, Case{0, 3 + 2 * 100}})
        EXPECT_FLOAT_EQ(up->ADDPOWER(c.ratio, 100), c.power) << c.ratio;
}

// ---- relaunch ----

TEST_F(csModifierTest, csRelaunchGenerationsEndAtItsMaximum) {
    // The return value is the generation the next relaunch would have, and 0 means no more. A
    // missile not yet known is entered as 1 by the question itself, so asking twice gives
    // different answers.
    auto* r = Slot<csRelaunch>(hero, Record("RELAUNCH", {Firing()}, 2, 30));
    r->InitRelaunch(r->m_lpSkill, r->transform(), 1.5f, 3.1f, nullptr);
    EXPECT_FLOAT_EQ(r->ADDPOWER(), 5);
    EXPECT_FLOAT_EQ(r->ANGLE(), 30);
    csMissile* shot = Missile();
    ASSERT_EQ(r->IsRelaunch(shot), 1);  // a main-weapon shot: generation 1 of its relaunch
    EXPECT_EQ(r->IsRelaunch(shot), 2);  // now entered as 1
    csMissile* first = Missile();
    r->AddRelaunch(first, 1);
    EXPECT_EQ(r->IsRelaunch(first), 2);
    csMissile* second = Missile();
    r->AddRelaunch(second, 2);
    // Generation 2 would lead to 3, which is above the maximum of 2.
    EXPECT_EQ(r->IsRelaunch(second), 0);
    EXPECT_EQ(r->IsRelaunch(nullptr), 0);

    const csSkillvalues::Acts acts = Acts({{"SKILLCOUNT1.CHANGE", 3}});
    r->InitRelaunch(r->m_lpSkill, r->transform(), 1, 1, &acts);
    // Setting up again keeps the missiles already entered: `second` still stands at 2, and the
    // raised maximum of 3 now allows its next generation.
    EXPECT_EQ(r->IsRelaunch(second), 3);
}

TEST_F(csModifierTest, csRelaunchDropsOneGoneMissileAStep) {
    auto* r = Slot<csRelaunch>(hero, Record("RELAUNCH", {Firing()}, 2));
    r->InitRelaunch(r->m_lpSkill, r->transform(), 1, 1, nullptr);
    // Taken before any missile is entered, so the steps counted below are full working steps of
    // the component.
    step.Step();  // started
    csMissile* a = Missile();
    csMissile* b = Missile();
    csMissile* kept = Missile();
    r->AddRelaunch(a, 1);
    r->AddRelaunch(b, 1);
    r->AddRelaunch(kept, 1);
    // The two ways a missile counts as gone: its object is destroyed, or it still exists but is
    // flagged as destroyed.
    eng::Destroy(a->gameObject());
    b->m_bDestroyed = true;
    step.Step();
    // Three entries become two and then one, although both missiles were gone before the first of
    // these steps.
    EXPECT_EQ(r->m_hashRelaunch.size(), 2u);
    step.Step();
    ASSERT_EQ(r->m_hashRelaunch.size(), 1u);
    EXPECT_EQ(r->m_hashRelaunch[0].first.get(), kept);
}

}  // namespace
