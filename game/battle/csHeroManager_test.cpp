/*
 * Checks how the game manager builds projectiles, follow-up bursts and effects from data records.
 * The base fixture fills a store with missile looks, registers a template for some of them and
 * gives the manager its holders; Fire then sends one record through CreateMissile with fixed
 * arguments. Tests read the result from the returned missile or, for bursts, by collecting the
 * missiles under the holder after the stepper has moved time on. Parameterised fixtures derived
 * from it cover boss rage, knockback strikes and burst patterns, with expected numbers worked out
 * from the base record set in SetUp.
 */
#include "game/battle/csHeroManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csBossmonster.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csKnockbackStrike.h"
#include "game/battle/csMissile.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csSoundManager.h"
#include "testkit/EngineTest.h"

namespace {

// Keys into the store's table of looks. The first two lead to a registered template; the third has
// a look whose prefab was never registered, so the two ways of failing can be told apart.
constexpr int32_t kBullet = 5;
constexpr int32_t kBurst = 6;
constexpr int32_t kNoTemplate = 7;

// Brings an angle into the range from 0 up to 360. std::fmod keeps the sign of its first argument,
// so -30 stays -30 and needs the added turn to become 330.
float Wrap(float deg) {
    float d = std::fmod(deg, 360.f);
    return d < 0.f ? d + 360.f : d;
}

// The shorter way round between two angles: 350 and 10 differ by 340 as numbers, which gives 20
// degrees.
float AngleGap(float a, float b) {
    float d = std::fabs(Wrap(a) - Wrap(b));
    return d > 180.f ? 360.f - d : d;
}

class FactoryTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes whatever is drawn from eng::Random repeat from run to run.
        eng::Random::InitState(1234);
        store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        AddLook(kBullet, "Bullet");
        AddLook(kBurst, "Burst");
        AddLook(kNoTemplate, "Nowhere");
        for (const char* name : {"Prefabs/Missile/Bullet", "Prefabs/Missile/Burst", "Prefabs/Missile/Spark"})
            eng::Resources::RegisterTemplate(name, [name](eng::GameObject* parent) {
                // The prefix "Prefabs/Missile/" is 16 characters long, so the object is named
                // "Bullet", "Burst" or "Spark". The captured pointer stays valid because it points
                // at a string literal.
                return eng::GameObject::Create(std::string(name).substr(16), parent);
            });
        // This template brings its own circle collider, which the pull test finds on the missile
        // and measures.
        eng::Resources::RegisterTemplate("Prefabs/Missile/Pull", [](eng::GameObject* parent) {
            auto* o = eng::GameObject::Create("Pull", parent);
            o->AddComponent<eng::CircleCollider2D>();
            return o;
        });

        manager = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        holder = eng::GameObject::Create("MissileManager");
        manager->m_MissileManager = holder;
        effects = eng::GameObject::Create("EffectManager");
        manager->m_EffectManager = effects;

        shooter = eng::GameObject::Create("Boss")->AddComponent<csBossmonster>();
        shooter->m_iTeamnumber = 0;
        // The base record for the tests, which copy it and change one field. Its speed of 8 and
        // range of 4 are the numbers behind the rage and pull expectations.
        record.UNIQINDEX = kBullet;
        record.SPEED = 8.f;
        record.DIST = 4.f;
    }

    // Adds a look under its index. The prefab is given without its folder, while the templates are
    // registered with it. Nothing checks here that a template exists, which is what lets
    // kNoTemplate in.
    void AddLook(int32_t index, const char* prefab) {
        auto md = std::make_shared<jsMissiledata>();
        md->UNIQINDEX = index;
        md->PREFAB = prefab;
        store->m_hashMissiles[index] = md;
    }

    // Fires from 1, 2 at 30 degrees with a life of 3 seconds; the placement test expects just
    // these numbers. Only the side, the record and the base power vary between callers.
    csMissile* Fire(bool isme, const jsMissile& r, float basicpower = 10.f) {
        return manager->CreateMissile(isme, shooter, r, 1.f, basicpower, 3.f, nullptr, {1.f, 2.f, 0.f},
                                      {0.f, 0.f, 30.f}, nullptr, 0, 0.f, 0.f, 0.f, 0, 0.f, false, false,
                                      nullptr);
    }

    // Gathers the missiles now under the holder. The burst tests read the list as being in firing
    // order, volley by volley.
    std::vector<csMissile*> Live() {
        std::vector<csMissile*> out;
        holder->GetComponentsInChildren<csMissile>(out);
        return out;
    }

    csJsondatas* store = nullptr;
    csGameManager* manager = nullptr;
    eng::GameObject* holder = nullptr;
    eng::GameObject* effects = nullptr;
    csBossmonster* shooter = nullptr;
    jsMissile record;
};

