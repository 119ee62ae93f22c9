/*
 * Checks one direction sensor through real zone contacts: what it lets in, what it scores, and how
 * entries leave. The tests place units, missiles or warning zones in front of a ship, call Settle
 * so that the contacts reach the sensor, and then read its score or lists. Two parameterised
 * suites cover the weights and the entry rules; the single tests cover skipping, leaving,
 * destruction, initialising and the check point. Flags that decide entry have to be set before
 * Settle, as the sensor reads them when the contact arrives.
 */
#include "game/battle/csAiDirection.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/AiTestWorld.h"

namespace {

using aitest::Ship;

// One sensor in front of a ship at the origin, reaching from 1 to 41 units out.
class DirectionTest : public aitest::AiWorld {
protected:
    // The ring built here has a single sensor, so the first entry of m_AiDirections is the one
    // under test. The AI flag is set up front because contacts would otherwise be turned away.
    void SetUp() override {
        AiWorld::SetUp();
        SetArena({0.f, 0.f, 0.f}, 100.f);
        ship = MakeShip({0.f, 0.f, 0.f}, {.templateRing = false});
        ship.ai->m_bAicontrol = true;
        ring = MakeRing(ship, {{.check = {0.f, 4.f}, .zone = {0.f, 21.f}, .size = {20.f, 40.f}}});
        sensor = ring->m_AiDirections[0].get();
    }

    // Null skips nothing: dead entries are passed over before the skip comparison, so no live
    // entry can match it.
    int32_t Score() const { return sensor->GetScore(nullptr, nullptr); }

