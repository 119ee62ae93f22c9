/*
 * Runs csAutoRecover in simulated time and checks its state, the hero's hit points and the effect
 * at chosen moments. Recover builds the component and hangs it on the hero, which steps it. The
 * first test follows one full cycle and the start of the next; the second places hits during the
 * wait and during healing.
 */
#include "game/battle/skills/csAutoRecover.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csAutoRecoverTest : public passivetest::PassiveHero {
protected:
    void SetUp() override {
        PassiveHero::SetUp();
        hero->HP(100);
    }
    // Waits 2 s, heals 3 ticks of 10, rests 4 s.
    csAutoRecover* Recover(const char* effect = "TestMark") {
        jsAttackMissile row = Firing(3);
        row.TIME = 4;
        auto* r = Slot<csAutoRecover>(hero, Record("AUTORECOVERY", {row}, 2, 0, effect));
        r->InitAutoRecover(hero, r->m_lpSkill, r->transform(), 10, nullptr);
        hero->m_AutoRecover = r;
        return r;
    }
};

TEST_F(csAutoRecoverTest, WaitsHealsInTicksThenRests) {
    csAutoRecover* r = Recover();
    eng::GameObject* effect = r->m_objEffect.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), r->transform());
    EXPECT_FALSE(effect->activeSelf());
    // Time after the set-up, HP then, the effect shown.
    struct Mark {
        float at;
        double hp;
        int32_t state;
        bool shown;
    };
    // The wait ends at 2 s, ticks fall at 3, 4 and 5 s, the rest lasts until 9 s and healing
    // starts again at 11 s. The marks sit 0.1 to 0.2 s away from these edges, so step rounding
    // doesn't tip them.
    const Mark marks[] = {
        {1.9f, 100, csAutoRecover::kWaiting, false}, {2.1f, 100, csAutoRecover::kHealing, true},
        {3.1f, 110, csAutoRecover::kHealing, true},  {5.1f, 130, csAutoRecover::kResting, false},
        {8.9f, 130, csAutoRecover::kResting, false}, {9.2f, 130, csAutoRecover::kWaiting, false},
        {11.2f, 130, csAutoRecover::kHealing, true}, {12.2f, 140, csAutoRecover::kHealing, true},
    };
    float now = 0;
    for (const Mark& m : marks) {
        // RunFor takes a span, so the time already run is subtracted.
        step.RunFor(m.at - now);
        now = m.at;
        EXPECT_DOUBLE_EQ(hero->HP(), m.hp) << m.at;
        EXPECT_EQ(r->m_iState, m.state) << m.at;
        EXPECT_EQ(effect->activeSelf(), m.shown) << m.at;
    }
}

TEST_F(csAutoRecoverTest, DamageRestartsOnlyTheWait) {
    csAutoRecover* r = Recover(nullptr);  // no effect: it still heals
    EXPECT_EQ(r->m_objEffect.get(), nullptr);
    step.RunFor(1.5f);
    r->Damaged();
    step.RunFor(1.5f);
    EXPECT_EQ(r->m_iState, csAutoRecover::kWaiting);  // 1.5 s since the hit
    // Now 2.1 s have passed since the hit, more than the wait of 2 s.
    step.RunFor(0.6f);
    EXPECT_EQ(r->m_iState, csAutoRecover::kHealing);
    step.RunFor(1.1f);
    r->Damaged();  // while healing: nothing changes
    step.RunFor(1.f);
    // Healing has run for about 2.2 s, which makes two ticks of 10.
    EXPECT_DOUBLE_EQ(hero->HP(), 120);
}

}  // namespace
