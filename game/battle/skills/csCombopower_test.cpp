/*
 * Runs a combo hit by hit through its threshold, cap and time window, then checks that acts change
 * the cap and the window.
 */
#include "game/battle/skills/csCombopower.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csCombopowerTest : public passivetest::PassiveHero {};

TEST_F(csCombopowerTest, StacksFromTheThresholdUpToItsCap) {
    jsAttackMissile row = Firing();
    row.TIME = 2;  // the window
    auto* c = Slot<csCombopower>(hero, Record("COMBOPOWER", {row}, 3, 4));
    // Threshold 3 and 4 stacks come from the record, so the bonus starts at hit 3 and the count
    // stops at 6.
    c->InitCombopower(hero, c->m_lpSkill, c->transform(), 2, 5, nullptr);  // 10 a stack
    hero->SETPASSIVEADDPOWER(1);
    // Hit n: the count, and the bonus of a hit of power 1.
    struct Hit {
        int combo;
        float bonus;
    };
    // Hit 3 gives one stack, 10, plus the hero's passive 1, so 11; hit 6 gives 40 + 1, and later
    // hits add nothing.
    const Hit hits[] = {{1, 0}, {2, 0}, {3, 11}, {4, 21}, {5, 31}, {6, 41}, {6, 41}, {6, 41}};
    for (size_t i = 0; i < std::size(hits); ++i) {
        c->OnDamageMonster();
        EXPECT_EQ(c->m_iCombo, hits[i].combo) << i + 1;
        EXPECT_FLOAT_EQ(c->ADDPOWER(1), hits[i].bonus) << i + 1;
    }
    EXPECT_FLOAT_EQ(c->ADDPOWER(2), 82);  // (40 + 1) x 2
    step.RunFor(1.9f);
    c->OnDamageMonster();  // within the window: the timer starts over
    step.RunFor(1.9f);
    EXPECT_EQ(c->m_iCombo, 6);
    // 1.9 + 0.2 = 2.1 seconds since the last hit, past the window of 2.
    step.RunFor(0.2f);
    EXPECT_EQ(c->m_iCombo, 0);
    EXPECT_FALSE(c->m_bActive);
    EXPECT_FLOAT_EQ(c->ADDPOWER(1), 0);
}

TEST_F(csCombopowerTest, ActKeys) {
    auto* c = Slot<csCombopower>(hero, Record("COMBOPOWER", {Firing()}, 3, 4));
    const csSkillvalues::Acts acts = Acts({{"SUPERPOSITION2.POWER", 7.9f}, {"MISSILETYPE[0].TIME", 5}});
    c->InitCombopower(hero, c->m_lpSkill, c->transform(), 1, 1, &acts);
    // The act replaces the record's 4 and the result is truncated: 7.9 becomes 7.
    EXPECT_EQ(c->m_iMaxstack, 7);
    EXPECT_FLOAT_EQ(c->m_fWindow, 5);
}

}  // namespace
