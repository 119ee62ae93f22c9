/*
 * Drives a battle hero's weapon through bursts, single shots, hits and reloads, and checks the
 * bullets, bolts and skill bonuses that come out. A test builds its hero and enemy through
 * Gunner(), changes the weapon, magazine or skills, then calls the hero's methods directly and
 * steps the battle with Frames or RunFor. A step is 1/64 s, so expected moments are counted in
 * frames. The fixture's target and boltsMade are shared state: tables that rebuild the hero
 * destroy it and its enemy after each case, and compare bolt counts with a reading taken earlier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "game/battle/HeroMoveTest.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csHero.h"
#include "game/battle/csMainweapon.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/skills/SkillTestkit.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/ui/csSoundManager.h"

namespace {

using herobattle::Hero;
using herobattle::kStep;
using herobattle::Unit;

class HeroWeaponTest : public herobattle::HeroBattle {
public:
    // The battle's hero with its targeting loop quiet and a target 10 units ahead.
    Hero* Gunner() {
        Hero* h = MakeBattleHero();
        Quiet(h);
        target = MakeEnemy({0, 10, 0});
        h->TARGETMONSTER(target);
        return h;
    }
    static int32_t Bullets(const csHero* h) { return h->ENERGYUI()->BULLETCOUNT(); }
    float ShotHeading(const csMissile* m) const { return herobattle::Heading(m->transform()); }

    // Both clips are registered under their paths before any reload can ask for them. The returned
    // pointer is borrowed from the sound manager, which goes on owning the source.
    static eng::AudioSource* ReloadSource() {
        csSoundManager* sound = csSoundManager::CreateSoundObject();
        for (const char* clip : {"Sound/QELM_SE_RELOAD1", "Sound/QELM_SE_RELOAD2"})
            eng::Resources::Register(clip, std::make_shared<eng::AudioClip>(clip, 1.f));
        return sound->m_ReloadingSource.get();
    }
    // A null source and a source without a clip both give an empty string, so "no sound was
    // chosen" can be compared like any other name.
    static std::string ClipName(const eng::AudioSource* s) { return s && s->clip() ? s->clip()->name : ""; }

    // Holds the enemy of the latest Gunner() call only. A loop must destroy this enemy before it
    // calls Gunner() again, because the call overwrites the pointer.
    Unit* target = nullptr;
};

// ---- when a burst may start ----

TEST_F(HeroWeaponTest, StartMissileRefusals) {
    // In these cases force overcomes just two refusals, the preview and the missing target. The
    // cases with no weapon, a replaced weapon, a target outside the lock angle and an empty
    // magazine set force and still expect no shot.
    struct Case {
        const char* name;
        std::function<void(HeroWeaponTest*, Hero*)> setup;
        bool force;
        bool fires;
    };
    const Case cases[] = {
        {"ready", [](HeroWeaponTest*, Hero*) {}, false, true},
        {"a burst runs", [](HeroWeaponTest*, Hero* h) { h->m_bIsshootmissile = true; }, false, false},
        {"the battle's hero is a preview",
         [](HeroWeaponTest* t, Hero*) {
             // This makes a second hero and marks that one as the preview, while the hero under
             // test stays an ordinary one. The refusal therefore depends on the battle's current
             // hero, not on the one asked to shoot.
             Hero* stage = t->MakeBattleHero();
             stage->ISPREVIEW(true);
         },
         false, false},
        {"the battle's hero is a preview, forced",
         [](HeroWeaponTest* t, Hero*) { t->MakeBattleHero()->ISPREVIEW(true); }, true, true},
        {"no weapon", [](HeroWeaponTest*, Hero* h) { h->m_lpWeapondata = nullptr; }, true, false},
        {"a skill that holds the weapon",
         [](HeroWeaponTest* t, Hero* h) {
             t->AddSlot(h, 1);
             auto k = std::make_shared<jsOperatorskill>();
             k->ISNOWEAPONSKILL = 1;
             h->m_arrActiveskills[1] = k;
         },
         false, false},
        {"that skill not activated",
         [](HeroWeaponTest* t, Hero* h) {
             // The false leaves the slot not activated. The skill record is the same as in the
             // case above, so activation alone decides whether the weapon is held.
             t->AddSlot(h, 1, false);
             auto k = std::make_shared<jsOperatorskill>();
             k->ISNOWEAPONSKILL = 1;
             h->m_arrActiveskills[1] = k;
         },
         false, true},
        {"a passive that replaces the weapon",
         [](HeroWeaponTest* t, Hero* h) { t->AddPassive<csPassiveplus>(h); }, true, false},
        {"no target", [](HeroWeaponTest*, Hero* h) { h->TARGETMONSTER(nullptr); }, false, false},
        {"no target, forced", [](HeroWeaponTest*, Hero* h) { h->TARGETMONSTER(nullptr); }, true, true},
        {"40 degrees off a 30-degree lock",
         [](HeroWeaponTest* t, Hero*) {
             // 0.8727 rad is 50 degrees from the x axis. Up, the hero's aim, is at 90, so the
             // target stands 90 - 50 = 40 degrees off at an unchanged distance of 10.
             t->target->transform()->SetPosition({10 * std::cos(0.8727f), 10 * std::sin(0.8727f), 0});
         },
         true, false},
        {"20 degrees off",
         [](HeroWeaponTest* t, Hero*) {
             // 1.2217 rad is 70 degrees from the x axis, which is 90 - 70 = 20 degrees off the aim
             // and inside the 30-degree lock.
             t->target->transform()->SetPosition({10 * std::cos(1.2217f), 10 * std::sin(1.2217f), 0});
         },
         false, true},
        {"an empty magazine", [](HeroWeaponTest*, Hero* h) { h->ENERGYUI()->BULLETCOUNT(0); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero* h = Gunner();
        c.setup(this, h);
        // Read after the setup, because one case starts with a burst already running. A refused
        // start must leave that flag set, not clear it.
        const bool before = h->ISSHOOTMISSILE();
        const int made = boltsMade;
        h->StartMissile(c.force);
        // No frame runs between the call and this check, so the first bolt has to be made inside
        // StartMissile itself.
        EXPECT_EQ(boltsMade > made, c.fires);
        EXPECT_EQ(h->ISSHOOTMISSILE(), before || c.fires);
        eng::DestroyImmediate(h->gameObject());
        eng::DestroyImmediate(target->gameObject());
        // The preview cases put another hero in the battle's place. Clearing it keeps that hero
        // from deciding the next case.
        battle->HERO(nullptr);
    }
}

// ---- bursts ----

TEST_F(HeroWeaponTest, ABurstFiresItsShotsOnTheBeatThenPauses) {
    Hero* h = Gunner();
    h->StartMissile(false);
    EXPECT_EQ(Bullets(h), 27);  // the burst takes its bullets at once
    EXPECT_EQ(boltsMade, 1);
    // 0.1 s between shots is 6.4 steps: the next shot comes on the 7th frame.
    const std::pair<int, int> beats[] = {{6, 1}, {1, 2}, {6, 2}, {1, 3}};
    // The frame counts add up: the second bolt appears on frame 7 and the third on frame 14, each
    // checked one frame early as well to show that it does not come sooner.
    for (const auto& [frames, bolts] : beats) {
        Frames(frames);
        EXPECT_EQ(boltsMade, bolts);
    }
    // Then 0.1 s after the last shot and the 0.5 s pause: 7 + 32 frames.
    Frames(38);
    // The last shot fell on frame 14 and the burst ends about 39 frames later, on frame 53. This
    // check is at 14 + 38 = 52, the next one at 54.
    EXPECT_TRUE(h->ISSHOOTMISSILE());
    Frames(2);
    EXPECT_FALSE(h->ISSHOOTMISSILE());
    EXPECT_EQ(boltsMade, 3);
    EXPECT_FALSE(h->ENERGYUI()->ISRELOADING());
}

TEST_F(HeroWeaponTest, TheLastBulletsEndTheBurstAndStartTheReload) {
    // The burst wants five shots but the magazine holds two, so the bullets left set the length of
    // the burst. Both are taken at the start, which is why the count is 0 before the second shot
    // is fired.
    weapon->ATTACK1COUNT = 5;
    Hero* h = Gunner();
    h->ENERGYUI()->BULLETCOUNT(2);
    h->StartMissile(false);
    EXPECT_EQ(Bullets(h), 0);
    // The shots fall on frames 0 and 7, and the beat after the second runs out on frame 14. The
    // burst flag drops there, without the further 32 frames of pause.
    Frames(14);  // two shots and the beat after the second
    EXPECT_EQ(boltsMade, 2);
    EXPECT_FALSE(h->ISSHOOTMISSILE());  // no pause before a reload
    EXPECT_TRUE(h->ENERGYUI()->ISRELOADING());
}

TEST_F(HeroWeaponTest, TheReloadSoundWaitsForTheBattleClockButTheReloadDoesNot) {
    eng::AudioSource* source = ReloadSource();
    for (const bool timing : {false, true}) {
        // The flag is the only difference between the two passes. The reload must start in both,
        // but a clip may be put on the source only while the flag is set.
        battle->m_bGametiming = timing;
        Hero* h = Gunner();
        h->ENERGYUI()->BULLETCOUNT(1);
        // The source outlives each pass, so it is emptied here. Otherwise a clip left by an
        // earlier reload could pass for one chosen by this one.
        source->Stop();
        source->SetClip(nullptr);
        h->StartMissile(false);
        Frames(7);
        EXPECT_TRUE(h->ENERGYUI()->ISRELOADING()) << timing;
        EXPECT_EQ(ClipName(source), timing ? "Sound/QELM_SE_RELOAD1" : "") << timing;
        eng::DestroyImmediate(h->gameObject());
        eng::DestroyImmediate(target->gameObject());
    }
}

// The burst keeps its usual length of three bolts on frames 0, 7 and 14. Only the cost changes:
// the magazine stays at 30, both right after the start and after the last shot.
TEST_F(HeroWeaponTest, AHomeGroundSkillFiresWithoutTakingBullets) {
    Hero* h = Gunner();
    h->skills = true;
    skilltest::StandOnHomeground(AddSlot(h, 0));
    h->StartMissile(false);
    EXPECT_EQ(Bullets(h), 30);
    Frames(14);
    EXPECT_EQ(boltsMade, 3);
    EXPECT_EQ(Bullets(h), 30);
}

TEST_F(HeroWeaponTest, AWornOutHeroKeepsTheRhythmWithoutFiring) {
    Hero* h = Gunner();
    // The HP is a fraction just above zero, not zero. The burst still starts and pays its three
    // bullets, 30 - 3 = 27, but the beats on frames 0, 7 and 14 make no bolt.
    h->m_dHP = 0.001;
    h->StartMissile(false);
    Frames(20);
    EXPECT_EQ(boltsMade, 0);
    EXPECT_EQ(Bullets(h), 27);
}

TEST_F(HeroWeaponTest, AHeldBeamIsRecycledWhenTheBurstEnds) {
    data->m_hashMissiles[kBolt]->TYPE = 2;
    // A long lifetime keeps the beams from expiring by themselves during the test, so a timer back
    // at 0 can only come from the end of the burst.
    weapon->TIME = 10;
    Hero* h = Gunner();
    h->StartMissile(false);
    Frames(20);
    // Beams ride on the weapon.
    const std::vector<csMissile*> beams = h->m_tfWeapon->gameObject()->GetComponentsInChildren<csMissile>();
    // The beams come on frames 0, 7 and 14, so all three exist by frame 20. The size is asserted
    // first because front() and back() need a list that is not empty.
    ASSERT_EQ(beams.size(), 3u);
    const csMissile* last = beams.back();
    EXPECT_GT(last->m_fLifetimer, 0);
    Frames(1);  // the beat after the third shot ends on this frame
    EXPECT_FLOAT_EQ(last->m_fLifetimer, 0);
    // Only the last beam is reset. The first has lived through all 21 frames, 21 / 64 = 0.328 s,
    // so its timer must still be above 0.3.
    EXPECT_GT(beams.front()->m_fLifetimer, 0.3f);
}

// ---- shots ----

TEST_F(HeroWeaponTest, SpreadByAngleMode) {
    // Mode 1 turns every shot by the full angle to either side, and mode 2 picks an angle within
    // it. Mode 0 and the unlisted mode 7 both fire straight, so an unknown mode falls back to no
    // spread.
    struct Case {
        int32_t mode;
        bool fixed;  // always the full angle
        bool none;   // always straight
    };
    for (const Case& c :
         {Case{0, false, true}, Case{1, true, false}, Case{2, false, false}, Case{7, false, true}}) {
        weapon->ANGLEMODE = c.mode;
        weapon->ANGLE = 10;
        Hero* h = Gunner();
        std::set<int> signs;
        std::set<int> tenths;
        // The angle is drawn anew for each shot, so one shot proves little. Forty give both sides
        // and, in mode 2, many different angles a chance to appear.
        for (int i = 0; i < 40; ++i) {
            const csMissile* m = h->CreateMissile(100);
            ASSERT_NE(m, nullptr);
            const float z = ShotHeading(m);
            EXPECT_LE(std::fabs(z), 10 + 1e-3f) << c.mode;
            if (c.fixed) {
                EXPECT_NEAR(std::fabs(z), 10, 1e-3f) << c.mode;
            }
            if (c.none) {
                EXPECT_NEAR(z, 0, 1e-3f) << c.mode;
            }
            if (std::fabs(z) > 1e-3f) signs.insert(z > 0 ? 1 : -1);
            // Headings are counted in tenths of a degree. Full-angle shots at 10 degrees fill just
            // two buckets, -100 and 100, so more than 10 buckets shows that mode 2 really varies
            // the angle.
            tenths.insert(static_cast<int>(std::lround(z * 10)));
        }
        if (!c.none) {
            EXPECT_EQ(signs.size(), 2u) << c.mode;
        }
        if (c.mode == 2) {
            EXPECT_GT(tenths.size(), 10u);
        }
        eng::DestroyImmediate(h->gameObject());
        eng::DestroyImmediate(target->gameObject());
    }
}

TEST_F(HeroWeaponTest, EveryMuzzleFiresWithTheSameSpread) {
    // Mode 2 varies the angle from call to call. Equal headings on the two bolts below therefore
    // show that one call draws a single spread and uses it for every muzzle.
    weapon->ANGLEMODE = 2;
    weapon->ANGLE = 30;
    Hero* h = Gunner();
    // The basic skill's suffix 2 picks the two "Atk2" muzzles.
    h->InitWeapon(100, std::make_shared<jsOperatorskill>(Skill("WEAPON", "BASIC", {}, kWeapon, 2)), weapon,
                  data->m_hashOperators[1], operators[0], {}, {}, {}, 0, 0);
    ASSERT_EQ(h->m_lpMuzzles.size(), 2u);
    const csMissile* last = h->CreateMissile(100);
    const std::vector<csMissile*> bolts = Bolts();
    ASSERT_EQ(bolts.size(), 2u);
    // CreateMissile returns one missile even when several muzzles fire, and it is the last one
    // made. A caller that needs them all has to collect them another way.
    EXPECT_EQ(last, bolts[1]);
    EXPECT_NEAR(ShotHeading(bolts[0]), ShotHeading(bolts[1]), 1e-4f);
    for (const csMissile* m : bolts) {
        EXPECT_FLOAT_EQ(m->MISSILEPOWER(), 100);
        EXPECT_FLOAT_EQ(m->m_fWeaponpower, 1);
        EXPECT_TRUE(m->m_bMainmissile);
        EXPECT_FALSE(m->m_bSecondary);
        EXPECT_EQ(m->m_iHeroattacktype, 0);
        EXPECT_EQ(m->m_lpShootcharacter.get(), h);
        EXPECT_EQ(m->transform()->parent(), battle->m_MissileManager->transform());
    }
}

TEST_F(HeroWeaponTest, MissingTemplatesSkipTheFlashOrTheShot) {
    weapon->SHOOTEFFECT = "Flash";
    Hero* h = Gunner();
    h->CreateMissile(100);
    eng::GameObject* muzzle = h->m_lpMuzzles[0]->gameObject();
    ASSERT_EQ(muzzle->childCount(), 1);
    EXPECT_EQ(muzzle->GetChild(0)->name(), "Flash(Clone)");
    RunFor(1.1f);
    EXPECT_EQ(muzzle->childCount(), 0);  // the flash lives a second

    // Both names now lead to no template. The missing bolt makes CreateMissile return null, so
    // callers must check the result, and the missing flash adds no child to the muzzle.
    weapon->SHOOTEFFECT = "Nothing";
    data->m_hashMissiles[kBolt]->PREFAB = "Nothing";
    EXPECT_EQ(h->CreateMissile(100), nullptr);
    EXPECT_EQ(muzzle->childCount(), 0);
}

TEST_F(HeroWeaponTest, ARidingShotStaysOnTheHero) {
    weapon->HEROCHILD = 1;
    Hero* h = Gunner();
    const csMissile* m = h->CreateMissile(100);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(h->m_objHerochild.get(), m->gameObject());
    // The hero moves only after the shot exists. After one frame the shot must stand at the hero's
    // new place, (3, 4), and not where it was fired.
    h->transform()->SetPosition({3, 4, 0});
    Frames(1);
    EXPECT_NEAR(m->transform()->position().x, 3, 1e-4f);
    EXPECT_NEAR(m->transform()->position().y, 4, 1e-4f);
}

TEST_F(HeroWeaponTest, SkillBonusesOnEachShot) {
    struct Case {
        const char* name;
        std::function<void(HeroWeaponTest*, Hero*)> setup;
        float bonus;
    };
    const Case cases[] = {
        {"none", [](HeroWeaponTest*, Hero*) {}, 0},
        {"kill bonus",
         [](HeroWeaponTest* t, Hero* h) {
             // One stack at 0.2 on a power of 100 gives 20. The hero's passive add power of 0.5
             // then adds half of that, 10, for 30 in all.
             auto* plus = t->AddPassive<csKillplusattack>(h);
             plus->m_fAdddamage = 0.2f;  // per stack and power
             plus->m_iStack = 1;
         },
         20 + 10},  // plus the passive add power: half of it
        {"low-HP bonus",
         [](HeroWeaponTest* t, Hero* h) {
             // ATTACKDATA1 is the HP step. A loss of 0.45 in steps of 0.1 is 4.5, cut to 4 whole
             // steps, each worth 5 percent of 100. That makes 20, and the passive add power raises
             // it to 30.
             auto k = std::make_shared<jsOperatorskill>();
             k->ATTACKDATA1 = 0.1f;
             t->AddPassive<csInverseHpattack>(h, k)->m_fAdddamage = 5;
             h->m_dHP = 550;  // 0.45 lost: 4 whole steps
         },
         4 * 100 * 5 * 0.01f * 1.5f},
        {"a zero step gives no low-HP bonus",
         [](HeroWeaponTest* t, Hero* h) {
             // The empty record leaves the step at 0, which cannot be used as a divisor. The bonus
             // must come out as 0 despite the same HP loss as above.
             t->AddPassive<csInverseHpattack>(h, std::make_shared<jsOperatorskill>())->m_fAdddamage = 5;
             h->m_dHP = 550;
         },
         0},
        {"home ground",
         [](HeroWeaponTest* t, Hero* h) {
             h->skills = true;
             auto* s = t->AddSlot(h, 0);
             // The rate of 0.25 on a power of 100 gives 25. The passive add power of 0.5 is set
             // here too but does not raise it.
             skilltest::StandOnHomeground(s, 0.25f);
         },
         25},
        {"reverse warrior while worn",
         [](HeroWeaponTest* t, Hero* h) {
             h->skills = true;
             auto* s = t->AddSlot(h, 3);
             s->m_bReversewarrior = true;
             s->m_fReversewarriorrate = 0.2f;
             // At 500 HP the rate of 0.2 on a power of 100 counts and gives 20, again without the
             // passive add power. The next case differs only in leaving the HP untouched.
             h->m_dHP = 500;
         },
         20},
        {"reverse warrior while fresh",
         [](HeroWeaponTest* t, Hero* h) {
             h->skills = true;
             auto* s = t->AddSlot(h, 3);
             s->m_bReversewarrior = true;
             s->m_fReversewarriorrate = 0.2f;
         },
         0},
        {"a tracked shot takes no passive bonus but the home ground",
         [](HeroWeaponTest* t, Hero* h) {
             auto k = std::make_shared<jsOperatorskill>();
             k->ATTACKDATA1 = 15;  // heading tolerance
             // The enemy, 10 units away, is within the reach of 20, so this shot is tracked. The
             // kill bonus of 30 set up below is then dropped and only the home ground's 25
             // remains.
             t->AddPassive<csAnglespcieal>(h, k)->m_fDist = 20;
             auto* plus = t->AddPassive<csKillplusattack>(h);
             plus->m_fAdddamage = 0.2f;
             plus->m_iStack = 1;
             h->skills = true;
             auto* s = t->AddSlot(h, 0);
             skilltest::StandOnHomeground(s, 0.25f);
         },
         25},
    };
    for (const Case& c : cases) {
        Hero* h = Gunner();
        h->m_fPassiveaddper = 0.5f;
        c.setup(this, h);
        const csMissile* m = h->CreateMissile(100);
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_NEAR(m->m_fAddpower, c.bonus, 1e-3f) << c.name;
        eng::DestroyImmediate(h->gameObject());
        eng::DestroyImmediate(target->gameObject());
    }
}

TEST_F(HeroWeaponTest, AngleSpecialTracksOnlyNearTargetsOnACloseHeading) {
    // The heading compared is the one the enemy itself faces, not the direction toward it. The
    // third enemy stands straight ahead and still fails by its heading, while the fourth faces the
    // right way and fails by distance alone.
    struct Case {
        eng::Vector3 target;
        float targetHeading;
        bool tracked;
    };
    const Case cases[] = {
        {{0, 10, 0}, 10, true},   // within 15 degrees of the aim's 0
        {{0, 10, 0}, 350, true},  // 10 degrees the other way round
        {{0, 10, 0}, 40, false},  // too far round
        {{0, 30, 0}, 0, false},   // beyond its reach of 20
    };
    for (const Case& c : cases) {
        Hero* h = Gunner();
        target->transform()->SetPosition(c.target);
        target->transform()->SetEulerAngles({0, 0, c.targetHeading});
        auto k = std::make_shared<jsOperatorskill>();
        k->ATTACKDATA1 = 15;
        auto* special = AddPassive<csAnglespcieal>(h, k);
        special->m_fDist = 20;
        h->CreateMissile(100);
        EXPECT_EQ(special->m_hashTargets.size(), c.tracked ? 1u : 0u) << c.target.y << " " << c.targetHeading;
        eng::DestroyImmediate(h->gameObject());
        eng::DestroyImmediate(target->gameObject());
    }
}

// ---- hits ----

class RelaunchTest : public HeroWeaponTest {
protected:
    // The passives are in place before the shot is made. The shot has a power of 80, so the
    // passive add power of 0.5 is worth 40 in the sums below.
    void SetUp() override {
        HeroWeaponTest::SetUp();
        h = Gunner();
        h->m_fPassiveaddper = 0.5f;
        auto k = std::make_shared<jsOperatorskill>();
        k->ATTACKDATA2 = 20;  // the relaunch's spread
        relaunch = AddPassive<csRelaunch>(h, k);
        relaunch->m_fAddpower = 10;
        relaunch->m_fAngle = 20;
        combo = AddPassive<csCombopower>(h);
        combo->m_iMaxstack = 5;  // room to count
        shot = h->CreateMissile(80);
    }
    // The hit of `shot` on the target at (0, 5), flying at 30 degrees.
    void Hit(bool weaponShot = true, bool secondary = false) {
        h->OnHitMonster(shot, data->m_hashMissiles[kBolt].get(), {0, 5, 0}, {0, 0, 30}, target, weaponShot,
                        secondary);
    }

    Hero* h = nullptr;
    csRelaunch* relaunch = nullptr;
    csCombopower* combo = nullptr;
    csMissile* shot = nullptr;
};

TEST_F(RelaunchTest, AHitRelaunchesTowardTheNextEnemyInItsCone) {
    // 40 degrees round from up as seen from the hit: inside 30 +- 20.
    const float a = (40 + 90) / 57.29578f;
    // Heading 0 is up, which is 90 degrees from the x axis, so heading 40 lies at 130. The new
    // enemy stands near (-6.4, 12.7), 10 units from the hit point.
    MakeEnemy({10 * std::cos(a), 5 + 10 * std::sin(a), 0});
    Hit();
    // The hit shot is entered as generation 1, then its relaunch.
    ASSERT_EQ(relaunch->m_hashRelaunch.size(), 2u);
    EXPECT_EQ(relaunch->m_hashRelaunch[0].first.get(), shot);
    const csMissile* copy = relaunch->m_hashRelaunch[1].first.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(relaunch->m_hashRelaunch[1].second, 1);
    EXPECT_NEAR(herobattle::Heading(copy->transform()), 40, 1e-2f);
    EXPECT_NEAR(copy->transform()->position().y, 5, 1e-4f);
    EXPECT_FLOAT_EQ(copy->MISSILEPOWER(), 80);
    EXPECT_FLOAT_EQ(copy->m_fAddpower, 40 + 10);  // the passive add power, plus 10 for generation 1
    EXPECT_EQ(copy->m_iHeroattacktype, 1);
    EXPECT_EQ(copy->m_iPulltype, 0);
    EXPECT_TRUE(copy->m_bMainmissile);
    // The enemy just hit is carried along as the one to ignore. It also stands straight up from
    // the hit point, at heading 0, outside the cone from 10 to 50.
    EXPECT_EQ(copy->m_lpIgnorecharacter.get(), target);
    EXPECT_EQ(combo->m_iCombo, 1);
}

TEST_F(RelaunchTest, WithoutAnEnemyInItsConeTheRelaunchScatters) {
    std::set<int> headings;
    // The limit is compared with a shot's generation, not with the number of hits. The same
    // generation 1 shot hits 20 times here and relaunches each time, although the limit is 5.
    relaunch->m_iMaxrelaunch = 5;
    relaunch->AddRelaunch(shot, 1);  // its relaunches are generation 2
    for (int i = 0; i < 20; ++i) {
        Hit();
        const csMissile* copy = relaunch->m_hashRelaunch.back().first.get();
        const float z = herobattle::Heading(copy->transform());
        EXPECT_GE(z, 10 - 1e-3f);
        EXPECT_LE(z, 50 + 1e-3f);
        // 10 for each generation: the passive add power gives 80 * 0.5 = 40, and generation 2 adds
        // 2 * 10 = 20.
        EXPECT_FLOAT_EQ(copy->m_fAddpower, 40 + 20);
        headings.insert(static_cast<int>(std::lround(z)));
    }
    EXPECT_GT(headings.size(), 5u);
}

TEST_F(RelaunchTest, WhatNeverRelaunches) {
    // Combo counting and relaunching are decided apart. A secondary or exhausted weapon shot still
    // adds to the combo, while a hit that is no weapon shot does neither.
    struct Case {
        const char* name;
        bool weaponShot, secondary;
        bool exhausted;
        int combos;
    };
    const Case cases[] = {
        {"a secondary shot", true, true, false, 1},
        {"not a weapon shot", false, false, false, 0},
        {"an exhausted relaunch", true, false, true, 1},
    };
    for (const Case& c : cases) {
        relaunch->m_hashRelaunch.clear();
        relaunch->m_iMaxrelaunch = 1;
        // The shot is entered at generation 1 with a limit of 1, so it has no relaunch left. The
        // size is read after this, so the entry itself is not taken for a relaunch.
        if (c.exhausted) relaunch->AddRelaunch(shot, 1);
        combo->m_iCombo = 0;
        const size_t before = relaunch->m_hashRelaunch.size();
        Hit(c.weaponShot, c.secondary);
        EXPECT_EQ(relaunch->m_hashRelaunch.size(), before) << c.name;
        EXPECT_EQ(combo->m_iCombo, c.combos) << c.name;
    }
}

TEST_F(HeroWeaponTest, AHeroWithoutPassivesIgnoresHits) {
    Hero* h = Gunner();
    csMissile* m = h->CreateMissile(80);
    const int made = boltsMade;
    // The missile record may be null here, since without passives the hit has nothing to look up.
    h->OnHitMonster(m, nullptr, {}, {}, target, true, false);
    EXPECT_EQ(boltsMade, made);
}

TEST_F(HeroWeaponTest, AnEndingShotIsForgottenByEverySkillThatTracksShots) {
    Hero* h = Gunner();
    jsAttackMissile shot;  // one bolt from one launch point "P"
    shot.UNIQINDEX = kBolt;
    shot.SHOOTCOUNT = 1;
    shot.TIME = 5;
    shot.AXISNAME = "P";
    jsOperatorskill k;
    k.MISSILETYPE = std::vector<jsAttackMissile>{shot};
    const auto mineskill = std::make_shared<const jsOperatorskill>(k);
    const auto landmine = [&](Hero* owner) {
        auto* c = AddPassive<csLandmine>(owner);
        // The child's name has to match the AXISNAME in the shot record, as that names the point
        // the mine is launched from.
        eng::GameObject::Create("P", c->gameObject());
        c->InitLandmine(mineskill, owner, c->transform(), 10, 1, nullptr);
        return c;
    };
    auto* mine = landmine(h);
    auto* guided = AddPassive<csGuidedmissile>(h);
    auto* special = AddPassive<csAnglespcieal>(h);
    Hero* copy = MakeBattleHero(true, false);
    auto* copymine = landmine(copy);
    // The slot is the link from the hero to its copy. Through it, a shot ended on the hero can
    // also be removed from the copy's skills.
    AddSlot(h, 2)->m_lpCopyhero = copy;
    auto* active = eng::GameObject::Create("Active", h->gameObject());
    auto* activeguided = active->AddComponent<csGuidedmissile>();
    h->m_arrActiveobjects[1] = active->transform();
    csMissile* m = h->CreateMissile(80);
    // The shot is entered by hand in four lists: the hero's zone missiles, two passives and a
    // skill on an active object. One DestroyMissile call has to clear it from all of them.
    h->m_arrZonemissiles.emplace_back(m);
    guided->m_arrMissiles.emplace_back(m);
    special->AddMissile(m, target);
    activeguided->m_arrMissiles.emplace_back(m);
    h->DestroyMissile(m);
    EXPECT_TRUE(guided->m_arrMissiles.empty());
    EXPECT_TRUE(special->m_hashTargets.empty());
    EXPECT_TRUE(activeguided->m_arrMissiles.empty());
    // The mines forget only their own mines, on the hero and on its copy.
    mine->ActiveLandmine();
    copymine->ActiveLandmine();
    ASSERT_EQ(mine->m_hashMines.size(), 1u);
    ASSERT_EQ(copymine->m_hashMines.size(), 1u);
    // The copy's mine is ended through the original hero, not through the copy. The copy's list
    // must empty while the hero's own mine stays listed.
    h->DestroyMissile(copymine->m_hashMines[0].first.get());
    EXPECT_EQ(mine->m_hashMines.size(), 1u);
    EXPECT_TRUE(copymine->m_hashMines.empty());
    h->DestroyMissile(mine->m_hashMines[0].first.get());
    EXPECT_TRUE(mine->m_hashMines.empty());
    EXPECT_TRUE(h->m_arrZonemissiles.empty());
}

// ---- the magazine ----

TEST_F(HeroWeaponTest, AFullMagazineRestartsTheReloadBuffs) {
    Hero* h = Gunner();
    jsOperatorskill k = Skill("PASSIVE", "RELOADBUFF", {Shot(1)}, 2);
    (*k.MISSILETYPE)[0].TIME = 10;  // the buff outlasts the test
    const auto record = std::make_shared<const jsOperatorskill>(std::move(k));
    auto* a = AddPassive<csReloadbuff>(h);
    a->InitReloadbuff(h, record, a->transform(), 0, 0, 0);
    auto* b = AddPassive<csReloadbuff>(h);
    b->InitReloadbuff(h, record, b->transform(), 0, 0, 0);
    const float speed = h->SPEED();
    h->ENERGYUI()->BULLETCOUNT(0);
    // Called with an empty magazine, this leaves a reload running rather than finished. The
    // bullets are back and the buffs active only after the 2.1 s below.
    h->CompleteReloadweapon();
    EXPECT_TRUE(h->ENERGYUI()->ISRELOADING());
    RunFor(2.1f);
    EXPECT_EQ(Bullets(h), 30);
    EXPECT_TRUE(a->m_bActive);
    EXPECT_TRUE(b->m_bActive);
    // Each of the two passives adds 2 to the speed, and they stack to 4 instead of replacing each
    // other.
    EXPECT_FLOAT_EQ(h->SPEED(), speed + 2 * 2);
}

TEST_F(HeroWeaponTest, RefillFillsTheMagazineAndTheAddedWeapons) {
    Hero* h = Gunner();
    auto* added = eng::GameObject::Create("Added", h->gameObject())->AddComponent<csMainweapon>();
    added->InitBulletinfo(8, 1);
    added->BULLETCOUNT(2);
    // Being a child object is not what the test relies on: the weapon is also entered in the
    // hero's list of added weapons. Its magazine then goes from 2 back to its own size of 8, not
    // to the hero's 30.
    h->m_lpMainweapons.emplace_back(added);
    h->ENERGYUI()->BULLETCOUNT(3);
    h->RefillBullet();
    EXPECT_EQ(Bullets(h), 30);
    EXPECT_EQ(added->BULLETCOUNT(), 8);
}

TEST_F(HeroWeaponTest, AnEmptyMagazineFiresTheReloadWeaponsVolleys) {
    struct Case {
        float count;
        int volleys;
    };
    for (const Case& c : {Case{3, 3}, Case{0, 0}}) {
        Hero* h = Gunner();
        jsOperatorskill k = Skill("PASSIVE", "RELOADWEAPON", {Shot(1)}, c.count);
        (*k.MISSILETYPE)[0].SHOOTDELTATIME = 0.25f;
        auto* volley = AddPassive<csReloadweapon>(h);
        volley->InitAddweapon(h, std::make_shared<jsOperatorskill>(k), volley->transform(), 1, 1, 0, 77,
                              nullptr);
        // With a single bullet the burst is one shot long, and the beat after it ends on frame 7.
        // The magazine is empty then, which starts the volleys.
        h->ENERGYUI()->BULLETCOUNT(1);
        h->StartMissile(false);
        EXPECT_EQ(boltsMade, 1);
        Frames(7);  // the beat after the shot: the volleys start
        const int after = boltsMade;
        Frames(16);  // 0.25 s
        EXPECT_EQ(boltsMade - after, c.volleys > 0 ? 1 : 0) << c.count;
        // Volleys are 0.25 s or 16 frames apart, so the third is due after 48. The 16 + 40 = 56
        // frames run by now cover it.
        Frames(40);
        EXPECT_EQ(boltsMade - after, c.volleys) << c.count;
        // Bolt 0 is the hero's own shot and is skipped. The others come from the reload weapon and
        // carry its power of 77.
        for (size_t i = 1; i < Bolts().size(); ++i) EXPECT_FLOAT_EQ(Bolts()[i]->MISSILEPOWER(), 77);
        eng::DestroyImmediate(h->gameObject());
        eng::DestroyImmediate(target->gameObject());
        // Bolts left over would shift the indexes of the next case, and the count must be back at
        // 0 for its check of exactly one bolt.
        for (csMissile* m : Bolts()) eng::DestroyImmediate(m->gameObject());
        boltsMade = 0;
    }
}

}  // namespace
