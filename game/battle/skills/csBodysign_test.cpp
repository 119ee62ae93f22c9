#include "game/battle/skills/csBodysign.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csBodysignTest : public passivetest::PassiveHero {
protected:
    void SetUp() override {
        PassiveHero::SetUp();
        hero->HP(100);
    }
};

TEST_F(csBodysignTest, HealsOnTheThirdRamOfOneUnitInARow) {
    auto* b = Slot<csBodysign>(hero, Record("BODYSIGN", {Firing()}, 0.5f, 0.5f));
    b->InitBodysign(hero, b->m_lpSkill, b->transform(), 15, 1.3f);  // ceil(19.5) = 20
    hero->SETPASSIVEADDPOWER(4);
    EXPECT_FLOAT_EQ(b->BODYDAMAGE(), 24);
    EXPECT_FLOAT_EQ(b->ADDBODYARMORUP(), 0.5f);
    csCharacter* a = Unit();
    csCharacter* other = Unit();
    // A, B, A never heals.
    EXPECT_EQ(b->CrashEnemy(a), 1);
    EXPECT_EQ(b->CrashEnemy(other), 1);
    EXPECT_EQ(b->CrashEnemy(a), 1);
    EXPECT_DOUBLE_EQ(hero->HP(), 100);
    // Then A twice more: the third in a row heals BODYDAMAGE x ATTACKDATA2, and the count starts over.
    EXPECT_EQ(b->CrashEnemy(a), 2);
    EXPECT_EQ(b->CrashEnemy(a), 3);
    EXPECT_DOUBLE_EQ(hero->HP(), 112);
    EXPECT_EQ(b->CrashEnemy(a), 1);
    EXPECT_EQ(b->CrashEnemy(nullptr), 0);
}

}  // namespace
