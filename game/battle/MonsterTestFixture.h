/*
 * Sets up a small battle for worm and monster tests and records what the units ask of their
 * manager. MonsterTest::SetUp has to run first: it creates the table store, the hero and the
 * holders, and registers the templates that the spawn helpers load. Spawned units sit under
 * `enemies`, and their calls into csGameManager land in RecordingManager's vectors and counters,
 * which a test reads after stepping. The unit builders, the skeleton data and the projectile
 * record are tied together by template paths and animation names, so a renamed string has to
 * change on both sides.
 */
#pragma once
// What the enemy-unit tests share: a battle manager that records what the
// units ask of it, the table store, a hero ship to chase, and two small unit
// templates (an image worm and a skeletal monster with three mount points).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonAnimationData.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/BattleTestStep.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMonster.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace monstertest {

using battletest::kStep;
inline constexpr const char* kWormTemplate = "Prefabs/Char/Worm";
inline constexpr const char* kMonsterTemplate = "Prefabs/Char/Mon";
inline constexpr const char* kSkeleton = "Spine/Mon";
inline constexpr int32_t kShot = 501;  // projectile record with a warning effect

// None of the overrides calls its base version, so a recorded event has no further effect in the
// manager. The recorded object pointers are raw and own nothing; they can be compared at any time
// but followed only while the object lives.
class RecordingManager : public csGameManager {
public:
    struct Death {
        csCharacter* unit;
        bool selfdestruct, summoned;
        csCharacter* killer;
    };
    struct Number {
        int32_t uniq;
        bool boss;
        float shown, removed;
        bool critical, alt, dead;
    };
    // Keeps the arguments the tests look at together with the object handed back, so a test can
    // also check what the caller did to that object afterwards.
    struct Call {
        int32_t monster;
        eng::GameObject* spawn;
        eng::GameObject* target;
        float showdist;
        int32_t level;
        bool summoned;
        bool showarrow;
        eng::GameObject* made;
    };
    std::vector<Death> deaths;
    std::vector<Number> numbers;
    std::vector<std::pair<eng::GameObject*, eng::GameObject*>> arrows;
    std::vector<int32_t> aps, hps;
    std::vector<int32_t> timelines;  // unique indexes
    std::vector<Call> calls;
    std::vector<eng::Vector3> buffs;  // bonus pickups asked for
    int combos = 0, bossHits = 0, regenAsks = 0;
    // The answer IsViewScreen gives for every point; set it to false to test off-screen behaviour
    // without moving anything.
    bool onScreen = true;
    bool placeOnRegen = true;  // answer RegenMonster with regenPoint
    eng::Vector3 regenPoint{0.f, 10.f, 0.f};

    bool DeadMonsterforCheckcollision(csCharacter* unit, eng::Transform*, bool selfdestruct, bool summoned,
                                      csCharacter* killer) override {
        deaths.push_back({unit, selfdestruct, summoned, killer});
        return false;
    }
    // Hands back the transform of a fresh object on each call, so the caller has a real, separate
    // one to move or attach.
    eng::Transform* MonsterDamage(int32_t uniq, bool boss, float shown, float removed, bool critical,
                                  bool alt, bool dead) override {
        numbers.push_back({uniq, boss, shown, removed, critical, alt, dead});
        return eng::GameObject::Create("Number")->transform();
    }
    void ChangeArrowTail(eng::GameObject* dead, eng::GameObject* next) override {
        arrows.emplace_back(dead, next);
    }
    eng::GameObject* CreateAP(int32_t ap, eng::Vector3) override {
        aps.push_back(ap);
        return nullptr;
    }
    eng::GameObject* CreateHP(int32_t amount, eng::Vector3) override {
        hps.push_back(amount);
        return nullptr;
    }
    // Placement happens inside the call, before the asking worm gets control back. With
    // placeOnRegen false the ask is still counted, but the worm is left without a new place.
    void RegenMonster(csWorm* monster, float) override {
        ++regenAsks;
        if (placeOnRegen) monster->RegenMonster(regenPoint);
    }
    bool IsViewScreen(eng::Vector3) const override { return onScreen; }
    void CheckNextTimeline(int32_t uniq, int32_t, eng::Vector3, eng::Quaternion, bool,
                           csCharacter*) override {
        timelines.push_back(uniq);
    }
    void CheckCombo(eng::Vector3) override { ++combos; }
    eng::GameObject* CreateMonsterHead(int32_t, int32_t, int32_t monster, eng::GameObject* spawn,
                                       eng::GameObject* target, int32_t, float, float showdist, float, float,
                                       float, int32_t, bool, int32_t level, bool summoned, bool,
                                       bool showarrow, eng::GameObject*, int32_t, bool, float) override {
        // Created without a parent, so it does not appear among the children of `enemies`.
        eng::GameObject* made = eng::GameObject::Create("Called");
        calls.push_back({monster, spawn, target, showdist, level, summoned, showarrow, made});
        return made;
    }
    void PlusBossdamagecount() override { ++bossHits; }
    void GenerateBuffIcon(eng::Vector3 point, bool) override { buffs.push_back(point); }
};

