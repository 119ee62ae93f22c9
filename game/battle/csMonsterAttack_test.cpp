/*
 * Runs a spawned monster's attacks on a stepped clock and checks what comes out: missiles in the
 * scene, and the calls and deaths recorded by the manager. A test usually spawns with Ready(),
 * hands over attack data or a killing hit, advances time, then counts. Some tests fill the attack
 * queue by hand to reach one step alone. The monster keeps pointers to the attack data, so a
 * test's local entries must stay in scope while time runs. Death attacks are set on the shared AI
 * data before Ready() spawns from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/MonsterTestFixture.h"
#include "game/battle/csMissile.h"
#include "game/battle/csMonster.h"

namespace {

using monstertest::kMonsterTemplate;
using monstertest::kShot;

// A null anim leaves ATTACKANINAME unset, which a death volley treats as having no animation to
// wait for.
jsAttackMissile Entry(const char* anim, const char* axes, int32_t shootcount = 1, float delta = 0.f) {
    jsAttackMissile e;
    if (anim) e.ATTACKANINAME = anim;
    e.AXISNAME = axes;
    e.UNIQINDEX = kShot;
    e.SHOOTCOUNT = shootcount;
    e.SHOOTDELTATIME = delta;
    e.POWER = 2.f;
    e.TIME = 10.f;
    return e;
}

jsAttacktype Kind(int32_t kind, std::vector<jsAttackMissile> entries = {}) {
    jsAttacktype t;
    t.ACTIONTYPEINDEX = kind;
    if (!entries.empty()) t.MISSILETYPE = std::move(entries);
    return t;
}

class AttackTest : public monstertest::MonsterTest {
public:
    // Speed 0 keeps the monster at its spawn point, so mount positions can be compared as plain
    // numbers.
    std::shared_ptr<jsAidataArray> set = monstertest::Chase(0.f);
    csMonster* m = nullptr;

    void SetUp() override {
        MonsterTest::SetUp();
        hero->transform()->SetPosition({0.f, 20.f, 0.f});
        // At level 3 this rate doubles the attack: 1 + 0.5 x 2 = 2.
        store->m_fMonstergrowrate = 0.5f;
    }

    // A ready (summoned: already idle) monster of level 3.
    csMonster* Ready(const char* tmpl = kMonsterTemplate, int32_t strikermodel = 0) {
        m = SpawnHead<csMonster>(tmpl, {}, Record(100), set,
                                 {.level = 3, .summoned = true, .strikermodel = strikermodel});
        steps.Step(1);
        return m;
    }

    std::vector<csMissile*> Shots() const { return missiles->GetComponentsInChildren<csMissile>(); }

    // The hit far exceeds the 100 HP; the result is false when Damage ignores it.
    bool Kill() { return m->Damage(0, nullptr, hero, 100000, false, 0, 0, 0, false, 0, false); }
};

TEST_F(AttackTest, EachVolleyWaitsForAnEventOfItsOwnAnimation) {
    Ready();
    const jsAttacktype t = Kind(10, {Entry("attack1", "Muzzle1,Muzzle3", 3, 0.5f)});
    m->ExcuteAttack(&t);
    EXPECT_EQ(m->m_lpAttacktype, &t);
    const struct {
        float until;
        size_t shots;
    } marks[] = {{0.1f, 0}, {0.3f, 2}, {0.8f, 4}, {1.3f, 6}, {2.f, 6}};
    float now = 0;
    for (const auto& mark : marks) {
        steps.RunFor(mark.until - now);
        now = mark.until;
        EXPECT_EQ(Shots().size(), mark.shots) << "at " << mark.until;
    }
    EXPECT_TRUE(m->m_hashAttackqueue["attack1"].empty());
    for (csMissile* s : Shots()) {
        EXPECT_FLOAT_EQ(s->m_fWeaponpower, 2.f);
        EXPECT_FLOAT_EQ(s->m_fBasicpower, 20.f);  // 10 x (1 + 0.5 x 2)
        EXPECT_EQ(s->m_lpShootcharacter.get(), m);
    }
}

TEST_F(AttackTest, VolleyFiresOncePerListedMountName) {
    struct Case {
        const char* name;
        const char* axes;
        std::vector<float> xs;  // mount positions fired from, in order
    };
    const Case cases[] = {
        {"two of three", "Muzzle1,Muzzle3", {-1.f, 1.f}},
        {"listed twice fires twice", "Muzzle2,Muzzle2", {0.f, 0.f}},
        {"spaces around names", "Muzzle1, Muzzle2 ,Muzzle3", {-1.f, 0.f, 1.f}},
        {"unknown name", "Nope", {}},
        {"no names", "", {}},
    };
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Missiles of the previous case must be gone at once, or they would be counted again.
        for (csMissile* s : Shots()) eng::DestroyImmediate(s->gameObject());
        const jsAttackMissile e = Entry("attack", c.axes);
        // Two entries are queued so that a return of 1 proves that just one was taken, even where
        // no mount matched and nothing was fired.
        m->m_hashAttackqueue["attack"] = {&e, &e};
        EXPECT_EQ(m->FireAttackEvent("attack"), 1);  // one entry left
        std::vector<float> xs;
        for (csMissile* s : Shots()) xs.push_back(s->transform()->position().x);
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, c.xs);
    }
}

TEST_F(AttackTest, OneAngleOffsetTurnsTheWholeVolley) {
    Ready();
    struct Case {
        const char* name;
        int32_t mode;
        float angle;
    };
    for (const Case& c : {Case{"fixed", 1, 15.f}, Case{"random", 2, 15.f}, Case{"none", 0, 15.f}}) {
        SCOPED_TRACE(c.name);
        std::set<int> signs;
        // Twenty volleys make it very unlikely that a random sign shows only one side.
        for (int volley = 0; volley < 20; ++volley) {
            for (csMissile* s : Shots()) eng::DestroyImmediate(s->gameObject());
            jsAttackMissile e = Entry("attack", "Muzzle1,Muzzle2,Muzzle3");
            e.ANGLEMODE = c.mode;
            e.ANGLE = c.angle;
            m->m_hashAttackqueue["attack"] = {&e};
            m->FireAttackEvent("attack");
            const auto shots = Shots();
            ASSERT_EQ(shots.size(), 3u);
            // The remainder brings the heading into -180 to 180, so 345 reads as -15 and its sign
            // can be seen.
            float z = std::remainder(shots[0]->transform()->eulerAngles().z, 360.f);
            for (csMissile* s : shots)
                EXPECT_NEAR(std::remainder(s->transform()->eulerAngles().z, 360.f), z, 1e-3f);
            const float expect = c.mode == 1 ? 15.f : c.mode == 0 ? 0.f : std::fabs(z);
            EXPECT_NEAR(std::fabs(z), expect, 1e-3f);
            EXPECT_LE(std::fabs(z), 15.f + 1e-3f);
            if (z != 0.f) signs.insert(z > 0 ? 1 : -1);
        }
        EXPECT_EQ(signs.size(), c.mode == 0 ? 0u : 2u);
    }
}

// The order to fire is refused outright while the stun holds. The charge is handled in the base
// class: no movement under the stun, and one step of 5 x kStep when ordered after 1.1 seconds,
// once the 1-second stun has ended.
TEST_F(AttackTest, StunnedMonsterHoldsFireButStillChargesInPlace) {
    Ready();
    m->Stun(1.f);
    const jsAttacktype fire = Kind(10, {Entry("attack1", "Muzzle1")});
    jsAttacktype charge = Kind(11);
    charge.SPEED = 5.f;
    m->ExcuteAttack(&fire);
    steps.RunFor(0.5f);
    EXPECT_TRUE(Shots().empty());
    m->ExcuteAttack(&charge);
    EXPECT_FLOAT_EQ(m->transform()->position().y, 0.f);
    steps.RunFor(0.6f);
    m->ExcuteAttack(&charge);
    EXPECT_FLOAT_EQ(m->transform()->position().y, 5.f * monstertest::kStep);
}

// The event comes between 0.05 and 0.2 seconds and spawns one monster at each of two mounts; the
// second batch follows 0.25 later, making four by 0.5 seconds.
TEST_F(AttackTest, CallOnTheAnimationEventSpawnsABatchPerMountAndInterval) {
    Ready();
    jsAttacktype t = Kind(9, {Entry("callmonster", "Muzzle1,Muzzle3")});
    t.UNIQINDEX = 77;
    t.COUNT = 2;
    t.SHOOTDELTATIME = 0.25f;
    t.DIST = 6.f;
    // Turning one mount tells a copied mount rotation apart from the monster's own.
    m->gameObject()->FindChild("Axis/Muzzle3")->transform()->SetLocalEulerAngles({0.f, 0.f, 40.f});
    m->ExcuteAttack(&t);
    steps.RunFor(0.05f);
    EXPECT_TRUE(manager->calls.empty());
    steps.RunFor(0.15f);
    EXPECT_EQ(manager->calls.size(), 2u);
    steps.RunFor(0.3f);
    ASSERT_EQ(manager->calls.size(), 4u);
    for (const auto& c : manager->calls) {
        EXPECT_EQ(c.monster, 77);
        EXPECT_TRUE(c.summoned);
        EXPECT_TRUE(c.showarrow);  // not avoided: the player's ships may pick it
        EXPECT_FLOAT_EQ(c.showdist, 6.f);
        EXPECT_EQ(c.level, 3);
        EXPECT_EQ(c.target, hero->gameObject());
        const std::string& at = c.spawn->name();
        EXPECT_TRUE(at == "Muzzle1" || at == "Muzzle3") << at;
        if (at == "Muzzle3") {
            EXPECT_NEAR(c.made->transform()->eulerAngles().z, 40.f, 1e-3f);
        }
    }
}

TEST_F(AttackTest, CallWithoutEntriesSpawnsAtOnceAtTheMonster) {
    Ready();
    jsAttacktype t = Kind(9);
    t.UNIQINDEX = 77;
    t.COUNT = 3;
    m->ExcuteAttack(&t);
    // No step is run: without entries the coroutine spawns before any wait, inside ExcuteAttack
    // itself.
    ASSERT_EQ(manager->calls.size(), 3u);
    for (const auto& c : manager->calls) {
        EXPECT_EQ(c.spawn, m->gameObject());
        EXPECT_TRUE(c.summoned);
        EXPECT_TRUE(c.showarrow);
    }
}

TEST_F(AttackTest, SelfDestructKillsQuietlyUnlessTheMonsterCannotBeHurt) {
    struct Case {
        const char* name;
        bool appearing;
        bool dies;
    };
    for (const Case& c : {Case{"ready", false, true}, Case{"appearing", true, false}}) {
        SCOPED_TRACE(c.name);
        manager->deaths.clear();
        Ready();
        jsAttacktype t = Kind(12);
        t.TIME = 0.5f;
        m->ExcuteAttack(&t);
        steps.RunFor(0.45f);
        EXPECT_FALSE(m->DEAD());
        // Set just before the blow at 0.5 seconds, so that Damage refuses it and m_bSelfdestruct
        // is lowered again.
        m->m_bAppear = c.appearing;
        steps.RunFor(0.1f);
        EXPECT_EQ(m->DEAD(), c.dies);
        EXPECT_TRUE(manager->numbers.empty());
        EXPECT_EQ(m->m_bSelfdestruct, c.dies);
        ASSERT_EQ(manager->deaths.size(), c.dies ? 1u : 0u);
        if (c.dies) {
            EXPECT_TRUE(manager->deaths[0].selfdestruct);
            EXPECT_EQ(manager->deaths[0].killer, nullptr);
        }
    }
}

// Kill reports success while the monster stays, because the volley waits 0.25 seconds. At 0.3 the
// three missiles are out, without a parent, and the death has been reported with no killer.
TEST_F(AttackTest, DeathVolleyWithoutAnimationFiresThenEndsTheMonster) {
    jsAttackMissile dead = Entry(nullptr, "Muzzle1,Muzzle2,Muzzle3");
    dead.ANISTARTTIME = 0.25f;
    set->AI->DEADMISSILE = dead;
    Ready();
    eng::Ref<eng::GameObject> obj(m->gameObject());
    EXPECT_TRUE(Kill());
    EXPECT_TRUE(manager->deaths.empty());  // it stays on the field meanwhile
    steps.RunFor(0.2f);
    EXPECT_TRUE(Shots().empty());
    EXPECT_FALSE(Kill());  // already dead: ignored
    steps.RunFor(0.1f);
    EXPECT_EQ(Shots().size(), 3u);
    for (csMissile* s : Shots()) EXPECT_EQ(s->m_tfParent.get(), nullptr);
    ASSERT_EQ(manager->deaths.size(), 1u);
    EXPECT_EQ(manager->deaths[0].killer, nullptr);
    steps.RunFor(0.3f);
    EXPECT_EQ(obj.get(), nullptr);  // after its "die"
}

// The shot has come by 0.1 seconds and the end event by 0.25. The death is reported only at the
// latter, so the monster stays between them.
TEST_F(AttackTest, DeathAnimationFiresOnItsEventsAndItsEndEventEndsTheMonster) {
    set->AI->DEADMISSILE = Entry("deadattack", "Muzzle2");
    Ready();
    eng::Ref<eng::GameObject> obj(m->gameObject());
    EXPECT_TRUE(Kill());
    steps.RunFor(0.1f);
    EXPECT_EQ(Shots().size(), 1u);
    EXPECT_TRUE(manager->deaths.empty());
    steps.RunFor(0.15f);
    ASSERT_EQ(manager->deaths.size(), 1u);
    steps.Step(1);
    EXPECT_EQ(obj.get(), nullptr);
}

TEST_F(AttackTest, DeathCallSpawnsOnItsEventThenEnds) {
    jsAttacktype call = Kind(9, {Entry("deadcallmonster", "Muzzle2")});
    call.UNIQINDEX = 77;
    call.COUNT = 1;
    set->AI->DEADCALLMONSTER = call;
    Ready();
    EXPECT_TRUE(Kill());
    steps.RunFor(0.1f);
    EXPECT_EQ(manager->calls.size(), 1u);
    EXPECT_TRUE(manager->deaths.empty());
    steps.RunFor(0.15f);
    EXPECT_EQ(manager->deaths.size(), 1u);
}

// Nothing waits here, so both spawns and the death report are complete when Kill returns.
TEST_F(AttackTest, DeathCallWithoutEntriesEndsAfterSpawning) {
    jsAttacktype call = Kind(9);
    call.UNIQINDEX = 77;
    call.COUNT = 2;
    set->AI->DEADCALLMONSTER = call;
    Ready();
    EXPECT_TRUE(Kill());
    EXPECT_EQ(manager->calls.size(), 2u);
    EXPECT_EQ(manager->deaths.size(), 1u);
}

TEST_F(AttackTest, AttackTaskStopsWhenTheMonsterDies) {
    Ready();
    const jsAttacktype t = Kind(10, {Entry("attack1", "Muzzle1", 3, 0.5f)});
    m->ExcuteAttack(&t);
    steps.RunFor(0.3f);
    EXPECT_EQ(Shots().size(), 1u);
    // Setting HP directly leaves the object in place, so it is the task's own check that stops the
    // volleys due at 0.5 and 1.0 seconds.
    m->HP(0);  // dead, not yet removed
    steps.RunFor(1.5f);
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(AttackTest, EventsWithNothingQueuedDoNothing) {
    Ready();
    eng::SkeletonEventData e;
    for (const char* name : {"attack", "attack2", "deadattack", "callmonster", "deadcallmonster"}) {
        e.name = name;
        eng::TrackEntry* track = m->m_lpSkeletonAnimation->GetCurrent(0);
        m->OnAnimationEvent(*track, e);
    }
    steps.Step(2);
    EXPECT_TRUE(Shots().empty());
    EXPECT_TRUE(manager->calls.empty());
    EXPECT_EQ(m->FireAttackEvent("attack"), 0);

    // A leaving monster keeps its queue; a death volley fires whatever the state.
    const jsAttackMissile entry = Entry("x", "Muzzle1");
    m->m_hashAttackqueue["x"] = {&entry};
    // Leaving refuses the shot without using up the entry; the death event then takes that same
    // entry, as it checks no state.
    m->m_bRegen = true;
    EXPECT_EQ(m->FireAttackEvent("x"), 0);
    EXPECT_EQ(m->m_hashAttackqueue["x"].size(), 1u);
    m->FireDeadattackEvent("x");
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(AttackTest, WarningEffectMarksTheListedMountsForItsTime) {
    Ready();
    const jsAttacktype t = Kind(10, {Entry("attack1", "Muzzle1,Muzzle3")});
    m->ExcuteAttack(&t);
    // No time has passed yet: the effect is placed before the attack's first wait.
    for (const char* mount : {"Axis/Muzzle1", "Axis/Muzzle2", "Axis/Muzzle3"}) {
        SCOPED_TRACE(mount);
        const bool listed = std::string(mount) != "Axis/Muzzle2";
        EXPECT_EQ(m->gameObject()->FindChild(mount)->childCount(), listed ? 1 : 0);
    }
    steps.RunFor(0.55f);
    EXPECT_EQ(m->gameObject()->FindChild("Axis/Muzzle1")->childCount(), 0);
}

// "Axis" is created first because mounts are looked up under the unit's first child.
eng::GameObject* BuildStrikerMonster(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("StMon", parent);
    eng::GameObject::Create("Axis", root);
    eng::GameObject::Create("Spine", root)->AddComponent<eng::SkeletonAnimation>();
    return root;
}

eng::GameObject* BuildStrikerWeapon(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Weapon_ST4", parent);
    eng::GameObject::Create("Muzzle1", root);
    eng::GameObject::Create("Muzzle2", root);
    return root;
}

// With a striker model no attack animation plays and the task fires each volley itself: two
// missiles after one step, two more once 0.5 seconds have passed.
TEST_F(AttackTest, StrikerModelFiresAtOnce) {
    eng::Resources::RegisterTemplate("Prefabs/Char/StMon", BuildStrikerMonster);
    eng::Resources::RegisterTemplate("Prefabs/Weapon/Weapon_ST4", BuildStrikerWeapon);
    Ready("Prefabs/Char/StMon", 4);
    const jsAttacktype t = Kind(10, {Entry("attack1", "Muzzle1,Muzzle2", 2, 0.5f)});
    m->ExcuteAttack(&t);
    steps.Step(1);
    EXPECT_EQ(Shots().size(), 2u);
    steps.RunFor(0.55f);
    EXPECT_EQ(Shots().size(), 4u);
}

}  // namespace
