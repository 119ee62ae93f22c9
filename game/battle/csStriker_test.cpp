/*
 * Runs a striker in a small battle world and checks set-up, targeting, aiming, bursts, skills,
 * movement and cards. Most tests change the shared records first, then make the striker, because
 * set-up reads the records at that moment. Time moves only when a test steps the world, by 1/32 s
 * a step, so angles and shot counts can be worked out exactly. The default striker has two
 * muzzles, ten bullets and a weapon power of 100, and a full burst is five volleys, which is why
 * ten shots and five bullets left recur. Skill components are attached by hand and wired into the
 * striker's fields.
 */
#include "game/battle/csStriker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/AudioSource.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/ui/Slider.h"
#include "game/battle/StrikerTestWorld.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csStrikermovePoint.h"
#include "game/battle/csStrikermoveTurret.h"
#include "game/battle/csWeird.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/state/csUserManager.h"

namespace {

using strikertest::kStrikerStep;
using strikertest::TargetUnit;

// A striker-skill row with its two values, its text and, when given, a first missile type.
std::shared_ptr<const jsStrikerskill> SkillRow(float data1, float data2, const char* data3 = nullptr,
                                               const jsAttackMissile* first = nullptr) {
    // ATTACKDATA3 and MISSILETYPE stay unset when their arguments are null, so a test can give a
    // skill a record without text or without a missile entry.
    auto k = std::make_shared<jsStrikerskill>();
    k->ATTACKDATA1 = data1;
    k->ATTACKDATA2 = data2;
    if (data3) k->ATTACKDATA3 = data3;
    if (first) k->MISSILETYPE = std::vector<jsAttackMissile>{*first};
    return k;
}

// A skill component that notes the order of the call-out notices.
template <class Skill>
class Ordered : public Skill {
public:
    // A static in a template exists once for each Skill, so each wrapped type needs its own
    // pointer set, and cleared again afterwards. Null means nothing is noted.
    inline static std::vector<const csStrikerskill*>* s_pOrder = nullptr;
    void ShowStriker() override {
        // Noted before the skill's own handling, so the list shows the order in which the striker
        // called.
        if (s_pOrder) s_pOrder->push_back(this);
        Skill::ShowStriker();
    }
};

// Missiles() lists the holder's children in child order. With two muzzles, entries 0 and 1 belong
// to the first volley and 2 and 3 to the second, which the power and tilt tests rely on.
class StrikerTest : public strikertest::StrikerWorld {
protected:
    // The gun's heading (z + 90) in [0, 360).
    static float Heading(const csStriker* s) {
        // A gun z of 300 gives 390, folded to 30. fmod keeps the sign of its input, so -100 gives
        // -10, and the next line lifts that to 350.
        float a = std::fmod(s->ROTPARENT()->eulerAngles().z + 90.f, 360.f);
        return a < 0.f ? a + 360.f : a;
    }
    std::vector<csMissile*> Missiles() const {
        std::vector<csMissile*> out;
        const eng::GameObject* holder = battle->m_MissileManager.get();
        // Children without a missile component are passed over, so the list can be shorter than
        // the holder's child count.
        for (int i = 0; i < holder->childCount(); ++i)
            if (auto* m = holder->GetChild(i)->GetComponent<csMissile>()) out.push_back(m);
        return out;
    }
};

// ---- set-up ----

TEST_F(StrikerTest, ShortSetupBuildsWeaponMuzzlesSensorAndBar) {
    csStriker* s = MakeStriker({});
    ASSERT_NE(s->m_tfWeapon.get(), nullptr);
    EXPECT_EQ(s->m_tfWeapon->parent(), s->ROTPARENT());
    EXPECT_EQ(s->m_arrMuzzles.size(), 2u);  // the two "Atk" children
    for (const auto& m : s->m_arrMuzzles) EXPECT_EQ(m->gameObject()->name(), "Atk");

    csCollisionManager* sensor = s->MYGAMEMANAGER();
    ASSERT_NE(sensor, nullptr);
    EXPECT_EQ(sensor->m_lpOne.get(), s);
    // The outer sensor reaches as far as the weapon. The circle on the gun is a fraction of that,
    // 0.35 for range type 1, which the basic skill has here.
    EXPECT_FLOAT_EQ(sensor->GetComponent<eng::CircleCollider2D>()->radius(), strikertest::kWeaponDist);
    EXPECT_FLOAT_EQ(s->ROTPARENT()->GetComponent<eng::CircleCollider2D>()->radius(),
                    strikertest::kWeaponDist * 0.35f);

    csEnergyUI* bar = s->ENERGYUI();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->TOTALBULLETCOUNT(), 10);
    EXPECT_EQ(bar->BULLETCOUNT(), 10);
    EXPECT_FLOAT_EQ(bar->RELOATTIME(), 1.f);
    EXPECT_FALSE(bar->m_sldHPBar->gameObject()->activeSelf());
    EXPECT_FALSE(bar->m_sldAPBar->gameObject()->activeSelf());

    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), 100.f);
    EXPECT_FLOAT_EQ(s->m_fRotatespeed, 64.f);
    EXPECT_EQ(s->RANGETYPE(), 1);
    EXPECT_EQ(s->m_lpMissiledata, data->m_hashMissiles[strikertest::kShotIndex]);
    // It takes no damage, yet counts as alive: its HP is its stats row's.
    EXPECT_FALSE(s->DEAD());
    EXPECT_DOUBLE_EQ(s->TOTALHP(), 50.0);
}

// suffix goes into the basic skill's ATTACKDATA2, which picks the muzzle children by name.
// closeShare is the gun circle's radius as a fraction of the weapon's reach.
struct MuzzleCase {
    const char* name;
    float suffix;
    int32_t rangetype;
    size_t muzzles;
    float closeShare;
};

class StrikerMuzzleTest : public StrikerTest, public ::testing::WithParamInterface<MuzzleCase> {};

TEST_P(StrikerMuzzleTest, SuffixPicksTheMuzzlesAndRangeTypeTheCloseCircle) {
    const MuzzleCase& c = GetParam();
    // Both fields are changed before the striker is made, since set-up reads them once. A change
    // afterwards would not reach the muzzles or the circle.
    basic->ATTACKDATA2 = c.suffix;
    basic->RANGETYPE = static_cast<uint8_t>(c.rangetype);
    csStriker* s = MakeStriker({});
    EXPECT_EQ(s->m_arrMuzzles.size(), c.muzzles);
    EXPECT_FLOAT_EQ(s->ROTPARENT()->GetComponent<eng::CircleCollider2D>()->radius(),
                    strikertest::kWeaponDist * c.closeShare);
}

