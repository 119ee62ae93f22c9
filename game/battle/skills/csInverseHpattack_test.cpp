/*
 * Runs Bonus through a table of step sizes and HP fractions, with a fresh component for each row,
 * covering both sides of a step boundary and the inputs that must yield 0.
 */
#include "game/battle/skills/csInverseHpattack.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csInverseHpattackTest : public passivetest::PassiveHero {};

TEST_F(csInverseHpattackTest, StepsOfLostHp) {
    struct Case {
        const char* name;
        float increaseper;
        double hpfraction;
        float bonus;  // of a shot of power 100 with ADDDAMAGE 5
    };
    // Steps of 0.125 and 0.25 are exact in binary, so the boundary at 0.875 is not blurred by
    // rounding. Four steps give 4 * 100 * 5 * 0.01 = 20.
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

}  // namespace
