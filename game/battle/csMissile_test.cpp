/*
 * Checks how projectiles start, fly, age and end, using a real game manager and plain objects in
 * place of the prefabs. Most tests build a shot with Make, move time on in exact steps of 0.125
 * and then look at the object, its timers or the bursts it left. Ended objects vanish at the end
 * of the frame, so a test reads what DestroyMissile did before stepping and the removal after it.
 * Objects that may vanish are watched through eng::Ref, which reads null once they are gone.
 */
#include "game/battle/csMissile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMonster.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csSoundManager.h"
#include "testkit/EngineTest.h"

namespace {

constexpr float kMissileStep = 0.125f;  // one fixed step per frame, exact in binary
// Key of the one missile record in the store; a death missile with this UNIQINDEX finds its look
// there.
constexpr int32_t kBurst = 9;

// Shared scene: a record store, a game manager with parents for missiles and effects, and a
// monster as shooter. There is no hero by default, so the cut-in check in FixedUpdate lets shots
// move.
class MissileTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Time::fixedDeltaTime = kMissileStep;
        // A fixed seed makes any random roll repeat from run to run.
        eng::Random::InitState(99);
        store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        for (const char* name : {"Prefabs/Missile/Shot", "Prefabs/Missile/Puff"})
            eng::Resources::RegisterTemplate(name, [name](eng::GameObject* parent) {
                // Cuts the 16 characters of "Prefabs/Missile/", so the objects are called Shot and
                // Puff.
                return eng::GameObject::Create(std::string(name).substr(16), parent);
            });
        auto look = std::make_shared<jsMissiledata>();
        look->PREFAB = "Shot";
        store->m_hashMissiles[kBurst] = look;
        manager = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        holder = eng::GameObject::Create("MissileManager");
        manager->m_MissileManager = holder;
        effects = eng::GameObject::Create("EffectManager");
        manager->m_EffectManager = effects;
        shooter = eng::GameObject::Create("Shooter")->AddComponent<csMonster>();
    }

    // Builds a shot with pierce mode 0, no parent and no tags, whose record names Puff as its end
    // effect. The returned shot has not moved or aged yet, so a test can count its steps from
    // zero.
    csMissile* Make(int32_t kind, bool isme, float speed, float dist, float time,
                    const jsDeadMissile* dead = nullptr, float weaponpower = 1.f, float basicpower = 1.f) {
        auto look = std::make_shared<jsMissiledata>();
        look->TYPE = kind;
        look->DISAPPEAR = "Puff";
        auto* o = eng::GameObject::Create("Projectile", holder);
        auto* m = o->AddComponent<csMissile>();
        m->InitMissile(isme, shooter, look, speed, dist, time, weaponpower, basicpower, 0, 0.f, nullptr, dead,
                       0, 0.f, 0.f, 0.f, 0, 0.f, false, 0, 0.f, false, nullptr);
        // A component starts in its first frame's update, after that frame's
        // fixed step; from the next frame on each frame gives it one step.
        steps.Step(1);
        return m;
    }

    // Finds bursts by their secondary flag. Make passes false for it, which keeps out the ended
    // shot, still under the holder until the frame is over.
    std::vector<csMissile*> Bursts() {
        std::vector<csMissile*> all, out;
        holder->GetComponentsInChildren<csMissile>(all);
        for (csMissile* m : all)
            if (m->m_bSecondary) out.push_back(m);
        return out;
    }

    testkit::Stepper steps{kMissileStep};
    csJsondatas* store = nullptr;
    csGameManager* manager = nullptr;
    eng::GameObject* holder = nullptr;
    eng::GameObject* effects = nullptr;
    csMonster* shooter = nullptr;
};

struct FlightCase {
    const char* name;
    int32_t kind;
    bool isme;
    float speed, dist, time;
    // The step, counted after Make, on which the object must be gone.
    int endStep;  // 0: still flying after many steps
};