// Suffix 0 finds both plain "Atk" children and suffix 2 finds one. Suffix 3 finds none, and set-up
// still finishes with an empty muzzle list. Range type 0 gives a share of 0.6 and type 1 gives
// 0.35.
INSTANTIATE_TEST_SUITE_P(Cases, StrikerMuzzleTest,
                         ::testing::Values(MuzzleCase{"plain", 0.f, 0, 2, 0.6f},
                                           MuzzleCase{"suffix2", 2.f, 1, 1, 0.35f},
                                           MuzzleCase{"noSuchMuzzle", 3.f, 0, 0, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikerTest, ShortSetupTakesTheFirstAilmentTagOnly) {
    std::vector<jsWeirdtag> weirds(2);
    weirds[0].TYPE = "BURN";
    weirds[0].CALCUL = 40;
    weirds[1].TYPE = "ICE";
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Striker7");
    auto* s = eng::Instantiate(tmpl, nullptr)->AddComponent<csStriker>();
    // The 0.025 comes off the weapon's gap of 0.125 s between shots, which is the 0.1 checked
    // below. The empty stats stand for a striker without a stats row.
    s->InitWeapon(hero, basic, weapon, striker, {}, 80.f, 0.025f, false, &weirds);
    // Two records go in and one tag comes out. That tag carries the weapon power of 80 as its
    // power, with a rate of 1.
    ASSERT_EQ(s->m_arrWeirdtags.size(), 1u);
    const csWeirdtag& t = s->m_arrWeirdtags[0];
    EXPECT_EQ(t.TYPE, "BURN");
    EXPECT_FLOAT_EQ(t.m_fPower, 80.f);
    EXPECT_FLOAT_EQ(t.m_fRate, 1.f);
    EXPECT_EQ(t.m_lpAttacker.get(), s);
    EXPECT_EQ(t.m_iRangetype, 1);
    EXPECT_FLOAT_EQ(s->SHOOTDELTA1TIME(), 0.1f);
    EXPECT_DOUBLE_EQ(s->TOTALHP(), 1.0);  // no stats row: alive all the same
}

TEST_F(StrikerTest, SetupWithoutRecordsIsRefused) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Striker7");
    auto* s = eng::Instantiate(tmpl, nullptr)->AddComponent<csStriker>();
    // The weapon record is null. Set-up must then leave the striker untouched, with neither record
    // nor weapon object, and a forced burst must not start either.
    s->InitWeapon(hero, basic, nullptr, striker, {}, 80.f, 0.f, false, nullptr);
    EXPECT_EQ(s->WEAPONDATA(), nullptr);
    EXPECT_EQ(s->m_tfWeapon.get(), nullptr);
    s->StartMissile(true);  // no weapon: no burst
    EXPECT_FALSE(s->ISSHOOTMISSILE());
}

// One row of inputs for the full set-up. awaken is the number of awakening steps, element is the
// striker's and battleElement the stage's, special and elementUp are percentages, and equipOption
// is the option kind on the one piece of equipment.
struct PowerCase {
    const char* name;
    int32_t awaken;
    int32_t element;
    int32_t battleElement;
    float special, elementUp;
    int32_t equipOption;
    float expected;
};

class StrikerFullPowerTest : public StrikerTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(StrikerFullPowerTest, WeaponPowerFromStatsAwakeningEquipmentAndElement) {
    const PowerCase& c = GetParam();
    // The row is for level 3, the level passed to the set-up below. Its third value is read as HP
    // and its fifth as power, hence 40 HP and a base power of 10 in the checks.
    data->m_hashStrikerstats[strikertest::kStrikerIndex][3] = {0.f, 0.f, 40.f, 0.f, 10.f, 0.f};
    for (int32_t step = 1; step <= 2; ++step) {
        // Each awakening step adds a quarter of the base power: 10 becomes 12.5 after one step and
        // 15 after two.
        auto a = std::make_shared<jsStrikerAwaken>();
        a->STEP = step;
        a->ATTACKDATA = 0.25f;
        data->m_hashStrikerAwakens[step] = a;
    }
    data->m_fSpecialUp = c.special;
    data->m_fElementUp = c.elementUp;
    battle->m_iElement = c.battleElement;
    striker->ELEMENT = c.element;
    // The experience table decides the level and the second table gives the percentage at that
    // level. 150 lies above 100 and within 200, so the level is 2 and the share 50 %.
    data->m_hashSpaceshipequipLevelexps["A"] = {{1, 100}, {2, 200}};
    data->m_hashSpaceshipequipdatas[2].emplace();
    (*data->m_hashSpaceshipequipdatas[2])["A"] = {{1, 30.f}, {2, 50.f}};
    std::vector<ZGS_MYSPACESHIPEQUIP> equips(1);
    equips[0].m_strRank = std::u16string(1, u'A');
    equips[0].m_iExp = 150;  // level 2
    // Only option 2 feeds the power in these cases: 10 + 10 x 0.5 = 15. Option 3 on the same piece
    // leaves it at 10.
    equips[0].m_arrOptions = {c.equipOption, 0, 0, 0};

    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Striker7");
    auto* s = eng::Instantiate(tmpl, nullptr)->AddComponent<csStriker>();
    s->InitWeapon(2, hero, basic, weapon, striker, 3, c.awaken, equips, {}, false);
    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), c.expected) << c.name;
    EXPECT_EQ(s->TEAMNUMBER(), 2);
    EXPECT_DOUBLE_EQ(s->TOTALHP(), 40.0);
}

// An element has the advantage when it is one above the battle's, with 1 following 4. Battle
// element 0 gives none, although 1 is one above it, so 12.5 is only rounded up to 13. Element 5
// takes the special share when there is one, and otherwise the normal advantage if it applies.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrikerFullPowerTest,
    ::testing::Values(
        // base 10; awakening 0.25 a step; option 2 at level 2 adds 10 x 50 %; ceiling at the end
        PowerCase{"base", 0, 1, 0, 0, 0, 0, 10.f}, PowerCase{"awakened", 2, 1, 0, 0, 0, 0, 15.f},
        PowerCase{"equipOption2", 0, 1, 0, 0, 0, 2, 15.f}, PowerCase{"otherOption", 0, 1, 0, 0, 0, 3, 10.f},
        PowerCase{"special", 1, 5, 0, 10, 20, 0, 14.f},                   // 12.5 + 1.25 -> 13.75 -> 14
        PowerCase{"noSpecialFallsToAdvantage", 0, 5, 4, 0, 20, 0, 12.f},  // element 5 is 4 + 1
        PowerCase{"advantage", 1, 3, 2, 0, 20, 0, 15.f},                  // 12.5 + 2.5
        PowerCase{"oneBeatsFour", 1, 1, 4, 0, 20, 0, 15.f}, PowerCase{"noAdvantage", 1, 2, 2, 0, 20, 0, 13.f},
        PowerCase{"noBattleElement", 1, 1, 0, 0, 20, 0, 13.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikerTest, PartsAddToThePowerOnlyWithAUserState) {
    data->m_hashStrikerstats[strikertest::kStrikerIndex][1] = {0.f, 0.f, 40.f, 0.f, 10.f, 0.f};
    // Four parts go in, but only the first has an index and an option, so the whole gain comes
    // from that one.
    std::vector<ZGS_MYPART> parts(4);
    parts[0].m_iUniqindex = 1;
    parts[0].m_arrOptionkinds = {14, 0, 0, 0, 0};  // the power share, in percent
    parts[0].m_arrOptionvalues = {30.f, 0, 0, 0, 0};
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Striker7");
    auto* s = eng::Instantiate(tmpl, nullptr)->AddComponent<csStriker>();
    s->InitWeapon(1, hero, basic, weapon, striker, 1, 0, {}, parts, false);
    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), 10.f);
    eng::GameObject::Create("User")->AddComponent<csUserManager>();
    // The same call is made again with a user manager now present. The part's 30 % then counts,
    // taking 10 to 13, so nothing but the user state explains the difference.
    s->InitWeapon(1, hero, basic, weapon, striker, 1, 0, {}, parts, false);
    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), 13.f);
}

TEST_F(StrikerTest, SecondSetupReplacesTheWeaponObject) {
    csStriker* s = MakeStriker({});
    // The handle is kept from before the second set-up. It turns empty once the old weapon object
    // is destroyed, which needs the world step below.
    eng::Ref<eng::Transform> first = s->m_tfWeapon;
    s->InitWeapon(hero, basic, weapon, striker, {}, 60.f, 0.f, false, nullptr);
    step.Step(1);
    EXPECT_FALSE(first);
    ASSERT_NE(s->m_tfWeapon.get(), nullptr);
    EXPECT_EQ(s->m_arrMuzzles.size(), 2u);
    // Set-up must reuse the sensor component. A second one on the same object would report targets
    // twice.
    EXPECT_EQ(s->gameObject()->FindChild("GameManager")->GetComponents<csCollisionManager>().size(), 1u);
}

TEST_F(StrikerTest, ActiveSkillAddsItsCooldown) {
    csStriker* s = MakeStriker({});
    auto skill = std::make_shared<jsStrikerskill>();
    skill->COOLTIME = 12.f;
    // The striker already has 3 s, and the skill's 12 s come on top of them instead of replacing
    // them.
    s->COOLTIME(3.f);
    s->InitActiveskill(skill, striker, {}, 1.f);
    EXPECT_FLOAT_EQ(s->COOLTIME(), 15.f);
    EXPECT_EQ(s->m_lpStrikerActiveskill, skill);
}

// ---- targeting and the call-out ----

TEST_F(StrikerTest, FiresNoBurstBeforeItsShowDelay) {
    csStriker* s = MakeStriker({});
    TargetUnit* enemy = MakeEnemy({0.f, 10.f, 0.f});
    s->ShowStriker(nullptr, false, nullptr);
    // At 1.4 s the target is already chosen but nothing has been fired; by 1.7 s shots are out.
    // The delay therefore holds back the burst, not the search for a target.
    step.RunFor(1.4f);
    EXPECT_EQ(s->TARGETMONSTER(), enemy);
    EXPECT_EQ(Shots(), 0);
    step.RunFor(0.3f);
    EXPECT_GT(Shots(), 0);
}

TEST_F(StrikerTest, TargetingEndsWhenTheBattleStops) {
    csStriker* s = MakeStriker({});
    MakeEnemy({0.f, 10.f, 0.f});
    // The battle is stopped before the striker is shown. Starting it again later must not revive
    // the targeting, so after a further second there is still no target and no shot.
    battle->m_bGaming = false;
    s->ShowStriker(nullptr, false, nullptr);
    step.RunFor(2.f);
    battle->m_bGaming = true;
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(s->TARGETMONSTER(), nullptr);
}

