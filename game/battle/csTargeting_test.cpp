// The battle manager's target queries, lock-on mark and pointer arrows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/battle/csBossmonster.h"
#include "game/battle/csDropTemplates.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMonster.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csLookCaptions.h"
#include "testkit/EngineTest.h"

namespace {

// A monster whose target-query flags and chain a test sets.
template <class Base>
class Target : public Base {
public:
    // Plain fields behind the overrides below, so a test can change what the queries see between
    // two calls on the same monster.
    bool noCollision = false;
    bool avoid = false;
    // The next segment of a chain. Null ends the chain, so a monster made by MakeMonster is a
    // chain of one.
    Target* next = nullptr;
    eng::GameObject* chased = nullptr;
    bool ISNOCOLLISION() const override { return noCollision; }
    bool ISAVOIDMONSTER() const override { return avoid; }
    csWorm* TAIL() const override { return next; }
    // Only records the target, so a test can check that the call arrived without any chasing
    // starting.
    void ChangeTarget(eng::GameObject* target) override { chased = target; }
};
using Monster = Target<csMonster>;
using Boss = Target<csBossmonster>;

// A ship whose aimed target is set by hand. RollbackRange only counts its calls here, so a ship's
// range cannot change through this override.
class Ship : public csHero {
public:
    csCharacter* target = nullptr;
    int rollbacks = 0;
    csCharacter* TARGETMONSTER() const override { return target; }
    void RollbackRange(float, bool) override { ++rollbacks; }
};

// Builds the smallest battle the queries need: a manager, a wave manager, the two holders that
// enemies and ships are looked up in, and a hero of team 1. Tests add units under the holders and
// then ask the manager.
class TargetingTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The arrow tests depend on this 16:9 size: their screen angle is atan(720 / 1280), about
        // 29.36 degrees.
        eng::Screen::SetResolution(1280, 720);
        RegisterDropTemplates();
        gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        auto* waves = eng::GameObject::Create("WaveManager");
        waveManager = waves->AddComponent<csWaveManager>();
        // The plain battle type for these tests. The abyss and PvP cases overwrite it through
        // waveManager, and the manager sees the change on its next call.
        waveManager->m_iBattletype = 1;
        // The manager's field takes the scene object, not the component, which is why the fixture
        // keeps its own pointer to the csWaveManager.
        gm->m_WaveManager = waves;
        gm->m_EnemyManager = eng::GameObject::Create("EnemyManager");
        gm->m_SpaceshipManager = eng::GameObject::Create("SpaceshipManager");
        // At the origin, so a target's distance is simply the length of its position. Without a
        // parent the hero stays out of the ship holder and is not a candidate itself.
        hero = MakeShip("Hero", {0.f, 0.f, 0.f}, 1, nullptr);
        gm->m_lpHero = hero;
    }

    template <class T = Monster>
    T* MakeMonster(const std::string& name, eng::Vector3 pos, eng::GameObject* parent = nullptr) {
        // Without an explicit parent the monster goes under the enemy holder, in creation order.
        // The tie cases rely on that order.
        auto* obj = eng::GameObject::Create(name, parent ? parent : gm->m_EnemyManager.get());
        obj->transform()->SetPosition(pos);
        auto* m = obj->AddComponent<T>();
        // Any team other than the hero's 1 makes it an enemy; the positive HP keeps it from being
        // filtered as dead.
        m->m_iTeamnumber = 2;
        m->m_dHP = 100;
        return m;
    }

    // A tail segment, a scene object of its own outside the enemy holder.
    Monster* AddTail(Monster* front, const std::string& name, eng::Vector3 pos) {
        // No parent here: a query can reach this segment only by following TAIL() from the front
        // one, so finding it shows that the chain was walked.
        auto* obj = eng::GameObject::Create(name);
        obj->transform()->SetPosition(pos);
        auto* m = obj->AddComponent<Monster>();
        m->m_iTeamnumber = 2;
        m->m_dHP = 100;
        front->next = m;
        return m;
    }

    // A null parent leaves the ship out of the manager's ship holder, as for the hero and the
    // copy. Passing that holder makes the ship a candidate for the queries.
    Ship* MakeShip(const std::string& name, eng::Vector3 pos, int32_t team, eng::GameObject* parent) {
        auto* obj = eng::GameObject::Create(name, parent);
        obj->transform()->SetPosition(pos);
        auto* s = obj->AddComponent<Ship>();
        s->m_iTeamnumber = team;
        s->m_dHP = 100;
        return s;
    }

    // Asks for team 1 from the hero's place unless another seeker is given. The copy flag is
    // passed through unchanged, since one test compares both values with the same seeker.
    csCharacter* Closest(float maximum = 100.f, int32_t copy = 0, eng::Transform* seeker = nullptr) {
        return gm->GetCloseEnemy(seeker ? seeker : hero->transform(), maximum, 1, copy);
    }

    // Unwraps the references into raw pointers, so a single comparison checks which units came
    // back and in what order.
    std::vector<csCharacter*> Nearest(int32_t count, float maximum) {
        std::vector<csCharacter*> out;
        for (const auto& r : gm->GetCloseEnemies(hero, 1, count, maximum)) out.push_back(r.get());
        return out;
    }

    csGameManager* gm = nullptr;
    csWaveManager* waveManager = nullptr;
    Ship* hero = nullptr;
};

