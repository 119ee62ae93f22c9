/*
 * Checks what a projectile does on meeting a monster, hero or striker: damage, critical hits,
 * ailments, pulls, the contact list and its end. HitTest builds a small battle with one shooter
 * per side; Fire turns a Shot into a csMissile, and Touch and Leave pass the target's zone
 * straight to its trigger callbacks. The targets are stubs that record calls and keep their health
 * unless told to die, so one unit can be hit repeatedly. Two tables run the kinds against monsters
 * and heroes. The last group uses real colliders and steps the engine to get contacts and interval
 * damage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/BattleTestStep.h"
#include "game/battle/csAddHp.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csHeroCollision.h"
#include "game/battle/csMissile.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/csStriker.h"
#include "game/battle/csWeird.h"
#include "game/battle/csWorm.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

using battletest::kStep;

// One recorded Damage call, with fields in the order of its arguments because the stubs fill it by
// position.
struct Hit {
    int32_t kind;
    eng::Transform* source;
    csCharacter* attacker;
    float power;
    bool body;
    float glove, longIgnore, crashIgnore;
    bool critical;
    int32_t flag;  // -1: the hero's armour stage, which has none
    bool alt;
};

// A monster that records what reaches it.
class StubWorm : public csWorm {
public:
    using csWorm::REGEN;
    std::vector<Hit> hits;           // projectile hits
    std::vector<float> ailmentHits;  // the ailment entry's own damage
    std::vector<float> stuns;
    bool regen = false;
    bool killOnHit = false;

    // A negative kind is an ailment's own damage and is kept apart, so that the hits count
    // projectile hits alone. Health stays as it is unless killOnHit is set, which lets a test
    // strike the same monster again and again.
    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body, float g,
                float l, float c, bool critical, int32_t flag, bool alt) override {
        if (kind < 0) {
            ailmentHits.push_back(power);
            return false;
        }
        hits.push_back({kind, source, attacker, power, body, g, l, c, critical, flag, alt});
        if (killOnHit) m_dHP = 0;
        return killOnHit;
    }
    bool REGEN() const override { return regen; }
    void Stun(float seconds) override { stuns.push_back(seconds); }
};

// A hero that records its two damage entries and answers a shooter's queries as set.
class StubHero : public csHero {
public:
    using csHero::Damage;
    // The hero has two Damage overloads. Which list grows shows which one HitHero chose: the call
    // with an attack flag lands in entry, the call without it in armour.
    std::vector<Hit> armour, entry;
    std::vector<float> ailmentHits;
    // Slow areas entered and left, in call order, so a second entry for the same area would show
    // up.
    std::vector<csMissile*> areasIn, areasOut, forgotten;
    struct Notice {
        csMissile* missile;
        csCharacter* unit;
        bool main, secondary;
    };
    std::vector<Notice> notices;
    struct SkillCall {
        float power;
        int32_t kind;
        bool main;
        csCharacter* target;
    };
    std::vector<SkillCall> skillCalls;
    // At rate 0 no critical can roll, since no draw is below it. The multipliers 2 and 3 differ so
    // that the power tells them apart: 10 becomes 20 by a critical hit and 30 by the dice.
    float critRate = 0, critDamage = 2, diceValue = 3, passiveAddper = 0, skillBonus = 0;
    bool dice = false, special = false, killOnHit = false;

    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body, float g,
                float l, float c, bool critical, int32_t flag, bool alt) override {
        if (kind < 0)
            ailmentHits.push_back(power);
        else
            entry.push_back({kind, source, attacker, power, body, g, l, c, critical, flag, alt});
        return false;
    }
    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body, float g,
                float l, float c, bool critical, bool alt) override {
        armour.push_back({kind, source, attacker, power, body, g, l, c, critical, -1, alt});
        if (killOnHit) m_dHP = 0;
        return killOnHit;
    }
    void AddSpeedownarea(csMissile* area) override { areasIn.push_back(area); }
    void DelSpeedownarea(csMissile* area) override { areasOut.push_back(area); }
    void DestroyMissile(csMissile* missile) override { forgotten.push_back(missile); }

    bool ISCRITICALDICE() const override { return dice; }
    // The answers from here to PASSIVEADDPER come from the fields alone, whatever missile,
    // distance or target is passed.
    bool IsAnglespecial(csMissile*, csCharacter*) override { return special; }
    float CRITICALRATE(float, bool) override { return critRate; }
    float CRITICADAMAGE() const override { return critDamage; }
    float CRITICALDICE0(eng::Vector3) override { return diceValue; }
    float PASSIVEADDPER() const override { return passiveAddper; }
    using csCharacter::PASSIVEADDPER;
    // Returns the extra amount, which the caller adds: a power of 20 with a bonus of 0.5 gives 10,
    // for 30 in all. The call is recorded to show what power and target were asked about.
    float CheckSkillAddpower(float power, int32_t kind, bool main, csCharacter* target) override {
        skillCalls.push_back({power, kind, main, target});
        return power * skillBonus;
    }
    void OnHitMonster(csMissile* m, const jsMissiledata*, eng::Vector3, eng::Vector3, csCharacter* unit,
                      bool main, bool secondary) override {
        notices.push_back({m, unit, main, secondary});
    }
};

class StubStriker : public csStriker {
public:
    using csStriker::Damage;
    bool take = true;
    std::vector<int32_t> calls;
    bool Damage(int32_t kind, eng::Transform*, csCharacter*) override {
        calls.push_back(kind);
        return take;
    }
};

class StubKnife : public csCircleknife {
public:
    std::vector<csCharacter*> touched;
    void HitEnemy(csCharacter* unit) override { touched.push_back(unit); }
};

class StubAddHp : public csAddHp {
public:
    std::vector<std::pair<csCharacter*, float>> calls;
    void AddHp(csCharacter* shooter, float amount) override { calls.emplace_back(shooter, amount); }
};

// Input for Fire. The defaults give a single-hit bullet with a base of 10 × 1 + 0 = 10 and no
// shooter, so a test names only what it changes; Player and Enemy fill in the shooter.
struct Shot {
    int32_t kind = 0;
    int32_t mode = 0;
    // Meaning depends on mode: seconds between passes in mode 1, length of the hit window in mode
    // 2, remaining speed factor in mode 3.
    float ndt = 0;
    float time = 5.f;
    float bp = 10.f, wp = 1.f, add = 0.f;
    int32_t pull = 0;
    float pulldata = 0;
    bool main = false, secondary = false;
    int32_t heroattack = 0, rangetype = 0;
    float glove = 0, longIgnore = 0, crashIgnore = 0;
    csCharacter* shooter = nullptr;
    eng::Transform* parent = nullptr;
    std::vector<csWeirdtag> tags;
    eng::Vector3 at{};
    bool collider = false;  // false: contacts are handed in by the test
};

// Scene and helpers shared by the tests; units and projectiles are made through it so that they
// find the manager, the ailment data and the effect template in place.
class HitTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine's fixed step must equal the one steps advances by, or step counts would not
        // add up to the intervals the tests expect.
        eng::Time::fixedDeltaTime = kStep;
        // A fixed seed keeps the rolls the same from run to run; tests that check single draws
        // seed again themselves.
        eng::Random::InitState(7);
        store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        // Tags name their ailment by type, so a record has to be stored for each name the tests
        // use.
        for (const char* name : {"Burn", "Frost"}) {
            auto k = std::make_shared<jsStrikerWeird>();
            k->TYPE = name;
            k->TYPEINDEX = name[0] == 'B' ? 10 : 11;  // kinds that change nothing on the unit
            k->TIME = 5;
            k->OVERLAPCOUNT = 1;
            k->ISTIMERESET = 1;
            store->m_hashStrikerweirddata[name] = k;
        }
        // Gives the effect named "Hit" something to build. Effects() counts the children of the
        // effect holder, which makes a shown hit countable.
        eng::Resources::RegisterTemplate("Prefabs/Missile/Hit", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Hit", parent);
        });
        manager = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        holder = eng::GameObject::Create("MissileManager");
        manager->m_MissileManager = holder;
        effects = eng::GameObject::Create("EffectManager");
        manager->m_EffectManager = effects;
        // The shooters stand at x = -50 and 50, well away from the origin where the shots appear,
        // so they do not get into the contacts of the tests that use real colliders.
        ace = Unit<StubHero>("Ace", "HERO", 2, {-50.f, 0.f, 0.f}, 1);
        grunt = Unit<StubWorm>("Grunt", "ENEMY", 2, {50.f, 0.f, 0.f}, 0);
    }

    // A unit with its zone `depth` levels below it.
    template <class T>
    T* Unit(const char* name, const char* tag, int depth, eng::Vector3 at, int32_t team) {
        eng::GameObject* obj = eng::GameObject::Create(name);
        obj->transform()->SetPosition(at);
        T* u = obj->AddComponent<T>();
        u->m_iTeamnumber = team;
        u->m_dHP = u->m_dTotalHP = 100;
        eng::GameObject* parent = obj;
        // Puts depth - 1 "Axis" objects between unit and zone: depth 2 builds Monster/Axis/Zone
        // and depth 1 builds Monster/Zone.
        for (int i = 1; i < depth; ++i) parent = eng::GameObject::Create("Axis", parent);
        eng::GameObject* zone = eng::GameObject::Create("Zone", parent);
        zone->SetTag(tag);
        zone->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        return u;
    }
    StubWorm* Worm(int depth = 2, eng::Vector3 at = {3.f, 0.f, 0.f}) {
        return Unit<StubWorm>("Monster", "ENEMY", depth, at, 0);
    }
    StubHero* Hero(eng::Vector3 at = {-3.f, 0.f, 0.f}, int32_t team = 1) {
        return Unit<StubHero>("Hero", "HERO", 2, at, team);
    }
    static eng::Collider2D* Zone(const csCharacter* u) {
        return u->GetComponentInChildren<eng::CircleCollider2D>(true);
    }

    Shot Player() {
        Shot s;
        s.shooter = ace;
        return s;
    }
    Shot Enemy() {
        Shot s;
        s.shooter = grunt;
        return s;
    }

    // Builds the projectile under holder and initialises it from the Shot. Kind, effect and
    // explosion go in through the look record, the rest through InitMissile; an empty tag vector
    // is handed over as null.
    csMissile* Fire(const Shot& s) {
        auto look = std::make_shared<jsMissiledata>();
        look->TYPE = s.kind;
        look->EFFECTRES = "Hit";
        look->EXPLOSION = "Boom";
        eng::GameObject* o = eng::GameObject::Create("Projectile", holder);
        o->transform()->SetPosition(s.at);
        if (s.collider) o->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        auto* m = o->AddComponent<csMissile>();
        m->InitMissile(true, s.shooter, look, 0.f, 0.f, s.time, s.wp, s.bp, s.mode, s.ndt, s.parent, nullptr,
                       s.rangetype, s.glove, s.longIgnore, s.crashIgnore, s.heroattack, s.add, s.main, s.pull,
                       s.pulldata, s.secondary, s.tags.empty() ? nullptr : &s.tags);
        return m;
    }

    // Calls the trigger callback directly, without moving anything. With times above 1 the zone
    // enters again without having left, which shows whether a kind guards against repeats. Shots
    // made by Fire get no "Axis" child here, so dancers take the direct path too.
    static void Touch(csMissile* m, const csCharacter* u, int times = 1) {
        for (int i = 0; i < times; ++i) m->OnTriggerEnter2D(Zone(u));
    }
    static void Leave(csMissile* m, const csCharacter* u) { m->OnTriggerExit2D(Zone(u)); }
    // Gives 0 both for an empty list and for a projectile that keeps none, so the tables cannot
    // tell the two apart.
    static size_t Listed(const csMissile* m) { return m->m_arrContacts ? m->m_arrContacts->size() : 0; }
    int Effects() const { return effects->childCount(); }

    // chance is a percentage: 100 applies the ailment for sure and 0 never does. Power times rate
    // becomes its strength.
    static csWeirdtag Tag(const char* type, float chance, float power = 4.f, float rate = 1.f) {
        csWeirdtag t;
        t.TYPE = type;
        t.CALCUL = chance;
        t.m_fPower = power;
        t.m_fRate = rate;
        return t;
    }
    static std::vector<csWeird*> Weirds(const csCharacter* u) {
        std::vector<csWeird*> out;
        u->GetWeirds(out);
        return out;
    }

    testkit::Stepper steps{kStep};
    csJsondatas* store = nullptr;
    csGameManager* manager = nullptr;
    eng::GameObject* holder = nullptr;
    eng::GameObject* effects = nullptr;
    StubHero* ace = nullptr;    // the player's shooter
    StubWorm* grunt = nullptr;  // the enemies' shooter
};

// ---- who is hit ----

TEST_F(HitTest, SideAndTagDecideWhoIsHit) {
    struct Case {
        const char* name;
        int32_t side;     // shooter's team
        const char* tag;  // zone tag of the target
        int32_t team;     // target's team
        bool hit;
    };
    const Case cases[] = {
        {"player shot hits a monster", 1, "ENEMY", 0, true},
        {"enemy shot spares monsters", 0, "ENEMY", 0, false},
        {"opponent shot spares monsters", 2, "ENEMY", 0, false},
        {"enemy shot hits the hero", 0, "HERO", 1, true},
        {"own side's hero is spared", 1, "HERO", 1, false},
        {"player shot hits an opponent hero", 1, "HERO", 2, true},
        {"enemy shot hits a striker", 0, "STRIKER", 1, true},
        {"own side's striker is spared", 1, "STRIKER", 1, false},
        {"other tags are ignored", 1, "MISSILE", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hero is the shooter on all three sides, so nothing but its team number differs.
        auto* shooter = Hero({0.f, 50.f, 0.f}, c.side);
        const std::string tag = c.tag;
        csCharacter* target = nullptr;
        std::function<size_t()> taken;
        if (tag == "HERO") {
            auto* h = Hero({0.f, -9.f, 0.f}, c.team);
            target = h;
            taken = [h] { return h->armour.size(); };
        } else if (tag == "STRIKER") {
            auto* k = Unit<StubStriker>("Striker", "STRIKER", 1, {0.f, -9.f, 0.f}, c.team);
            target = k;
            taken = [k] { return k->calls.size(); };
        } else {
            auto* w = Unit<StubWorm>("Monster", c.tag, 2, {0.f, -9.f, 0.f}, c.team);
            target = w;
            taken = [w] { return w->hits.size(); };
        }
        Shot s;
        s.shooter = shooter;
        csMissile* m = Fire(s);
        Touch(m, target);
        EXPECT_EQ(taken(), c.hit ? 1u : 0u);
        EXPECT_EQ(m->m_bDestroyed, c.hit);
        steps.Step(1);
    }
}

TEST_F(HitTest, ZonesAreFoundUnderTheirUnits) {
    // A monster's zone may sit one or two levels below it; grandparent first.
    for (int depth : {1, 2}) {
        auto* w = Worm(depth);
        Touch(Fire(Player()), w);
        EXPECT_EQ(w->hits.size(), 1u) << depth;
    }
    // A zone under no unit is ignored.
    eng::GameObject* stray = eng::GameObject::Create("Stray");
    // The tag gets it past the first test, but with no parents both lookups in WormOf find nothing
    // and the bullet lives on.
    stray->SetTag("ENEMY");
    auto* zone = stray->AddComponent<eng::CircleCollider2D>();
    csMissile* m = Fire(Player());
    m->OnTriggerEnter2D(zone);
    EXPECT_FALSE(m->m_bDestroyed);
    // The hero's zone is two levels below it; one level finds nothing.
    auto* shallow = Unit<StubHero>("Hero", "HERO", 1, {0.f, 9.f, 0.f}, 1);
    csMissile* e = Fire(Enemy());
    Touch(e, shallow);
    EXPECT_TRUE(shallow->armour.empty());
}

TEST_F(HitTest, UnitsThatCannotBeHit) {
    struct Case {
        const char* name;
        void (*prepare)(StubWorm*, StubHero*, csMissile*);
    };
    // The first three are refused in OnContactEnter, the ignored one at the top of HitMonster.
    // None may cost the projectile its life or show an effect.
    const Case cases[] = {
        {"dead monster", [](StubWorm* w, StubHero*, csMissile*) { w->m_dHP = 0; }},
        {"leaving monster", [](StubWorm* w, StubHero*, csMissile*) { w->m_bOut = true; }},
        {"re-entering monster", [](StubWorm* w, StubHero*, csMissile*) { w->regen = true; }},
        {"ignored monster", [](StubWorm* w, StubHero*, csMissile* m) { m->AddIngnoreCharacter(w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = Worm();
        csMissile* m = Fire(Player());
        c.prepare(w, nullptr, m);
        Touch(m, w);
        EXPECT_TRUE(w->hits.empty());
        EXPECT_FALSE(m->m_bDestroyed);
        EXPECT_EQ(Effects(), 0);
    }
    const Case heroCases[] = {
        {"dead hero", [](StubWorm*, StubHero* h, csMissile*) { h->m_dHP = 0; }},
        {"dashing hero", [](StubWorm*, StubHero* h, csMissile*) { h->m_bDash = true; }},
        {"ignored hero", [](StubWorm*, StubHero* h, csMissile* m) { m->AddIngnoreCharacter(h); }},
    };
    for (const Case& c : heroCases) {
        SCOPED_TRACE(c.name);
        auto* h = Hero();
        csMissile* m = Fire(Enemy());
        c.prepare(nullptr, h, m);
        Touch(m, h);
        EXPECT_TRUE(h->armour.empty());
        EXPECT_FALSE(m->m_bDestroyed);
    }
}

TEST_F(HitTest, PiercingBulletOverTimeCannotIgnoreAnyone) {
    struct Case {
        int32_t kind, mode;
        bool ignored;
    };
    // The monster is ignored in three cases and still hit by the mode 1 bullet. Changing the mode
    // alone or the kind alone is enough to make the ignore work again.
    for (const Case& c : {Case{0, 1, false}, Case{0, 0, true}, Case{8, 1, true}, Case{1, 1, true}}) {
        auto* w = Worm();
        Shot s = Player();
        s.kind = c.kind;
        s.mode = c.mode;
        csMissile* m = Fire(s);
        m->AddIngnoreCharacter(w);
        Touch(m, w);
        EXPECT_EQ(w->hits.empty(), c.ignored) << c.kind << "/" << c.mode;
    }
}

// ---- per kind ----

struct KindCase {
    // One row of the monster table: the shot's kind, mode, time value and age, whether the monster
    // is still appearing, the number of touches, then the expected results. The rows are filled by
    // position, so a new field must keep its place in all of them.
    const char* name;
    int32_t kind, mode;
    float ndt, age;
    bool appear;
    int touches;
    size_t hits;
    bool destroyed;
    size_t listed;
    int effects;
    size_t notices;
};

// GoogleTest finds this by the argument's type and prints the case name in place of raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class MonsterKindTest : public HitTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MonsterKindTest, StepsOfAHit) {
    const KindCase& c = GetParam();
    auto* w = Worm();
    w->m_bAppear = c.appear;
    Shot s = Player();
    s.kind = c.kind;
    s.mode = c.mode;
    s.ndt = c.ndt;
    csMissile* m = Fire(s);
    // Written by hand so that a time window can be open or shut without stepping the engine.
    m->m_fLifetimer = c.age;
    Touch(m, w, c.touches);
    EXPECT_EQ(w->hits.size(), c.hits);
    EXPECT_EQ(m->m_bDestroyed, c.destroyed);
    EXPECT_EQ(Listed(m), c.listed);
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(ace->notices.size(), c.notices);
    // With no critical, bonus or dice, each recorded hit must carry the bare base of 10; a row
    // with no hits checks nothing here.
    for (const Hit& h : w->hits) {
        EXPECT_EQ(h.kind, c.kind);
        EXPECT_EQ(h.source, m->transform());
        EXPECT_EQ(h.attacker, ace);
        EXPECT_FLOAT_EQ(h.power, 10.f);
    }
}

// Rows for kind 3 sit on both sides of the 0.1 s window: 0.0625 hits and 0.125 does not. For mode
// 2 the window is the time value, so with 0.5 an age of 0.25 hits and 0.75 does not. Hits and
// notices can differ: a mine records no hit but one notice, a single-hit beam one hit and no
// notice. Two touches of the slowing field leave two entries, one for each slow share, while the
// piercing bullet leaves one. The case names become test names, so they must stay valid and unique
// as such.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonsterKindTest,
    ::testing::Values(KindCase{"bullet", 0, 0, 0, 0, false, 1, 1, true, 0, 1, 1},
                      KindCase{"bulletInTimeWindowModeIsSingle", 0, 2, 0.5f, 0, false, 1, 1, true, 0, 1, 1},
                      KindCase{"bulletSparesAppearing", 0, 0, 0, 0, true, 1, 0, false, 0, 0, 0},
                      KindCase{"piercingBulletHitsEveryTouch", 0, 1, 0.25f, 0, false, 2, 2, false, 1, 2, 2},
                      KindCase{"slowingFieldListsEveryTouch", 0, 3, 0.25f, 0, false, 2, 2, false, 2, 2, 2},
                      KindCase{"oddModeIsSingle", 0, 5, 0, 0, false, 1, 1, true, 0, 1, 1},
                      KindCase{"dancer", 8, 0, 0, 0, false, 1, 1, true, 0, 1, 1},
                      KindCase{"dancerSparesAppearing", 8, 0, 0, 0, true, 1, 0, false, 0, 0, 0},
                      KindCase{"beamEndsWithoutAfterSteps", 1, 0, 0, 0, false, 1, 1, true, 0, 0, 0},
                      KindCase{"beamSparesAppearing", 1, 0, 0, 0, true, 1, 0, false, 0, 0, 0},
                      KindCase{"beamOncePerZone", 1, 1, 0.25f, 0, false, 2, 1, false, 1, 1, 1},
                      KindCase{"beamListsAppearingUnhurt", 1, 1, 0.25f, 0, true, 2, 0, false, 1, 0, 0},
                      KindCase{"userBeamWindowOpen", 2, 2, 0.5f, 0.25f, false, 2, 1, false, 1, 1, 1},
                      KindCase{"userBeamWindowShut", 2, 2, 0.5f, 0.75f, false, 1, 0, false, 0, 0, 0},
                      KindCase{"strikeAreaEarly", 3, 0, 0, 0.0625f, false, 2, 1, false, 1, 1, 1},
                      KindCase{"strikeAreaLate", 3, 0, 0, 0.125f, false, 1, 0, false, 0, 0, 0},
                      KindCase{"strikeAreaSparesAppearing", 3, 0, 0, 0, true, 1, 0, false, 0, 0, 0},
                      KindCase{"strikeAreaWindow", 3, 2, 0.5f, 0.25f, false, 2, 1, false, 1, 1, 1},
                      KindCase{"strikeAreaOverTime", 3, 1, 0.25f, 3.f, false, 2, 1, false, 1, 1, 1},
                      KindCase{"slowAreaLeavesMonsters", 4, 1, 0.25f, 0, false, 1, 0, false, 0, 0, 0},
                      KindCase{"knifeKeepsCutting", 5, 0, 0, 0, false, 2, 2, false, 0, 2, 2},
                      KindCase{"knifeSparesAppearing", 5, 0, 0, 0, true, 1, 0, false, 0, 0, 0},
                      KindCase{"mineEndsWithoutDamage", 6, 0, 0, 0, false, 1, 0, true, 0, 1, 1},
                      KindCase{"mineEndsOnAppearing", 6, 0, 0, 0, true, 1, 0, true, 0, 1, 1},
                      KindCase{"beamPanelHitsAppearing", 7, 1, 0.25f, 0, true, 2, 2, false, 2, 2, 2},
                      KindCase{"beamPanelWithoutList", 7, 0, 0, 0, false, 2, 2, false, 0, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// armour and entry count the hero's two Damage overloads separately; areas counts AddSpeedownarea
// calls.
struct HeroKindCase {
    const char* name;
    int32_t kind, mode;
    float ndt, age;
    int touches;
    size_t armour, entry;
    bool destroyed;
    size_t listed, areas;
    int effects;
};

void PrintTo(const HeroKindCase& c, std::ostream* os) { *os << c.name; }

class HeroKindTest : public HitTest, public ::testing::WithParamInterface<HeroKindCase> {};

TEST_P(HeroKindTest, StepsOfAHit) {
    const HeroKindCase& c = GetParam();
    auto* h = Hero();
    Shot s = Enemy();
    s.kind = c.kind;
    s.mode = c.mode;
    s.ndt = c.ndt;
    // These values differ from each other, so arguments passed in the wrong order would be
    // noticed.
    s.heroattack = 2;
    s.secondary = true;
    s.rangetype = 1;
    s.glove = 5;
    s.longIgnore = 0.25f;
    s.crashIgnore = 0.5f;
    csMissile* m = Fire(s);
    m->m_fLifetimer = c.age;
    Touch(m, h, c.touches);
    EXPECT_EQ(h->armour.size(), c.armour);
    EXPECT_EQ(h->entry.size(), c.entry);
    EXPECT_EQ(m->m_bDestroyed, c.destroyed);
    EXPECT_EQ(Listed(m), c.listed);
    EXPECT_EQ(h->areasIn.size(), c.areas);
    EXPECT_EQ(Effects(), c.effects);
    // Both overloads must carry the same values, so the records are checked together; only entry
    // has a flag to compare.
    std::vector<Hit> all = h->armour;
    all.insert(all.end(), h->entry.begin(), h->entry.end());
    for (const Hit& hit : all) {
        EXPECT_EQ(hit.kind, c.kind);
        EXPECT_EQ(hit.source, m->transform());
        EXPECT_EQ(hit.attacker, grunt);
        EXPECT_FLOAT_EQ(hit.power, 10.f);
        EXPECT_TRUE(hit.body);
        EXPECT_FLOAT_EQ(hit.glove, 5.f);
        EXPECT_FLOAT_EQ(hit.longIgnore, 0.25f);
        EXPECT_FLOAT_EQ(hit.crashIgnore, 0.5f);
        EXPECT_TRUE(hit.alt);
    }
    for (const Hit& hit : h->entry) EXPECT_EQ(hit.flag, 2);
}

// The rows that differ from the monster table matter most. A mine hurts the hero, and a single-hit
// beam runs the after-hit steps and shows an effect. Piercing bullets, beams and strike areas in
// mode 1 list and hit at each touch. With a time value of 0.5, an age of exactly 0.5 is still
// inside the window. The slow area deals nothing and is added once for two touches. Knife and beam
// panel are the two kinds that arrive through entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroKindTest,
    ::testing::Values(HeroKindCase{"bullet", 0, 0, 0, 0, 1, 1, 0, true, 0, 0, 1},
                      HeroKindCase{"mineHurtsTheHero", 6, 0, 0, 0, 1, 1, 0, true, 0, 0, 1},
                      HeroKindCase{"dancer", 8, 2, 0.5f, 0, 1, 1, 0, true, 0, 0, 1},
                      HeroKindCase{"piercingBullet", 0, 1, 0.25f, 0, 2, 2, 0, false, 2, 0, 2},
                      HeroKindCase{"beam", 1, 0, 0, 0, 1, 1, 0, true, 0, 0, 1},
                      HeroKindCase{"beamOverTime", 2, 1, 0.25f, 0, 2, 2, 0, false, 2, 0, 2},
                      HeroKindCase{"beamWindowOpen", 1, 2, 0.5f, 0.5f, 2, 1, 0, false, 1, 0, 1},
                      HeroKindCase{"beamWindowShut", 1, 2, 0.5f, 0.75f, 1, 0, 0, false, 0, 0, 0},
                      HeroKindCase{"strikeAreaOverTime", 3, 1, 0.25f, 4.f, 2, 2, 0, false, 2, 0, 2},
                      HeroKindCase{"strikeAreaEarly", 3, 0, 0, 0.0625f, 2, 1, 0, false, 1, 0, 1},
                      HeroKindCase{"strikeAreaLate", 3, 0, 0, 0.125f, 1, 0, 0, false, 0, 0, 0},
                      HeroKindCase{"slowArea", 4, 0, 0, 0, 2, 0, 0, false, 1, 1, 1},
                      HeroKindCase{"knife", 5, 0, 0, 0, 1, 0, 1, false, 0, 0, 1},
                      HeroKindCase{"beamPanel", 7, 1, 0.25f, 0, 2, 0, 2, false, 2, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A row with take set to false still reaches Damage, but the projectile survives and shows no
// effect. Kinds outside the three are turned away before the call.
TEST_F(HitTest, StrikersTakeOnlyBulletsMinesAndDancers) {
    struct Case {
        int32_t kind;
        bool take;
        bool called, destroyed;
    };
    const Case cases[] = {{0, true, true, true},   {6, true, true, true},   {8, true, true, true},
                          {0, false, true, false}, {1, true, false, false}, {3, true, false, false},
                          {5, true, false, false}, {7, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* k = Unit<StubStriker>("Striker", "STRIKER", 1, {0.f, 9.f, 0.f}, 1);
        k->take = c.take;
        Shot s = Enemy();
        s.kind = c.kind;
        // An ailment that would surely apply, so its absence shows that HitStriker rolls no tags.
        s.tags = {Tag("Burn", 100.f)};
        csMissile* m = Fire(s);
        // The effect holder can still have children from earlier cases, so the change is compared
        // and not the total.
        const int before = Effects();
        Touch(m, k);
        EXPECT_EQ(k->calls.size(), c.called ? 1u : 0u);
        EXPECT_EQ(m->m_bDestroyed, c.destroyed);
        EXPECT_EQ(Effects() - before, c.destroyed ? 1 : 0);
        EXPECT_TRUE(Weirds(k).empty());  // no ailments on strikers
    }
}

// ---- damage ----

TEST_F(HitTest, DamageOfAHit) {
    struct Case {
        const char* name;
        float bp, wp, add;
        float rate, bonus;
        bool dice, secondary, main, special, forced;
        float power;
        bool critical;
    };
    // Worked from HitDamage with a critical multiplier of 2 and a dice factor of 3. Ceiling: 12.2
    // × 1.5 = 18.3, up to 19, plus 2 gives 21. Rolled critical: 10 × 2 = 20, plus half of that
    // gives 30. Dice secondary: no draw is made, so even rate 101 leaves 10 + 5 = 15. Dice weapon
    // shot: 10 × 3 = 30, with no skill bonus and no critical mark. Rate 101 lies above the whole 0
    // to 100 range, so a draw passes whenever the base is above zero.
    const Case cases[] = {
        {"base", 10, 1, 0, 0, 0, false, false, false, false, false, 10, false},
        {"ceiling before the flat bonus", 12.2f, 1.5f, 2, 0, 0, false, false, false, false, false, 21, false},
        {"skill bonus", 10, 1, 0, 0, 0.5f, false, false, false, false, false, 15, false},
        {"rolled critical", 10, 1, 0, 101, 0.5f, false, false, false, false, false, 30, true},
        {"forced critical", 10, 1, 0, 0, 0.5f, false, false, false, false, true, 30, true},
        {"angle special", 10, 1, 0, 0, 0.5f, false, false, false, true, false, 30, true},
        {"dice secondary rolls nothing", 10, 1, 0, 101, 0.5f, true, true, false, false, false, 15, false},
        {"dice secondary forced", 10, 1, 0, 101, 0.5f, true, true, false, false, true, 30, true},
        {"dice secondary special", 10, 1, 0, 101, 0, true, true, false, true, false, 20, true},
        {"dice weapon shot", 10, 1, 0, 0, 0.5f, true, false, true, false, false, 30, false},
        {"dice rolls its own critical", 10, 1, 0, 101, 0, true, false, true, false, false, 20, true},
        {"no base, no critical", 0, 1, 0, 101, 0, false, false, false, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ace->critRate = c.rate;
        ace->skillBonus = c.bonus;
        ace->dice = c.dice;
        ace->special = c.special;
        ace->skillCalls.clear();
        auto* w = Worm();
        Shot s = Player();
        s.bp = c.bp;
        s.wp = c.wp;
        s.add = c.add;
        s.secondary = c.secondary;
        s.main = c.main;
        s.rangetype = 1;
        csMissile* m = Fire(s);
        m->ISCRITICALMISSILE(c.forced);
        Touch(m, w);
        ASSERT_EQ(w->hits.size(), 1u);
        EXPECT_FLOAT_EQ(w->hits[0].power, c.power);
        EXPECT_EQ(w->hits[0].critical, c.critical);
        EXPECT_EQ(w->hits[0].alt, c.secondary);
        for (const auto& call : ace->skillCalls) {
            EXPECT_EQ(call.kind, 1);
            EXPECT_EQ(call.main, c.main);
            EXPECT_EQ(call.target, w);
        }
    }
}

TEST_F(HitTest, NoShooterMeansPlainBase) {
    auto* w = Worm();
    Shot s = Player();
    s.bp = 12.2f;
    s.wp = 1.5f;
    s.add = 1;
    csMissile* m = Fire(s);
    // Cleared only after InitMissile, so the projectile keeps team 1 and may still hit the
    // monster.
    m->m_lpShootcharacter = nullptr;
    m->ISCRITICALMISSILE(true);
    Touch(m, w);
    ASSERT_EQ(w->hits.size(), 1u);
    // 12.2 × 1.5 is rounded up to 19, plus the flat 1. The forced critical does not double it,
    // since the multiplier belongs to the shooter.
    EXPECT_FLOAT_EQ(w->hits[0].power, 20.f);
    EXPECT_TRUE(w->hits[0].critical);  // a forced critical still counts, without a multiplier
    EXPECT_EQ(w->hits[0].attacker, nullptr);
    EXPECT_EQ(Effects(), 1);
}

TEST_F(HitTest, CriticalRollsDrawFromTheBattleSource) {
    constexpr int kSeed = 1234;
    ace->critRate = 50;
    // Both generators start from the same seed. The shots have no tags, so each hit must take
    // exactly one draw; an extra or missing one would put all later rounds out of step with the
    // mirror.
    eng::Random::InitState(kSeed);
    eng::RandomSource mirror;
    mirror.InitState(kSeed);
    for (int i = 0; i < 12; ++i) {
        auto* w = Worm();
        Touch(Fire(Player()), w);
        ASSERT_EQ(w->hits.size(), 1u);
        EXPECT_EQ(w->hits[0].critical, mirror.Range(0.f, 100.f) < 50.f) << i;
    }
}

TEST_F(HitTest, KnifeBonusForPassiveShotsAndOwnerNotice) {
    auto* owner = eng::GameObject::Create("Knives")->AddComponent<StubKnife>();
    ace->passiveAddper = 0.5f;
    // Attack type 1 adds the shooter's passive share, 10 + 10 × 0.5 = 15; type 0 leaves 10.
    for (int32_t source : {1, 0}) {
        auto* w = Worm();
        Shot s = Player();
        s.kind = 5;
        s.heroattack = source;
        s.parent = owner->transform();
        Touch(Fire(s), w);
        ASSERT_EQ(w->hits.size(), 1u);
        EXPECT_FLOAT_EQ(w->hits[0].power, source == 1 ? 15.f : 10.f);
        EXPECT_EQ(w->hits[0].flag, source);
        EXPECT_EQ(owner->touched.back(), w);
    }
    auto* h = Hero();
    Shot s = Enemy();
    s.kind = 5;
    s.parent = owner->transform();
    Touch(Fire(s), h);
    EXPECT_EQ(owner->touched.back(), h);
}

TEST_F(HitTest, HealOnHitGetsTheDamage) {
    auto* w = Worm();
    Shot s = Player();
    s.kind = 6;  // a mine deals nothing itself, but the heal still sees the hit's damage
    csMissile* m = Fire(s);
    auto* heal = m->gameObject()->AddComponent<StubAddHp>();
    Touch(m, w);
    ASSERT_EQ(heal->calls.size(), 1u);
    EXPECT_EQ(heal->calls[0].first, ace);
    EXPECT_FLOAT_EQ(heal->calls[0].second, 10.f);
    ASSERT_EQ(ace->notices.size(), 1u);
    EXPECT_EQ(ace->notices[0].unit, w);
    EXPECT_EQ(ace->notices[0].missile, m);
}

// ---- ailments ----

TEST_F(HitTest, AilmentTagsAreRolledBeforeTheHit) {
    csWeirdtag sure = Tag("Burn", 100.f, 4.f, 2.5f);
    sure.m_lpAttacker = ace;
    sure.m_iRangetype = 1;
    Shot s = Player();
    // Frost at chance 0 must not appear, so exactly one ailment is expected.
    s.tags = {sure, Tag("Frost", 0.f)};
    auto* w = Worm();
    Touch(Fire(s), w);
    std::vector<csWeird*> weirds = Weirds(w);
    ASSERT_EQ(weirds.size(), 1u);
    EXPECT_EQ(*weirds[0]->m_lpWeirddata->TYPE, "Burn");
    EXPECT_FLOAT_EQ(weirds[0]->m_fPower, 10.f);  // strength × factor
    EXPECT_EQ(weirds[0]->m_lpAttacker.get(), ace);
    EXPECT_EQ(weirds[0]->m_iRangetype, 1);
    EXPECT_EQ(w->hits.size(), 1u);  // the hit's own damage still lands
}

TEST_F(HitTest, AilmentChancesDrawFromTheBattleSource) {
    constexpr int kSeed = 99;
    Shot s = Player();
    s.tags = {Tag("Burn", 40.f), Tag("Frost", 70.f)};
    s.kind = 3;  // not consumed, so the draws are the tags' and the critical roll's only
    eng::Random::InitState(kSeed);
    eng::RandomSource mirror;
    mirror.InitState(kSeed);
    for (int i = 0; i < 10; ++i) {
        auto* w = Worm();
        Touch(Fire(s), w);
        const bool burn = mirror.Range(0.f, 100.f) < 40.f;
        const bool frost = mirror.Range(0.f, 100.f) < 70.f;
        // Drawn and thrown away even though the critical rate is 0: the hit takes this number
        // anyway, and skipping it would shift the next round's tags.
        mirror.Range(0.f, 100.f);  // the critical roll
        std::vector<std::string> kinds;
        for (const csWeird* x : Weirds(w)) kinds.push_back(*x->m_lpWeirddata->TYPE);
        std::vector<std::string> expected;
        if (burn) expected.push_back("Burn");
        if (frost) expected.push_back("Frost");
        EXPECT_EQ(kinds, expected) << i;
    }
}

TEST_F(HitTest, MultipliedAilmentStandsInForTheDamage) {
    for (const char* target : {"monster", "hero"}) {
        SCOPED_TRACE(target);
        const bool monster = std::string(target) == "monster";
        csCharacter* u = monster ? static_cast<csCharacter*>(Worm()) : Hero();
        csWeirdtag burn;
        burn.TYPE = "Burn";
        // The multiplying tag is tried on an ailment the unit already has, so one is placed first.
        ASSERT_TRUE(u->PutWeird(burn, 1.f, nullptr, 0, nullptr));  // the unit already burns
        csWeirdtag boost = Tag("Burn", 100.f, 5.f, 1.f);
        boost.MULTIPLEDMG = 2;
        Shot s = monster ? Player() : Enemy();
        s.tags = {boost};
        s.pull = 2;
        s.pulldata = 1.f;
        const int before = Effects();
        csMissile* m = Fire(s);
        Touch(m, u);
        if (monster) {
            auto* w = static_cast<StubWorm*>(u);
            EXPECT_TRUE(w->hits.empty());
            // Arrives through Damage with a negative kind, so it is recorded apart from projectile
            // hits.
            EXPECT_EQ(w->ailmentHits, std::vector<float>{15.f});
            EXPECT_EQ(w->stuns, std::vector<float>{1.f});  // the pull still works
            EXPECT_EQ(ace->notices.size(), 1u);
        } else {
            auto* h = static_cast<StubHero*>(u);
            EXPECT_TRUE(h->armour.empty());
            EXPECT_EQ(h->ailmentHits, std::vector<float>{15.f});
        }
        EXPECT_TRUE(m->m_bDestroyed);
        EXPECT_EQ(Effects() - before, 1);
        ace->notices.clear();
    }
}

// ---- pull ----

TEST_F(HitTest, PullEffects) {
    {
        auto* w = Worm();
        Shot s = Player();
        s.pull = 2;
        s.pulldata = 1.5f;
        Touch(Fire(s), w);
        EXPECT_EQ(w->stuns, std::vector<float>{1.5f});
    }
    for (int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        auto* w = Worm();
        Shot s = Player();
        s.kind = kind;
        s.mode = kind == 1 ? 1 : 0;  // a beam needs a mode that runs the after-hit steps
        s.pull = 3;
        s.pulldata = 0.25f;
        // Half a second of life against one second of stepping: the bullet's slow of 0.25 has
        // ended by then, the beam's 60 s have not.
        s.time = 0.5f;
        Touch(Fire(s), w);
        EXPECT_FLOAT_EQ(w->SPEEDDOWN(), 0.25f);
        steps.RunFor(1.f);
        // Beams slow for a minute; other kinds for their lifetime.
        EXPECT_FLOAT_EQ(w->SPEEDDOWN(), kind == 1 ? 0.25f : 0.f);
    }
    {
        // The monster stands one unit to the right of the projectile, so the push must run along x
        // and leave y alone.
        auto* w = Worm(2, {1.f, 0.f, 0.f});
        Shot s = Player();
        s.pull = 4;
        s.pulldata = 1.f;
        Touch(Fire(s), w);
        steps.Step(10);
        EXPECT_GT(w->transform()->position().x, 1.05f);  // pushed away from the projectile
        EXPECT_NEAR(w->transform()->position().y, 0.f, 1e-6f);
    }
    {
        auto* w = Worm(2, {0.f, 0.f, 0.f});  // on top of the projectile: no direction to push
        Shot s = Player();
        s.pull = 4;
        s.pulldata = 1.f;
        Touch(Fire(s), w);
        steps.Step(10);
        EXPECT_NEAR(w->transform()->position().x, 0.f, 1e-6f);
    }
    {
        auto* h = Hero();
        Shot s = Enemy();
        s.pull = 3;
        s.pulldata = 0.5f;
        Touch(Fire(s), h);
        EXPECT_FLOAT_EQ(h->SPEEDDOWN(), 0.f);  // nothing pulls the hero
    }
}

// ---- leaving ----

TEST_F(HitTest, SlowingFieldGivesItsShareBack) {
    struct Case {
        const char* name;
        int32_t kind;
        int depth;
        bool endInside;
    };
    // Each case ends with both shares gone, whether the monster walks out twice or the projectile
    // ends around it. The last one has its zone one level down, where only WormOf's second lookup
    // finds the unit.
    const Case cases[] = {
        {"bullet leaves", 0, 2, false},
        {"bullet ends inside", 0, 2, true},
        {"dancer leaves", 8, 2, false},
        {"dancer ends inside", 8, 2, true},
        {"zone right under the monster", 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = Worm(c.depth);
        // A slow from elsewhere that has to survive. Each touch adds 1 - 0.75 = 0.25: 0.1 becomes
        // 0.6 after two, 0.35 after one exit and 0.1 after the next. Setting the slow to zero on
        // exit would fail here.
        w->SPEEDDOWN(0.1f);
        Shot s = Player();
        s.kind = c.kind;
        s.mode = 3;
        s.ndt = 0.75f;
        csMissile* m = Fire(s);
        Touch(m, w, 2);
        EXPECT_FLOAT_EQ(w->SPEEDDOWN(), 0.6f);
        EXPECT_FALSE(m->m_bDestroyed);
        if (c.endInside) {
            // Ending inside must give back both shares at once and empty the list, as no exit will
            // do it later.
            m->DestroyMissile(false, false);
        } else {
            Leave(m, w);
            EXPECT_FLOAT_EQ(w->SPEEDDOWN(), 0.35f);
            Leave(m, w);
        }
        EXPECT_FLOAT_EQ(w->SPEEDDOWN(), 0.1f);
        EXPECT_EQ(Listed(m), 0u);
        Leave(m, w);  // nothing listed: nothing more given back
        EXPECT_FLOAT_EQ(w->SPEEDDOWN(), 0.1f);
    }
}

TEST_F(HitTest, LeavingByPierceMode) {
    struct Case {
        const char* name;
        int32_t kind, mode;
        size_t listedAfterLeave;
        size_t hitsAfterReentry;
    };
    // All four rows re-enter at age 0, inside the window, so it is the list alone that stops or
    // allows the second hit.
    const Case cases[] = {
        {"strike area hits a zone once", 3, 0, 1, 1},
        {"strike area window keeps it listed", 3, 2, 1, 1},
        {"over time lets it go", 3, 1, 0, 2},
        {"odd mode lets it go", 3, 4, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = Worm();
        Shot s = Player();
        s.kind = c.kind;
        s.mode = c.mode;
        s.ndt = 1.f;
        csMissile* m = Fire(s);
        Touch(m, w);
        Leave(m, w);
        EXPECT_EQ(Listed(m), c.listedAfterLeave);
        Touch(m, w);
        EXPECT_EQ(w->hits.size(), c.hitsAfterReentry);
    }
}

TEST_F(HitTest, SlowAreaLetsTheHeroGo) {
    // The mode must not matter: OnContactExit handles a slow area before it looks at the pierce
    // mode.
    for (int32_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        for (bool endInside : {false, true}) {
            auto* h = Hero();
            Shot s = Enemy();
            s.kind = 4;
            s.mode = mode;
            csMissile* m = Fire(s);
            Touch(m, h, 2);
            ASSERT_EQ(h->areasIn.size(), 1u);
            EXPECT_EQ(h->areasIn[0], m);
            if (endInside)
                m->DestroyMissile(false, false);
            else
                Leave(m, h);
            EXPECT_EQ(h->areasOut, std::vector<csMissile*>{m});
            EXPECT_EQ(Listed(m), 0u);
        }
    }
}

// ---- through the engine ----

TEST_F(HitTest, ContactDamageEveryInterval) {
    auto* w = Worm(2, {20.f, 0.f, 0.f});
    Shot s = Player();
    s.kind = 3;
    s.mode = 1;
    s.ndt = 0.25f;
    s.time = 10.f;
    s.collider = true;
    csMissile* m = Fire(s);
    w->transform()->SetPosition({0.f, 0.f, 0.f});
    steps.Step(1);  // the trigger pass: the first contact hits at once
    EXPECT_EQ(w->hits.size(), 1u);
    steps.Step(63);  // a second in all: a pass every 0.25 s
    EXPECT_EQ(w->hits.size(), 1u + 4u);
    EXPECT_EQ(Listed(m), 1u);
    // Moving away makes the engine report the exit, which empties the list; the next second of
    // passes then finds nothing to strike.
    w->transform()->SetPosition({20.f, 0.f, 0.f});
    steps.Step(1);
    EXPECT_EQ(Listed(m), 0u);
    steps.Step(64);
    EXPECT_EQ(w->hits.size(), 5u);
}

TEST_F(HitTest, ContactDamageDropsDeadUnits) {
    auto* w = Worm(2, {0.f, 0.f, 0.f});
    Shot s = Player();
    s.kind = 1;
    s.mode = 1;
    s.ndt = 0.25f;
    s.time = 10.f;
    s.collider = true;
    csMissile* m = Fire(s);
    steps.Step(1);
    ASSERT_EQ(w->hits.size(), 1u);
    // Set after the first touch, so that the killing hit comes from the contact pass, the code
    // that has to drop the dead unit.
    w->killOnHit = true;
    steps.Step(16);
    EXPECT_EQ(w->hits.size(), 2u);
    EXPECT_EQ(Listed(m), 0u);
    // Two more intervals with the monster not moved away: were it still listed, the count would
    // rise.
    steps.Step(32);
    EXPECT_EQ(w->hits.size(), 2u);
}

// Two monsters share each pass. A hit is 10 × 2 = 20 plus a bonus of 10, so 30. If the first
// monster's result were the start for the second, that one would take 30 × 2 + 30 = 90.
TEST_F(HitTest, ContactDamageCriticalsDoNotCarryOver) {
    ace->critRate = 101;
    ace->critDamage = 2;
    ace->skillBonus = 0.5f;
    auto* a = Worm(2, {0.f, 0.f, 0.f});
    auto* b = Worm(2, {0.f, 0.1f, 0.f});
    Shot s = Player();
    s.kind = 7;
    s.mode = 1;
    s.ndt = 0.25f;
    s.time = 10.f;
    s.collider = true;
    csMissile* m = Fire(s);
    steps.Step(16);
    EXPECT_EQ(Listed(m), 2u);
    for (const StubWorm* w : {a, b}) {
        ASSERT_EQ(w->hits.size(), 2u);  // the touch and one pass
        for (const Hit& h : w->hits) {
            EXPECT_FLOAT_EQ(h.power, 30.f);  // 10 × 2, then its own bonus of 10
            EXPECT_TRUE(h.critical);
        }
    }
    EXPECT_EQ(ace->notices.size(), 4u);
}

// Team 0 takes the plain branch of ContactDamagePass. The touch and the one pass must agree on
// 12.2 × 1.5 = 18.3 rounded up to 19.
TEST_F(HitTest, EnemyContactDamageOnTheHeroIsPlain) {
    auto* h = Hero({0.f, 0.f, 0.f});
    Shot s = Enemy();
    s.kind = 2;
    s.mode = 1;
    s.ndt = 0.25f;
    s.time = 10.f;
    s.bp = 12.2f;
    s.wp = 1.5f;
    s.collider = true;
    Fire(s);
    steps.Step(16);
    ASSERT_EQ(h->armour.size(), 2u);
    for (const Hit& hit : h->armour) {
        EXPECT_FLOAT_EQ(hit.power, 19.f);
        EXPECT_FALSE(hit.critical);
        EXPECT_EQ(hit.attacker, grunt);
    }
    EXPECT_GE(Effects(), 2);
}

// The rigidbody makes the engine report the contact on the projectile's own object as well as on
// "Axis". RelayedOnAxis has to drop the first report, or one touch would count as two hits.
TEST_F(HitTest, DancerHitsThroughItsAxisOnce) {
    auto look = std::make_shared<jsMissiledata>();
    look->TYPE = 8;
    eng::GameObject* o = eng::GameObject::Create("Dancer", holder);
    o->AddComponent<eng::Rigidbody2D>();  // its contacts reach the projectile's own object too
    eng::GameObject* axis = eng::GameObject::Create("Axis", o);
    axis->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    auto* m = o->AddComponent<csMissile>();
    // The interval of 1 s is far longer than the steps run here, so the hit counted is the touch
    // and not a pass.
    m->InitMissile(true, ace, look, 0.f, 0.f, 5.f, 1.f, 10.f, 1, 1.f, nullptr, nullptr, 0, 0, 0, 0, 0, 0,
                   false, 0, 0, false, nullptr);
    // InitMissile is what puts the relay on "Axis"; the test adds none itself.
    auto* relay = axis->GetComponent<csHeroCollision>();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->m_tfOwner.get(), m->transform());
    auto* w = Worm(2, {0.f, 0.f, 0.f});
    steps.Step(1);
    EXPECT_EQ(w->hits.size(), 1u);
    EXPECT_EQ(Listed(m), 1u);
    w->transform()->SetPosition({9.f, 0.f, 0.f});
    steps.Step(1);
    EXPECT_EQ(Listed(m), 0u);  // leaving comes through the relay as well
}

}  // namespace