TEST_F(StrikerTest, PreviewWaitsTakesTheManagersEnemyAndTriesEveryFrame) {
    // Hands the striker a chosen enemy in place of one found by the range sensor. The handle is
    // set after the component is made, as the enemy does not exist before.
    struct PreviewManager : csHeroManager {
        eng::Ref<csCharacter> enemy;
        csCharacter* GetEnemy() override { return enemy.get(); }
    };
    auto* manager = eng::GameObject::Create("Preview")->AddComponent<PreviewManager>();
    TargetUnit* far = MakeEnemy({0.f, 500.f, 0.f});  // out of the range sensor: only the preview fires at it
    manager->enemy = far;
    battle->m_lpHero = nullptr;  // a preview stage, not a battle
    hero->ISPREVIEW(true);
    auto active = std::make_shared<jsStrikerskill>();
    // The keyword matches no task, so using the skill only plays its sound. The play count checked
    // at the end therefore tells how often the skill was used.
    active->ATTACKTYPE = "NOTHING";
    active->ACTIVESOUND = "Skillsound";
    csStriker* s = MakeStriker({});
    s->InitActiveskill(active, striker, {}, 1.f);
    s->ShowStriker(nullptr, true, manager);
    // The preview has its own start delay: no target at 1.4 s, but target and shots by 1.6 s.
    step.RunFor(1.4f);
    EXPECT_EQ(s->TARGETMONSTER(), nullptr);
    EXPECT_EQ(Shots(), 0);
    step.RunFor(0.2f);
    EXPECT_EQ(s->TARGETMONSTER(), far);
    EXPECT_GT(Shots(), 0);
    // Two bursts empty the magazine; the preview reload refills it and the skill is used once.
    step.RunFor(3.5f);
    EXPECT_EQ(sound->m_ActiveSources[0]->playCount(), 1);
    // The reload in a preview uses a different clip from the one heard in battle, which the burst
    // test checks.
    EXPECT_EQ(sound->m_ReloadingSource->clip()->name, "Sound/QELM_SE_RELOAD2");
}

// ---- the lock-on and the gun ----

TEST_F(StrikerTest, TargetFarOffTheGunIsNotFiredAtWhileTheGunTurns) {
    csStriker* s = MakeStriker({});
    // One step first, as a new component takes its first physics step only in the frame after it
    // was made.
    step.Step(1);
    AimGun(s, 90.f);
    TargetUnit* enemy = MakeEnemy({0.f, -10.f, 0.f});
    // Puts the enemy at -80 degrees on a circle of 10; the factor turns degrees into radians. With
    // the gun at 90 the difference is -170, so the short way round is clockwise.
    enemy->transform()->SetPosition(
        {std::cos(-80.f * 0.017453292f) * 10.f, std::sin(-80.f * 0.017453292f) * 10.f, 0.f});
    s->TARGETMONSTER(enemy);  // 170 degrees off the gun
    s->StartMissile(false);
    // An unforced start needs the gun to be lined up with the target. At 170 degrees off it is
    // refused, and it stays so during the eight steps of turning: 90 - 8 x 2 = 74.
    EXPECT_FALSE(s->ISSHOOTMISSILE());
    step.Step(8);  // 8 steps of 2 degrees, the short way round (d = -170)
    EXPECT_NEAR(Heading(s), 74.f, 0.01f);
    EXPECT_EQ(Shots(), 0);
}

struct TurnCase {
    const char* name;
    float gun;     // heading
    float target;  // direction to the target
    float after;   // heading after one step (64 deg/s x 1/32 s = 2 degrees)
};

class StrikerTurnTest : public StrikerTest, public ::testing::WithParamInterface<TurnCase> {};

// Checks one physics step of turning. The difference to the target has to be folded into -180 to
// 180 first, or a gun at 10 with a target at 350 would go the long way round.
TEST_P(StrikerTurnTest, TurnsTheShortWayAndStopsOnTheTarget) {
    const TurnCase& c = GetParam();
    csStriker* s = MakeStriker({});
    step.Step(1);
    AimGun(s, c.gun);
    TargetUnit* enemy =
        MakeEnemy({std::cos(c.target * 0.017453292f) * 10.f, std::sin(c.target * 0.017453292f) * 10.f, 0.f});
    s->TARGETMONSTER(enemy);
    step.Step(1);
    EXPECT_NEAR(Heading(s), c.after, 0.01f) << c.name;
}

// In the last case the target is only 1 degree away, less than the 2 degrees of a step, so the gun
// must stop on 91 and not pass it to 92.
INSTANTIATE_TEST_SUITE_P(Cases, StrikerTurnTest,
                         ::testing::Values(TurnCase{"ccw", 90.f, 120.f, 92.f},
                                           TurnCase{"cw", 90.f, 60.f, 88.f},
                                           // desired 350, current 10: d = -20, the short way
                                           TurnCase{"wrapNegative", 10.f, 350.f, 8.f},
                                           TurnCase{"wrapPositive", 350.f, 10.f, 352.f},
                                           TurnCase{"almostThere", 90.f, 91.f, 91.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikerTest, TurnSlowDownAndIdleFrameFollowTheGun) {
    csStriker* s = MakeStriker({});
    step.Step(1);
    AimGun(s, 90.f);
    // Halves the turn: 64 x 0.5 / 32 is 1 degree in a step, so the heading goes from 90 to 91.
    s->ROTATEDOWN(0.5f);
    TargetUnit* enemy = MakeEnemy({0.f, 10.f, 0.f});
    enemy->transform()->SetPosition({-10.f, 0.f, 0.f});
    s->TARGETMONSTER(enemy);
    step.Step(1);
    EXPECT_NEAR(Heading(s), 91.f, 0.01f);
    // The idle animation is held still and used as a dial. Its time scale is 0 and its track time
    // is the gun's turned angle as a share of a full circle, over 12: 1 / 360 x 12.
    const eng::TrackEntry* entry = s->m_lpSkeletonAnimation->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "Striker_idle");
    EXPECT_FLOAT_EQ(entry->timeScale(), 0.f);
    EXPECT_NEAR(entry->trackTime(), 1.f / 360.f * 12.f, 1e-4f);
}

TEST_F(StrikerTest, WithoutTargetTheGunFollowsTheHero) {
    csStriker* s = MakeStriker({});
    step.Step(1);  // new components take their first physics step in the next frame
    hero->transform()->SetEulerAngles({0.f, 0.f, 30.f});
    // Five steps of 2 degrees bring the gun to 10 of the hero's 30. Twenty more would carry it to
    // 50, so the second check also shows that it stops at 30.
    step.Step(5);
    EXPECT_NEAR(s->ROTPARENT()->eulerAngles().z, 10.f, 0.01f);
    step.Step(20);
    EXPECT_NEAR(s->ROTPARENT()->eulerAngles().z, 30.f, 0.01f);
}

// ---- bursts ----

TEST_F(StrikerTest, BurstTakesAtMostTheBulletsLeft) {
    csStriker* s = MakeStriker({});
    // Three bullets are fewer than a burst of five, so the burst is cut to three volleys.
    s->ENERGYUI()->BULLETCOUNT(3);
    s->StartMissile(true);
    EXPECT_TRUE(s->ISSHOOTMISSILE());
    // The burst's bullets leave the magazine when it starts, not shot by shot, so the count is 0
    // before any time has passed.
    EXPECT_EQ(Bullets(s), 0);
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 6);  // three volleys from two muzzles
    // The magazine is empty when the burst ends, and this starts the reload by itself, with its
    // looping sound.
    EXPECT_TRUE(s->ENERGYUI()->ISRELOADING());
    EXPECT_TRUE(s->IsReloading());
    EXPECT_EQ(sound->m_ReloadingSource->clip()->name, "Sound/QELM_SE_RELOAD1");
    EXPECT_TRUE(sound->m_ReloadingSource->loop);
    EXPECT_FALSE(s->ISSHOOTMISSILE());
}

TEST_F(StrikerTest, ActiveSkillBurstSpendsNoBullets) {
    csStriker* s = MakeStriker({});
    // While the active skill runs the burst still fires its five volleys, ten shots, but the
    // magazine stays at 10.
    s->ISACTIVESKILL(true);
    s->StartMissile(true);
    step.RunFor(1.5f);
    EXPECT_EQ(Bullets(s), 10);
    EXPECT_EQ(Shots(), 10);
}

TEST_F(StrikerTest, NoWeaponSkillHoldsFireWhileActive) {
    csStriker* s = MakeStriker({});
    auto active = std::make_shared<jsStrikerskill>();
    // With this flag the weapon is silent while the skill is active, even for a forced start. The
    // same call works as soon as the skill flag is down.
    active->ISNOWEAPONSKILL = 1;
    s->InitActiveskill(active, striker, {}, 1.f);
    s->ISACTIVESKILL(true);
    s->StartMissile(true);
    EXPECT_FALSE(s->ISSHOOTMISSILE());
    s->ISACTIVESKILL(false);
    s->StartMissile(true);
    EXPECT_TRUE(s->ISSHOOTMISSILE());
}