// Each filter is tried on the nearer of two monsters. The answer must move from the one at
// distance 2 to the one at 6, which shows that the spoiled monster is passed over and the search
// goes on.
TEST_F(TargetingTest, ClosestEnemyFiltersAndTies) {
    struct Filter {
        const char* label;
        void (*spoil)(Monster*);
    };
    const Filter filters[] = {
        {"entering", [](Monster* m) { m->m_bAppear = true; }},
        {"dead", [](Monster* m) { m->m_dHP = 0; }},
        {"not to be collided", [](Monster* m) { m->noCollision = true; }},
        {"avoided by shooters", [](Monster* m) { m->avoid = true; }},
        {"out of the play area", [](Monster* m) { m->m_bOut = true; }},
    };
    for (const Filter& f : filters) {
        SCOPED_TRACE(f.label);
        Monster* near = MakeMonster("Near", {2.f, 0.f, 0.f});
        Monster* far = MakeMonster("Far", {6.f, 0.f, 0.f});
        // Checked before spoiling as well; otherwise a monster left out for some other reason
        // would look like a working filter.
        EXPECT_EQ(Closest(), near);
        f.spoil(near);
        EXPECT_EQ(Closest(), far);
        // Both go at once, because leftovers at the same distances would come earlier in the
        // holder and win the ties of the next case.
        eng::DestroyImmediate(near->gameObject());
        eng::DestroyImmediate(far->gameObject());
    }

    // Both monsters are at distance 5, so only their order under the holder can decide.
    Monster* first = MakeMonster("First", {0.f, 5.f, 0.f});
    MakeMonster("Second", {5.f, 0.f, 0.f});
    EXPECT_EQ(Closest(), first);       // equal distances: the earlier child
    EXPECT_EQ(Closest(5.f), nullptr);  // strictly nearer than the maximum
    EXPECT_EQ(Closest(5.001f), first);
}

TEST_F(TargetingTest, ClosestEnemyTakesTheNearestSegmentAndEnemyShips) {
    // The head is at 20 and the tail at 8. The query returns the segment itself, not the head of
    // the chain it belongs to.
    Monster* head = MakeMonster("Head", {20.f, 0.f, 0.f});
    Monster* tail = AddTail(head, "Tail", {8.f, 0.f, 0.f});
    EXPECT_EQ(Closest(), tail);
    // A dead segment drops out alone; the living head of the same chain is still found at 20.
    tail->m_dHP = 0;
    EXPECT_EQ(Closest(), head);

    // The nearest unit of all at distance 1, but of the seeker's team, so the rival at 3 has to
    // win over it.
    Ship* own = MakeShip("Wing", {1.f, 0.f, 0.f}, 1, gm->m_SpaceshipManager.get());
    Ship* enemy = MakeShip("Rival", {3.f, 0.f, 0.f}, 2, gm->m_SpaceshipManager.get());
    EXPECT_EQ(Closest(), enemy);
    // The HP filter holds for ships too, and the answer goes back to the monsters.
    enemy->m_dHP = 0;
    EXPECT_EQ(Closest(), head);
    (void)own;
}

