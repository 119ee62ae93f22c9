/*
 * Sets up one component again with several factor pairs and checks the share it then answers.
 */
#include "game/battle/skills/csMainweaponup10.h"

#include <gtest/gtest.h>

#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csMainweaponup10Test : public passivetest::PassiveHero {};

TEST_F(csMainweaponup10Test, TheShareIsTheRoundedUpProductInHundredths) {
    auto* up = Slot<csMainweaponup10>(hero, Record("MAINWEAPONUP10", {Firing()}));
    struct Case {
        float a, b, share;
    };
    // 1.25 x 0.1 = 0.125 still counts as a whole hundredth, while a zero factor gives no share at
    // all.
    for (const Case c : {Case{0.5f, 3, 0.02f}, Case{1, 40, 0.4f}, Case{0, 7, 0}, Case{1.25f, 0.1f, 0.01f}}) {
        up->InitMainweaponup(up->m_lpSkill, up->transform(), c.a, c.b);
        EXPECT_FLOAT_EQ(up->ADDPOWER(), c.share) << c.a << " x " << c.b;
    }
}

}  // namespace