// forced is the argument of StartMissile; the four fields after it set up the situation, and fires
// is the expected answer.
struct GateCase {
    const char* name;
    bool forced;
    bool heroPreview;
    bool target;
    bool heroDead;
    bool empty;
    bool fires;
};

class StrikerGateTest : public StrikerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(StrikerGateTest, BurstStartsOnlyWhenEveryConditionHolds) {
    const GateCase& c = GetParam();
    csStriker* s = MakeStriker({});
    // The gun already points at the place of the enemy made below, so the aim never blocks a case
    // with a target.
    AimGun(s, 90.f);
    if (c.target) s->TARGETMONSTER(MakeEnemy({0.f, 10.f, 0.f}));
    hero->ISPREVIEW(c.heroPreview);
    if (c.heroDead) hero->m_dHP = 0;
    if (c.empty) s->ENERGYUI()->BULLETCOUNT(0);
    s->StartMissile(c.forced);
    EXPECT_EQ(s->ISSHOOTMISSILE(), c.fires) << c.name;
}

// Forcing a burst gets past a missing target and past a hero in preview, but neither past a dead
// hero nor past an empty magazine.
INSTANTIATE_TEST_SUITE_P(Cases, StrikerGateTest,
                         ::testing::Values(GateCase{"aimed", false, false, true, false, false, true},
                                           GateCase{"noTarget", false, false, false, false, false, false},
                                           GateCase{"forcedNoTarget", true, false, false, false, false, true},
                                           GateCase{"heroInPreview", false, true, true, false, false, false},
                                           GateCase{"forcedInPreview", true, true, true, false, false, true},
                                           GateCase{"heroDead", true, false, true, true, false, false},
                                           GateCase{"emptyMagazine", true, false, true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikerTest, SecondStartWhileBurstRunsDoesNothing) {
    csStriker* s = MakeStriker({});
    s->StartMissile(true);
    // The second call must neither restart the burst nor queue another: five bullets are gone and
    // ten shots made, as after a single call.
    s->StartMissile(true);
    step.RunFor(1.f);
    EXPECT_EQ(Bullets(s), 5);
    EXPECT_EQ(Shots(), 10);
}

TEST_F(StrikerTest, SpreadModeOneTiltsEachVolleyByTheAngleEitherWay) {
    weapon->ANGLEMODE = 1;
    weapon->ANGLE = 15.f;
    csStriker* s = MakeStriker({});
    AimGun(s, 90.f);
    int plus = 0, minus = 0;
    // The sign of the tilt is drawn for each volley. Forty volleys are enough for both signs to
    // turn up in practice, which the counts below require.
    for (int i = 0; i < 40; ++i) {
        csMissile* m = s->CreateMissile(0.f);
        ASSERT_NE(m, nullptr);
        const float z = m->transform()->eulerAngles().z;
        if (std::fabs(z - 15.f) < 0.01f)
            ++plus;
        else if (std::fabs(z - 345.f) < 0.01f)
            ++minus;
        else
            ADD_FAILURE() << "tilt " << z;
    }
    EXPECT_GT(plus, 0);
    EXPECT_GT(minus, 0);
    // Both muzzles of one volley share the tilt.
    const auto all = Missiles();
    // Steps in pairs because each volley adds two missiles next to each other, one from each
    // muzzle.
    for (size_t i = 0; i + 1 < all.size(); i += 2)
        EXPECT_NEAR(all[i]->transform()->eulerAngles().z, all[i + 1]->transform()->eulerAngles().z, 0.01f);
}

TEST_F(StrikerTest, SpreadModeTwoStaysWithinTheAngle) {
    weapon->ANGLEMODE = 2;
    weapon->ANGLE = 15.f;
    csStriker* s = MakeStriker({});
    for (int i = 0; i < 30; ++i) {
        float z = s->CreateMissile(0.f)->transform()->eulerAngles().z;
        // Angles come back in 0 to 360, so 350 is folded to -10 before its size is compared. The
        // small margin allows for rounding.
        if (z > 180.f) z -= 360.f;
        EXPECT_LE(std::fabs(z), 15.f + 1e-3f);
    }
}

TEST_F(StrikerTest, ShotCarriesTheWeaponAndBasicSkillValues) {
    // These records are changed before set-up. Most values differ from the others, so a field
    // copied from the wrong source would show in the checks.
    weapon->TIME = 3.f;
    weapon->ISNDAMAGE = 1;
    weapon->NDAMAGETIME = 0.25f;
    weapon->PULLTYPE = 2;
    weapon->PULLDATA = 1.5f;
    basic->GLOVEIGNORE = 0.1f;
    basic->LONGARMORIGNORE = 0.2f;
    basic->CRASHARMORIGNORE = 0.3f;
    std::vector<jsWeirdtag> weirds(1);
    weirds[0].TYPE = "BURN";
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Striker7");
    auto* s = eng::Instantiate(tmpl, nullptr)->AddComponent<csStriker>();
    s->InitWeapon(hero, basic, weapon, striker, {}, 80.f, 0.f, false, &weirds);
    s->WEAPONADDPOWER(5.f);
    // The argument is the power this shot starts from, and the 5 added above comes on top, giving
    // 85. The missile's own m_fWeaponpower stays 1, so the two are not multiplied twice.
    csMissile* m = s->CreateMissile(80.f);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_lpShootcharacter.get(), s);
    EXPECT_FLOAT_EQ(m->m_fWeaponpower, 1.f);
    EXPECT_FLOAT_EQ(m->MISSILEPOWER(), 85.f);
    EXPECT_FLOAT_EQ(m->m_fDist, strikertest::kWeaponDist);
    EXPECT_FLOAT_EQ(m->m_fTime, 3.f);
    EXPECT_EQ(m->m_iNdamage, 1);
    EXPECT_FLOAT_EQ(m->m_fNdamagetime, 0.25f);
    EXPECT_EQ(m->m_iPulltype, 2);
    EXPECT_FLOAT_EQ(m->m_fPulldata, 1.5f);
    EXPECT_EQ(m->m_iRangetype, 1);
    EXPECT_FLOAT_EQ(m->m_fGloveign, 0.1f);
    EXPECT_FLOAT_EQ(m->m_arrArmorign[0], 0.2f);
    EXPECT_FLOAT_EQ(m->m_arrArmorign[1], 0.3f);
    EXPECT_TRUE(m->m_bMainmissile);
    EXPECT_FALSE(m->m_bSecondary);
    EXPECT_EQ(m->m_iHeroattacktype, 0);
    EXPECT_EQ(m->m_tfParent.get(), s->m_tfWeapon.get());
    ASSERT_EQ(m->m_arrWeirdtags.size(), 1u);
    EXPECT_EQ(m->m_arrWeirdtags[0].TYPE, "BURN");
    // The launching weapon is remembered as m_tfParent, but in the scene the missile hangs under
    // the battle's missile holder and so does not move with the striker.
    EXPECT_EQ(m->transform()->parent()->gameObject(), battle->m_MissileManager.get());
}

TEST_F(StrikerTest, RelaunchPiercesAndALongerReachSwapsTheShot) {
    csStriker* s = MakeStriker({});
    // Having the relaunch skill is enough to make each shot one that damages repeatedly, with a 1
    // s interval.
    s->m_lpRelaunch = s->gameObject()->AddComponent<csRelaunch>();
    auto* longer = s->gameObject()->AddComponent<csTimelimitWeapondist>();
    auto other = std::make_shared<jsMissiledata>();
    other->UNIQINDEX = 9;
    other->PREFAB = "Boomerang";
    data->m_hashMissiles[9] = other;
    jsAttackMissile first;
    first.UNIQINDEX = 9;
    longer->InitTimelimitWeapondist(SkillRow(5.f, 0.f, nullptr, &first), s);
    // Initialising leaves the window open, so it is closed by hand to see the normal shot first.
    longer->HideStriker();  // its window closed
    s->m_lpTimelimitWeapondist = longer;

    csMissile* m = s->CreateMissile(0.f);
    EXPECT_EQ(m->m_iNdamage, 1);
    EXPECT_FLOAT_EQ(m->m_fNdamagetime, 1.f);
    EXPECT_EQ(m->m_lpMissiledata, data->m_hashMissiles[strikertest::kShotIndex]);
    longer->ShowStriker();  // no length: open for good
    m = s->CreateMissile(0.f);
    // While the window is open the shot takes the skill's missile record and prefab, and its reach
    // grows by ATTACKDATA1, here 5.
    EXPECT_EQ(m->m_lpMissiledata, other);
    EXPECT_FLOAT_EQ(m->m_fDist, strikertest::kWeaponDist + 5.f);
    EXPECT_EQ(m->gameObject()->name(), "Boomerang(Clone)");
}

TEST_F(StrikerTest, ShootEffectSitsOnTheMuzzleForOneSecond) {
    weapon->SHOOTEFFECT = "Flash";
    csStriker* s = MakeStriker({});
    s->CreateMissile(0.f);
    const eng::Transform* muzzle = s->m_arrMuzzles[0].get();
    ASSERT_EQ(muzzle->childCount(), 1);
    EXPECT_EQ(muzzle->GetChild(0)->gameObject()->name(), "Flash(Clone)");
    // A little over the effect's one second, so that its removal has taken place when the children
    // are counted.
    step.RunFor(1.1f);
    EXPECT_EQ(muzzle->childCount(), 0);
}

TEST_F(StrikerTest, MissingShotTemplateFiresNothingAndGoesOn) {
    // The row exists, but its prefab does not. The burst must still run to its end and spend its
    // five bullets, or the striker would stay stuck in the firing state.
    data->m_hashMissiles[strikertest::kShotIndex]->PREFAB = "NoSuchShot";
    csStriker* s = MakeStriker({});
    s->StartMissile(true);
    step.RunFor(1.5f);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(Bullets(s), 5);
    EXPECT_FALSE(s->ISSHOOTMISSILE());
}

TEST_F(StrikerTest, AngleSkillMarksShotsAlignedWithTheTarget) {
    csStriker* s = MakeStriker({});
    AimGun(s, 90.f);  // gun z 0
    auto* holder = eng::GameObject::Create("Passive", s->gameObject());
    auto* skill = holder->AddComponent<csAnglespcieal>();
    // The skill asks for two things: the target within 15, and its heading within the 20 degrees
    // set in the record.
    skill->m_fDist = 15.f;
    auto record = std::make_shared<jsOperatorskill>();
    record->ATTACKDATA1 = 20.f;  // the heading tolerance
    skill->m_lpSkill = record;
    // The skill is found through the passive holders' transforms. Slot 2 is filled while the
    // earlier ones are empty, so the search must not stop at an empty slot.
    s->m_tfPassiveskills[2] = holder->transform();
    TargetUnit* enemy = MakeEnemy({0.f, 10.f, 0.f});
    s->TARGETMONSTER(enemy);
    enemy->transform()->SetEulerAngles({0.f, 0.f, 350.f});  // 10 degrees off, folded
    s->CreateMissile(0.f);
    // One volley is two missiles, and both are marked. The next two volleys must leave the count
    // at 2: one fails on the heading, 90 degrees off, the other on the distance, 16 against 15.
    EXPECT_EQ(skill->m_hashTargets.size(), 2u);
    enemy->transform()->SetEulerAngles({0.f, 0.f, 90.f});
    s->CreateMissile(0.f);
    EXPECT_EQ(skill->m_hashTargets.size(), 2u);
    enemy->transform()->SetEulerAngles({0.f, 0.f, 0.f});
    enemy->transform()->SetPosition({0.f, 16.f, 0.f});
    s->CreateMissile(0.f);
    EXPECT_EQ(skill->m_hashTargets.size(), 2u);
}

// The burst's power: W + W (reload - 1) + W (distance - 1) + W (time - 1) + W count.
struct BurstPowerCase {
    const char* name;
    float reload, time, count, distance;
    int enemiesNear;
    bool afterReload;
    float first, second;  // the power of the first and second shot
};

class StrikerBurstPowerTest : public StrikerTest, public ::testing::WithParamInterface<BurstPowerCase> {};

TEST_P(StrikerBurstPowerTest, SkillsAddTheirShares) {
    const BurstPowerCase& c = GetParam();
    csStriker* s = MakeStriker({}, 100.f);
    eng::GameObject* o = s->gameObject();
    s->m_lpReloadpowerup = o->AddComponent<csReloadpowerup>();
    s->m_lpReloadpowerup->InitReloadpowerup(SkillRow(c.reload, c.reload), s);
    s->m_lpTimelimitpowerup = o->AddComponent<csTimelimitpowerup>();
    s->m_lpTimelimitpowerup->InitTimelimitpowerup(SkillRow(0.f, c.time - 1.f), s);  // open from the start
    s->m_lpAttackcountPowerup = o->AddComponent<csAttackcountPowerup>();
    s->m_lpAttackcountPowerup->InitAttackcountPowerup(SkillRow(c.count - 1.f, 10.f), s);
    // The count skill grows with units hit, so one hit is needed to earn its share. This enemy
    // stands 40 away, outside the distance skill's 12, and does not disturb that test.
    s->m_lpAttackcountPowerup->OnHitMonster(MakeEnemy({0.f, -40.f, 0.f}));  // one unit hit
    s->m_lpDistancepowerup = o->AddComponent<csDistancepowerup>();
    s->m_lpDistancepowerup->InitDistancepowerup(SkillRow(12.f, (c.distance - 1.f) * 100.f), s);
    for (int i = 0; i < c.enemiesNear; ++i) MakeEnemy({static_cast<float>(i), 10.f, 0.f});
    // Set by hand in place of a real reload. The reload share goes to the first shot only, so
    // first and second differ in that case.
    s->m_bReloaded = c.afterReload;
    s->StartMissile(true);
    // Five steps are about 0.156 s, past the gap of 0.125 s, so the second volley is out. Entries
    // 0 and 2 are then one shot of each volley.
    step.Step(5);
    const auto all = Missiles();
    ASSERT_GE(all.size(), 4u);
    EXPECT_FLOAT_EQ(all[0]->MISSILEPOWER(), c.first) << c.name;
    EXPECT_FLOAT_EQ(all[2]->MISSILEPOWER(), c.second) << c.name;
}

// Shares are added, not multiplied: 1.2 and 1.1 give 100 + 20 + 10 = 130, not 132. The distance
// share needs exactly one enemy near; with none or two the power stays at 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrikerBurstPowerTest,
    ::testing::Values(BurstPowerCase{"plain", 1.5f, 1.f, 1.f, 2.f, 0, false, 100.f, 100.f},
                      BurstPowerCase{"firstAfterReload", 1.5f, 1.f, 1.f, 2.f, 0, true, 150.f, 100.f},
                      BurstPowerCase{"timeAndCount", 1.f, 1.2f, 1.1f, 2.f, 0, false, 130.f, 130.f},
                      BurstPowerCase{"oneEnemyNear", 1.f, 1.f, 1.f, 1.5f, 1, false, 150.f, 150.f},
                      BurstPowerCase{"twoEnemiesNear", 1.f, 1.f, 1.f, 1.5f, 2, false, 100.f, 100.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikerTest, IgniteTakesTheFirstShotAfterAReload) {
    csStriker* s = MakeStriker({});
    s->m_lpRoloadignite = s->gameObject()->AddComponent<csRoloadignite>();
    jsAttackMissile salvo;  // one shot from the weapon's child "B"
    salvo.UNIQINDEX = strikertest::kShotIndex;
    salvo.SHOOTCOUNT = 1;
    salvo.AXISNAME = "B";
    salvo.TIME = 10.f;
    salvo.POWER = 2.f;
    s->m_lpRoloadignite->InitReloadignite(SkillRow(0.f, 0.f, nullptr, &salvo), s, s->m_tfWeapon.get());
    s->StartMissile(true);  // a full magazine seen for the first time: no reload before it
    step.RunFor(1.2f);
    EXPECT_EQ(Shots(), 10);
    // Filling the magazine directly is not a reload and must not arm the skill, so the flag is
    // raised by hand for the second burst.
    s->RefillBullet();
    EXPECT_FALSE(s->m_bReloaded);
    s->m_bReloaded = true;
    s->StartMissile(true);
    step.RunFor(1.f);
    // Ten from the first burst, then one from the skill and four volleys of two: 10 + 1 + 8 = 19.
    EXPECT_EQ(Shots(), 19);  // four volleys, and the skill's one shot in place of the first
    int skillshots = 0;
    for (const csMissile* m : Missiles())
        if (m->m_iHeroattacktype == 2) {
            ++skillshots;
            EXPECT_FLOAT_EQ(m->MISSILEPOWER(), 200.f);  // weapon power x its POWER
        }
    EXPECT_EQ(skillshots, 1);
}

TEST_F(StrikerTest, FasterSkillShortensTheGaps) {
    csStriker* s = MakeStriker({});
    s->m_lpTimelimitMainspeed = s->gameObject()->AddComponent<csTimelimitMainspeed>();
    // The gap drops by 0.09375 s to a single step. The first volley comes at once and three follow
    // in three steps, which makes eight shots; at the normal gap there would be only two.
    s->m_lpTimelimitMainspeed->InitTimelimitSpeedup(SkillRow(0.09375f, 0.f),
                                                    s);  // 0.125 -> 1/32: a shot a step
    s->StartMissile(true);
    step.Step(3);
    EXPECT_EQ(Shots(), 8);
}

TEST_F(StrikerTest, EmptyMagazineLaunchesTheGuidedMissiles) {
    csStriker* s = MakeStriker({});
    auto* guided = s->gameObject()->AddComponent<csGuidedmissile>();
    // Each launch is an active volley of three from the weapon's muzzle "Guided", 0.25 s apart.
    jsAttackMissile row;
    // Each launch fires three times, 0.25 s apart, and new launches begin at the same pace. By the
    // last check the first launch has fired three times, the second twice and the third once: 3 +
    // 2 + 1 = 6.
    row.UNIQINDEX = strikertest::kShotIndex;
    row.SHOOTCOUNT = 3;
    row.SHOOTDELTATIME = 0.25f;
    row.AXISNAME = "Guided";
    row.TIME = 100.f;
    auto record = std::make_shared<jsOperatorskill>();
    record->MISSILETYPE = std::vector<jsAttackMissile>{row};
    guided->InitGuidedmissile(record, s, s->m_tfWeapon.get(), 1, 1, false, false, 0, nullptr);
    auto* muzzle = eng::GameObject::Create("Guided", s->m_tfWeapon->gameObject());
    s->m_lpGuidedmissile = guided;
    s->StartMissile(true);
    step.RunFor(1.f);
    EXPECT_TRUE(guided->m_arrMissiles.empty());  // bullets left after the first burst
    step.RunFor(0.2f);
    // The first burst left five bullets. This one takes them, and only then may the guided
    // missiles start.
    s->StartMissile(true);
    step.RunFor(0.95f);  // five shots end at 0.625 s; launches follow every 0.25 s
    EXPECT_EQ(guided->m_arrMissiles.size(), 1u);
    step.RunFor(0.6f);
    // Launches at 0.875, 1.125 and 1.375 s: three, two and one volleys by 1.55 s.
    ASSERT_EQ(guided->m_arrMissiles.size(), 6u);
    EXPECT_EQ(guided->m_arrMissiles[0]->m_tfParent.get(), muzzle->transform());
    EXPECT_EQ(guided->m_arrMissiles[0]->m_iHeroattacktype, csSkillvalues::ATTACK_SKILL);
}

TEST_F(StrikerTest, UserLaserIsRecycledAtTheBurstEnd) {
    // This missile type makes a beam that stays on the weapon instead of going to the missile
    // holder, so the usual shot count would not see it.
    data->m_hashMissiles[strikertest::kShotIndex]->TYPE = 2;
    weapon->ATTACK1COUNT = 1;
    weapon->TIME = 0.5f;
    csStriker* s = MakeStriker({});
    s->StartMissile(true);
    // A beam rides on the weapon object.
    const auto all = s->m_tfWeapon->GetComponentsInChildren<csMissile>();
    ASSERT_EQ(all.size(), 2u);
    // At the end of the burst only the last beam has its age put back to 0. The other one, from
    // the same volley, keeps ageing, which shows that not every beam is reset.
    step.Step(4);  // one shot gap, then the last shot's age is cleared
    EXPECT_FLOAT_EQ(all[1]->m_fLifetimer, 0.f);
    EXPECT_GT(all[0]->m_fLifetimer, 0.f);
}

// ---- call-out, hiding and the wave ----

TEST_F(StrikerTest, ShowNotifiesTheSkillsInOrderAndFillsTheMagazine) {
    csStriker* s = MakeStriker({});
    eng::GameObject* o = s->gameObject();
    std::vector<const csStrikerskill*> order;
    Ordered<csWeirdCooltime>::s_pOrder = &order;
    Ordered<csReduceCooltime>::s_pOrder = &order;
    Ordered<csTwiceWeird>::s_pOrder = &order;
    Ordered<csTimelimitpowerup>::s_pOrder = &order;
    Ordered<csMainarmortime>::s_pOrder = &order;
    // The components are added in an order different from the expected one, so a striker that
    // merely walked through its components would fail.
    s->m_lpWeirdCooltime = o->AddComponent<Ordered<csWeirdCooltime>>();
    s->m_lpReduceCooltime = o->AddComponent<Ordered<csReduceCooltime>>();
    s->m_lpTwiceWeird = o->AddComponent<Ordered<csTwiceWeird>>();
    s->m_lpTimelimitpowerup = o->AddComponent<Ordered<csTimelimitpowerup>>();
    s->m_lpMainarmortime = o->AddComponent<Ordered<csMainarmortime>>();
    s->ENERGYUI()->BULLETCOUNT(2);
    // Left over on purpose, like the low bullet count above: showing the striker must clear the
    // skill flag and fill the magazine.
    s->ISACTIVESKILL(true);
    s->ShowStriker(nullptr, false, nullptr);
    // The pointers are static and the list is local, so they must be cleared before the test ends,
    // or a later notice would write to a dead list.
    Ordered<csWeirdCooltime>::s_pOrder = nullptr;
    Ordered<csReduceCooltime>::s_pOrder = nullptr;
    Ordered<csTwiceWeird>::s_pOrder = nullptr;
    Ordered<csTimelimitpowerup>::s_pOrder = nullptr;
    Ordered<csMainarmortime>::s_pOrder = nullptr;
    const std::vector<const csStrikerskill*> expected{
        s->m_lpTimelimitpowerup.get(), s->m_lpMainarmortime.get(), s->m_lpTwiceWeird.get(),
        s->m_lpReduceCooltime.get(), s->m_lpWeirdCooltime.get()};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Bullets(s), 10);
    EXPECT_FALSE(s->ISACTIVESKILL());
    EXPECT_FALSE(s->m_bReloaded);
}

TEST_F(StrikerTest, HideStopsTheBurstAndHidesUnitAndBar) {
    csStriker* s = MakeStriker({});
    auto* moveup = s->gameObject()->AddComponent<csStrikerMoveup2>();
    moveup->InitStrikerMoveup(SkillRow(2.f, 0.f), s, hero);
    s->m_lpStrikerMoveup2 = moveup;
    auto* reduce = s->gameObject()->AddComponent<csReduceCooltime>();
    jsAttackMissile lend;
    lend.POWER = 0.5f;
    // The lent share is 0.5, so the partner's 100 becomes 150 when this striker hides in its
    // favour.
    reduce->InitReduceCooltime(SkillRow(0.f, 0.f, nullptr, &lend), s, hero);  // element 0 gets half again
    s->m_lpReduceCooltime = reduce;
    const float speedup = hero->SPEEDUPVALUE();
    s->ShowStriker(nullptr, false, nullptr);
    EXPECT_FLOAT_EQ(hero->SPEEDUPVALUE(), speedup + 2.f);
    s->StartMissile(true);
    csStriker* other = MakeStriker({5.f, 0.f, 0.f});
    s->HideStriker(other);
    EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_FALSE(s->ENERGYUI()->gameObject()->activeSelf());
    // Hiding takes back the 2 that showing had added to the hero's speed, so the value ends where
    // it began.
    EXPECT_FLOAT_EQ(hero->SPEEDUPVALUE(), speedup);
    EXPECT_EQ(reduce->m_lpPartner.get(), other);
    EXPECT_FLOAT_EQ(other->WEAPONPOWER(), 150.f);
    // The burst was running when the striker was hidden. A second later there are still only the
    // two shots of its first volley, and showing the striker again does not resume it.
    step.RunFor(1.f);
    EXPECT_EQ(Shots(), 2);  // only the volley made before the hiding
    s->ShowStriker(nullptr, false, nullptr);
    EXPECT_TRUE(s->gameObject()->activeSelf());
    EXPECT_FALSE(s->ISSHOOTMISSILE());
}

TEST_F(StrikerTest, PointRecordTellsThePointMover) {
    auto* carrier = eng::GameObject::Create("Carrier");
    eng::GameObject::Create("Axis", carrier);
    // The carrier needs a hero component for its table of objects only, so the component is
    // disabled.
    carrier->AddComponent<csHero>()->SetEnabled(false);
    csStriker* s = MakeStriker({});
    auto* point = s->gameObject()->AddComponent<csStrikermovePoint>();
    auto row = std::make_shared<jsStrikermovedata>();
    row->MOVETYPE = "POINT";
    row->DIST = 2.f;
    point->InitMove(carrier, row);
    s->ShowStriker(row, false, nullptr);
    // Showing with a POINT row must add one entry, whose object is the striker's HUD parent and
    // not the striker itself.
    const auto& table = carrier->GetComponent<csHero>()->m_hashOutobjects;
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].first.get(), s->m_tfParentUI->gameObject());
}