// With the copy flag set, the hero's current target is passed over while another enemy is there,
// so the two ships spread their fire. It is a preference and not a filter: the target comes back
// when nothing else is left.
TEST_F(TargetingTest, CopyShipLeavesTheHerosTargetWhileThereIsAnother) {
    Ship* copy = MakeShip("Copy", {0.f, 0.f, 0.f}, 1, nullptr);
    copy->m_bAicontrol = true;
    Monster* aimed = MakeMonster("Aimed", {2.f, 0.f, 0.f});
    Monster* other = MakeMonster("Other", {9.f, 0.f, 0.f});
    hero->target = aimed;
    // The monster at 9 is taken although the hero's target is at 2.
    EXPECT_EQ(Closest(100.f, 1, copy->transform()), other);
    EXPECT_EQ(Closest(100.f, 0, copy->transform()), aimed);  // the flag decides
    eng::DestroyImmediate(other->gameObject());
    // With the other monster gone, the hero's target is returned rather than null.
    EXPECT_EQ(Closest(100.f, 1, copy->transform()), aimed);

    Boss* boss = MakeMonster<Boss>("Boss", {3.f, 0.f, 0.f});
    hero->target = boss;
    EXPECT_EQ(Closest(100.f, 1, copy->transform()), aimed);  // aimed is nearer; a boss target is kept
    // Now the boss is the nearest at 1 and also the hero's target. It is still chosen with another
    // monster at 2, so passing over the target does not extend to bosses.
    boss->transform()->SetPosition({1.f, 0.f, 0.f});
    EXPECT_EQ(Closest(100.f, 1, copy->transform()), boss);

    copy->m_bIsdecoy = true;
    copy->m_iTeamnumber = 2;  // an enemy decoy copy looks at ships only
    // Called directly because Closest always asks for team 1. The ship holder is empty, the hero
    // being outside it, so nothing is found even with monsters close by.
    EXPECT_EQ(gm->GetCloseEnemy(copy->transform(), 100.f, 2, 1), nullptr);
}

TEST_F(TargetingTest, AbyssPrefersTheBossInShootingRange) {
    // Battle type 7 is what brings in the boss rule; the same field with the same monsters would
    // give plain nearest-first under type 1.
    waveManager->m_iBattletype = 7;
    auto* sensorObj = eng::GameObject::Create("Sensor", hero->gameObject());
    auto* sensor = sensorObj->AddComponent<csCollisionManager>();
    // The sensor lists what is in the hero's shooting range. The test fills that list by hand, so
    // no physics step is needed.
    sensor->m_lpOne = hero;
    hero->m_lpMygamemanager = sensor;

    Monster* minion = MakeMonster("Minion", {2.f, 0.f, 0.f});
    Boss* boss = MakeMonster<Boss>("Boss", {8.f, 0.f, 0.f});
    // The collider sits two levels below the boss, as Boss, Axis, Body. The sensor lists the
    // collider's transform, so the query has to link that entry back to the boss above it.
    auto* body = eng::GameObject::Create("Body", eng::GameObject::Create("Axis", boss->gameObject()));
    body->AddComponent<eng::CircleCollider2D>();
    EXPECT_EQ(Closest(), minion);  // the boss is out of range
    sensor->m_listInrange.emplace_back(body->transform());
    EXPECT_EQ(Closest(), boss);  // in range the boss wins over the nearer minion
    // The sensor's list is not emptied here. Its entry for the destroyed body must not get in the
    // way of falling back to the nearest monster.
    eng::DestroyImmediate(boss->gameObject());
    EXPECT_EQ(Closest(), minion);  // no boss at all
    (void)minion;
}

TEST_F(TargetingTest, NearestEnemiesInAscendingOrder) {
    // Created out of distance order on purpose, so a result in holder order would fail. The
    // numbers in the names are the distances.
    Monster* m5 = MakeMonster("M5", {5.f, 0.f, 0.f});
    Monster* m1 = MakeMonster("M1", {0.f, 1.f, 0.f});
    Monster* m4 = MakeMonster("M4", {-4.f, 0.f, 0.f});
    Monster* m2 = MakeMonster("M2", {0.f, -2.f, 0.f});
    Monster* m3 = MakeMonster("M3", {3.f, 0.f, 0.f});
    // At 60, beyond each maximum used below, so it must not appear even when ten are asked for.
    MakeMonster("Far", {60.f, 0.f, 0.f});

    struct CountCase {
        int32_t count;
        float maximum;
        std::vector<csCharacter*> expected;
    };
    // Here the maximum is inclusive, unlike in GetCloseEnemy: with a limit of 4 the monster at
    // exactly 4 is in the list. A count below 1 acts as 1, but a limit of 0.5 still gives an empty
    // list, since the nearest is at 1.
    const CountCase cases[] = {
        {3, 50.f, {m1, m2, m3}}, {10, 50.f, {m1, m2, m3, m4, m5}},
        {0, 50.f, {m1}},                                      // at least one whatever the count
        {-2, 50.f, {m1}},        {5, 4.f, {m1, m2, m3, m4}},  // at most the maximum
        {5, 0.5f, {}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " within " << c.maximum);
        EXPECT_EQ(Nearest(c.count, c.maximum), c.expected);
    }
}

