/*
 * Checks the mark table and the reach of csAnglespcieal on a hero from the passive test kit. The
 * first test takes one missile through marking, a wrong target, the right target and removal. The
 * second sets the reach through act keys that differ from the exact one by case or by a trailing
 * space.
 */
#include "game/battle/skills/csAnglespcieal.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csAnglespciealTest : public passivetest::PassiveHero {};

TEST_F(csAnglespciealTest, MarkedMissileIsSpecialOnceOnItsOwnTarget) {
    auto* c = Slot<csAnglespcieal>(hero, Record("ANGLESPECIAL", {Firing()}, 15));
    c->InitAnglespecial(c->m_lpSkill, c->transform(), 0.75f, nullptr);
    csMissile* m = Missile();
    csCharacter* aimed = Unit();
    csCharacter* other = Unit();
    c->AddMissile(m, aimed);
    EXPECT_FALSE(c->IsSpecial(m, other));  // another unit: not special, the mark stays
    EXPECT_EQ(c->m_hashTargets.size(), 1u);
    EXPECT_FALSE(c->IsSpecial(Missile(), aimed));  // an unmarked missile
    EXPECT_TRUE(c->IsSpecial(m, aimed));
    EXPECT_FALSE(c->IsSpecial(m, aimed));  // counted once
    // The mark was used up by the special hit, so it is set again to give DestroyMissile an entry
    // to remove.
    c->AddMissile(m, aimed);
    c->DestroyMissile(m);
    EXPECT_TRUE(c->m_hashTargets.empty());
    EXPECT_FLOAT_EQ(c->ANGLE(), 15);
    EXPECT_FLOAT_EQ(c->ADDCRITICALDAMAGE(), 0.75f);
}

TEST_F(csAnglespciealTest, ReachTakesOnlyItsExactActKey) {
    struct Case {
        const char* key;
        float dist;
    };
    const Case cases[] = {
        {"MISSILETYPE[0].DIST", 9},
        {"missiletype[0].dist", 4},   // case differs: nothing
        {"MISSILETYPE[0].DIST ", 4},  // spacing differs: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        jsAttackMissile row = Firing();
        // The row's own reach is 4, so a key that doesn't match shows up as 4 and the exact one as
        // 9.
        row.DIST = 4;
        auto* a = Slot<csAnglespcieal>(hero, Record("ANGLESPECIAL", {row}));
        const csSkillvalues::Acts acts = Acts({{c.key, 9}});
        a->InitAnglespecial(a->m_lpSkill, a->transform(), 0, &acts);
        EXPECT_FLOAT_EQ(a->DIST(), c.dist);
    }
}

}  // namespace
