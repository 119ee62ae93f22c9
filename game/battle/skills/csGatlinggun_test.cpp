/*
 * Runs the gun on a test hero and watches three effects: the shots fired, the hero's slow-down and
 * the values a shot carries. Each test arms a gun through the set-up call, whose first shot is out
 * before any time passes, then steps a simulated clock past the burst and rest boundaries. The
 * slow-down is read back from the hero, so a burst that kept or doubled its share would show
 * there.
 */
#include "game/battle/skills/csGatlinggun.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csGatlinggunTest : public passivetest::PassiveHero {
protected:
    void SetUp() override {
        PassiveHero::SetUp();
        hero->m_fPassiveaddper = 0.5f;
    }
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

TEST_F(csGatlinggunTest, SlowsTheHeroWhileABurstLasts) {
    Gun();
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0.4f);
    ASSERT_EQ(Shots(), 1);
    const csMissile* m = Fired(0);
    EXPECT_NEAR(m->transform()->position().x, -2, 1e-4f);  // DIST along the muzzle's facing
    EXPECT_NEAR(m->transform()->position().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(m->m_fAddpower, 2.5f);  // half of ceil(1.5 x 3.3)
    EXPECT_FLOAT_EQ(m->m_fDist, 0);
    // Shots leave at 0, 0.25 and 0.5 s. The burst still counts the gap after its last shot, so the
    // slow-down holds until 0.75 s.
    step.RunFor(0.6f);
    EXPECT_EQ(Shots(), 3);
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0.4f);
    step.RunFor(0.2f);  // the burst is over
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0);
    // The rest runs from 0.75 to 1.75 s, so at 1.8 s the fourth shot has opened the next burst.
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 4);
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0.4f);
}

TEST_F(csGatlinggunTest, ARestartMidBurstTakesBackItsSlowDown) {
    csGatlinggun* g = Gun();
    step.RunFor(0.3f);
    g->StartWave();
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0.4f);  // once, not twice
    // The restarted burst needs its own full 0.75 s, whatever the first one had already used.
    step.RunFor(0.8f);
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0);
    g->StartWave();
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0.4f);
    eng::DestroyImmediate(g);
    EXPECT_FLOAT_EQ(hero->SPEEDDOWN(), 0);  // a gun that goes mid-burst gives it back too
}

TEST_F(csGatlinggunTest, GloveIgnoreComesFromItsAct) {
    jsOperatorequipSkillAct act;
    act.OBJECT = "GLOVEIGNORE.CHANGE";
    act.ATTACKDATA1 = 0.7f;
    act.APPLYTYPE = 3;
    const csSkillvalues::Acts acts{act};
    auto* g = Slot<csGatlinggun>(hero, Record("GATLINGGUN", {Firing()}, 1, 0));
    g->InitGatlinggun(hero, g->m_lpSkill, g->transform(), 1, 1, &acts);
    ASSERT_EQ(Shots(), 1);
    EXPECT_FLOAT_EQ(Fired(0)->m_fGloveign, 0.7f);
}

}  // namespace