TEST_F(StrikerTest, TurretRecordReturnsTheStrikerToItsPostAtWaveStart) {
    csStriker* s = MakeStriker({});
    auto* carrier = eng::GameObject::Create("Carrier");
    carrier->transform()->SetPosition({1.f, 2.f, 0.f});
    auto row = std::make_shared<jsStrikermovedata>();
    row->MOVETYPE = "TURRET";
    row->DIST = 3.f;
    s->gameObject()->AddComponent<csStrikermoveTurret>()->InitMove(carrier, row);
    auto* rise = s->gameObject()->AddComponent<csStrikerResurrection>();
    s->m_lpStrikerResurrection = rise;
    s->ShowStriker(row, false, nullptr);
    // Moved away so that the return can be seen. The post lies DIST to the side of the carrier: 1
    // + 3 = 4 in x, with the carrier's 2 in y.
    s->transform()->SetPosition({9.f, 9.f, 9.f});
    s->StartWave();
    EXPECT_EQ(s->transform()->position(), (eng::Vector3{4.f, 2.f, 0.f}));
    EXPECT_EQ(rise->m_iWaves, 1);  // no row: none needed, one wave start counted
}

TEST_F(StrikerTest, WeirdCooltimeTakesFromTheOtherSlotsWhenAnEnemyCarriesTheAilment) {
    csStriker* s = MakeStriker({});
    auto kind = std::make_shared<jsStrikerWeird>();
    kind->TYPEINDEX = 4;
    // The skill's text "SLOW" is looked up here and gives the ailment number. The same row is
    // later hung on the enemy, so the two match.
    data->m_hashStrikerweirddata["SLOW"] = kind;
    auto* skill = s->gameObject()->AddComponent<csWeirdCooltime>();
    skill->InitWeirdCooltime(SkillRow(0.25f, 0.f, "SLOW"), s, hero);
    s->m_lpWeirdCooltime = skill;
    auto* slot0 = eng::GameObject::Create("Slot0")->AddComponent<csNewstriker>();
    slot0->SetEnabled(false);
    hero->m_objStrikers[0] = slot0;
    // The skill's share is 0.25, so slot 0 goes from 40 to 30 once an enemy carries the ailment.
    // Slot 1 has a time but no striker, and its 20 must not change.
    hero->m_fStrikercooltime = {40.f, 20.f};

    s->ShowStriker(nullptr, false, nullptr);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 40.f);  // no enemy carries it

    TargetUnit* enemy = MakeEnemy({0.f, 30.f, 0.f});
    auto* weird = eng::GameObject::Create("WEIRD", enemy->gameObject())->AddComponent<csWeird>();
    weird->m_lpWeirddata = kind;
    s->ShowStriker(nullptr, false, nullptr);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 30.f);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[1], 20.f);  // an empty slot keeps its value
}

