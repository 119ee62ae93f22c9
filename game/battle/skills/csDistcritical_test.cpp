/*
 * Checks the rounded bonus damage and the critical rate on both sides of the reach.
 */
#include "game/battle/skills/csDistcritical.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csDistcriticalTest : public passivetest::PassiveHero {};

TEST_F(csDistcriticalTest, RaisesTheRateWithinItsReach) {
    auto* d = Slot<csDistcritical>(hero, Record("DISTCRITICAL", {Firing()}, 5, 0.3f));
    d->InitDistcritical(d->m_lpSkill, d->transform(), 1.5f, 3.1f);
    EXPECT_FLOAT_EQ(d->ADDDAMAGE(), 5);  // ceil(4.65)
    struct Case {
        float distance, rate;
    };
    // The reach of 5 is inclusive: 5 still gets the 0.3 rate, and 5.01 gets none.
    for (const Case c : {Case{0, 0.3f}, Case{5, 0.3f}, Case{5.01f, 0}, Case{100, 0}})
        EXPECT_FLOAT_EQ(d->AddCriticalRate(c.distance), c.rate) << c.distance;
}

}  // namespace
