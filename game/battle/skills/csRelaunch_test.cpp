/*
 * Checks how the generation count ends at its maximum and how the list sheds missiles that are
 * gone. Both tests fill the list through the component's public methods and then read the answers
 * or the list itself.
 */
#include "game/battle/skills/csRelaunch.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csRelaunchTest : public passivetest::PassiveHero {};

TEST_F(csRelaunchTest, GenerationsEndAtItsMaximum) {
    auto* r = Slot<csRelaunch>(hero, Record("RELAUNCH", {Firing()}, 2, 30));
    r->InitRelaunch(r->m_lpSkill, r->transform(), 1.5f, 3.1f, nullptr);
    // 1.5 x 3.1 = 4.65, rounded up.
    EXPECT_FLOAT_EQ(r->ADDPOWER(), 5);
    EXPECT_FLOAT_EQ(r->ANGLE(), 30);
    csMissile* shot = Missile();
    ASSERT_EQ(r->IsRelaunch(shot), 1);  // a main-weapon shot: generation 1 of its relaunch
    EXPECT_EQ(r->IsRelaunch(shot), 2);  // now entered as 1
    csMissile* first = Missile();
    r->AddRelaunch(first, 1);
    EXPECT_EQ(r->IsRelaunch(first), 2);
    csMissile* second = Missile();
    r->AddRelaunch(second, 2);
    // Entered as generation 2 with a maximum of 2, so the chain ends here.
    EXPECT_EQ(r->IsRelaunch(second), 0);
    EXPECT_EQ(r->IsRelaunch(nullptr), 0);

    const csSkillvalues::Acts acts = Acts({{"SKILLCOUNT1.CHANGE", 3}});
    // A new init sets a new maximum but keeps the list, so the missile is still known as
    // generation 2 and may now go on to 3.
    r->InitRelaunch(r->m_lpSkill, r->transform(), 1, 1, &acts);
    EXPECT_EQ(r->IsRelaunch(second), 3);
}

TEST_F(csRelaunchTest, DropsOneGoneMissileAStep) {
    auto* r = Slot<csRelaunch>(hero, Record("RELAUNCH", {Firing()}, 2));
    r->InitRelaunch(r->m_lpSkill, r->transform(), 1, 1, nullptr);
    step.Step();  // started
    csMissile* a = Missile();
    csMissile* b = Missile();
    csMissile* kept = Missile();
    r->AddRelaunch(a, 1);
    r->AddRelaunch(b, 1);
    r->AddRelaunch(kept, 1);
    // The two missiles go in different ways, one by destroying its object and one by its flag
    // alone; both must count as gone.
    eng::Destroy(a->gameObject());
    b->m_bDestroyed = true;
    step.Step();
    // Two are gone but one step removes a single entry, so 3 become 2 and the next step brings the
    // list down to 1.
    EXPECT_EQ(r->m_hashRelaunch.size(), 2u);
    step.Step();
    ASSERT_EQ(r->m_hashRelaunch.size(), 1u);
    EXPECT_EQ(r->m_hashRelaunch[0].first.get(), kept);
}

}  // namespace
