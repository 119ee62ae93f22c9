/*
 * Builds an owner ship with a trigger circle and checks which colliders the range sensor lists,
 * drops and picks as targets. Most tests call the trigger callbacks directly, while a few step the
 * physics so that entering and leaving come from real overlaps. A derived fixture adds data rows
 * and a striker with a sensor of its own for the radius tests, where recording ships count the
 * calls that reach them. The last tests reuse the same fixture for the battle manager's decoy and
 * debris movement and for debris contact.
 */
#include "game/battle/csCollisionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "game/battle/csDebri.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csMonster.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csSceneTemplates.h"
#include "game/battle/csWorm.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

// The starting pair matches neither (0, true) nor (0, false), so a rollback that never reached the
// ship cannot pass for one that did.
struct RangeCalls {
    int zero = 0;
    int rollbacks = 0;
    std::pair<float, bool> lastRollback{-1.f, false};
};

// The overrides only record and do not call Base, so the ship's own range handling never runs. A
// radius that changes in these tests was therefore changed by the sensor.
template <class Base>
class RecordingShip : public Base {
public:
    RangeCalls calls;
    void ZeroRange() override { ++calls.zero; }
    void RollbackRange(float a, bool b) override {
        ++calls.rollbacks;
        calls.lastRollback = {a, b};
    }
};

// Damage leaves m_dHP alone and returns false, so one hero can take many hits of 100 in a row and
// still count them.
class RecordingHero : public RecordingShip<csHero> {
public:
    int damages = 0;
    double lastAmount = 0;
    bool Damage(double amount, bool, bool, bool, csCharacter*) override {
        ++damages;
        lastAmount = amount;
        return false;
    }
};

// Fixture with one owner on team 1 at the origin and its sensor as a child object. Units made by
// MakeUnit are on team 2 unless told otherwise, which makes them enemies.
class RangeSensorTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ownerObj = eng::GameObject::Create("Hero");
        owner = ownerObj->AddComponent<RecordingHero>();
        owner->m_iTeamnumber = 1;
        auto* sensorObj = eng::GameObject::Create("Sensor", ownerObj);
        sensorObj->AddComponent<eng::Rigidbody2D>();
        circle = sensorObj->AddComponent<eng::CircleCollider2D>();
        circle->SetIsTrigger(true);
        // With radius 5 around the origin, a unit at x = 3 overlaps the sensor and one at x = 20
        // does not.
        circle->SetRadius(5.f);
        sensor = sensorObj->AddComponent<csCollisionManager>();
        // The link is set both ways: the sensor reads its owner through m_lpOne, and the ship
        // holds its sensor in m_lpMygamemanager.
        sensor->m_lpOne = owner;
        owner->m_lpMygamemanager = sensor;
    }

    // A unit whose body collider sits two levels down ("Axis/Body"), as the
    // unit templates build it; the unit type decides where it is looked up.
    template <class Unit = csMonster>
    Unit* MakeUnit(const std::string& name, eng::Vector3 pos, int32_t team = 2, std::string tag = "ENEMY") {
        auto* root = eng::GameObject::Create(name);
        root->transform()->SetPosition(pos);
        root->AddComponent<eng::Rigidbody2D>();
        auto* unit = root->AddComponent<Unit>();
        unit->m_iTeamnumber = team;
        // Life must be above zero, since a unit with none counts as dead and is not listed.
        unit->m_dHP = 100;
        auto* axis = eng::GameObject::Create("Axis", root);
        auto* body = eng::GameObject::Create("Body", axis);
        body->SetTag(std::move(tag));
        body->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
        return unit;
    }

    // MakeUnit gives a unit one collider, so the first one found is its body. A unit with several
    // zones needs its collider passed by hand.
    static eng::Collider2D* BodyOf(const csCharacter* unit) {
        return unit->GetComponentInChildren<eng::Collider2D>(true);
    }

    // Skips the physics: the callback runs whatever the unit's position or the circle's radius, so
    // these tests check the admission rules alone.
    void Enter(const csCharacter* unit) { sensor->OnTriggerEnter2D(BodyOf(unit)); }

    eng::GameObject* ownerObj = nullptr;
    RecordingHero* owner = nullptr;
    eng::CircleCollider2D* circle = nullptr;
    csCollisionManager* sensor = nullptr;
};

// One row of the admission table. Each refused row differs from the plain enemy row in a single
// field, so a failure points at the rule that broke.
struct AdmitCase {
    const char* name;
    std::string tag;
    int32_t team;
    bool dead;
    bool out;
    bool expectListed;
};

