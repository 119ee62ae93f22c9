/*
 * Checks the ring's geometry, its drone count and its turning. Ring builds a component from a
 * one-row record and runs InitCircleshield on it; the tests then read the drones' transforms or
 * step FixedUpdate by hand.
 */
#include "game/battle/skills/csCircleshield.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/skills/PassiveTestKit.h"
#include "game/battle/skills/csShielddron.h"

namespace {

class csCircleshieldTest : public passivetest::PassiveHero {
protected:
    // The centre is moved to (1, 2) before the ring is built, so a drone placed relative to the
    // world origin would fail the position checks. The record's 2.5 and the argument 3 come back
    // as each drone's recovery time and break hits.
    csCircleshield* Ring(int32_t count, float dist, float rate, const csSkillvalues::Acts* acts = nullptr) {
        jsAttackMissile row = Firing(count);
        row.DIST = dist;
        row.ATTACKANINAME = "idle";
        auto* c = Slot<csCircleshield>(hero, Record("CIRCLESHIELD", {row}, 2.5f, 0, "broken"), 0);
        c->transform()->SetPosition({1.f, 2.f, 0.f});
        c->InitCircleshield(c->m_lpSkill, hero, 3, rate, acts);
        return c;
    }
};

TEST_F(csCircleshieldTest, FourDronesSitAtRightAnglesFacingOutward) {
    csCircleshield* c = Ring(4, 2.f, 0.f);
    ASSERT_EQ(c->m_arrDrones.size(), 4u);
    // Centre (1, 2) and radius 2 at 0, 90, 180 and 270 degrees.
    const eng::Vector3 expected[] = {{3.f, 2.f, 0.f}, {1.f, 4.f, 0.f}, {-1.f, 2.f, 0.f}, {1.f, 0.f, 0.f}};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const csShielddron* d = c->m_arrDrones[k].get();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->transform()->parent(), c->transform());
        EXPECT_NEAR(d->transform()->position().x, expected[k].x, 1e-4f);
        EXPECT_NEAR(d->transform()->position().y, expected[k].y, 1e-4f);
        // Facing outward: the drone's up vector points away from the centre.
        const eng::Vector3 up = d->transform()->up();
        // Offset from the centre divided by the radius 2 gives the unit vector outward; drone 0 is
        // (3 - 1) / 2 = 1 in x.
        EXPECT_NEAR(up.x, (expected[k].x - 1.f) / 2.f, 1e-4f);
        EXPECT_NEAR(up.y, (expected[k].y - 2.f) / 2.f, 1e-4f);
        EXPECT_EQ(d->m_iBreakhits, 3);
        EXPECT_FLOAT_EQ(d->m_fRecovertime, 2.5f);
        EXPECT_EQ(d->m_strIdle, "idle");
        EXPECT_EQ(d->m_strBroken, "broken");
    }
}

TEST_F(csCircleshieldTest, ActsAddDronesAndNoRowOrCountMakesNoRing) {
    const csSkillvalues::Acts acts = Acts({{"MISSILETYPE[0].SHOOTCOUNT", 2.7f}});
    // The act's 2.7 is cut to 2 before it is added: 3 + 2 = 5.
    EXPECT_EQ(Ring(3, 1.f, 0.f, &acts)->m_arrDrones.size(), 5u);
    EXPECT_TRUE(Ring(0, 1.f, 0.f)->m_arrDrones.empty());

    // A record without missile rows must end the set-up early, leaving the list empty.
    auto* none = Slot<csCircleshield>(hero, Record("CIRCLESHIELD", {}, 1), 0);
    none->InitCircleshield(none->m_lpSkill, hero, 3, 10.f, nullptr);
    EXPECT_TRUE(none->m_arrDrones.empty());
}

TEST_F(csCircleshieldTest, TheRingTurnsAtItsRateEachStep) {
    csCircleshield* c = Ring(2, 1.f, 90.f);
    const float before = c->transform()->eulerAngles().z;
    c->FixedUpdate();
    EXPECT_NEAR(c->transform()->eulerAngles().z - before, 90.f * eng::Time::fixedDeltaTime, 1e-4f);
    // The drones turn with it, staying on their circle.
    const eng::Vector3 d = c->m_arrDrones[0]->transform()->position() - c->transform()->position();
    // The circle has radius 1, so the squared distance stays 1 after the turn.
    EXPECT_NEAR(d.x * d.x + d.y * d.y, 1.f, 1e-4f);
}

}  // namespace