TEST_F(FactoryTest, PlacesTheShotUnderTheMissileHolder) {
    csMissile* m = Fire(true, record);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->transform()->parent(), holder->transform());
    EXPECT_FLOAT_EQ(m->transform()->position().x, 1.f);
    EXPECT_FLOAT_EQ(m->transform()->position().y, 2.f);
    EXPECT_LT(AngleGap(m->transform()->eulerAngles().z, 30.f), 0.01f);
    // Compares pointers, so the missile has to share the store's record and not hold a copy with
    // equal values.
    EXPECT_EQ(m->m_lpMissiledata, store->m_hashMissiles[kBullet]);
    EXPECT_FLOAT_EQ(m->m_fDist, 4.f);
    EXPECT_FLOAT_EQ(m->m_fTime, 3.f);
}

TEST_F(FactoryTest, UnknownIndexOrMissingTemplateGivesNone) {
    // The first index has a look but no template, the second has no look at all. Both must give
    // null and leave no half-built missile under the holder.
    for (int32_t index : {kNoTemplate, 999}) {
        jsMissile r = record;
        r.UNIQINDEX = index;
        EXPECT_EQ(Fire(true, r), nullptr) << index;
    }
    EXPECT_TRUE(Live().empty());
}

// One shot's side and its boss's rage step, with the results. An enemy shot is multiplied by the
// step plus one and its speed is then halved: step 2 gives 8 * 3 * 0.5 = 12 for speed and 10 * 3 =
// 30 for power. A shot of the player's side keeps 8 and 10 whatever the step.
struct ManagerRageCase {
    bool isme;
    int32_t ragestep;
    float speed;  // after the enemy-side halving
    float power;
};

class RageTest : public FactoryTest, public ::testing::WithParamInterface<ManagerRageCase> {};

TEST_P(RageTest, BossRageScalesEnemyShotsOnly) {
    const ManagerRageCase& c = GetParam();
    // Has to be set before the shot is fired, since the expected values are those the missile has
    // straight after creation.
    shooter->m_iRagestep = c.ragestep;
    csMissile* m = Fire(c.isme, record, 10.f);
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->SPEEDVALUE(), c.speed);
    EXPECT_FLOAT_EQ(m->MISSILEPOWER(), c.power);
}

INSTANTIATE_TEST_SUITE_P(Cases, RageTest,
                         ::testing::Values(ManagerRageCase{false, 2, 8.f * 3 * 0.5f, 30.f},
                                           ManagerRageCase{false, 1, 8.f * 2 * 0.5f, 20.f},
                                           ManagerRageCase{false, 0, 8.f * 0.5f, 10.f},
                                           ManagerRageCase{true, 2, 8.f, 10.f}));

// A zone is attached for an ISPULL of exactly 1, not for any value other than zero. Its radius is
// the record's DIST of 4 and it sits at the missile's centre.
TEST_F(FactoryTest, PullShotCarriesAZoneSizedToItsRange) {
    manager->m_pfPullmissile = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/Pull");
    for (int32_t pull : {1, 0, 2}) {
        jsMissile r = record;
        r.ISPULL = pull;
        csMissile* m = Fire(true, r);
        ASSERT_NE(m, nullptr);
        auto* zone = m->GetComponentInChildren<eng::CircleCollider2D>(true);
        if (pull == 1) {
            ASSERT_NE(zone, nullptr);
            EXPECT_FLOAT_EQ(zone->radius(), 4.f);
            EXPECT_FLOAT_EQ(zone->transform()->localPosition().x, 0.f);
        } else {
            EXPECT_EQ(zone, nullptr) << pull;
        }
    }
}