TEST_F(TargetingTest, NearestEnemiesKeepEnemiesAtTheSameDistance) {
    // A table keyed by distance would keep only one of these.
    Monster* north = MakeMonster("North", {0.f, 10.f, 0.f});
    Monster* east = MakeMonster("East", {10.f, 0.f, 0.f});
    Monster* south = MakeMonster("South", {0.f, -10.f, 0.f});
    // All four units are at 10, which is also the limit. The ship comes last because equal
    // distances keep the order of collection, monsters before ships.
    Ship* rival = MakeShip("Rival", {-10.f, 0.f, 0.f}, 2, gm->m_SpaceshipManager.get());
    EXPECT_EQ(Nearest(4, 10.f), (std::vector<csCharacter*>{north, east, south, rival}));
    // A count that cuts through a tie keeps the earlier ones.
    EXPECT_EQ(Nearest(2, 10.f), (std::vector<csCharacter*>{north, east}));
    Monster* close = MakeMonster("Close", {1.f, 0.f, 0.f});
    // Made last but nearest, so it moves to the front, while north and east keep their order
    // behind it.
    EXPECT_EQ(Nearest(3, 10.f), (std::vector<csCharacter*>{close, north, east}));
}

TEST_F(TargetingTest, NearestEnemiesWalkChainsAndSkipEnteringHeads) {
    Monster* head = MakeMonster("Head", {9.f, 0.f, 0.f});
    // Segments are sorted by their own distance, so the tail at 2 comes before its head at 9.
    Monster* tail = AddTail(head, "Tail", {2.f, 0.f, 0.f});
    tail->m_dHP = 0;  // dead segments are taken
    // An entering head takes its whole chain out: neither it at 1 nor its tail at 1.5 is listed,
    // though both are nearer than the expected units.
    Monster* entering = MakeMonster("Entering", {1.f, 0.f, 0.f});
    entering->m_bAppear = true;
    AddTail(entering, "EnteringTail", {1.5f, 0.f, 0.f});
    MakeShip("Wing", {0.5f, 0.f, 0.f}, 1, gm->m_SpaceshipManager.get());
    EXPECT_EQ(Nearest(5, 50.f), (std::vector<csCharacter*>{tail, head}));

    // The hero manager's form asks with the seeker's own team.
    csHeroManager* base = gm;
    // This form takes no team argument. With a count of 1 it returns only the tail at 2, the dead
    // segment being accepted here too.
    auto refs = base->GetCloseEnemies(hero, 1, 50.f);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0].get(), tail);
    // A null seeker gives an empty list, not a failure.
    EXPECT_TRUE(base->GetCloseEnemies(nullptr, 3, 50.f).empty());
}

TEST_F(TargetingTest, QueriesOnAnEmptyFieldFindNothing) {
    EXPECT_EQ(Closest(), nullptr);
    EXPECT_TRUE(Nearest(3, 100.f).empty());
    // A tolerance of 360 lets every direction in, so null can only mean that there was no monster
    // to find.
    EXPECT_EQ(gm->GetAngleEnemy({}, 0.f, 360.f, nullptr), nullptr);
    EXPECT_EQ(gm->GetCloseEnemy(nullptr, 100.f, 1, 0), nullptr);
    // Unset holders must count as empty ones, for both the single and the list query.
    gm->m_EnemyManager = nullptr;
    gm->m_SpaceshipManager = nullptr;
    EXPECT_EQ(Closest(), nullptr);
    EXPECT_TRUE(Nearest(3, 100.f).empty());
}

