/*
 * Follows a stun through slow, release, guard and the next stun by running the clock just past
 * each limit. The other tests cover the shortened time for bosses and heroes, failed rolls and a
 * unit destroyed while stunned.
 */
#include "game/battle/skills/csMainstun.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csMainstunTest : public passivetest::PassiveHero {
protected:
    // The chance goes into DIST and the stun time into TIME, where InitMainstun reads them;
    // shorter and guard become DATA1 and DATA2.
    csMainstun* Stun(float chance, float stuntime = 1, float guard = 2, float shorter = 0.5f) {
        jsAttackMissile row = Firing();
        row.DIST = chance;
        row.TIME = stuntime;
        auto* s = Slot<csMainstun>(hero, Record("MAINSTUN", {row}, shorter, guard, "TestMark"));
        s->InitMainstun(s->m_lpSkill, s->transform(), 1.5f, 9.1f, nullptr);
        return s;
    }
};

TEST_F(csMainstunTest, AStunnedUnitIsGuardedUntilItsStunAndGuardHavePassed) {
    csMainstun* s = Stun(100);
    EXPECT_FLOAT_EQ(s->ADDPOWER(), 14);  // ceil(13.65)
    csCharacter* u = Unit();
    ASSERT_TRUE(s->IsStun(u));
    EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 10);
    EXPECT_FLOAT_EQ(u->ROTATEDOWN(), 10);
    ASSERT_EQ(u->transform()->childCount(), 1);  // the stun effect
    EXPECT_FALSE(s->IsStun(u));
    step.RunFor(1.05f);
    EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 0);
    EXPECT_FLOAT_EQ(u->ROTATEDOWN(), 0);
    step.Step();
    EXPECT_EQ(u->transform()->childCount(), 0);
    EXPECT_FALSE(s->IsStun(u));  // guarded
    // 1.05 s plus this passes both the 1 s stun and the 2 s guard that began after it.
    step.RunFor(2.f);
    EXPECT_TRUE(s->IsStun(u));
}

TEST_F(csMainstunTest, ABossAndAHeroAreStunnedForTheShortenedTime) {
    struct Case {
        const char* name;
        bool boss, hero;
        float restoredby;
    };
    for (const Case c : {Case{"plain", false, false, 1.f}, Case{"boss", true, false, 0.5f},
                         Case{"hero", false, true, 0.5f}}) {
        SCOPED_TRACE(c.name);
        csMainstun* s = Stun(100);
        csCharacter* u = c.hero ? BattleHero(2) : Unit();
        u->m_bIsboss = c.boss;
        ASSERT_TRUE(s->IsStun(u));
        // Checks 0.05 s before and after the expected end, so a stun too short or too long fails.
        step.RunFor(c.restoredby - 0.05f);
        EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 10);
        step.RunFor(0.1f);
        EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 0);
    }
}

TEST_F(csMainstunTest, AMissedRollStunsNothingAndAVanishedUnitIsSkipped) {
    // The roll starts at 0, so a chance of -1 can never be met.
    csMainstun* never = Stun(-1);
    csCharacter* u = Unit();
    EXPECT_FALSE(never->IsStun(u));
    EXPECT_FALSE(never->IsStun(nullptr));
    EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 0);

    csMainstun* s = Stun(100);
    ASSERT_TRUE(s->IsStun(u));
    eng::Destroy(u->gameObject());
    step.RunFor(1.2f);
    // The unit went during its stun, so it must leave the first list without entering the guarded
    // one.
    EXPECT_TRUE(s->m_arrStunned.empty());
    EXPECT_TRUE(s->m_arrGuarded.empty());
}

}  // namespace