TEST_F(RangeSensorTest, WhichEnteringCollidersAreListed) {
    const AdmitCase cases[] = {
        {"enemy", "ENEMY", 2, false, false, true},
        {"enemy ship tagged hero", "HERO", 2, false, false, true},
        {"own side", "ENEMY", 1, false, false, false},
        {"dead", "ENEMY", 2, true, false, false},
        {"outside the play area", "ENEMY", 2, false, true, false},
        {"untagged", "Untagged", 2, false, false, false},
    };
    for (const AdmitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Units of earlier rows stay in the scene, so the list is emptied to let the size check
        // below count this row's unit alone.
        sensor->m_listInrange.clear();
        csMonster* unit = MakeUnit(c.name, {1.f, 0.f, 0.f}, c.team, c.tag);
        // Death is expressed as zero life, not as a flag.
        if (c.dead) unit->m_dHP = 0;
        unit->m_bOut = c.out;
        Enter(unit);
        EXPECT_EQ(sensor->IsShootingRange(unit), c.expectListed);
        Enter(unit);  // listed at most once
        EXPECT_EQ(sensor->m_listInrange.size(), c.expectListed ? 1u : 0u);
    }
}

// A hero ship carries more zones than its figure's (the steering ring of its AI comes first): the
// ship is in range when its figure is, or two arena ships would never shoot at each other.
TEST_F(RangeSensorTest, AnEnemyShipIsInRangeByItsFigure) {
    auto* root = eng::GameObject::Create("Rival");
    auto* ship = root->AddComponent<csHero>();
    ship->m_iTeamnumber = 2;
    ship->m_dHP = 100;
    // The ring is created before the figure's zone, so a lookup that settles for the ship's first
    // collider would find the ring.
    auto* ring = eng::GameObject::Create("Direction0", eng::GameObject::Create("UserAI", root));
    ring->AddComponent<eng::CircleCollider2D>()->SetRadius(3.f);
    auto* spine = eng::GameObject::Create("Spine", eng::GameObject::Create("Axis", root));
    spine->SetTag("HERO");
    auto* zone = spine->AddComponent<eng::CircleCollider2D>();
    ship->m_tfFigure = spine->transform();
    // Guards the test itself: if the body transform were the figure, the checks below would pass
    // without proving that the figure is used.
    ASSERT_NE(ship->BODYTRANSFORM(), spine->transform());
    sensor->OnTriggerEnter2D(zone);
    EXPECT_TRUE(sensor->IsShootingRange(ship));
    // Leaving through the same zone must undo the listing, so entry and exit have to agree on
    // which transform stands for the ship.
    sensor->OnTriggerExit2D(zone);
    EXPECT_FALSE(sensor->IsShootingRange(ship));
}

TEST_F(RangeSensorTest, MonsterOnTheParentCountsAndAnOwnerlessSensorListsNothing) {
    // A monster whose collider is a direct child, and a piece of a chained (image) worm, which is
    // no csMonster but is shot at all the same.
    const auto flat = [&](const char* name, auto* unit) {
        // A generic lambda serves both calls because csMonster and csWorm are different types that
        // need the same set-up.
        SCOPED_TRACE(name);
        unit->m_iTeamnumber = 2;
        unit->m_dHP = 100;
        eng::GameObject* body = eng::GameObject::Create("Body", unit->gameObject());
        body->SetTag("ENEMY");
        sensor->OnTriggerEnter2D(body->AddComponent<eng::CircleCollider2D>());
        // Asks about the collider's transform, since that is what the list holds, not the unit's
        // root.
        EXPECT_TRUE(sensor->IsListed(body->transform()));
    };
    flat("monster", eng::GameObject::Create("Flat")->AddComponent<csMonster>());
    flat("worm piece", eng::GameObject::Create("Worm")->AddComponent<csWorm>());

    sensor->m_listInrange.clear();
    // The same kind of enemy was admitted while an owner was set, so the empty list below comes
    // from the missing owner alone.
    sensor->m_lpOne = nullptr;
    Enter(MakeUnit("Enemy", {1.f, 0.f, 0.f}));
    EXPECT_TRUE(sensor->m_listInrange.empty());
    // Has no expectation after it: the test passes if a null collider is survived.
    sensor->OnTriggerEnter2D(nullptr);
}

