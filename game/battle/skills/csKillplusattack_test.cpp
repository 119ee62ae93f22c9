/*
 * Plays kills at chosen places and times against a kill-stack component, checking reach, cap,
 * window and marker. The second test leaves out the marker's parent object to show that counting
 * does not depend on it.
 */
#include "game/battle/skills/csKillplusattack.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csKillplusattackTest : public passivetest::PassiveHero {};

TEST_F(csKillplusattackTest, StacksNearbyKillsInOneWindow) {
    jsAttackMissile row = Firing(2);  // two stacks at most
    row.TIME = 1;                     // the window
    auto* k = Slot<csKillplusattack>(hero, Record("KILLPLUSATTACK", {row}, 10, 0, "TestMark"));
    // Has to exist before InitKillplusattack, which looks the child up by name.
    auto* atk = eng::GameObject::Create("Atk", k->gameObject());
    k->InitKillplusattack(k->m_lpSkill, k->transform(), 1.5f, 2.5f);
    eng::GameObject* marker = k->m_objMarker.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->parent(), atk->transform());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FLOAT_EQ(k->ADDDAMAGE(100), 0);

    k->DeadMonster(Unit({20, 0, 0}));  // beyond 10: nothing
    EXPECT_EQ(k->m_iStack, 0);
    EXPECT_FALSE(marker->activeSelf());

    // Distance 5 from the origin, within the reach of 10.
    k->DeadMonster(Unit({3, 4, 0}));
    EXPECT_EQ(k->m_iStack, 1);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FLOAT_EQ(k->ADDDAMAGE(10), 4 * 1 * 10);  // (1.5 + 2.5) per stack
    step.RunFor(0.5f);
    k->DeadMonster(Unit());
    k->DeadMonster(Unit());
    EXPECT_EQ(k->m_iStack, 2);  // at most SHOOTCOUNT
    // 0.5 + 0.55 = 1.05 s since the first kill but only 0.55 s since the last two, so a window
    // restarted by later kills would still be open here.
    step.RunFor(0.55f);         // the window ran from the first kill
    EXPECT_EQ(k->m_iStack, 0);
    EXPECT_FALSE(k->m_bActive);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(csKillplusattackTest, WithoutItsAtkChildHasNoMarker) {
    auto* k = Slot<csKillplusattack>(hero, Record("KILLPLUSATTACK", {Firing(3)}, 10, 0, "TestMark"));
    k->InitKillplusattack(k->m_lpSkill, k->transform(), 1, 1);
    EXPECT_EQ(k->m_objMarker.get(), nullptr);
    k->DeadMonster(Unit());
    EXPECT_EQ(k->m_iStack, 1);  // still stacks
}

}  // namespace
