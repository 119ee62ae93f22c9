/*
 * Checks that a second reload during the buff restarts its timer and leaves the three stats raised
 * once.
 */
#include "game/battle/skills/csReloadbuff.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csReloadbuffTest : public passivetest::PassiveHero {
protected:
    void SetUp() override {
        PassiveHero::SetUp();
        hero->HP(100);
    }
};

TEST_F(csReloadbuffTest, RestartsWithoutStacking) {
    jsAttackMissile row = Firing();
    row.TIME = 3;
    auto* b = Slot<csReloadbuff>(hero, Record("RELOADBUFF", {row}, 2, 0.5f));
    b->InitReloadbuff(hero, b->m_lpSkill, b->transform(), 0.25f, 5, 10);
    EXPECT_FLOAT_EQ(b->m_fPassiveadd, 0.3f);  // 0.25 + 5 x 0.01
    EXPECT_FLOAT_EQ(b->m_fDamagereduce, 5);   // 0.5 x 10
    const float speed = hero->SPEED();
    const float reduce = hero->DAMAGEREDUCEUPVALUE();
    const float per = hero->PASSIVEADDPER();
    // Compares with the stats read before the first reload, so a doubled raise or one left behind
    // shows.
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
    // TIME is 3, so the first timer would have ended at 3 s; the second runs from 1 s to 4 s.
    step.RunFor(2.9f);
    raised(true);  // 3.9 s after the first reload
    step.RunFor(0.2f);
    raised(false);  // 3.1 s after the second
}

}  // namespace