TEST_F(RangeSensorTest, PhysicsStepsListAndUnlistEnemies) {
    csMonster* near = MakeUnit("Near", {3.f, 0.f, 0.f});
    // Stands well inside the circle at x = 2, so only its team, the same as the owner's, keeps it
    // off the list.
    csCharacter* mate = MakeUnit<csCharacter>("Mate", {2.f, 0.f, 0.f}, 1);
    csMonster* far = MakeUnit("Far", {20.f, 0.f, 0.f});
    stepper.Step(2);
    EXPECT_TRUE(sensor->IsShootingRange(near));
    EXPECT_FALSE(sensor->IsShootingRange(mate));
    EXPECT_FALSE(sensor->IsShootingRange(far));

    // The two enemies change roles, from 3 to 30 and from 20 to 4, so one pair of steps has to
    // produce both an exit and an entry.
    near->transform()->SetPosition({30.f, 0.f, 0.f});
    far->transform()->SetPosition({4.f, 0.f, 0.f});
    stepper.Step(2);
    EXPECT_FALSE(sensor->IsShootingRange(near));
    EXPECT_TRUE(sensor->IsShootingRange(far));
    EXPECT_FALSE(sensor->IsShootingRange(nullptr));
}

TEST_F(RangeSensorTest, DeadMonsterIsForgotten) {
    csMonster* unit = MakeUnit("Enemy", {1.f, 0.f, 0.f});
    Enter(unit);
    // A null transform must leave the list as it was, which the next check confirms.
    sensor->DeadMonsterforCheckcollision(nullptr);
    EXPECT_TRUE(sensor->IsShootingRange(unit));
    // The call takes the transform of the body collider, the same one that entry put in the list.
    // The unit's root transform is a different object.
    sensor->DeadMonsterforCheckcollision(BodyOf(unit)->transform());
    EXPECT_FALSE(sensor->IsShootingRange(unit));
    sensor->OnTriggerExit2D(BodyOf(unit));  // not listed: nothing happens
    EXPECT_TRUE(sensor->m_listInrange.empty());
}

// Seen from the owner at the origin the distances are 1, 2 and 2. TieA enters before TieB, so list
// order settles the tie.
TEST_F(RangeSensorTest, ClosestEnemySkipsTheDeadAndKeepsTheFirstOfATie) {
    csMonster* nearest = MakeUnit("Nearest", {1.f, 0.f, 0.f});
    csMonster* tieA = MakeUnit("TieA", {0.f, 2.f, 0.f});
    csMonster* tieB = MakeUnit("TieB", {0.f, -2.f, 0.f});
    Enter(nearest);
    Enter(tieA);
    Enter(tieB);
    EXPECT_EQ(sensor->GetCloseEnemy(owner), nearest);

    nearest->m_dHP = 0;  // died but has not left the sensor yet
    EXPECT_EQ(sensor->GetCloseEnemy(owner), tieA);
    // Both living units are exactly 2 away, so a limit of 2 finds nobody.
    EXPECT_EQ(sensor->GetClosestInRange({0.f, 0.f, 0.f}, 2.f), nullptr) << "strictly closer than the maximum";
    // From (0, -1, 0) TieB is 1 away and TieA 3. Nearest would be about 1.4 away but is dead.
    EXPECT_EQ(sensor->GetClosestInRange({0.f, -1.f, 0.f}, 2.f), tieB);
    EXPECT_EQ(sensor->GetCloseEnemy(nullptr), nullptr);

    // Depth counts: the distance is taken in three dimensions.
    tieA->transform()->SetPosition({0.f, 2.f, 5.f});
    // TieA is now the square root of 4 + 25, about 5.4, away against 2 for TieB. Measured in the
    // plane the two would still tie and TieA would win.
    EXPECT_EQ(sensor->GetCloseEnemy(owner), tieB);

    // The test sends no exit or death call for the destroyed unit, so the search has to cope with
    // a target that vanished without notice.
    eng::DestroyImmediate(tieB->gameObject());
    EXPECT_EQ(sensor->GetCloseEnemy(owner), tieA);
}

