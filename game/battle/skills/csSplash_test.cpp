/*
 * Runs the splash through a hero's kill, another's kill and a failed roll, counting missiles
 * before and after the delay. The cases share one battle, so each compares against its own
 * starting count.
 */
#include "game/battle/skills/csSplash.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csSplashTest : public passivetest::PassiveHero {
protected:
    void SetUp() override {
        PassiveHero::SetUp();
        // A nonzero value gives the m_fAddpower check below its meaning: the splash shot must
        // still carry 0.
        hero->m_fPassiveaddper = 0.5f;
    }
};

TEST_F(csSplashTest, FiresWhereTheHerosKillDied) {
    struct Case {
        const char* name;
        float chance;
        bool byhero;
        int shots;
    };
    const Case cases[] = {
        {"the hero's kill", 100, true, 1},
        {"another's kill", 100, false, 0},
        {"a missed roll", -1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's chance of -1 lies below any roll from 0 to 100, so its miss does not
        // depend on luck.
        auto* s = Slot<csSplash>(hero, Record("SPLASH", {Firing()}, 0, c.chance));
        s->InitSplash(s->m_lpSkill, hero, s->transform(), 40, 1.5f);
        // Lets Start run, which finds the template the shot needs.
        step.Step();
        auto* unit = eng::GameObject::Create("Monster")->AddComponent<csCharacter>();
        unit->transform()->SetPosition({5, 6, 0});
        unit->transform()->SetEulerAngles({0, 0, 30});
        csCharacter* other = BattleHero(1);
        const int before = Shots();
        s->DeadMonster(unit, c.byhero ? static_cast<csCharacter*>(hero) : other);
        // The monster goes before the delay is over, so a shot at its place proves that the
        // position was saved.
        eng::Destroy(unit->gameObject());
        EXPECT_EQ(Shots(), before);  // a tenth of a second later
        step.RunFor(0.15f);
        // Asserted, not just expected, because Fired below needs the new missile to exist.
        ASSERT_EQ(Shots() - before, c.shots);
        if (c.shots) {
            const csMissile* m = Fired(Shots() - 1);
            EXPECT_NEAR(m->transform()->position().x, 5, 0.05f);  // it has begun to fly
            EXPECT_NEAR(m->transform()->eulerAngles().z, 30, 1e-3f);
            EXPECT_FLOAT_EQ(m->m_fAddpower, 0);
            EXPECT_EQ(m->m_tfParent.get(), s->transform());
        }
    }
}

}  // namespace