    Ship ship;
    csAiDirManager* ring = nullptr;
    csAiDirection* sensor = nullptr;
};

// Enemy and Boss are made as plain units, EnemyShip and BossShip as csHero units tagged HERO, so
// both unit lists get tested with either weight.
enum class Thing { Enemy, Boss, EnemyShip, BossShip, Missile, Warning };

// missileType matters only to Missile rows; the other rows leave it 0.
struct ScoreCase {
    const char* name;
    Thing thing;
    int32_t missileType;
    float distance;
    int32_t score;
};

class ScoreTest : public DirectionTest, public ::testing::WithParamInterface<ScoreCase> {};

// Everything is placed straight ahead of a ship at the origin, so c.distance is also the distance
// GetScore measures.
TEST_P(ScoreTest, ClosenessTimesTheWeightOfTheKind) {
    const ScoreCase& c = GetParam();
    const eng::Vector3 at{0.f, c.distance, 0.f};
    switch (c.thing) {
        case Thing::Enemy:
        case Thing::Boss:
            MakeUnit(at)->m_bIsboss = c.thing == Thing::Boss;
            break;
        case Thing::EnemyShip:
        case Thing::BossShip:
            MakeUnit<csHero>(at, 2, "HERO")->m_bIsboss = c.thing == Thing::BossShip;
            break;
        case Thing::Missile:
            MakeMissile(at, c.missileType, 2);
            break;
        case Thing::Warning:
            MakeZone(at, "WARNING");
            break;
    }
    Settle();
    EXPECT_EQ(Score(), c.score) << c.name;
}

// At distance 10 the closeness is 20, at 5 it is 25: an area missile gives 25 * 45 = 1125, a laser
// 25 * 40 = 1000, a warning 25 * 20 = 500. The rows at 30, 29.5 and 29 pin the cut to whole units,
// giving 0, 0 and 10. Kinds 0 and 6 share the plain missile weight.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreTest,
                         ::testing::Values(ScoreCase{"enemy", Thing::Enemy, 0, 10.f, 200},
                                           ScoreCase{"boss", Thing::Boss, 0, 10.f, 1200},
                                           ScoreCase{"enemyShip", Thing::EnemyShip, 0, 10.f, 200},
                                           ScoreCase{"bossShip", Thing::BossShip, 0, 10.f, 1200},
                                           ScoreCase{"enemyAt30", Thing::Enemy, 0, 30.f, 0},
                                           ScoreCase{"enemyAt29AndAHalf", Thing::Enemy, 0, 29.5f, 0},
                                           ScoreCase{"enemyAt29", Thing::Enemy, 0, 29.f, 10},
                                           ScoreCase{"areaMissile", Thing::Missile, 3, 5.f, 1125},
                                           ScoreCase{"laser", Thing::Missile, 1, 5.f, 1000},
                                           ScoreCase{"userLaser", Thing::Missile, 2, 5.f, 1000},
                                           ScoreCase{"shot", Thing::Missile, 0, 5.f, 250},
                                           ScoreCase{"otherMissileKind", Thing::Missile, 6, 5.f, 250},
                                           ScoreCase{"warning", Thing::Warning, 0, 5.f, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

// dead and out apply to units only; the missile branch of the test ignores them.
struct EntryCase {
    const char* name;
    Thing thing;
    int32_t team;
    bool dead, out;
    bool aicontrol, autopilot;
    bool counts;
};

class EntryTest : public DirectionTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, OnlyLivingEnemiesEnterWhileTheAiSteers) {
    const EntryCase& c = GetParam();
    ship.ai->m_bAicontrol = c.aicontrol;
    battle->m_bAutopilot = c.autopilot;
    const eng::Vector3 at{0.f, 10.f, 0.f};
    if (c.thing == Thing::Missile) {
        MakeMissile(at, 0, c.team);
    } else {
        // Casting one branch gives the conditional a common type, since the two calls return
        // different pointer types.
        csCharacter* unit = c.thing == Thing::Enemy ? static_cast<csCharacter*>(MakeUnit(at, c.team))
                                                    : MakeUnit<csHero>(at, c.team, "HERO");
        if (c.dead) unit->m_dHP = 0;
        unit->m_bOut = c.out;
    }
    Settle();
    // Whatever is let in at distance 10 scores at least 20 * 10 = 200, so a score above zero means
    // it was listed.
    EXPECT_EQ(Score() > 0, c.counts) << c.name;
}

// Team 1 is the ship's own. Either the AI flag or autopilot alone opens the sensor, and only the
// playerSteered row has both off. Being out bars an enemy but not a ship, while being dead bars
// both.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryTest,
    ::testing::Values(EntryCase{"enemy", Thing::Enemy, 2, false, false, true, false, true},
                      EntryCase{"autopilot", Thing::Enemy, 2, false, false, false, true, true},
                      EntryCase{"playerSteered", Thing::Enemy, 2, false, false, false, false, false},
                      EntryCase{"ownTeam", Thing::Enemy, 1, false, false, true, false, false},
                      EntryCase{"deadEnemy", Thing::Enemy, 2, true, false, true, false, false},
                      EntryCase{"enemyOut", Thing::Enemy, 2, false, true, true, false, false},
                      EntryCase{"shipOutStillCounts", Thing::EnemyShip, 2, false, true, true, false, true},
                      EntryCase{"deadShip", Thing::EnemyShip, 2, true, false, true, false, false},
                      EntryCase{"ownMissile", Thing::Missile, 1, false, false, true, false, false},
                      EntryCase{"enemyMissile", Thing::Missile, 2, false, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The three parts are 20 * 10 for the enemy, 10 * 10 for the ship and 5 * 45 for the area missile.
// Having distinct values, they show which entry a skip took out.
TEST_F(DirectionTest, SkipsAUnitOnlyAmongUnitsAndAMissileOnlyAmongMissiles) {
    auto* enemy = MakeUnit({0.f, 10.f, 0.f});
    auto* ship2 = MakeUnit<csHero>({0.f, 20.f, 0.f}, 2, "HERO");
    csMissile* shot = MakeMissile({0.f, 25.f, 0.f}, 3, 2);
    Settle();
    ASSERT_EQ(Score(), 200 + 100 + 225);
    EXPECT_EQ(sensor->GetScore(enemy, nullptr), 100 + 225);
    EXPECT_EQ(sensor->GetScore(ship2, nullptr), 200 + 225);
    EXPECT_EQ(sensor->GetScore(nullptr, shot), 300);
    EXPECT_EQ(sensor->GetScore(enemy, shot), 100);
}

TEST_F(DirectionTest, ContactsLeaveWithTheirZones) {
    auto* enemy = MakeUnit({0.f, 10.f, 0.f});
    auto* ship2 = MakeUnit<csHero>({0.f, 12.f, 0.f}, 2, "HERO");
    csMissile* beam = MakeMissile({0.f, 14.f, 0.f}, 1, 2);
    eng::Collider2D* warning = MakeZone({0.f, 16.f, 0.f}, "WARNING");
    Settle();
    ASSERT_GT(Score(), 0);
    // The zone begins one unit in front of the ship, so y = -30 lies well outside it and each of
    // the four kinds has to leave its own list.
    for (eng::Component* c : std::initializer_list<eng::Component*>{enemy, ship2, beam, warning})
        c->transform()->SetPosition({0.f, -30.f, 0.f});
    // Leaving counts even once the AI has let go of the ship.
    ship.ai->m_bAicontrol = false;
    Settle();
    EXPECT_EQ(Score(), 0);
    for (const auto& list : sensor->m_arrContacts) EXPECT_TRUE(list.empty());
}

// A destroyed unit adds nothing to the score. The next unit scores (30 - 20) * 10 = 100, and the
// size of 1 shows that no dead entry stayed behind once it was added.
TEST_F(DirectionTest, DestroyedContactsStopCountingAndMakeRoom) {
    auto* enemy = MakeUnit({0.f, 10.f, 0.f});
    Settle();
    ASSERT_EQ(Score(), 200);
    eng::Destroy(enemy->gameObject());
    Settle();
    EXPECT_EQ(Score(), 0);
    MakeUnit({0.f, 20.f, 0.f});
    Settle();
    EXPECT_EQ(Score(), 100);
    EXPECT_EQ(sensor->m_arrContacts[csAiDirection::kEnemies].size(), 1u);
}

// The hero ship is listed as well, but among the heroes, and IsContain looks only at the enemies.
TEST_F(DirectionTest, ContainsOnlyListedEnemies) {
    auto* enemy = MakeUnit({0.f, 10.f, 0.f});
    auto* ship2 = MakeUnit<csHero>({0.f, 12.f, 0.f}, 2, "HERO");
    Settle();
    EXPECT_TRUE(sensor->IsContain(enemy));
    EXPECT_FALSE(sensor->IsContain(ship2));
    EXPECT_FALSE(sensor->IsContain(nullptr));
}

TEST_F(DirectionTest, InitialisingEmptiesTheLists) {
    MakeUnit({0.f, 10.f, 0.f});
    MakeZone({0.f, 12.f, 0.f}, "WARNING");
    Settle();
    ASSERT_GT(Score(), 0);
    // There is no Settle after this call, so the score shows the lists as initialising left them.
    ring->RefreshAiDireManager();
    EXPECT_EQ(Score(), 0);
    // A sensor without an owner would score 0 too; this check makes sure the zero comes from empty
    // lists.
    EXPECT_EQ(sensor->m_lpOwner.get(), ship.ai);
}

TEST_F(DirectionTest, TheCheckPointIsTheFirstChild) {
    EXPECT_TRUE(sensor->CheckPosition() == eng::Vector3(0.f, 4.f, 0.f));
    auto* bare = eng::GameObject::Create("Bare");
    bare->transform()->SetPosition({3.f, 3.f, 0.f});
    // With no child to serve as check point, the sensor falls back to its own position.
    auto* lone = bare->AddComponent<csAiDirection>();
    EXPECT_EQ(lone->CHECKPOS.get(), nullptr);
    EXPECT_TRUE(lone->CheckPosition() == eng::Vector3(3.f, 3.f, 0.f));
    EXPECT_EQ(lone->GetScore(nullptr, nullptr), 0);  // no owner yet
}

}  // namespace
