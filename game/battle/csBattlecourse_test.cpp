#include "game/battle/csBattlecourse.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "game/battle/csCharacter.h"
#include "testkit/EngineTest.h"

namespace {

class csBattlecourseTest : public testkit::EngineTest {
protected:
    // One unit of that name wakes and takes those hits, on a course of its own.
    static csBattlecourse Battle(const char* unit, std::initializer_list<double> hits) {
        csBattlecourse::Current().Reset();
        auto* character = eng::GameObject::Create(unit)->AddComponent<csCharacter>();
        character->TOTALHP(100.0);
        character->HP(100.0);
        for (double h : hits) character->ApplyDamage(h, false);
        return csBattlecourse::Current();
    }
};

// Battles that went otherwise leave other courses, even where they ended alike (the same unit
// down from the same damage); battles alike leave the same.
TEST_F(csBattlecourseTest, EveryUnitAndHitMovesTheCourseOn) {
    const csBattlecourse course = Battle("Raider(Clone)", {10, 20});
    EXPECT_EQ(course.units, 1u);
    EXPECT_EQ(course.hits, 2u);
    EXPECT_EQ(Battle("Raider(Clone)", {10, 20}).hash, course.hash);
    EXPECT_NE(Battle("Raider(Clone)", {20, 10}).hash, course.hash);
    EXPECT_NE(Battle("Raider(Clone)", {30}).hash, course.hash);
    EXPECT_NE(Battle("Scout(Clone)", {10, 20}).hash, course.hash);
    csBattlecourse::Current().Reset();
}

}  // namespace