// The boss enters between two ordinary enemies, so keeping it means removing entries on both sides
// of it. In the second row the unit named Boss lacks the flag and goes like the others.
TEST_F(RangeSensorTest, KeepBossTarget) {
    struct Case {
        const char* name;
        bool withBoss;
        bool clearAll;
        bool expectBossAlone;
    };
    const Case cases[] = {
        {"boss stays alone", true, false, true},
        {"no boss empties the list", false, false, false},
        {"clear all drops the boss too", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sensor->m_listInrange.clear();
        Enter(MakeUnit("A", {1.f, 0.f, 0.f}));
        csMonster* boss = MakeUnit("Boss", {2.f, 0.f, 0.f});
        boss->m_bIsboss = c.withBoss;
        Enter(boss);
        Enter(MakeUnit("B", {3.f, 0.f, 0.f}));
        sensor->KeepBossTarget(c.clearAll);
        // An assertion, not an expectation, so a wrong size ends the test before the boss is
        // looked up.
        ASSERT_EQ(sensor->m_listInrange.size(), c.expectBossAlone ? 1u : 0u);
        if (c.expectBossAlone) {
            EXPECT_TRUE(sensor->IsShootingRange(boss));
        }
    }
}

// Adds the data store and a striker to the base fixture. The store is never handed to the sensor,
// which has to find the rows by itself.
class RangeTableTest : public RangeSensorTest {
protected:
    void SetUp() override {
        RangeSensorTest::SetUp();
        store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        auto strikerWeapon = std::make_shared<jsStrikerWeapondata>();
        strikerWeapon->DIST = 3.f;
        // The key 7 is the striker's m_iUniqindex below. That number is all that ties the striker
        // to its row.
        store->m_hashStrikerWeapons[7] = strikerWeapon;
        auto weapon = std::make_shared<jsWeapondata>();
        weapon->DIST = 10.f;
        store->m_hashWeapons[12] = weapon;
        auto skill = std::make_shared<jsOperatorskill>();
        skill->ATTACKDATA1 = 12.9f;  // truncated to weapon 12
        owner->m_lpBasicskill = skill;

        auto* strikerObj = eng::GameObject::Create("Striker");
        striker = strikerObj->AddComponent<RecordingShip<csNewstriker>>();
        striker->m_iUniqindex = 7;
        auto* s = eng::GameObject::Create("Sensor", strikerObj);
        // No radius is set here, so the circle keeps its default of 0.5, which the test for
        // missing rows relies on.
        strikerCircle = s->AddComponent<eng::CircleCollider2D>();
        striker->m_lpMygamemanager = s->AddComponent<csCollisionManager>();
    }
    csJsondatas* store = nullptr;
    RecordingShip<csNewstriker>* striker = nullptr;
    eng::CircleCollider2D* strikerCircle = nullptr;
};

// The striker's distance of 3 is used as it stands, while the hero's weapon distance of 10 gives a
// radius of 9. The flag passed on to the ship differs too: true for the striker, false for the
// hero.
TEST_F(RangeTableTest, RollbackRangeSetsTheWeaponDistance) {
    // The call is made on the hero's sensor but resizes the striker's circle: the circle is
    // reached through the ship passed in, not through the sensor called.
    sensor->RollbackRange(striker);
    EXPECT_FLOAT_EQ(strikerCircle->radius(), 3.f);
    EXPECT_EQ(striker->calls.lastRollback, std::make_pair(0.f, true));

    sensor->RollbackRange(static_cast<csHero*>(owner));
    EXPECT_FLOAT_EQ(circle->radius(), 9.f);
    EXPECT_EQ(owner->calls.lastRollback, std::make_pair(0.f, false));
}

TEST_F(RangeTableTest, RollbackRangeWithoutARowKeepsTheRadius) {
    // No row has the key 99, and a hero without a basic skill has no weapon to look up, so both
    // lookups come back empty.
    striker->m_iUniqindex = 99;
    owner->m_lpBasicskill = nullptr;
    sensor->RollbackRange(striker);
    sensor->RollbackRange(static_cast<csHero*>(owner));
    EXPECT_FLOAT_EQ(strikerCircle->radius(), 0.5f);
    EXPECT_FLOAT_EQ(circle->radius(), 5.f);
    // The ships are still told to roll back, once each, although neither radius changed.
    EXPECT_EQ(striker->calls.rollbacks, 1);
    EXPECT_EQ(owner->calls.rollbacks, 1);
    // The cast is required: a bare nullptr would be ambiguous between the hero and striker
    // overloads. A null ship must simply be survived.
    sensor->RollbackRange(static_cast<csNewstriker*>(nullptr));
}

TEST_F(RangeTableTest, ZeroRangeShrinksTheSensorAndEmptiesIt) {
    // Gives the list an entry to lose, or the check for emptiness would pass without any clearing.
    Enter(MakeUnit("Enemy", {1.f, 0.f, 0.f}));
    sensor->ZeroRange(static_cast<csHero*>(owner));
    EXPECT_FLOAT_EQ(circle->radius(), 0.f);
    EXPECT_TRUE(sensor->m_listInrange.empty());
    EXPECT_EQ(owner->calls.zero, 1);

    sensor->ZeroRange(striker);
    EXPECT_FLOAT_EQ(strikerCircle->radius(), 0.f);
    EXPECT_EQ(striker->calls.zero, 1);
}

TEST_F(RangeSensorTest, DecoyHeroComesFromTheBattleManager) {
    // A plain sensor answers with the base version, which is always null.
    EXPECT_EQ(sensor->DECOYHERO(), nullptr);
    auto* gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
    EXPECT_EQ(csGameManager::INSTANCE.get(), gm);
    EXPECT_EQ(gm->DECOYHERO(), nullptr);
    gm->m_Decoyhero = owner;
    // The call goes through the base pointer to show that the manager's override is reached by
    // virtual dispatch.
    csCollisionManager* asBase = gm;
    EXPECT_EQ(asBase->DECOYHERO(), owner);
}

TEST_F(RangeSensorTest, DebriSpeedMovesTheHeroAndItsMissilesOnly) {
    auto* gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
    // Runs while both the hero and the missile root are unset, so the call must tolerate either
    // being null.
    gm->DebriSpeed(5.f);  // nothing to move yet
    gm->m_lpHero = owner;
    auto* missiles = eng::GameObject::Create("MissileManager");
    gm->m_MissileManager = missiles;
    auto* mine = eng::GameObject::Create("Mine", missiles)->AddComponent<csMissile>();
    mine->m_bIsheromissile = true;
    auto* theirs = eng::GameObject::Create("Theirs", missiles)->AddComponent<csMissile>();

    // One call with speed -20 shifts x by -2, a tenth of the speed. The missile without the hero
    // flag stays at 0.
    gm->DebriSpeed(-20.f);
    EXPECT_FLOAT_EQ(owner->transform()->position().x, -2.f);
    EXPECT_FLOAT_EQ(mine->transform()->position().x, -2.f);
    EXPECT_FLOAT_EQ(theirs->transform()->position().x, 0.f);
}

TEST_F(RangeSensorTest, DebrisHurtsTheHeroOnContact) {
    auto* debri = eng::GameObject::Create("Debri");
    // Everything happens at x = 50, far from the owner and its sensor circle at the origin.
    debri->transform()->SetPosition({50.f, 0.f, 0.f});
    debri->AddComponent<eng::Rigidbody2D>();
    debri->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    debri->AddComponent<csDebri>();
    auto* hero = MakeUnit<RecordingHero>("Ship", {50.f, 0.f, 0.f}, 1, "HERO");
    // Also a hero type at the same spot, so the component lookup would succeed: it is the ENEMY
    // tag on its body that spares it.
    auto* enemy = MakeUnit<RecordingHero>("NotHero", {50.f, 0.f, 0.f}, 2, "ENEMY");
    // Two steps with the overlap lasting through them still give one hit, because only entering
    // hurts.
    stepper.Step(2);
    EXPECT_EQ(hero->damages, 1);
    EXPECT_DOUBLE_EQ(hero->lastAmount, 100.0);
    EXPECT_EQ(enemy->damages, 0);
    debri->GetComponent<csDebri>()->OnTriggerEnter2D(nullptr);
}

// The pieces the debris war builds from its six templates each hurt the ship that runs into them.
TEST_F(RangeSensorTest, EveryDebrisTemplateHurtsTheHeroItMeets) {
    // The templates must be registered before the loads below can find them by path.
    RegisterSceneTemplates();
    auto* hero = MakeUnit<RecordingHero>("Ship", {50.f, 0.f, 0.f}, 1, "HERO");
    for (int i = 1; i <= kDebriTemplates; ++i) {
        const std::string path = std::string(kDebriTemplate) + std::to_string(i);
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
        ASSERT_NE(tmpl, nullptr) << path;
        // This piece sits 5 above the ship and must not touch it. With the near one 0.4 beside the
        // ship, exactly one more hit is expected for each template.
        eng::GameObject* far = eng::Instantiate(tmpl, nullptr, {50.f, 5.f, 0.f}, eng::Quaternion::identity());
        eng::GameObject* near =
            eng::Instantiate(tmpl, nullptr, {50.4f, 0.f, 0.f}, eng::Quaternion::identity());
        ASSERT_NE(near->GetComponent<csDebri>(), nullptr) << path;
        const int before = hero->damages;
        stepper.Step(2);
        EXPECT_EQ(hero->damages, before + 1) << path;
        eng::Destroy(far);
        eng::Destroy(near);
        // Lets the destroyed pieces go before the next template is measured.
        stepper.Step();
    }
}

}  // namespace
