/*
 * Drives the launcher through both of its modes and through its steering. The passive tests build
 * a gun whose firing starts inside the set-up call, then count shots against simulated time. The
 * steering tests place enemies on either side and read the missile's rotation after a known number
 * of steps. The active tests fire from an object with its own named muzzles and follow the skill
 * slot until it is released.
 */
#include "game/battle/skills/csGuidedmissile.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

using passivetest::PassiveBattle;

class csGuidedmissileTest : public PassiveBattle {
protected:
    void SetUp() override {
        PassiveBattle::SetUp();
        hero = OwnHero();
    }
    // The interval and turn rate go into the record's two attack values, which the launcher reads
    // as seconds per cycle and degrees per second. Power 40 and coefficient 1.5 are fixed, and the
    // tests on added power count on them.
    csGuidedmissile* Passive(int32_t volleys, float delta, float interval, float turnrate = 0,
                             const csSkillvalues::Acts* acts = nullptr, bool preview = false) {
        jsAttackMissile row = Firing(volleys, delta);
        row.DIST = 7;
        auto* g = Slot<csGuidedmissile>(hero, Record("GUIDEDMISSILE", {row}, interval, turnrate));
        g->InitGuidedmissile(g->m_lpSkill, hero, g->transform(), 40, 1.5f, preview, true, 0, acts);
        return g;
    }
    // An enemy ship of side 2 at the point.
    csCharacter* Enemy(eng::Vector3 at) {
        // The first enemy creates the container and hands it to the battle; later ones join it, so
        // they can all be found as rivals for the same target.
        if (!ships) {
            ships = eng::GameObject::Create("Ships");
            battle->m_SpaceshipManager = ships;
        }
        auto* e = eng::GameObject::Create("Enemy", ships)->AddComponent<csCharacter>();
        e->m_iTeamnumber = 2;
        e->TOTALHP(100);
        e->HP(100);
        e->transform()->SetPosition(at);
        return e;
    }

    csHero* hero = nullptr;
    eng::GameObject* ships = nullptr;
};