TEST_F(StrikerTest, WaveEndResetsTheAiLists) {
    csStriker* s = MakeStriker({});
    s->m_arrSensortargets.emplace_back(s->transform());
    s->EndWave();
    EXPECT_TRUE(s->m_arrSensortargets.empty());
}

// ---- movement ----

TEST_F(StrikerTest, StartMovTurnsTheUnitButNotTheGunFigureOrHud) {
    csStriker* s = MakeStriker({});
    AimGun(s, 90.f);
    // Taken before the turn, since the HUD parent must stay where it is in the world while the
    // unit under it rotates.
    const eng::Vector3 ui = s->m_tfParentUI->position();
    s->StartMov({1.f, 0.f}, false);
    EXPECT_TRUE(s->m_bMoving);
    EXPECT_NEAR(s->transform()->eulerAngles().z, 270.f, 0.01f);  // up now points along +x
    // Only the body turns. The gun keeps its heading of 90 and the spine its 0, so both have to be
    // set back in world terms when their parent rotates.
    EXPECT_NEAR(Heading(s), 90.f, 0.01f);
    EXPECT_NEAR(s->SPINE()->eulerAngles().z, 0.f, 0.01f);
    EXPECT_EQ(s->m_tfParentUI->position(), ui);
    s->EndMov(false);
    EXPECT_FALSE(s->m_bMoving);
}

