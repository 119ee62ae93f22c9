/*
 * Checks the bonus on both sides of the HP limit.
 */
#include "game/battle/skills/csMainweaponup21.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csMainweaponup21Test : public passivetest::PassiveHero {};

TEST_F(csMainweaponup21Test, PaysOnlyAgainstAWornTarget) {
    auto* up = Slot<csMainweaponup21>(hero, Record("MAINWEAPONUP21", {Firing()}, 0.3f));
    up->InitMainweaponup(hero, up->m_lpSkill, up->transform(), 0.5f, 1.5f);
    hero->SETPASSIVEADDPOWER(3);
    struct Case {
        float ratio, power;
    };
    // The limit 0.3 itself pays: 0.5 + 1.5 = 2 per weapon power, times 100, plus the flat 3 makes
    // 203.
    for (const Case c : {Case{1, 0}, Case{0.31f, 0}, Case{0.3f, 3 + 2 * 100}, Case{0, 3 + 2 * 100}})
        EXPECT_FLOAT_EQ(up->ADDPOWER(c.ratio, 100), c.power) << c.ratio;
}

}  // namespace