// Image worm: the sprite player on "Axis", the figure zone "Axis/Image".
inline eng::GameObject* BuildWorm(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Worm", parent);
    auto* axis = eng::GameObject::Create("Axis", root);
    auto* anim = axis->AddComponent<eng::Animation>();
    // Both clips play once. Tests that wait for one to finish depend on these lengths: 0.5 s for
    // idle, 0.583 s for dead.
    anim->AddClip({.name = "Ani_Goldmonster_Idle", .length = 0.5f, .loop = false, .events = {}});
    anim->AddClip({.name = "Ani_Goldmonster_dead", .length = 0.583f, .loop = false, .events = {}});
    auto* image = eng::GameObject::Create("Image", axis);
    image->SetTag("ENEMY");
    image->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    eng::GameObject::Create("UI", root);
    return root;
}

// Skeletal monster: "Axis/Spine" with the figure, three mount points under "Axis".
inline eng::GameObject* BuildMonster(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Mon", parent);
    auto* axis = eng::GameObject::Create("Axis", root);
    auto* spine = eng::GameObject::Create("Spine", axis);
    spine->SetTag("ENEMY");
    spine->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    auto* figure = spine->AddComponent<eng::SkeletonAnimation>();
    // The path has to be set before Initialize, and SetUp has to have registered data under it
    // before this template is instantiated.
    figure->SetSkeletonDataPath(kSkeleton);
    figure->Initialize(true);
    eng::GameObject::Create("UI", spine);
    // Gives Muzzle1 at (-1, 1), Muzzle2 at (0, 1) and Muzzle3 at (1, 1), all relative to "Axis";
    // the distinct x values let a test tell which mount was used.
    const float xs[] = {-1.f, 0.f, 1.f};
    for (int i = 0; i < 3; ++i) {
        auto* mount = eng::GameObject::Create("Muzzle" + std::to_string(i + 1), axis);
        mount->transform()->SetLocalPosition({xs[i], 1.f, 0.f});
    }
    return root;
}

// Named defaults for the long argument list of InitMonsterHead, so that a test writes only the
// values it is about, as in {.level = 3}. SpawnChain also passes uniq, grade, level and summoned
// on to the segments, which keeps a chain consistent.
struct Head {
    int32_t uniq = 7;
    int32_t grade = 0;
    float showdist = 10.f;
    float playtime = 0.f;
    float regendist = 0.f;
    int32_t ap = 0;
    int32_t level = 1;
    bool summoned = false;
    bool boss = false;
    bool dangle = false;
    int32_t strikermodel = 0;
    bool bosswave = false;
};

