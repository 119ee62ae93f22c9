/*
 * Takes one revival through its whole life: set-up, the single successful query, the refusal after
 * it, and both ways of arming it again. The restored HP share is checked with and without an
 * equipment act.
 */
#include "game/battle/skills/csGreenmushroom.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csGreenmushroomTest : public passivetest::PassiveHero {
protected:
    void SetUp() override {
        PassiveHero::SetUp();
        hero->HP(100);
    }
};

TEST_F(csGreenmushroomTest, RevivesOncePerLife) {
    auto* g = Slot<csGreenmushroom>(hero, Record("GREENMUSHROOM", {[] {
                                                     jsAttackMissile m = Firing();
                                                     m.TIME = 3;
                                                     return m;
                                                 }()},
                                                 0.25f, 0, "Fx_Revive"));
    g->InitGreenmushroom(g->m_lpSkill, g->transform(), 0.1f, nullptr);
    // 0.1 from the caller plus 0.25 from the record.
    EXPECT_FLOAT_EQ(g->HP(), 0.35f);
    EXPECT_FLOAT_EQ(g->SHIELDTIME(), 3);
    EXPECT_EQ(g->PREFAB(), "Fx_Revive");
    EXPECT_TRUE(g->IsResurrection());
    EXPECT_FALSE(g->IsResurrection());
    g->ResetGreenmushroom();
    EXPECT_TRUE(g->IsResurrection());

    jsOperatorequipSkillAct act;
    act.OBJECT = "SKILLHP1.CHANGE";
    act.ATTACKDATA1 = 0.5f;
    act.APPLYTYPE = 3;
    const csSkillvalues::Acts acts{act};
    // A second set-up on the spent component also arms it, which the last check relies on.
    g->InitGreenmushroom(g->m_lpSkill, g->transform(), 0.1f, &acts);
    // 0.1 stays and 0.5 takes the place of 0.25, giving 0.6.
    EXPECT_FLOAT_EQ(g->HP(), 0.6f);  // the act replaces the ATTACKDATA1 part
    EXPECT_TRUE(g->IsResurrection());
}

}  // namespace