TEST_F(csGuidedmissileTest, PassiveCyclesLastTheLongerOfTheIntervalAndTheVolleys) {
    struct Case {
        const char* name;
        int32_t volleys;
        float delta, interval;
        std::vector<std::pair<float, int>> shotsby;  // seconds since the set-up -> shots
    };
    // Sample times sit just beside the expected shots. The first gun fires at 0, 0.5, 3 and 3.5 s.
    // The second has no rest, so its volleys come every 0.5 s from 0 on, which makes seven by 3.1
    // s.
    const Case cases[] = {
        {"a pause after the volleys", 2, 0.5f, 3, {{0.1f, 1}, {0.6f, 2}, {2.9f, 2}, {3.1f, 3}, {3.6f, 4}}},
        {"back to back", 3, 0.5f, 0.5f, {{0.1f, 1}, {1.1f, 3}, {1.4f, 3}, {1.6f, 4}, {3.1f, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shots of the earlier case stay in the total, so each case counts from its own start.
        const int before = Shots();
        csGuidedmissile* g = Passive(c.volleys, c.delta, c.interval);
        float now = 0;
        for (const auto& [at, shots] : c.shotsby) {
            step.RunFor(at - now);
            now = at;
            EXPECT_EQ(Shots() - before, shots) << at;
        }
        // A gun left alive would keep firing into the next case's count.
        eng::DestroyImmediate(g->gameObject());
    }
}

TEST_F(csGuidedmissileTest, PassiveLaunchCarriesTheSkillsValues) {
    hero->m_fPassiveaddper = 0.5f;
    jsOperatorequipSkillAct faster;
    faster.OBJECT = "MISSILETYPE[0].SPEED";
    faster.ATTACKDATA1 = 9;
    faster.APPLYTYPE = 3;
    jsOperatorequipSkillAct more = faster;
    more.OBJECT = "MISSILETYPE[0].SHOOTCOUNT";
    more.ATTACKDATA1 = 2.7f;
    const csSkillvalues::Acts acts{faster, more};
    csGuidedmissile* g = Passive(1, 0.25f, 5, 0, &acts);
    // One volley from the row plus 2.7 from the act gives 3; the fraction is dropped.
    EXPECT_EQ(g->m_iShootcount, 3);
    // Volleys leave at 0, 0.25 and 0.5 s, and the 5 s interval keeps the next cycle out of the
    // window.
    step.RunFor(0.6f);
    ASSERT_EQ(Shots(), 3);  // from the muzzle only, not from "Other"
    const csMissile* m = Fired(0);
    EXPECT_EQ(m->m_lpShootcharacter.get(), hero);
    EXPECT_EQ(m->m_iHeroattacktype, csSkillvalues::ATTACK_PASSIVE);
    EXPECT_FLOAT_EQ(m->MISSILEPOWER(), 40);
    EXPECT_FLOAT_EQ(m->m_fWeaponpower, 1.5f);
    EXPECT_FLOAT_EQ(m->m_fAddpower, 30);  // half of 1.5 x 40
    EXPECT_FLOAT_EQ(m->m_fDist, 7);
    EXPECT_EQ(m->m_tfParent->gameObject()->name(), passivetest::kMuzzle);
    EXPECT_FALSE(m->m_lpDeadmissile.has_value());  // the row has none
    EXPECT_EQ(g->m_arrMissiles.size(), 3u);
}

TEST_F(csGuidedmissileTest, ARowsDeadMissileGoesWithItsShots) {
    jsAttackMissile row = Firing(1, 0.5f);
    row.DEADMISSILE.emplace();
    row.DEADMISSILE->UNIQINDEX = passivetest::kRow;
    row.DEADMISSILE->SHOOTCOUNT = 4;
    auto* g = Slot<csGuidedmissile>(hero, Record("GUIDEDMISSILE", {row}, 5));
    g->InitGuidedmissile(g->m_lpSkill, hero, g->transform(), 1, 1, false, true, 0, nullptr);
    // No step has run: the shot is fired within the set-up call itself.
    ASSERT_EQ(Shots(), 1);
    ASSERT_TRUE(Fired(0)->m_lpDeadmissile.has_value());
    EXPECT_EQ(Fired(0)->m_lpDeadmissile->SHOOTCOUNT, 4);
}

TEST_F(csGuidedmissileTest, PassiveWaitsForTheWaveAndTheClockUnlessInPreview) {
    battle->m_bWaving = false;
    Passive(1, 0.5f, 1);
    step.RunFor(0.5f);
    EXPECT_EQ(Shots(), 0);
    battle->m_bWaving = true;
    battle->m_bGametiming = false;
    step.RunFor(0.5f);
    EXPECT_EQ(Shots(), 0);
    battle->m_bGametiming = true;
    // One step is enough, because the held task asks again on every frame.
    step.Step();
    EXPECT_EQ(Shots(), 1);

    // Both conditions are off again, so only the preview flag can let the second gun fire.
    battle->m_bWaving = battle->m_bGametiming = false;
    Passive(1, 0.5f, 1, 0, nullptr, true);
    EXPECT_EQ(Shots(), 2);  // a preview fires at once
}

TEST_F(csGuidedmissileTest, AWaveStartRestartsTheCycle) {
    // With a 10 s interval the second shot below can come only from the restart.
    csGuidedmissile* g = Passive(1, 0.5f, 10);
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 1);
    g->StartWave();
    EXPECT_EQ(Shots(), 2);
    // The restart begins a whole new cycle, so another second brings no further shot.
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 2);
}

TEST_F(csGuidedmissileTest, TurnsTheShortWayAtMostItsRate) {
    struct Case {
        float bearing, heading, most, turn;
    };
    // Caps of 100 and more exceed the angle left to turn, so those rows show the folded angle
    // itself; the caps of 5 show the limit.
    const Case cases[] = {
        {350, 10, 100, -20},                         // clockwise by 20
        {350, 10, 5, -5},                            // capped
        {10, 350, 5, 5},                             // counter-clockwise
        {90, 90, 5, 0},       {270, 80, 360, -170},  // 190 round is -170 the other way
        {-90, 450, 400, 180},                        // reduced into 0..360 first: 270 - 90
        {0, 180, 400, -180},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(csGuidedmissile::Turn(c.bearing, c.heading, c.most), c.turn)
            << c.bearing << " " << c.heading;
}

TEST_F(csGuidedmissileTest, AllMissilesSteerAtOneTargetAndADeadTargetIsReplaced) {
    csCharacter* near = Enemy({10, 0, 0});
    csCharacter* far = Enemy({-30, 0, 0});
    // The simulated clock makes 64 steps a second, so 64 degrees a second comes to one per step.
    csGuidedmissile* g = Passive(1, 0.5f, 10, 64);  // a degree a step
    ASSERT_EQ(Shots(), 1);
    csMissile* m = Fired(0);
    // Ten steps take the rotation from 0 to -10, which reads as 350.
    step.Step(10);
    EXPECT_EQ(g->m_lpTarget.get(), near);
    const float z = m->transform()->eulerAngles().z;
    EXPECT_NEAR(z, 350, 1.5f);  // heading 90 turns toward bearing 0, a degree a step
    near->HP(0);
    // The dead target is replaced on the first of these steps, so all five turn the missile the
    // other way, to about 355.
    step.Step(5);
    EXPECT_EQ(g->m_lpTarget.get(), far);
    EXPECT_NEAR(m->transform()->eulerAngles().z, z + 5, 1.5f);  // back toward bearing 180
    // Clears the target at once; no step follows in which another could be picked.
    g->DeadMonster(far);
    EXPECT_EQ(g->m_lpTarget.get(), nullptr);
}

TEST_F(csGuidedmissileTest, NoSteeringWhileTheHeroIsDeadOrWithoutATarget) {
    csGuidedmissile* g = Passive(1, 0.5f, 10, 64);
    csMissile* m = Fired(0);
    const float z = m->transform()->eulerAngles().z;
    // The missile is tracked and the turn rate is set, so the missing enemy is the only thing that
    // prevents a turn.
    step.Step(5);
    EXPECT_FLOAT_EQ(m->transform()->eulerAngles().z, z);  // no enemy: straight on
    Enemy({10, 0, 0});
    // Now an enemy is there, but the dead hero ends the fixed step before a target is picked,
    // which is why it is still null below.
    hero->HP(0);
    step.Step(5);
    EXPECT_FLOAT_EQ(m->transform()->eulerAngles().z, z);
    EXPECT_EQ(g->m_lpTarget.get(), nullptr);
    g->DestroyMissile(m);
    EXPECT_TRUE(g->m_arrMissiles.empty());
}

// Adds guns whose endless task is never started, so that every shot counted comes from an explicit
// use.
class csGuidedmissileActiveTest : public csGuidedmissileTest {
protected:
    // An active use on an object of its own with the muzzles "L" and "R" (two "R"s).
    csGuidedmissile* Active(int32_t volleys, bool withshot = true) {
        jsAttackMissile row = Firing(volleys, 0.25f);
        row.AXISNAME = "L,R";
        // An index with no missile row, which leaves the launcher without a template and so
        // without a volley.
        if (!withshot) row.UNIQINDEX = 4242;
        auto* obj = eng::GameObject::Create("Active", hero->gameObject());
        // The child order differs from the name list on purpose of the order check, and "X" is in
        // no list. Child 1 is the only "L".
        for (const char* name : {"R", "L", "R", "X"}) eng::GameObject::Create(name, obj);
        auto* g = obj->AddComponent<csGuidedmissile>();
        g->InitGuidedmissile(Record("GUIDEDMISSILE", {row}, 0, 0, "TestMark"), hero, obj->transform(), 30, 2,
                             false, false, 8, nullptr);
        return g;
    }
};

TEST_F(csGuidedmissileActiveTest, AVolleyPerUseThenTheSlotIsHandedBack) {
    AddActiveslot(hero, 2, 10);
    hero->SetActivateSkill(2, true);
    csGuidedmissile* g = Active(2);
    g->ShootMissile(g->transform(), 2);
    ASSERT_EQ(Shots(), 3);  // L, then both Rs
    EXPECT_EQ(Fired(0)->m_tfParent->gameObject()->name(), "L");
    EXPECT_EQ(Fired(0)->m_iHeroattacktype, csSkillvalues::ATTACK_SKILL);
    EXPECT_FLOAT_EQ(Fired(0)->m_fAddpower, 8);
    // An active shot does not take over the row's piercing values, unlike a passive one.
    EXPECT_EQ(Fired(0)->m_iNdamage, 0);
    // A muzzle flash on each muzzle, gone after a second.
    EXPECT_EQ(g->transform()->GetChild(1)->childCount(), 1);
    EXPECT_TRUE(hero->GetActivateSkill(2));
    // The second volley left at 0.25 s, but the wait after it runs until 0.5 s, so the slot is
    // still taken at 0.3 s and free at 0.6 s.
    step.RunFor(0.3f);
    EXPECT_EQ(Shots(), 6);
    EXPECT_TRUE(hero->GetActivateSkill(2));
    step.RunFor(0.3f);
    EXPECT_FALSE(hero->GetActivateSkill(2));
    // The clock is now at 1.6 s; the last flash appeared at 0.25 s and went at 1.25 s.
    step.RunFor(1.f);  // a second after the last flash
    EXPECT_EQ(g->transform()->GetChild(1)->childCount(), 0);
    EXPECT_EQ(g->m_arrMissiles.size(), 6u);
}

TEST_F(csGuidedmissileActiveTest, SlotMinusOneClearsTheOwnersLastSkillAndNoShotHandsBackAtOnce) {
    AddActiveslot(hero, 1, 10);
    hero->m_iActiveindex = 1;
    hero->SetActivateSkill(1, true);
    csGuidedmissile* g = Active(1, false);
    // With no template there is nothing to wait for, so the skill is released before this call
    // returns.
    g->ShootMissile(g->transform(), -1);
    EXPECT_EQ(Shots(), 0);
    EXPECT_FALSE(hero->GetActivateSkill(1));
}

}  // namespace