TEST_F(TargetingTest, SectorQuery) {
    // a = direction angle - 90, in [0, 360]: straight up is 0, left 90, down 180.
    struct SectorCase {
        const char* label;
        // A case is found when a lies within the tolerance of the asked angle. For 93 degrees a is
        // 3, 1 away from 2; for 97.5 it is 7.5, which is 5.5 away and past the tolerance of 5.
        float direction;  // degrees counter-clockwise from +x
        float angle, tolerance;
        bool found;
    };
    const SectorCase cases[] = {
        {"inside the sector", 93.f, 2.f, 5.f, true},
        {"no wrap-around at 0 and 360", 89.f, 2.f, 5.f, false},  // a = 359
        {"just past the tolerance", 97.5f, 2.f, 5.f, false},
        {"left side", 180.f, 90.f, 1.f, true},
        {"below", 270.f, 180.f, 1.f, true},
    };
    for (const SectorCase& c : cases) {
        SCOPED_TRACE(c.label);
        const float r = c.direction * 3.14159265f / 180.f;
        // Placed 5 units from the point (1, 1), not from the origin, so the direction must be
        // measured from the position passed in.
        Monster* m = MakeMonster("M", {5.f * std::cos(r) + 1.f, 5.f * std::sin(r) + 1.f, 0.f});
        EXPECT_EQ(gm->GetAngleEnemy({1.f, 1.f, 0.f}, c.angle, c.tolerance, nullptr), c.found ? m : nullptr);
        eng::DestroyImmediate(m->gameObject());
    }

    // Both are straight up with a = 0, the farther made first, so distance decides and not the
    // holder order. The one aside has a = 90 and is outside the tolerance of 10.
    Monster* farther = MakeMonster("Farther", {0.f, 9.f, 0.f});
    Monster* nearer = MakeMonster("Nearer", {0.f, 4.f, 0.f});
    MakeMonster("Aside", {-3.f, 0.f, 0.f});
    EXPECT_EQ(gm->GetAngleEnemy({}, 0.f, 10.f, nullptr), nearer);
    // The last argument leaves one object out, so the next nearest in the same sector is returned.
    EXPECT_EQ(gm->GetAngleEnemy({}, 0.f, 10.f, nearer->gameObject()), farther);
}

TEST_F(TargetingTest, AngleOfAVector) {
    struct AngleCase {
        eng::Vector3 v;
        float degrees;
    };
    // Results are signed degrees, so straight down is -90 and not 270. The z of 5 in the 45 degree
    // case must have no effect, and a zero vector gives 0.
    const AngleCase cases[] = {
        {{1.f, 0.f, 0.f}, 0.f},    {{0.f, 1.f, 0.f}, 90.f}, {{-1.f, 0.f, 0.f}, 180.f},
        {{0.f, -1.f, 0.f}, -90.f}, {{1.f, 1.f, 5.f}, 45.f}, {{-1.f, -1.f, 0.f}, -135.f},
        {{0.f, 0.f, 0.f}, 0.f},
    };
    for (const AngleCase& c : cases) EXPECT_NEAR(csGameManager::GetAngle(c.v), c.degrees, 1e-3f);
}

TEST_F(TargetingTest, LockOnMarkFollowsTheTarget) {
    gm->m_pfTargeton = eng::Resources::Load<eng::ObjectTemplate>(kTargetonTemplate);
    Monster* a = MakeMonster("A", {3.f, 0.f, 0.f});
    Monster* b = MakeMonster("B", {6.f, 0.f, 0.f});
    // The scaled target shows that the mark is reset in local space: its local scale must be one,
    // so it grows with the target.
    a->transform()->SetLocalScale({2.f, 2.f, 2.f});

    gm->LockOn(a);
    // Kept to check later that the same object is moved from target to target.
    eng::GameObject* mark = gm->m_objTargeton.get();
    ASSERT_NE(mark, nullptr);
    auto* anim = mark->GetComponent<eng::Animation>();
    EXPECT_EQ(mark->parent(), a->gameObject());
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(mark->transform()->localPosition(), eng::Vector3::zero());
    EXPECT_EQ(mark->transform()->localScale(), eng::Vector3::one());
    EXPECT_TRUE(anim->IsPlaying("Ani_Lockon"));
    EXPECT_EQ(gm->m_lpLockontarget.get(), a);

    // The clip has to be over first; only then can a replay for the same target be told apart from
    // the first run.
    stepper.RunFor(1.f);  // the clip ends
    ASSERT_FALSE(anim->isPlaying());
    gm->LockOn(a);
    EXPECT_FALSE(anim->isPlaying());  // the same target does not replay it

    gm->LockOn(b);
    EXPECT_EQ(gm->m_objTargeton.get(), mark);  // one mark, moved
    EXPECT_EQ(mark->parent(), b->gameObject());
    EXPECT_TRUE(anim->IsPlaying("Ani_Lockon"));

    // Unlocking detaches and hides the mark without destroying it, so the next lock can reuse it.
    gm->LockOn(nullptr);
    EXPECT_EQ(mark->parent(), nullptr);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(gm->m_lpLockontarget.get(), nullptr);

    // A mark that went with its target is made again.
    gm->LockOn(b);
    // The mark is a child of b and is destroyed with it, so the local pointer must not be used
    // after this line. The checks below read the manager's reference again.
    eng::DestroyImmediate(b->gameObject());
    gm->LockOn(a);
    ASSERT_NE(gm->m_objTargeton.get(), nullptr);
    EXPECT_EQ(gm->m_objTargeton->parent(), a->gameObject());
}

