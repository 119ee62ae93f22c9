/*
 * Checks the power and the count of the extra shots, with and without an act that raises the
 * count.
 */
#include "game/battle/skills/csReloadweapon.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csReloadweaponTest : public passivetest::PassiveHero {
protected:
    void SetUp() override {
        PassiveHero::SetUp();
        // Makes the passive bonus half of the base power, so 100 becomes 150.
        hero->m_fPassiveaddper = 0.5f;
    }
};

TEST_F(csReloadweaponTest, PowerAndCount) {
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
    // DATA1 of 3.9 is cut to 3 before the act's 2.5 is added; cutting the sum of 6.4 would give 6.
    for (const Case c : {Case{nullptr, 3}, Case{&acts, 5}}) {
        r->InitAddweapon(hero, r->m_lpSkill, r->transform(), 2, 7, 3, 100, c.acts);
        EXPECT_EQ(r->SHOOTCOUNT(), c.count);
        EXPECT_FLOAT_EQ(r->WEAPONPOWER(), 150);  // 0.5 x 2 x 100, and half of it
    }
}

}  // namespace
