/*
 * Feeds kills one at a time to the component and reads the hero's HP around each to see which ones
 * heal and by how much. A second test checks that an act can change the needed count.
 */
#include "game/battle/skills/csKilltoHp.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/PassiveTestKit.h"

namespace {

class csKilltoHpTest : public passivetest::PassiveHero {
protected:
    // Starts the hero well below full HP, so that a heal shows as a rise.
    void SetUp() override {
        PassiveHero::SetUp();
        hero->HP(100);
    }
};

TEST_F(csKilltoHpTest, HealsEveryNthCountedKill) {
    struct Case {
        const char* name;
        float needkill;
        std::vector<int> healedat;  // counted kills that heal, of 15
    };
    const Case cases[] = {
        {"every fifth", 5, {5, 10, 15}},
        {"a count of 0 never heals", 0, {}},
        {"a negative count never heals", -2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->HP(100);
        auto* k = Slot<csKilltoHp>(hero, Record("KILLTOHP", {Firing()}, c.needkill, 0.01f));
        k->InitKilltoHp(hero, k->m_lpSkill, k->transform(), 30, 1.5f, nullptr);  // cap 45; 1 % of 1000 = 10
        std::vector<int> healed;
        for (int i = 1; i <= 15; ++i) {
            // A worthless kill goes before each counted one; if it were counted, the heals would
            // fall on other values of i.
            k->DeadMonster(Worth(0));  // no AP: not counted
            const double before = hero->HP();
            k->DeadMonster(Worth(1));
            if (hero->HP() > before) {
                healed.push_back(i);
                EXPECT_DOUBLE_EQ(hero->HP() - before, 10);  // min(45, 10)
            }
        }
        EXPECT_EQ(healed, c.healedat);
        // The count goes on even in the cases that never heal, and the null unit below leaves it
        // unchanged.
        EXPECT_EQ(k->m_iKill, 15);
        k->DeadMonster(nullptr);
        EXPECT_EQ(k->m_iKill, 15);
    }
}

TEST_F(csKilltoHpTest, NeedCountComesFromItsAct) {
    auto* k = Slot<csKilltoHp>(hero, Record("KILLTOHP", {Firing()}, 5, 1));
    jsOperatorequipSkillAct act;
    act.OBJECT = "SKILLNEEDCOUNT1.POWER";
    act.ATTACKDATA1 = 2;
    act.APPLYTYPE = 2;  // 5 - 2
    const csSkillvalues::Acts acts{act};
    // The record says 5 and the act takes off 2, so the component must need 3.
    k->InitKilltoHp(hero, k->m_lpSkill, k->transform(), 3, 1, &acts);
    EXPECT_EQ(k->m_iNeedkill, 3);
}

}  // namespace