struct StrikeCase {
    const char* name;
    int32_t ispull;
    // The position in the list is the slot number, so a nullptr leaves a gap. In the case "two"
    // the strikes come from slots 0 and 2, which shows that the search goes on past an empty slot.
    std::vector<const char*> slots;  // attack type per active slot; nullptr: empty slot
    size_t strikes;
};

class StrikeTest : public FactoryTest, public ::testing::WithParamInterface<StrikeCase> {};

// A strike needs both sides to agree: a record with ISPULL 4 and a hero slot whose skill is a
// KNOCKBACKSTRIKE. Each such slot adds a component of its own to the missile.
TEST_P(StrikeTest, KnockbackShotGetsOneStrikePerKnockbackSlot) {
    const StrikeCase& c = GetParam();
    auto* hero = eng::GameObject::Create("Hero")->AddComponent<csHero>();
    manager->m_lpHero = hero;
    for (size_t i = 0; i < c.slots.size(); ++i) {
        if (!c.slots[i]) continue;
        auto* slot = eng::GameObject::Create("Active", hero->gameObject())->AddComponent<csActiveskill>();
        auto skill = std::make_shared<jsOperatorskill>();
        skill->ATTACKTYPE = c.slots[i];
        // The two values differ so that a mix-up would show. The seconds must end up in both times
        // of the strike, for speed and for turning, and the rate in both rates.
        skill->ATTACKDATA1 = 2.f;   // seconds
        skill->ATTACKDATA2 = 0.3f;  // rate
        slot->m_Activeskill = skill;
        hero->m_arrActiveskill[i] = slot;
    }
    jsMissile r = record;
    r.ISPULL = c.ispull;
    csMissile* m = Fire(true, r);
    ASSERT_NE(m, nullptr);
    std::vector<csKnockbackStrike*> strikes;
    m->gameObject()->GetComponentsInChildren<csKnockbackStrike>(strikes);
    ASSERT_EQ(strikes.size(), c.strikes) << c.name;
    for (csKnockbackStrike* k : strikes) {
        EXPECT_FLOAT_EQ(k->m_fSpeeddownrate, 0.3f);
        EXPECT_FLOAT_EQ(k->m_fSpeeddowntime, 2.f);
        EXPECT_FLOAT_EQ(k->m_fRotatedownrate, 0.3f);
        EXPECT_FLOAT_EQ(k->m_fRotatedowntime, 2.f);
    }
}