class MonsterTest : public testkit::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // The same step as the Stepper member below; if the two differed, unit time and frame
        // count would drift apart.
        eng::Time::fixedDeltaTime = kStep;
        // A fixed seed makes the units' random draws repeat from run to run.
        eng::Random::InitState(1234);
        store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        store->m_Services = std::make_shared<jsServiceArray>();
        store->m_Services->HPHEALERPER = 30;
        auto shot = std::make_shared<jsMissiledata>();
        shot->UNIQINDEX = kShot;
        // PREFAB and PREANI name the two templates registered under "Prefabs/Missile/" further
        // down.
        shot->PREFAB = "Bullet";
        shot->PREANI = "Warn";
        shot->PRETIME = 0.5f;
        store->m_hashMissiles[kShot] = shot;

        // Each entry is a name, a length in seconds and its timed events. In the two death
        // animations the action fires at 0.0625 s and "endattack" at 0.1875 s, both inside the
        // 0.25 s length. These times are binary fractions, so they are exact as floats.
        auto data = std::make_shared<eng::SkeletonAnimationData>("Mon");
        // An attack animation carries an event of its own name: the queue key.
        data->animations = {
            {"idle", 1.f, {}},
            {"appear", 0.25f, {}},
            {"out", 0.25f, {}},
            {"die", 0.25f, {}},
            {"attack1", 0.25f, {{0.125f, "attack1", 0, 0.f, ""}}},
            {"callmonster", 0.25f, {{0.125f, "callmonster", 0, 0.f, ""}}},
            {"deadattack", 0.25f, {{0.0625f, "deadattack", 0, 0.f, ""}, {0.1875f, "endattack", 0, 0.f, ""}}},
            {"deadcallmonster",
             0.25f,
             {{0.0625f, "deadcallmonster", 0, 0.f, ""}, {0.1875f, "endattack", 0, 0.f, ""}}}};
        eng::Resources::Register(kSkeleton, data);
        eng::Resources::RegisterTemplate(kWormTemplate, BuildWorm);
        eng::Resources::RegisterTemplate(kMonsterTemplate, BuildMonster);
        for (const char* name : {"Prefabs/Missile/Bullet", "Prefabs/Missile/Warn"})
            eng::Resources::RegisterTemplate(name, [name](eng::GameObject* parent) {
                // "Prefabs/Missile/" is 16 characters long, so substr(16) leaves "Bullet" or
                // "Warn" as the object's name. The lambda may keep the bare pointer because it
                // points to a string literal.
                return eng::GameObject::Create(std::string(name).substr(16), parent);
            });

        manager = eng::GameObject::Create("GameManager")->AddComponent<RecordingManager>();
        manager->m_bGametiming = true;
        missiles = eng::GameObject::Create("MissileManager");
        manager->m_MissileManager = missiles;
        enemies = eng::GameObject::Create("EnemyManager");
        manager->m_EnemyManager = enemies;
        hero = eng::GameObject::Create("Hero")->AddComponent<csHero>();
        hero->m_dHP = hero->m_dTotalHP = 100;
        manager->m_lpHero = hero;
    }

    // A monster record with one grade row.
    static std::shared_ptr<jsMonsterdata> Record(int32_t hp, float longArmor = 0.f, float crashArmor = 0.f,
                                                 float glove = 0.f) {
        // Every call builds a new record, so a test may alter its own without touching another
        // unit's.
        auto r = std::make_shared<jsMonsterdata>();
        r->UNIQINDEX = 40;
        jsMonsterBase row;
        row.HP = hp;
        row.LONGATTACK = 10.f;
        row.CRASHATTCK = 5.f;
        row.LONGARMOR = longArmor;
        row.CRASHARMOR = crashArmor;
        row.GLOVE = glove;
        r->BASEDATAS = std::vector<jsMonsterBase>{row};
        return r;
    }

    template <class T>
    T* Make(const char* tmpl, eng::Vector3 pos) {
        // The unit comes back attached but not initialised; SpawnHead and SpawnChain make the Init
        // call. The position is set before the component is added, so the unit finds itself in
        // place from the start.
        eng::GameObject* o = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(tmpl), enemies);
        o->transform()->SetPosition(pos);
        return o->AddComponent<T>();
    }

    template <class T = csMonster>
    T* SpawnHead(const char* tmpl, eng::Vector3 pos, std::shared_ptr<const jsMonsterdata> record,
                 std::shared_ptr<const jsAidataArray> ai = nullptr, const Head& h = {}) {
        T* unit = Make<T>(tmpl, pos);
        // EXPECT_TRUE is used because gtest's ASSERT macros need a function returning void; the
        // unit is therefore returned even when its setup fails. The hero must already exist, as it
        // is passed as the target.
        EXPECT_TRUE(unit->InitMonsterHead(0, h.uniq, h.grade, std::move(record), std::move(ai),
                                          hero->gameObject(), {}, h.showdist, h.playtime, h.regendist, h.ap,
                                          h.level, h.summoned, h.boss, h.dangle, false, h.strikermodel,
                                          h.bosswave, 0.f));
        return unit;
    }

    // A head and n - 1 segments behind it along -y, `spacing` apart.
    template <class T = csWorm>
    std::vector<T*> SpawnChain(const char* tmpl, int n, float spacing,
                               std::shared_ptr<const jsMonsterdata> record,
                               std::shared_ptr<const jsAidataArray> ai = nullptr, const Head& h = {}) {
        // `record` is copied here, not moved, because every segment below needs it again; the
        // whole chain shares one record.
        std::vector<T*> chain{SpawnHead<T>(tmpl, {0.f, 0.f, 0.f}, record, ai, h)};
        for (int i = 1; i < n; ++i) {
            T* seg = Make<T>(tmpl, {0.f, -spacing * static_cast<float>(i), 0.f});
            // chain.back() is the unit just ahead, so the new segment may be pushed only after
            // this call. With n = 3 and spacing 2 the units stand at y = 0, -2 and -4. The is_same
            // flag is true for csWorm itself but false for a class derived from it.
            EXPECT_TRUE(seg->InitMonsterTail(h.uniq, h.grade, record, 0, spacing, chain.back(), h.level,
                                             h.summoned, std::is_same_v<T, csWorm>, 0.f));
            chain.push_back(seg);
        }
        return chain;
    }

    // One fixed step per frame; the first frame starts the units.
    testkit::Stepper steps{kStep};
    // Plain observers that stay null until SetUp fills them.
    csJsondatas* store = nullptr;
    RecordingManager* manager = nullptr;
    eng::GameObject* missiles = nullptr;
    eng::GameObject* enemies = nullptr;
    csHero* hero = nullptr;
};

// An AI record set of one action1 (plain chase) and the given lists.
inline std::shared_ptr<jsAidataArray> Chase(float speed, float rotspeed = 0.f) {
    auto set = std::make_shared<jsAidataArray>();
    jsAidata& ai = set->AI.emplace();
    jsAction1 a;
    a.ACTIONTYPEINDEX = 99;
    a.SPEED = speed;
    a.ROTSPEED = rotspeed;
    ai.ACTION1 = std::vector<jsAction1>{a};
    // Present but empty, which differs from leaving the list unset.
    ai.ACTION2 = std::vector<jsAction2>{};
    return set;
}

}  // namespace monstertest