// Adds what the arrows need to the battle: a tagged main camera to decide what is on screen, the
// arrow template, and the UI object that holds the arrows.
class ArrowTest : public TargetingTest {
protected:
    void SetUp() override {
        TargetingTest::SetUp();
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        // Half the view is 24 units high and, at 16:9, about 42.7 wide. Targets 100 units away are
        // therefore off screen and one at (5, 5) is on it.
        cam->AddComponent<eng::Camera>()->SetOrthographicSize(24.f);
        gm->m_pfArrow = eng::Resources::Load<eng::ObjectTemplate>(kArrowTemplate);
        gm->m_objArrowmanager = eng::GameObject::CreateUI("ArrowManager");
        gm->InitArrowscreen();
    }

    // Returns where the arrow for a target at this place is put. The position is copied before
    // both objects are destroyed, so the cases do not see each other's arrows. The null check is
    // an EXPECT because ASSERT cannot be used in a function that returns a value.
    eng::Vector3 ArrowAt(eng::Vector3 target) {
        Monster* m = MakeMonster("Far", target);
        eng::GameObject* arrow = gm->MakeArrow(m->gameObject());
        EXPECT_NE(arrow, nullptr);
        const eng::Vector3 p = arrow ? arrow->transform()->localPosition() : eng::Vector3{};
        eng::DestroyImmediate(m->gameObject());
        if (arrow) eng::DestroyImmediate(arrow);
        return p;
    }
};

TEST_F(ArrowTest, ScreenLayoutFromTheScreenSize) {
    // The height keeps the ratio of the screen: 960 * 720 / 1280 = 540. The angle below is that of
    // the corner, atan(540 / 960), and decides between the side and the top or bottom edge.
    EXPECT_FLOAT_EQ(gm->REFERENCEHEIGHT(), 540.f);
    EXPECT_NEAR(gm->SCREENANGLE(), 29.357754f, 1e-4f);
}

TEST_F(ArrowTest, ArrowsSitAtTheBorderTowardsTheTarget) {
    const float H = 540.f;
    struct ArrowCase {
        const char* label;
        int32_t battletype;
        float offset;  // B
        eng::Vector3 target;
        float x, y;
    };
    // The direction is followed to a 960 by 540 border, then the coordinate across that edge is
    // pulled in. For (-100, -20) the slope is 0.2, so y = -960 * 0.2 = -192 and x = -960 + 40 =
    // -920. For (40, -100) the bottom is met first: x = 540 * 0.4 = 216 and y = -540 + 140 = -400.
    const ArrowCase cases[] = {
        {"straight above", 1, 0.f, {0.f, 100.f, 0.f}, 0.f, H - 40.f},
        {"straight above with an offset", 1, 25.f, {0.f, 100.f, 0.f}, 0.f, H - 25.f - 40.f},
        {"far to the right", 1, 0.f, {100.f, 0.f, 0.f}, 920.f, 0.f},
        {"far to the right in PvP", 4, 0.f, {100.f, 0.f, 0.f}, 520.f, 0.f},
        {"far to the right in the abyss", 7, 0.f, {100.f, 0.f, 0.f}, 520.f, 0.f},
        {"far to the left", 1, 0.f, {-100.f, 0.f, 0.f}, -920.f, 0.f},
        {"straight below", 1, 0.f, {0.f, -100.f, 0.f}, 0.f, 140.f - H},
        {"up and right, towards the top edge", 1, 0.f, {100.f, 100.f, 0.f}, H, H - 40.f},
        {"left and a little down, towards the side", 1, 0.f, {-100.f, -20.f, 0.f}, -920.f, -192.f},
        {"down and right, towards the bottom", 1, 0.f, {40.f, -100.f, 0.f}, 216.f, 140.f - H},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Type and offset must be set before ArrowAt, because MakeArrow places the arrow while
        // making it.
        waveManager->m_iBattletype = c.battletype;
        gm->m_fArrowoffset = c.offset;
        const eng::Vector3 p = ArrowAt(c.target);
        EXPECT_NEAR(p.x, c.x, 0.05f);
        EXPECT_NEAR(p.y, c.y, 0.05f);
        EXPECT_FLOAT_EQ(p.z, 0.f);
    }
}