class FlightTest : public MissileTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightTest, EndsByRangeOrLifetime) {
    const FlightCase& c = GetParam();
    csMissile* m = Make(c.kind, c.isme, c.speed, c.dist, c.time);
    eng::Ref<eng::GameObject> obj(m->gameObject());
    // The shot must survive the step before its end and be gone one step later, so ending too
    // early fails as well as ending too late. Shots without an end get 40 steps, which is 5
    // seconds.
    const int alive = c.endStep > 0 ? c.endStep - 1 : 40;
    steps.Step(alive);
    ASSERT_NE(obj.get(), nullptr) << c.name;
    if (c.endStep == 0) return;
    steps.Step(1);
    EXPECT_EQ(obj.get(), nullptr) << c.name;
}

// Speed 8 covers 1 unit per step, so range 5 ends on step 5; the enemy shot needs speed 16 for the
// same. A time of 0.5 is only passed on step 5, at 0.625. The user beam's limit is 0.25 + 0.4 =
// 0.65, passed on step 6 at 0.75. Type 5 ignores both its range and its time, since FixedUpdate
// leaves it alone.
INSTANTIATE_TEST_SUITE_P(Cases, FlightTest,
                         ::testing::Values(FlightCase{"range", 0, true, 8.f, 5.f, 0.f, 5},
                                           FlightCase{"enemyHalfSpeed", 0, false, 16.f, 5.f, 0.f, 5},
                                           FlightCase{"lifetimeWithoutRange", 0, true, 8.f, 0.f, 0.5f, 5},
                                           FlightCase{"neither", 0, true, 8.f, 0.f, 0.f, 0},
                                           FlightCase{"userBeamGetsExtraTime", 2, true, 0.f, 0.f, 0.25f, 6},
                                           FlightCase{"strikeArea", 3, true, 0.f, 0.f, 0.5f, 5},
                                           FlightCase{"circleKnife", 5, true, 8.f, 1.f, 0.1f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The time of 0.1 is shorter than one step, so the shot would end at once if it aged. The enemy
// speed of 4 gives 0.5 per step, hence 2 after four steps, still short of range 5.
TEST_F(MissileTest, FlyingShotWithRangeNeverAges) {
    csMissile* m = Make(0, false, 8.f, 5.f, 0.1f);
    EXPECT_FLOAT_EQ(m->SPEEDVALUE(), 4.f);
    steps.Step(4);
    EXPECT_FLOAT_EQ(m->m_fLifetimer, 0.f);
    EXPECT_FLOAT_EQ(m->CURDIST(), 2.f);
}

TEST_F(MissileTest, CutInFreezesFlightAndAge) {
    auto* hero = eng::GameObject::Create("Hero")->AddComponent<csHero>();
    manager->m_lpHero = hero;
    csMissile* flying = Make(0, true, 8.f, 0.f, 0.5f);
    csMissile* area = Make(3, true, 0.f, 0.f, 0.5f);
    // Making the area ran a frame in which the first shot already flew and aged, so the timers are
    // set back and the height is read only now.
    flying->m_fLifetimer = area->m_fLifetimer = 0.f;
    const float y = flying->transform()->position().y;
    hero->m_bShowactive = true;
    steps.Step(10);
    EXPECT_FLOAT_EQ(flying->transform()->position().y, y);
    EXPECT_FLOAT_EQ(flying->m_fLifetimer, 0.f);
    EXPECT_FLOAT_EQ(area->m_fLifetimer, 0.f);
    hero->m_bShowactive = false;
    // One step after the cut-in, both go on from where they stopped: 8 * 0.125 = 1 unit of flight
    // and one step of age.
    steps.Step(1);
    EXPECT_FLOAT_EQ(flying->transform()->position().y, y + 1.f);
    EXPECT_FLOAT_EQ(area->m_fLifetimer, kMissileStep);
}

TEST_F(MissileTest, RecycledBeamOutlivesItsTime) {
    csMissile* m = Make(2, true, 0.f, 0.f, 0.25f);
    eng::Ref<eng::GameObject> obj(m->gameObject());
    // The limit is 0.65. Five steps bring the age to 0.625, the reset takes it to 0, five more
    // reach 0.625 again, and the next one passes the limit at 0.75.
    steps.Step(5);
    m->RecycleMissile();
    steps.Step(5);
    EXPECT_NE(obj.get(), nullptr);
    steps.Step(1);
    EXPECT_EQ(obj.get(), nullptr);
}

TEST_F(MissileTest, EndEffectOnlyWhenAsked) {
    for (bool show : {true, false}) {
        csMissile* m = Make(0, true, 0.f, 0.f, 0.f);
        m->DestroyMissile(show, false);
        EXPECT_TRUE(m->m_bDestroyed);
        // The effect is created inside DestroyMissile, so it can be counted before any step.
        EXPECT_EQ(effects->childCount(), show ? 1 : 0) << show;
        steps.Step(1);
        // Clears the effect so that the second round counts from zero. It runs backwards because
        // each removal shifts the children after it.
        for (int i = effects->childCount() - 1; i >= 0; --i) eng::DestroyImmediate(effects->GetChild(i));
    }
}

struct SoundCase {
    const char* name;
    bool shoot, pshoot, mshoot, ashoot;
    const char* played;  // nullptr: none
};

class ShootSoundTest : public MissileTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(ShootSoundTest, FirstNamedSoundPlaysAlone) {
    const SoundCase& c = GetParam();
    // The sound manager and the clips must be there before InitMissile, which plays the sound
    // itself.
    auto* sound = eng::GameObject::Create("Sound")->AddComponent<csSoundManager>();
    auto look = std::make_shared<jsMissiledata>();
    for (const char* n : {"S", "P", "M", "A"})
        eng::Resources::Register(std::string("Sound/") + n, std::make_shared<eng::AudioClip>(n, 1.f));
    if (c.shoot) look->SHOOTSOUND = "S";
    if (c.pshoot) look->PSHOOTSOUND = "P";
    if (c.mshoot) look->MSHOOTSOUND = "M";
    if (c.ashoot) look->ASHOOTSOUND = "A";
    auto* m = eng::GameObject::Create("Projectile", holder)->AddComponent<csMissile>();
    m->InitMissile(true, shooter, look, 1.f, 0.f, 0.f, 1.f, 1.f, 0, 0.f, nullptr, nullptr, 0, 0.f, 0.f, 0.f,
                   0, 0.f, false, 0, 0.f, false, nullptr);
    if (!c.played) {
        EXPECT_TRUE(sound->m_hashLastplay.empty()) << c.name;
        return;
    }
    // Size 1 together with the expected name shows that no second sound was played.
    EXPECT_EQ(sound->m_hashLastplay.size(), 1u) << c.name;
    EXPECT_TRUE(sound->m_hashLastplay.contains(c.played)) << c.name;
}

// Each case drops one more name from the front, which checks the whole order S, P, M, A and
// finally a record with no sound.
INSTANTIATE_TEST_SUITE_P(Cases, ShootSoundTest,
                         ::testing::Values(SoundCase{"all", true, true, true, true, "S"},
                                           SoundCase{"player", false, true, true, true, "P"},
                                           SoundCase{"monster", false, false, true, true, "M"},
                                           SoundCase{"active", false, false, false, true, "A"},
                                           SoundCase{"silent", false, false, false, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissileTest, BeamsFollowTheirParent) {
    auto* gun = eng::GameObject::Create("Gun");
    gun->transform()->SetPosition({2.f, 0.f, 0.f});
    // Types 1 and 2 are the beams and move under the gun; type 0 stays under the holder although
    // it remembers the gun too. The gun stands at x = 2, so x = 0 afterwards shows that attaching
    // kept the world position.
    for (int32_t kind : {1, 2, 0}) {
        auto look = std::make_shared<jsMissiledata>();
        look->TYPE = kind;
        auto* m = eng::GameObject::Create("Projectile", holder)->AddComponent<csMissile>();
        m->InitMissile(true, shooter, look, 0.f, 0.f, 1.f, 1.f, 1.f, 0, 0.f, gun->transform(), nullptr, 0,
                       0.f, 0.f, 0.f, 0, 0.f, false, 0, 0.f, false, nullptr);
        EXPECT_EQ(m->m_tfParent.get(), gun->transform());
        EXPECT_EQ(m->transform()->parent(), kind == 0 ? holder->transform() : gun->transform()) << kind;
        EXPECT_FLOAT_EQ(m->transform()->position().x, 0.f) << kind;
    }
}

TEST_F(MissileTest, DeadUnitLeavesTheContactList) {
    auto* m = Make(0, true, 0.f, 0.f, 0.f);
    // A type 0 shot with pierce mode 0 gets no contact list, so the test opens one. Transforms
    // serve as the zones, since DeadMonster only asks an entry for its transform.
    m->m_arrContacts.emplace();
    auto* a = eng::GameObject::Create("A");
    auto* b = eng::GameObject::Create("B");
    m->m_arrContacts->push_back(eng::Ref<eng::Component>(a->transform()));
    m->m_arrContacts->push_back(eng::Ref<eng::Component>(b->transform()));
    m->DeadMonster(a->transform());
    ASSERT_EQ(m->m_arrContacts->size(), 1u);
    EXPECT_EQ((*m->m_arrContacts)[0].get(), b->transform());
}

struct DeathCase {
    const char* name;
    int32_t uniqindex;
    float basicpower, weaponpower;
    float d;  // weapon power the burst gets; < 0: no burst
};

class DeathTest : public MissileTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, BurstCarriesTheShotStrength) {
    const DeathCase& c = GetParam();
    jsDeadMissile dead;
    dead.UNIQINDEX = c.uniqindex;
    dead.SHOOTCOUNT = 1;
    dead.POWER = 3.f;
    // With no speed, range or time, the shot ends only through the call below.
    csMissile* m = Make(0, true, 0.f, 0.f, 0.f, &dead, c.weaponpower, c.basicpower);
    m->DestroyMissile(false, true);
    std::vector<csMissile*> bursts = Bursts();
    if (c.d < 0.f) {
        EXPECT_TRUE(bursts.empty()) << c.name;
        return;
    }
    ASSERT_EQ(bursts.size(), 1u) << c.name;
    // The ended shot's strength becomes the burst's weapon power, while the death record's POWER
    // of 3 becomes its basic power. The critical flag given to DestroyMissile is handed on as
    // well.
    EXPECT_FLOAT_EQ(bursts[0]->m_fWeaponpower, c.d);
    EXPECT_FLOAT_EQ(bursts[0]->MISSILEPOWER(), 3.f);
    EXPECT_TRUE(bursts[0]->ISCRITICALMISSILE());
}

// The first case has a product of 0 and falls back to the weapon power of 2. The second rounds
// 12.2 * 1.5 = 18.3 up to 19. The third has the same powers but index 0, so the index alone stops
// the burst.
INSTANTIATE_TEST_SUITE_P(Cases, DeathTest,
                         ::testing::Values(DeathCase{"noBasicPower", kBurst, 0.f, 2.f, 2.f},
                                           DeathCase{"ceiling", kBurst, 12.2f, 1.5f, 19.f},
                                           DeathCase{"indexZero", 0, 12.2f, 1.5f, -1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissileTest, BurstTagsCarryTheEndedShot) {
    jsDeadMissile dead;
    dead.UNIQINDEX = kBurst;
    dead.SHOOTCOUNT = 1;
    dead.POWER = 3.f;
    jsWeirdtag burn;
    burn.TYPE = "Burn";
    burn.CALCUL = 30.f;
    burn.MULTIPLEDMG = 2.f;
    dead.WEIRD = std::vector<jsWeirdtag>{burn};
    auto look = std::make_shared<jsMissiledata>();
    auto* m = eng::GameObject::Create("Projectile", holder)->AddComponent<csMissile>();
    // Set up by hand because Make always passes range kind 0; the 1 here must turn up in the
    // burst's tag.
    m->InitMissile(true, shooter, look, 0.f, 0.f, 0.f, 1.5f, 12.2f, 0, 0.f, nullptr, &dead, 1, 0.f, 0.f, 0.f,
                   0, 0.f, false, 0, 0.f, false, nullptr);
    m->DestroyMissile(false, false);
    std::vector<csMissile*> bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    ASSERT_EQ(bursts[0]->m_arrWeirdtags.size(), 1u);
    const csWeirdtag& tag = bursts[0]->m_arrWeirdtags[0];
    EXPECT_EQ(tag.TYPE, "Burn");
    // Chance and factor come unchanged from the record, while strength, rate, attacker and range
    // kind are filled in by DestroyMissile.
    EXPECT_FLOAT_EQ(tag.CALCUL, 30.f);
    EXPECT_FLOAT_EQ(tag.MULTIPLEDMG, 2.f);
    EXPECT_FLOAT_EQ(tag.m_fPower, 19.f);  // the ended shot's base damage
    EXPECT_FLOAT_EQ(tag.m_fRate, 3.f);    // the burst's power
    EXPECT_EQ(tag.m_lpAttacker.get(), shooter);
    EXPECT_EQ(tag.m_iRangetype, 1);
}

// Records which projectiles it was told to forget.
class ForgetfulHero : public csHero {
public:
    std::vector<csMissile*> forgotten;
    // Only stores the pointer. The test compares it after the projectile is gone, so it must not
    // be followed.
    void DestroyMissile(csMissile* m) override { forgotten.push_back(m); }
};

TEST_F(MissileTest, HeroesForgetARemovedProjectile) {
    auto* main = eng::GameObject::Create("Hero")->AddComponent<ForgetfulHero>();
    auto* decoy = eng::GameObject::Create("Decoy")->AddComponent<ForgetfulHero>();
    eng::GameObject* ships = eng::GameObject::Create("SpaceshipManager");
    // The wingman is not set on the manager directly; it can be reached only through the ships
    // object.
    auto* wingman = eng::GameObject::Create("Wingman", ships)->AddComponent<ForgetfulHero>();
    main->transform()->SetParent(ships->transform(), true);  // told once, though also under the ships
    manager->m_lpHero = main;
    manager->m_Decoyhero = decoy;
    manager->m_SpaceshipManager = ships;
    csMissile* m = Make(0, true, 0.f, 0.f, 0.f);
    m->DestroyMissile(false, false);
    EXPECT_TRUE(main->forgotten.empty());  // not before the object goes at the end of the frame
    steps.Step(1);
    // Comparing with a list of exactly one entry fails both for a hero that was not told and for
    // one told twice.
    for (ForgetfulHero* h : {main, decoy, wingman}) EXPECT_EQ(h->forgotten, std::vector<csMissile*>{m});
}

TEST_F(MissileTest, NoBurstWithoutShooter) {
    jsDeadMissile dead;
    dead.UNIQINDEX = kBurst;
    dead.SHOOTCOUNT = 1;
    csMissile* m = Make(0, true, 0.f, 0.f, 0.f, &dead);
    // Removed at once, not at the end of the frame, so the projectile's reference to its shooter
    // is already null when it ends. The death record is otherwise valid.
    eng::DestroyImmediate(shooter->gameObject());
    m->DestroyMissile(false, false);
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(MissileTest, RecordlessShotStaysPut) {
    auto* m = eng::GameObject::Create("Bare", holder)->AddComponent<csMissile>();
    // The short set-up with a null record: FixedUpdate returns at its first check, so ten steps
    // neither age nor end the shot. The side and the power of 1 are still set.
    m->InitMissile(nullptr, 1);
    steps.Step(10);
    EXPECT_FALSE(m->m_bDestroyed);
    EXPECT_TRUE(m->ISHEROMISSILE());
    EXPECT_FLOAT_EQ(m->MISSILEPOWER(), 1.f);
}

}  // namespace