TEST_F(StrikerTest, StartMovOutsideABattleDoesNothing) {
    csStriker* s = MakeStriker({});
    // Outside a running battle the call must change neither the moving flag nor the unit's angle.
    battle->m_bGaming = false;
    s->StartMov({1.f, 0.f}, false);
    EXPECT_FALSE(s->m_bMoving);
    EXPECT_NEAR(s->transform()->eulerAngles().z, 0.f, 0.01f);
}

TEST_F(StrikerTest, AutopilotRampsSpeedUpAndDown) {
    csStriker* s = MakeStriker({});
    step.Step(1);
    s->ISAUTOPILOT(true);
    s->SPEED(4.f);
    // The distance of 100 matters: a target in range would give the AI no reason to move.
    s->TARGETMONSTER(MakeEnemy({0.f, 100.f, 0.f}));  // far out of range: the AI closes in
    step.Step(1);                                    // 180 x 1/32 = 5.6: capped at the top speed
    EXPECT_TRUE(s->m_bMoving);
    EXPECT_FLOAT_EQ(s->MOVSPEED(), 4.f);
    EXPECT_NEAR(s->transform()->position().magnitude(), 4.f * kStrikerStep, 1e-4f);
    const eng::Vector3 before = s->transform()->position();
    // The slow-down acts on the distance covered: 4 x 0.5 / 32 in the step, half of the step
    // before.
    s->SPEEDDOWN(0.5f);
    step.Step(1);
    EXPECT_NEAR((s->transform()->position() - before).magnitude(), 2.f * kStrikerStep, 1e-4f);
    s->TARGETMONSTER(nullptr);  // nothing to chase: the AI stops it
    step.Step(1);
    EXPECT_FALSE(s->m_bMoving);
    EXPECT_FLOAT_EQ(s->MOVSPEED(), 0.f);
}

TEST_F(StrikerTest, NothingStepsWhileTheBattleHeroIsInPreview) {
    csStriker* s = MakeStriker({});
    step.Step(1);
    hero->transform()->SetEulerAngles({0.f, 0.f, 30.f});
    // The hero is turned first and then put in preview. The gun would normally follow to 10
    // degrees in five steps; staying at 0 shows that the striker's step was skipped.
    hero->ISPREVIEW(true);
    step.Step(5);
    EXPECT_NEAR(s->ROTPARENT()->eulerAngles().z, 0.f, 0.01f);
}

// ---- forwards ----

TEST_F(StrikerTest, HitsDeathsAndFullApReachTheirSkills) {
    csStriker* s = MakeStriker({});
    eng::GameObject* o = s->gameObject();
    jsAttackMissile twice;  // ailments of the row "BLEED" last three times as long
    twice.TIME = 3.f;
    auto bleeding = std::make_shared<jsStrikerWeird>();
    bleeding->TYPEINDEX = csBleeddead::kBleed;
    data->m_hashStrikerweirddata["BLEED"] = bleeding;
    s->m_lpAttackcountPowerup = o->AddComponent<csAttackcountPowerup>();
    s->m_lpAttackcountPowerup->InitAttackcountPowerup(SkillRow(0.1f, 1.f), s);
    s->m_lpTwiceWeird = o->AddComponent<csTwiceWeird>();
    s->m_lpTwiceWeird->InitTwiceWeird(SkillRow(0.f, 0.f, "BLEED", &twice), s, hero);
    auto* holder0 = eng::GameObject::Create("P0", o);
    auto* holder1 = eng::GameObject::Create("P1", o);
    jsAttackMissile burst;  // no launch points: the burst only spends the bleed skill
    burst.UNIQINDEX = strikertest::kShotIndex;
    // The holder for the later slot gets its component first. If the first holder were chosen by
    // creation and not by slot, the wrong one would be spent below.
    auto* bleedLate = holder1->AddComponent<csBleeddead>();
    bleedLate->InitBleeddead(holder1, SkillRow(0.f, 5.f, nullptr, &burst), s, 10.f, 100.f, 5.f);
    auto* bleed = holder0->AddComponent<csBleeddead>();
    bleed->InitBleeddead(holder0, SkillRow(0.f, 5.f, nullptr, &burst), s, 10.f, 100.f, 5.f);
    auto* ap = holder1->AddComponent<csApchecker>();
    ap->InitApchecker(SkillRow(0.5f, 0.f), s);
    s->m_tfPassiveskills[1] = holder0->transform();
    s->m_tfPassiveskills[3] = holder1->transform();
    TargetUnit* enemy = MakeEnemy({0.f, 30.f, 0.f});
    auto* weird = eng::GameObject::Create("WEIRD", enemy->gameObject())->AddComponent<csWeird>();
    weird->m_lpWeirddata = bleeding;
    weird->REMAINTIME(2);

    // One reported hit has to reach two skills: the count skill goes from 1 to 1.1, and the
    // ailment's remaining 2 become 6 through the factor of 3.
    s->OnHitMonster(nullptr, nullptr, {}, {}, enemy, true, false);
    EXPECT_FLOAT_EQ(s->m_lpAttackcountPowerup->POWERUP(), 1.1f);
    EXPECT_EQ(weird->REMAINTIME(), 6);
    s->OnDeadMonster(enemy);
    EXPECT_FALSE(bleed->m_bReady);
    EXPECT_TRUE(bleedLate->m_bReady);  // only the first holder that has one
    // A full AP gauge opens the skill's window, and its share of 0.5 lifts the weapon power from
    // 100 to 150.
    s->FullAp(7);
    EXPECT_TRUE(ap->m_bActive);
    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), 150.f);
    // Long enough for the spent skill to become ready again. Without this the last check would
    // prove nothing, as a skill that is not ready could not be spent anyway.
    step.RunFor(5.5f);
    ASSERT_TRUE(bleed->m_bReady);
    o->SetActive(false);
    s->OnDeadMonster(enemy);
    EXPECT_TRUE(bleed->m_bReady);  // a hidden striker passes no deaths on
}