// The last row has a fitting skill but ISPULL 0, so it gets nothing. The row names become test
// names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrikeTest,
    ::testing::Values(StrikeCase{"two", 4, {"KNOCKBACKSTRIKE", nullptr, "KNOCKBACKSTRIKE", "HEAL"}, 2},
                      StrikeCase{"none", 4, {"HEAL", nullptr}, 0}, StrikeCase{"noSlots", 4, {}, 0},
                      StrikeCase{"notKnockback", 0, {"KNOCKBACKSTRIKE"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The manager's hero is never set here. The missile must still be made, just without a strike.
TEST_F(FactoryTest, KnockbackShotWithoutHeroCarriesNoStrike) {
    jsMissile r = record;
    r.ISPULL = 4;
    csMissile* m = Fire(true, r);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetComponent<csKnockbackStrike>(), nullptr);
}

struct BurstCase {
    const char* name;
    int32_t shootcount;
    int32_t anglemode;
    float angle;
    // With -1 the shot itself is the single muzzle. With 0 there is an "Axis" without turrets, and
    // then nothing is fired at all; the manager does not fall back to the shot.
    int turrets;  // -1: no "Axis" child
    int firstVolley;
    // Volleys times muzzles: three volleys from two turrets make 6.
    int total;
};

class BurstTest : public FactoryTest, public ::testing::WithParamInterface<BurstCase> {
protected:
    // The ended projectile, with "Axis" holding the turrets and a stray child.
    eng::Transform* EndedShot(int turrets) {
        auto* shot = eng::GameObject::Create("Shot");
        shot->transform()->SetPosition({3.f, 4.f, 0.f});
        shot->transform()->SetEulerAngles({0.f, 0.f, 30.f});
        if (turrets >= 0) {
            auto* axis = eng::GameObject::Create("Axis", shot);
            for (int i = 0; i < turrets; ++i) {
                auto* t = eng::GameObject::Create("Axis_Turret", axis);
                // Turret i adds 90 degrees to the shot's own 30, so two turrets face 30 and 120.
                t->transform()->SetLocalEulerAngles({0.f, 0.f, 90.f * static_cast<float>(i)});
            }
            // A child of the axis that is not a turret. If it were taken for one, each volley
            // would have a missile too many.
            eng::GameObject::Create("Axis_Light", axis);
        }
        return shot->transform();
    }

    jsDeadMissile Dead(const BurstCase& c) {
        jsDeadMissile d;
        d.UNIQINDEX = kBurst;
        d.SHOOTCOUNT = c.shootcount;
        d.ANGLEMODE = c.anglemode;
        d.ANGLE = c.angle;
        // Volleys come half a second apart and each missile lives 2 seconds, so three volleys can
        // all be in the air when they are counted.
        d.SHOOTDELTATIME = 0.5f;
        d.TIME = 2.f;
        d.SPEED = 5.f;
        return d;
    }
};

TEST_P(BurstTest, FiresOneVolleyPerInterval) {
    const BurstCase& c = GetParam();
    eng::Transform* shot = EndedShot(c.turrets);
    manager->CreateDeadMissile(true, shooter, Dead(c), 1.f, 7.f, shot, 0, 0.f, 0.f, 0.f, 0, 0.f, false, true,
                               nullptr);
    // The first volley is fired within the call itself, before any time has passed.
    EXPECT_EQ(static_cast<int>(Live().size()), c.firstVolley) << c.name;
    stepper.RunFor(0.3f);  // the next volley waits for the interval
    EXPECT_EQ(static_cast<int>(Live().size()), c.firstVolley) << c.name;
    // For three volleys this reaches 1.8 seconds. The last one was due at 1.0, and the first has
    // not yet used up its 2 seconds.
    stepper.RunFor(0.5f * static_cast<float>(c.shootcount));
    std::vector<csMissile*> live = Live();
    ASSERT_EQ(static_cast<int>(live.size()), c.total) << c.name;

    // Every shot of one burst turns by the same extra angle.
    float extra = 0.f;
    bool first = true;
    for (size_t i = 0; i < live.size(); ++i) {
        csMissile* m = live[i];
        EXPECT_TRUE(m->m_bSecondary);
        EXPECT_TRUE(m->ISCRITICALMISSILE());
        EXPECT_FLOAT_EQ(m->m_fTime, 2.f);
        // Relies on firing order: with two turrets, even places belong to the first and odd ones
        // to the second. With no turrets the list is empty, so the remainder by zero is never
        // taken.
        const float base = c.turrets < 0 ? 30.f : 30.f + 90.f * static_cast<float>(i % c.turrets);
        float e = Wrap(m->transform()->eulerAngles().z - base);
        // Brings the turn into the range around zero, so a turn of 15 degrees to the right reads
        // as -15 and not as 345.
        if (e > 180.f) e -= 360.f;
        // The first missile sets the turn that the others are held to, across turrets and volleys
        // alike.
        if (first) extra = e;
        first = false;
        EXPECT_NEAR(e, extra, 0.01f) << c.name;
    }
    // Without missiles the turn stays 0, and the rows "none" and "emptyAxis" would fail the check
    // for 15 degrees below.
    if (live.empty()) return;
    // Mode 1 turns by the full angle to either side, mode 2 by anything up to it, and mode 0 not
    // at all.
    if (c.anglemode == 1) {
        EXPECT_NEAR(std::fabs(extra), c.angle, 0.01f);
    } else if (c.anglemode == 2) {
        EXPECT_LE(std::fabs(extra), c.angle + 0.01f);
    } else {
        EXPECT_NEAR(extra, 0.f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BurstTest,
    ::testing::Values(BurstCase{"straight", 3, 1, 15.f, -1, 1, 3}, BurstCase{"turrets", 3, 1, 15.f, 2, 2, 6},
                      BurstCase{"random", 2, 2, 40.f, -1, 1, 2}, BurstCase{"unturned", 2, 0, 15.f, 2, 2, 4},
                      BurstCase{"none", 0, 1, 15.f, -1, 0, 0}, BurstCase{"emptyAxis", 2, 1, 15.f, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes and then destroys the shot while two of its three volleys are still to come. They have
// to be fired from poses kept at the start, in the same turret order.
TEST_F(BurstTest, TurretBurstFiresEveryVolleyFromThePosesReadAtItsStart) {
    BurstCase c{"gone", 3, 0, 0.f, 2, 2, 6};
    eng::Transform* shot = EndedShot(2);
    manager->CreateDeadMissile(true, shooter, Dead(c), 1.f, 7.f, shot, 0, 0.f, 0.f, 0.f, 0, 0.f, false, false,
                               nullptr);
    // A burst that read the turret again would send its later missiles off at 75 degrees instead
    // of 30.
    shot->Find("Axis")->GetChild(0)->SetLocalEulerAngles(
        {0.f, 0.f, 45.f});  // turning after the start changes nothing
    eng::Destroy(shot->gameObject());
    stepper.RunFor(2.f);
    std::vector<csMissile*> live = Live();
    ASSERT_EQ(live.size(), 6u);  // all three volleys of both turrets
    for (size_t i = 0; i < live.size(); ++i) {
        const float want = 30.f + 90.f * static_cast<float>(i % 2);
        EXPECT_NEAR(Wrap(live[i]->transform()->eulerAngles().z), Wrap(want), 0.01f) << i;
        // The missiles have flown on by now, so their recorded start is compared, not where they
        // are.
        EXPECT_FLOAT_EQ(live[i]->m_vStartpos.x, 3.f);
    }
}

// The same promise for a shot without turrets: its own pose must be kept too. The last missile in
// the list comes from a volley fired after the shot was destroyed, and it still starts at 3.
TEST_F(BurstTest, StraightBurstOutlivesTheShot) {
    BurstCase c{"outlives", 3, 0, 0.f, -1, 1, 3};
    eng::Transform* shot = EndedShot(-1);
    manager->CreateDeadMissile(true, shooter, Dead(c), 1.f, 7.f, shot, 0, 0.f, 0.f, 0.f, 0, 0.f, false, false,
                               nullptr);
    eng::Destroy(shot->gameObject());
    stepper.RunFor(2.f);
    std::vector<csMissile*> live = Live();
    ASSERT_EQ(live.size(), 3u);
    EXPECT_FLOAT_EQ(live.back()->m_vStartpos.x, 3.f);
}

TEST_F(FactoryTest, EffectLivesForItsSeconds) {
    eng::GameObject* fx = manager->CreateEffect("Spark", {5.f, 6.f, 0.f}, 1.f);
    ASSERT_NE(fx, nullptr);
    // This reference turns null once the object is destroyed, so it can be asked after the
    // effect's end, when the plain pointer may no longer be used. The effect is there at 0.5
    // seconds and gone at 1.2.
    eng::Ref<eng::GameObject> ref(fx);
    EXPECT_EQ(fx->transform()->parent(), effects->transform());
    EXPECT_FLOAT_EQ(fx->transform()->position().x, 5.f);
    stepper.RunFor(0.5f);
    EXPECT_NE(ref.get(), nullptr);
    stepper.RunFor(0.7f);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(FactoryTest, EffectGivesNoneWithoutHolderOrTemplate) {
    EXPECT_EQ(manager->CreateEffect("Nowhere", {}, 1.f), nullptr);
    // The name used next does have a template, so the missing holder is the one reason left for
    // getting null.
    manager->m_EffectManager = nullptr;
    EXPECT_EQ(manager->CreateEffect("Spark", {}, 1.f), nullptr);
}

// Sound and picture are independent in this overload: the sound is played even when no effect
// object comes of the call. The sound manager's table of last plays serves as proof, as a test
// cannot hear it.
TEST_F(FactoryTest, EffectWithSoundPlaysEvenWithoutAName) {
    auto* sound = eng::GameObject::Create("Sound")->AddComponent<csSoundManager>();
    eng::Resources::Register("Sound/Boom", std::make_shared<eng::AudioClip>("Boom", 1.f));
    EXPECT_EQ(manager->CreateEffect("", "Boom", {}, 1.f), nullptr);
    EXPECT_TRUE(sound->m_hashLastplay.contains("Boom"));
    EXPECT_EQ(effects->childCount(), 0);
    EXPECT_NE(manager->CreateEffect("Spark", "Boom", {}, 1.f), nullptr);
}

}  // namespace
