/*
 * Checks the roll at both extremes, where its outcome does not depend on chance, and that the rate
 * and dice power are returned as given.
 */
#include "game/battle/skills/csCriticaldice.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csCriticaldiceTest : public passivetest::PassiveHero {};

TEST_F(csCriticaldiceTest, RollsAgainstItsRate) {
    struct Case {
        float rate;
        int criticals;  // of 50 rolls
    };
    // The low case uses -1 because a roll of exactly 0 would still pass a rate of 0.
    for (const Case c : {Case{100, 50}, Case{-1, 0}}) {
        auto* d = Slot<csCriticaldice>(hero, Record("CRITICALDICE", {Firing()}, c.rate));
        d->InitCriticaldice(d->m_lpSkill, d->transform(), 0.5f, 2.5f);
        int n = 0;
        for (int i = 0; i < 50; ++i) n += d->IsCritical() ? 1 : 0;
        EXPECT_EQ(n, c.criticals) << c.rate;
        EXPECT_FLOAT_EQ(d->CRITICALRATE(), c.rate);
        EXPECT_FLOAT_EQ(d->CRITICALDICE0(), 2.5f);
    }
}

}  // namespace