TEST_F(StrikerTest, HeroDamageReachesArmourTimeAndResurrection) {
    csStriker* s = MakeStriker({});
    auto* armour = s->gameObject()->AddComponent<csMainarmortime>();
    armour->InitMainarmortime(SkillRow(30.f, 0.f), s, hero);
    auto* rise = s->gameObject()->AddComponent<csStrikerResurrection>();
    rise->InitStrikerResurrection(SkillRow(0.5f, 1.f), s, hero);
    s->m_lpMainarmortime = armour;
    s->m_lpStrikerResurrection = rise;
    // The armour window is opened by hand, with the hero's armour set to the same 30 the skill
    // would have given.
    armour->m_bActive = true;
    hero->ARMORUPVALUE(30.f);
    hero->m_dHP = 0;
    // Both skills answer this one call, armour first. The hero is at 0 HP and the hit is reported
    // as deadly, which is what lets the revival act with its share of 0.5.
    s->OnDamageHero(1, 10.f, nullptr);
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), 0.f);  // the hit took the armour back
    EXPECT_DOUBLE_EQ(hero->HP(), 500.0);         // and the revival brought half the HP back
}

struct CardCase {
    const char* name;
    int32_t kind;
    float power, reload;
    int32_t magazine;
    float turn, speed;
};

// Every stat is checked in every case, so a card that also changed a second one would be caught.
class StrikerCardTest : public StrikerTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(StrikerCardTest, CardChangesItsOneStat) {
    const CardCase& c = GetParam();
    csStriker* s = MakeStriker({});
    s->SPEED(10.f);
    jsBuffData card;
    card.UNIQINDEX = c.kind;
    // The level counts from 0, so level 1 picks 20, not 5.
    card.VALUES = std::vector<float>{5.f, 20.f};
    s->SelectCard(card, 1);
    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), c.power) << c.name;
    EXPECT_FLOAT_EQ(s->ENERGYUI()->RELOATTIME(), c.reload) << c.name;
    EXPECT_EQ(s->ENERGYUI()->TOTALBULLETCOUNT(), c.magazine) << c.name;
    EXPECT_FLOAT_EQ(s->m_fRotatespeed, c.turn) << c.name;
    EXPECT_FLOAT_EQ(s->SPEED(), c.speed) << c.name;
}

// The 20 is a percentage for power and reload, 100 to 120 and 1 to 0.8 s, and a plain amount for
// the magazine, the turn and the speed. Kind 2 is not one the striker reacts to.
INSTANTIATE_TEST_SUITE_P(Cases, StrikerCardTest,
                         ::testing::Values(CardCase{"power", 1, 120.f, 1.f, 10, 64.f, 10.f},
                                           CardCase{"reload", 5, 100.f, 0.8f, 10, 64.f, 10.f},
                                           CardCase{"magazine", 6, 100.f, 1.f, 30, 64.f, 10.f},
                                           CardCase{"turn", 7, 100.f, 1.f, 10, 84.f, 10.f},
                                           CardCase{"speed", 9, 100.f, 1.f, 10, 64.f, 30.f},
                                           CardCase{"unlisted", 2, 100.f, 1.f, 10, 64.f, 10.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikerTest, CardLevelOutsideItsValuesChangesNothing) {
    csStriker* s = MakeStriker({});
    jsBuffData card;
    card.UNIQINDEX = 1;
    card.VALUES = std::vector<float>{5.f};
    // With a single value only level 0 exists. One above it, one below it and a card with no
    // values at all must each be ignored without reading past the list.
    s->SelectCard(card, 1);
    s->SelectCard(card, -1);
    card.VALUES.reset();
    s->SelectCard(card, 0);
    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), 100.f);
}

TEST_F(StrikerTest, ProjectileHitIsTakenOnlyInTheGuardWindowOfAWave) {
    csStriker* s = MakeStriker({});
    EXPECT_FALSE(s->Damage(0, nullptr, nullptr));
    // The conditions are added one at a time: no skill, the skill with its window closed, the
    // window open, and the window open with no wave running. Only the third takes the hit.
    auto* guard = s->gameObject()->AddComponent<csStrikerRemovemissile>();
    s->m_lpStrikerRemovemissile = guard;
    EXPECT_FALSE(s->Damage(0, nullptr, nullptr));
    guard->m_bRemove = true;
    EXPECT_TRUE(s->Damage(0, nullptr, nullptr));
    battle->m_bWaving = false;
    EXPECT_FALSE(s->Damage(0, nullptr, nullptr));
}

TEST_F(StrikerTest, CriticalDiceFiresItsMissileAndAnswersItsBonus) {
    csStriker* s = MakeStriker({});
    EXPECT_FALSE(s->ISCRITICALDICE());
    EXPECT_FLOAT_EQ(s->CRITICALDICE0({}), 0.f);
    auto* dice = s->gameObject()->AddComponent<csCriticaldice>();
    dice->m_fAddcriticaldamage = 0.7f;
    s->m_lpCriticaldice = dice;
    EXPECT_TRUE(s->ISCRITICALDICE());
    EXPECT_FLOAT_EQ(s->CRITICALDICE0({}), 0.7f);  // no dice missile: nothing fired
    EXPECT_EQ(Shots(), 0);
    // The bonus of 0.7 is answered in every stage below, whether or not a missile can be made.
    // Only the last entry names a known missile, so the single shot found at the end comes from
    // it.
    jsAttackMissile entry;
    entry.UNIQINDEX = 99;  // no such missile: nothing is fired, the bonus still holds
    s->m_lpDicemissile = entry;
    EXPECT_FLOAT_EQ(s->CRITICALDICE0({}), 0.7f);
    EXPECT_EQ(Shots(), 0);
    entry.UNIQINDEX = strikertest::kShotIndex;
    entry.POWER = 2.f;
    entry.DIST = 4.f;
    s->m_lpDicemissile = entry;
    // The argument is the place of the hit, and the dice missile starts there, not at the muzzles.
    EXPECT_FLOAT_EQ(s->CRITICALDICE0({3.f, 4.f, 0.f}), 0.7f);
    const auto all = Missiles();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->transform()->position(), (eng::Vector3{3.f, 4.f, 0.f}));
    // The entry's POWER of 2 goes into the factor, while the missile's power stays at the weapon's
    // 100, unlike skill volleys that pass the product.
    EXPECT_FLOAT_EQ(all[0]->m_fWeaponpower, 2.f);
    EXPECT_FLOAT_EQ(all[0]->MISSILEPOWER(), 100.f);
    EXPECT_FLOAT_EQ(all[0]->m_fDist, 4.f);
}

TEST_F(StrikerTest, DestroyingTheStrikerTakesItsAlterEgoAndStopsTheReloadSound) {
    csStriker* s = MakeStriker({});
    csStriker* copy = MakeStriker({3.f, 0.f, 0.f});
    s->m_lpCopystriker = copy;
    sound->m_ReloadingSource->SetClip(eng::Resources::Load<eng::AudioClip>("Sound/QELM_SE_RELOAD1"));
    sound->m_ReloadingSource->Play();
    // A separate handle is needed because the striker's own one goes with it. The steps below give
    // the destruction time to take effect before the handle is asked.
    eng::Ref<csStriker> keep(copy);
    eng::Destroy(s->gameObject());
    step.Step(2);
    EXPECT_FALSE(keep);
    EXPECT_FALSE(sound->m_ReloadingSource->isPlaying());
}

}  // namespace
