/*
 * Checks that a paused battle holds the volley timer and that a volley leaves from each muzzle
 * with the hero's added power.
 */
#include "game/battle/skills/csBigstrikearea.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csBigstrikeareaTest : public passivetest::PassiveHero {
protected:
    void SetUp() override {
        PassiveHero::SetUp();
        hero->m_fPassiveaddper = 0.5f;
    }
};

TEST_F(csBigstrikeareaTest, CountsOnlyBattleTime) {
    auto* b = Slot<csBigstrikearea>(hero, Record("BIGSTRIKEAREA", {Firing(2, 1)}), 2);
    b->InitBigstrikearea(b->m_lpSkill, hero, b->transform(), 40, 1.5f);
    step.RunFor(0.9f);
    EXPECT_EQ(Shots(), 0);
    battle->m_bGametiming = false;  // paused: the timer holds
    step.RunFor(2.f);
    EXPECT_EQ(Shots(), 0);
    battle->m_bGametiming = true;
    // The 0.9 s before the pause and 0.2 s after it make 1.1 s, so one volley is due; had the
    // paused 2 s counted, shots would have come earlier.
    step.RunFor(0.2f);
    ASSERT_EQ(Shots(), 4);                       // two per muzzle
    EXPECT_FLOAT_EQ(Fired(0)->m_fAddpower, 20);  // half of the power
    EXPECT_EQ(Fired(0)->m_tfParent->gameObject()->name(), passivetest::kMuzzle);
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 8);
}

}  // namespace