TEST_F(ArrowTest, ArrowPointsAtItsTargetAndHidesOnScreen) {
    Monster* m = MakeMonster("Boss", {0.f, 100.f, 0.f});
    eng::GameObject* arrow = gm->MakeArrow(m->gameObject());
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->parent(), gm->m_objArrowmanager.get());
    EXPECT_TRUE(arrow->activeSelf());
    // The arrow turns about z, counter-clockwise from +x, so a target straight above gives 90.
    EXPECT_NEAR(arrow->transform()->eulerAngles().z, 90.f, 1e-3f);
    EXPECT_EQ(gm->m_hashMonsterarrows.size(), 1u);

    m->transform()->SetPosition({5.f, 5.f, 0.f});  // inside the camera's view
    // An on-screen target hides its arrow but keeps it, so the same object can be shown again when
    // the target leaves the view.
    gm->UpdateArrows();
    EXPECT_FALSE(arrow->activeSelf());
    m->transform()->SetPosition({-100.f, 0.f, 0.f});
    gm->UpdateArrows();
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_NEAR(arrow->transform()->localPosition().x, -920.f, 0.05f);

    gm->m_lpHero = nullptr;  // without the hero nothing moves
    // The target jumps to the other side, yet the arrow must stay at -920: directions are taken
    // from the hero, and there is none.
    m->transform()->SetPosition({100.f, 0.f, 0.f});
    gm->UpdateArrows();
    EXPECT_NEAR(arrow->transform()->localPosition().x, -920.f, 0.05f);
    // A missing target or a missing arrow must simply be ignored.
    gm->UpdateArrow(nullptr, arrow);
    gm->UpdateArrow(m->gameObject(), nullptr);
}

TEST_F(ArrowTest, HeroArrowsAreBlueAndKeptApart) {
    Ship* rival = MakeShip("Rival", {0.f, -100.f, 0.f}, 2, gm->m_SpaceshipManager.get());
    eng::GameObject* arrow = gm->MakeHeroArrow(rival->gameObject());
    ASSERT_NE(arrow, nullptr);
    const eng::Color c = arrow->GetComponent<eng::Image>()->color();
    EXPECT_EQ(c, eng::Color(0.1650943f, 0.5883166f, 1.f, 1.f));
    // Ship arrows have a table of their own, so the monster table must stay empty.
    EXPECT_EQ(gm->m_hashUnitarrows.size(), 1u);
    EXPECT_TRUE(gm->m_hashMonsterarrows.empty());
    EXPECT_NEAR(arrow->transform()->localPosition().y, 140.f - 540.f, 0.05f);

    // A second arrow for the same unit replaces the first.
    eng::GameObject* again = gm->MakeHeroArrow(rival->gameObject());
    // One step lets the removal of the replaced arrow take effect before the children are counted.
    stepper.Step(1);
    EXPECT_EQ(gm->m_hashUnitarrows.size(), 1u);
    EXPECT_EQ(gm->m_objArrowmanager->childCount(), 1);
    EXPECT_EQ(gm->m_objArrowmanager->GetChild(0), again);

    // Without the template no arrow can be made, and the result is null whether or not there is a
    // target.
    gm->m_pfArrow = nullptr;
    EXPECT_EQ(gm->MakeArrow(rival->gameObject()), nullptr);
    EXPECT_EQ(gm->MakeArrow(nullptr), nullptr);
}

// An arrow says what it points at: a monster, the opponent's ship, or the ship a battle guards.
TEST_F(ArrowTest, EachArrowSaysWhatItPointsAt) {
    Monster* boss = MakeMonster("Boss", {0.f, 100.f, 0.f});
    Ship* rival = MakeShip("Rival", {0.f, -100.f, 0.f}, 2, gm->m_SpaceshipManager.get());
    // Of the hero's own team, which sets it apart from the rival. Its arrow is made with MakeArrow
    // like the monster's, so the caption must come from the target and not from the call used.
    Ship* guarded = MakeShip("Decoy", {100.f, 0.f, 0.f}, 1, gm->m_SpaceshipManager.get());
    struct Case {
        const char* label;
        eng::GameObject* arrow;
        const char* words;
    };
    const Case cases[] = {
        {"a monster", gm->MakeArrow(boss->gameObject()), "Monster off screen this way"},
        {"the opponent's ship", gm->MakeHeroArrow(rival->gameObject()),
         "Opponent's ship off screen this way"},
        {"the ship guarded", gm->MakeArrow(guarded->gameObject()), "Ship to guard off screen this way"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(c.arrow, nullptr);
        EXPECT_EQ(csLookCaptions::Find(*c.arrow, false), c.words);
    }
}

TEST_F(ArrowTest, ArrowPassesToTheNextSegment) {
    // The two lie in different directions, up and left, so the jump to x = -920 shows that the
    // arrow was placed again at the handover and not only relabelled.
    Monster* head = MakeMonster("Head", {0.f, 100.f, 0.f});
    Monster* tail = MakeMonster("Tail", {-100.f, 0.f, 0.f});
    eng::GameObject* arrow = gm->MakeArrow(head->gameObject());
    gm->ChangeArrowTail(head->gameObject(), tail->gameObject());
    // An ASSERT, because the next line reads the first entry and an empty table has none.
    ASSERT_EQ(gm->m_hashMonsterarrows.size(), 1u);
    const auto& entry = gm->m_hashMonsterarrows.begin()->second;
    EXPECT_EQ(entry.target.get(), tail->gameObject());
    EXPECT_EQ(entry.arrow.get(), arrow);
    EXPECT_NEAR(arrow->transform()->localPosition().x, -920.f, 0.05f);  // placed again

    Monster* stranger = MakeMonster("Stranger", {0.f, 0.f, 0.f});
    gm->ChangeArrowTail(stranger->gameObject(), head->gameObject());  // no arrow: nothing
    // A null successor leaves the entry on its present target.
    gm->ChangeArrowTail(tail->gameObject(), nullptr);
    EXPECT_EQ(gm->m_hashMonsterarrows.begin()->second.target.get(), tail->gameObject());
}

TEST_F(TargetingTest, OutsideTheRedZone) {
    struct OutsideCase {
        const char* label;
        bool mask;
        eng::Vector3 position;
        bool outside;
    };
    // The mask's scale serves as the radius around its position. (6, 8) is exactly 10 away and
    // still inside; (6, 8.1) is about 10.08 away and outside. Without a mask no distance counts as
    // outside.
    const OutsideCase cases[] = {
        {"inside", true, {6.f, 8.f, 0.f}, false},  // distance 10, scale 10
        {"beyond", true, {6.f, 8.1f, 0.f}, true},
        {"no red mask", false, {600.f, 0.f, 0.f}, false},
    };
    auto* mask = eng::GameObject::Create("Redmask");
    mask->transform()->SetLocalScale({10.f, 10.f, 1.f});
    for (const OutsideCase& c : cases) {
        SCOPED_TRACE(c.label);
        gm->m_objRedmask = c.mask ? mask : nullptr;
        hero->transform()->SetPosition(c.position);
        EXPECT_EQ(gm->IsOutside(hero), c.outside);
    }
    EXPECT_FALSE(gm->IsOutside(nullptr));
}

TEST_F(TargetingTest, EveryMonsterChasesTheNewTarget) {
    Monster* a = MakeMonster("A", {});
    Monster* b = MakeMonster("B", {});
    // A child of the holder without a unit on it, which the walk over the children has to skip.
    eng::GameObject::Create("NoUnit", gm->m_EnemyManager.get());
    auto* decoy = eng::GameObject::Create("Decoy");
    gm->ChangeMonsterTarget(decoy);
    EXPECT_EQ(a->chased, decoy);
    EXPECT_EQ(b->chased, decoy);
}

TEST_F(TargetingTest, RollbackRangeRestoresTheShipsSensorThroughTheBattleManager) {
    auto* store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
    auto weapon = std::make_shared<jsWeapondata>();
    weapon->DIST = 10.f;
    // The skill below points here: its ATTACKDATA1 of 12 is the key of this weapon, and the
    // weapon's DIST gives the range.
    store->m_hashWeapons[12] = weapon;
    auto skill = std::make_shared<jsOperatorskill>();
    skill->ATTACKDATA1 = 12.f;
    hero->m_lpBasicskill = skill;
    auto* sensorObj = eng::GameObject::Create("Sensor", hero->gameObject());
    // The collider and the collision manager share one object, which is how the ship's sensor
    // leads to the circle to be resized.
    auto* circle = sensorObj->AddComponent<eng::CircleCollider2D>();
    hero->m_lpMygamemanager = sensorObj->AddComponent<csCollisionManager>();

    csCollisionManager* base = gm;
    // Called through the base pointer, so the result shows that the battle manager's override
    // runs. The cast names the hero overload, as the one below names the striker overload, where a
    // bare null could mean either.
    base->RollbackRange(static_cast<csHero*>(hero));
    // A DIST of 10 gives a sensor radius of 9, not 10.
    EXPECT_FLOAT_EQ(circle->radius(), 9.f);
    EXPECT_EQ(hero->rollbacks, 1);
    gm->RollbackRange(static_cast<csNewstriker*>(nullptr));  // the striker form is still reachable
    EXPECT_EQ(gm->DECOYHERO(), nullptr);
}

}  // namespace
