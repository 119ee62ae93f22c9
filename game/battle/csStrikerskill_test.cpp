/*
 * Runs a striker's active skill in a small simulated battle and checks, kind by kind, what it does
 * to the striker, the hero, enemies and the missile holder. A test fills the shared skill row
 * first, passes it on through Use, then moves simulated time forward with step and reads the state
 * left behind. LASER, the two volley kinds and BOOMERANG are examined after roughly half a second,
 * while the remaining kinds show their effect within a step or two. Several tests also switch
 * battle->m_bGametiming off, which holds a timed skill's countdown without stopping the
 * simulation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AudioSource.h"
#include "engine/ui/Slider.h"
#include "game/battle/StrikerTestWorld.h"
#include "game/battle/csShieldbar.h"
#include "game/battle/csStrikermoveTurret.h"

namespace {

using strikertest::kStrikerStep;
using strikertest::TargetUnit;

// Base fixture for all the skill kinds. It owns one striker and one skill row, which the derived
// fixtures fill further in their own SetUp.
class StrikerSkillTest : public strikertest::StrikerWorld {
protected:
    // The base world has to exist before MakeStriker can place anything in it. The 40 is the
    // striker's weapon power, and the expected powers below derive from it, such as 40 x 0.5 = 20.
    void SetUp() override {
        StrikerWorld::SetUp();
        s = MakeStriker({}, 40.f);
        skill = std::make_shared<jsStrikerskill>();
        skill->ACTIVESOUND = "Skillsound";
        skill->RANGETYPE = 1;
        step.Step(1);
    }

    // The skill's first missile type: its shots come out of the turret children "A" and "B".
    jsAttackMissile& Missile() {
        // The list is created on the first call, so a test that never calls Missile() runs with no
        // missile types at all. Later calls return the same entry with its earlier settings kept.
        if (!skill->MISSILETYPE) skill->MISSILETYPE.emplace(1);
        jsAttackMissile& m = skill->MISSILETYPE->front();
        // Written again on each call, as is AXISNAME, so a test that wants other values must set
        // them after calling Missile().
        m.UNIQINDEX = strikertest::kShotIndex;
        // The turret has two children named "A" and one named "B", and each matching child fires.
        // One volley is therefore three shots, which is where the counts of 3 and 6 in these tests
        // come from.
        m.AXISNAME = "A,B";
        return m;
    }

    // The kind is written into the row before the row is handed over, and the skill is started
    // last. With isstart true this is the game-start call, which the row's ISGAMESTARTACTIVE can
    // hold back.
    void Use(const char* kind, bool isstart = false) {
        skill->ATTACKTYPE = kind;
        s->InitActiveskill(skill, striker, {}, 1.f);
        s->ActiveSkill(isstart);
    }

    // Adds up the plays of the sources still in the active list; a source that has left the list
    // no longer counts.
    int SoundPlays() const {
        int n = 0;
        for (const auto& src : sound->m_ActiveSources) n += src->playCount();
        return n;
    }

    // Looks at direct children of the missile holder and skips those without a csMissile, so
    // boomerang bodies have to be searched for separately.
    std::vector<csMissile*> Missiles() const {
        std::vector<csMissile*> out;
        const eng::GameObject* holder = battle->m_MissileManager.get();
        for (int i = 0; i < holder->childCount(); ++i)
            if (auto* m = holder->GetChild(i)->GetComponent<csMissile>()) out.push_back(m);
        return out;
    }

    // Counts direct children with exactly this name. Spawned effects carry the "(Clone)" suffix,
    // so callers must include it.
    int Named(const eng::GameObject* parent, const char* name) const {
        int n = 0;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->name() == name) ++n;
        return n;
    }

    csStriker* s = nullptr;
    std::shared_ptr<jsStrikerskill> skill;
};

// ---- the start ----

TEST_F(StrikerSkillTest, GameStartCallWaitsForTheSkillsFlag) {
    // The first call uses flag 0 and must leave no trace, not even the sound. The second uses a
    // kind that lasts 5 seconds, so the skill is still active when it is checked two steps later.
    Missile();
    skill->ISGAMESTARTACTIVE = 0;
    Use("SHIELD", true);
    step.Step(2);
    EXPECT_EQ(SoundPlays(), 0);
    EXPECT_FALSE(s->ISACTIVESKILL());
    skill->ISGAMESTARTACTIVE = 1;
    skill->ATTACKDATA1 = 5.f;
    Use("REFLECTION", true);
    step.Step(2);
    EXPECT_EQ(SoundPlays(), 1);
    EXPECT_TRUE(s->ISACTIVESKILL());
}

// The sound does not depend on the kind being known: it plays once, yet the skill never turns
// active and no shot appears.
TEST_F(StrikerSkillTest, UnlistedKindOnlyPlaysItsSound) {
    Missile();
    Use("SOMETHINGELSE");
    EXPECT_EQ(SoundPlays(), 1);
    step.RunFor(1.f);
    EXPECT_FALSE(s->ISACTIVESKILL());
    EXPECT_EQ(Shots(), 0);
}

TEST_F(StrikerSkillTest, NoSkillNoSound) {
    // Called before any skill has been handed over, so ActiveSkill must cope with having none. The
    // second half covers a skill whose row has no sound.
    s->ActiveSkill(false);
    EXPECT_EQ(SoundPlays(), 0);
    skill->ACTIVESOUND.reset();
    Use("SOMETHINGELSE");
    EXPECT_EQ(SoundPlays(), 0);
    EXPECT_EQ(s->m_asActivesound.get(), nullptr);
}

TEST_F(StrikerSkillTest, LoopingSoundStopsWhenTheStrikerHides) {
    skill->ISLOOP = 1;
    Use("SOMETHINGELSE");
    // Kept as a plain pointer because the striker drops its own reference when it hides, and the
    // source must still be readable afterwards to show that it stopped.
    eng::AudioSource* source = s->m_asActivesound.get();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    EXPECT_TRUE(source->isPlaying());
    s->HideStriker(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(s->m_asActivesound.get(), nullptr);
}

// ---- LASER ----

TEST_F(StrikerSkillTest, LaserSlowsTheStrikerForItsTimeAndTakesExactlyThatBack) {
    // Timeline: the skill starts at 0.5 s, and the shots follow ANISTARTTIME later, at about 0.75
    // s. The checks fall at 0.4, 0.6, 0.85 and 1.35 s, on either side of those moments.
    jsAttackMissile& m = Missile();
    m.ANISTARTTIME = 0.25f;
    m.TIME = 0.5f;
    skill->ATTACKDATA1 = 0.5f;
    skill->ATTACKDATA2 = 0.3f;
    // Slow-downs already present before the skill. They make 0.125 + 0.5 = 0.625 and 0.25 + 0.3 =
    // 0.55 during the laser, and they must survive it, so the end has to subtract the skill's
    // share rather than reset to zero.
    s->SPEEDDOWN(0.125f);
    s->ROTATEDOWN(0.25f);
    Use("LASER");
    step.RunFor(0.4f);
    EXPECT_FALSE(s->ISACTIVESKILL());  // the skill starts after half a second
    step.RunFor(0.2f);
    EXPECT_TRUE(s->ISACTIVESKILL());
    EXPECT_FLOAT_EQ(s->SPEEDDOWN(), 0.625f);
    EXPECT_FLOAT_EQ(s->ROTATEDOWN(), 0.55f);
    EXPECT_EQ(Shots(), 0);
    step.RunFor(0.25f);
    EXPECT_EQ(Shots(), 3);
    step.RunFor(0.5f);
    EXPECT_FALSE(s->ISACTIVESKILL());
    EXPECT_FLOAT_EQ(s->SPEEDDOWN(), 0.125f);
    EXPECT_FLOAT_EQ(s->ROTATEDOWN(), 0.25f);
}

TEST_F(StrikerSkillTest, LaserCutShortByHidingStillTakesItsSlowDownBack) {
    jsAttackMissile& m = Missile();
    // Long enough that the laser is still running after one second, so it is hiding that gives the
    // slow-down back and not the normal end.
    m.TIME = 5.f;
    skill->ATTACKDATA1 = 0.5f;
    skill->ATTACKDATA2 = 0.3f;
    Use("LASER");
    step.RunFor(1.f);
    EXPECT_FLOAT_EQ(s->SPEEDDOWN(), 0.5f);
    s->HideStriker(nullptr);
    EXPECT_FLOAT_EQ(s->SPEEDDOWN(), 0.f);
    EXPECT_FLOAT_EQ(s->ROTATEDOWN(), 0.f);
}

// Missile() is deliberately not called. The 0.5 in ATTACKDATA1 would show up in SPEEDDOWN if the
// slow-down were applied and then left behind.
TEST_F(StrikerSkillTest, LaserWithoutMissileTypesEndsBeforeItStarts) {
    skill->ATTACKDATA1 = 0.5f;
    Use("LASER");
    step.RunFor(1.f);
    EXPECT_FALSE(s->ISACTIVESKILL());
    EXPECT_FLOAT_EQ(s->SPEEDDOWN(), 0.f);
}

TEST_F(StrikerSkillTest, LaserWarningSitsOnTheWeaponForThePretime) {
    jsAttackMissile& m = Missile();
    m.ANISTARTTIME = 1.f;
    // The warning's name and duration come from the missile table row, not from the skill's own
    // missile entry.
    data->m_hashMissiles[strikertest::kShotIndex]->PREANI = "Warn";
    data->m_hashMissiles[strikertest::kShotIndex]->PRETIME = 0.25f;
    Use("LASER");
    // The skill starts at 0.5 s and ANISTARTTIME lasts another second, so both looks, at 0.55 and
    // 0.85 s, come before any shot is due. The warning lives 0.25 s from the start and is gone by
    // the second look.
    step.RunFor(0.55f);
    EXPECT_EQ(Named(s->m_tfWeapon->gameObject(), "Warn(Clone)"), 3);  // one per turret child
    step.RunFor(0.3f);
    EXPECT_EQ(Named(s->m_tfWeapon->gameObject(), "Warn(Clone)"), 0);
}

TEST_F(StrikerSkillTest, SkillShotCarriesTheSkillsValues) {
    jsAttackMissile& m = Missile();
    m.POWER = 0.5f;
    m.SPEED = 8.f;
    m.TIME = 2.f;
    m.WEIRD = std::vector<jsWeirdtag>(2);
    (*m.WEIRD)[0].TYPE = "BURN";
    (*m.WEIRD)[1].TYPE = "ICE";
    skill->GLOVEIGNORE = 0.1f;
    skill->LONGARMORIGNORE = 0.2f;
    skill->CRASHARMORIGNORE = 0.3f;
    Use("LASER");
    // ANISTARTTIME is left alone here, so the shots are out right after the half-second start, and
    // their TIME of 2 seconds keeps them alive for the checks.
    step.RunFor(0.55f);
    const auto all = Missiles();
    ASSERT_EQ(all.size(), 3u);
    const csMissile* shot = all[0];
    EXPECT_EQ(shot->m_lpShootcharacter.get(), s);
    EXPECT_FLOAT_EQ(shot->m_fWeaponpower, 1.f);
    EXPECT_FLOAT_EQ(shot->MISSILEPOWER(), 20.f);  // 40 x 0.5
    EXPECT_FLOAT_EQ(shot->SPEEDVALUE(), 4.f);     // a skill shot is not the player's own: half speed
    EXPECT_FLOAT_EQ(shot->m_fTime, 2.f);
    EXPECT_EQ(shot->m_iHeroattacktype, 2);
    EXPECT_FALSE(shot->m_bMainmissile);
    EXPECT_FALSE(shot->m_bSecondary);
    EXPECT_EQ(shot->m_iRangetype, 1);
    EXPECT_FLOAT_EQ(shot->m_fGloveign, 0.1f);
    // Index 1 of the armour values takes CRASHARMORIGNORE, 0.3, and not the 0.2 of
    // LONGARMORIGNORE.
    EXPECT_FLOAT_EQ(shot->m_arrArmorign[1], 0.3f);
    ASSERT_EQ(shot->m_arrWeirdtags.size(), 2u);
    EXPECT_EQ(shot->m_arrWeirdtags[1].TYPE, "ICE");
    // The tag carries the striker's full weapon power of 40, not the 20 the missile itself hits
    // with.
    EXPECT_FLOAT_EQ(shot->m_arrWeirdtags[0].m_fPower, 40.f);
    EXPECT_FLOAT_EQ(shot->m_arrWeirdtags[0].m_fRate, 0.5f);
    EXPECT_EQ(shot->m_arrWeirdtags[0].m_lpAttacker.get(), s);
    EXPECT_EQ(shot->m_arrWeirdtags[0].m_iRangetype, 1);
    // The first shot in the holder belongs to the first name in AXISNAME.
    EXPECT_EQ(shot->m_tfParent->gameObject()->name(), "A");
}

// ---- AISHORTATTACK and MAGICFIRE ----

struct VolleyCase {
    const char* name;
    const char* kind;
};

// Runs the same volley checks for each listed kind, since AISHORTATTACK and MAGICFIRE are expected
// to behave alike here.
class StrikerVolleyTest : public StrikerSkillTest, public ::testing::WithParamInterface<VolleyCase> {};

// Two volleys of three shots, the first at 0.5 s and the second SHOOTDELTATIME later at 0.75 s.
// Each volley adds one effect under the striker; both effects coexist at 0.8 s and have expired
// two seconds after the skill ends.
TEST_P(StrikerVolleyTest, FiresItsVolleysWithAnEffectEach) {
    jsAttackMissile& m = Missile();
    m.SHOOTCOUNT = 2;
    m.SHOOTDELTATIME = 0.25f;
    skill->ATTACKDATA3 = "Fx";
    Use(GetParam().kind);
    step.RunFor(0.55f);
    EXPECT_TRUE(s->ISACTIVESKILL());
    EXPECT_EQ(Shots(), 3);
    EXPECT_EQ(Named(s->gameObject(), "Fx(Clone)"), 1);
    step.RunFor(0.25f);
    EXPECT_EQ(Shots(), 6);
    EXPECT_EQ(Named(s->gameObject(), "Fx(Clone)"), 2);
    step.RunFor(0.25f);
    EXPECT_FALSE(s->ISACTIVESKILL());
    step.RunFor(2.f);
    EXPECT_EQ(Named(s->gameObject(), "Fx(Clone)"), 0);
}

// With no missile entry there is nothing to fire, and the skill must still end instead of staying
// active.
TEST_P(StrikerVolleyTest, EndsWithoutAMissileType) {
    Use(GetParam().kind);
    step.RunFor(1.f);
    EXPECT_FALSE(s->ISACTIVESKILL());
    EXPECT_EQ(Shots(), 0);
}

// The generator turns the case name into the test's suffix, and googletest requires these suffixes
// to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, StrikerVolleyTest,
                         ::testing::Values(VolleyCase{"shortattack", "AISHORTATTACK"},
                                           VolleyCase{"magicfire", "MAGICFIRE"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikerSkillTest, TwoNamesWithThreeChildrenFireThreeShotsAVolley) {
    Missile().SHOOTCOUNT = 1;
    Use("MAGICFIRE");
    step.RunFor(0.55f);
    EXPECT_EQ(Shots(), 3);  // two children "A", one "B"
}

// ---- BOOMERANG ----

TEST_F(StrikerSkillTest, BoomerangThrowsOneBodyPerTurretChildAVolley) {
    auto row = std::make_shared<jsMissiledata>();
    row->UNIQINDEX = 5;
    row->PREFAB = "Boomerang";
    data->m_hashMissiles[5] = row;
    jsAttackMissile& m = Missile();
    // Replaces the shot index that Missile() has just written, so this skill finds the boomerang
    // row registered above.
    m.UNIQINDEX = 5;
    m.SHOOTCOUNT = 2;
    m.SHOOTDELTATIME = 0.25f;
    m.SPEED = 6.f;
    m.DIST = 9.f;
    m.POWER = 0.5f;
    m.NDAMAGETIME = 0.2f;
    m.TIME = 3.f;
    m.WEIRD = std::vector<jsWeirdtag>(1);
    (*m.WEIRD)[0].TYPE = "BURN";
    // For this kind ATTACKDATA1 becomes the body's m_fBrake and ATTACKDATA2 its m_fSlowedbonus.
    // The slow values come from the missile entry: NDAMAGETIME gives m_fSlow and TIME gives
    // m_fSlowtime.
    skill->ATTACKDATA1 = 1.5f;
    skill->ATTACKDATA2 = 2.5f;
    Use("BOOMERANG");
    step.RunFor(0.55f);
    std::vector<csBoomerang*> bodies = battle->m_MissileManager->GetComponentsInChildren<csBoomerang>();
    ASSERT_EQ(bodies.size(), 3u);
    const csBoomerang* b = bodies[0];
    EXPECT_EQ(b->m_lpOwner.get(), s);
    EXPECT_EQ(b->m_lpMissiledata, row);
    EXPECT_FLOAT_EQ(b->m_fSpeed, 6.f);
    EXPECT_FLOAT_EQ(b->m_fBrake, 1.5f);
    EXPECT_FLOAT_EQ(b->m_fReach, 9.f);
    EXPECT_FLOAT_EQ(b->m_fCoefficient, 1.f);
    EXPECT_FLOAT_EQ(b->m_fPower, 20.f);
    EXPECT_FLOAT_EQ(b->m_fSlow, 0.2f);
    EXPECT_FLOAT_EQ(b->m_fSlowtime, 3.f);
    EXPECT_FLOAT_EQ(b->m_fSlowedbonus, 2.5f);
    ASSERT_EQ(b->m_arrWeirds.size(), 1u);
    // The active flag is already down while the second volley is still to come. That volley is
    // thrown at 0.75 s all the same and brings the total to 3 + 3 = 6 bodies.
    EXPECT_FALSE(s->ISACTIVESKILL());
    step.RunFor(0.25f);
    EXPECT_EQ(battle->m_MissileManager->GetComponentsInChildren<csBoomerang>().size(), 6u);
}

TEST_F(StrikerSkillTest, BoomerangWithoutBodyIsActiveForOneFrame) {
    data->m_hashMissiles[strikertest::kShotIndex]->PREFAB = "";
    Missile();
    Use("BOOMERANG");
    // Waits for the flag itself instead of a fixed time, because it is up for a single step and a
    // check at a set moment could miss it.
    EXPECT_TRUE(step.RunUntil([&] { return s->ISACTIVESKILL(); }, 40));
    step.Step(1);
    EXPECT_FALSE(s->ISACTIVESKILL());
    EXPECT_EQ(Shots(), 0);
}

// ---- PELLOMUSHROOM ----

TEST_F(StrikerSkillTest, PellomushroomGrowsTheStrikerAndCountsDownWhileTheClockRuns) {
    jsAttackMissile& m = Missile();
    m.SIZE = 2.f;
    m.SPEED = 3.f;
    skill->ATTACKDATA1 = 3.f;
    skill->ATTACKDATA2 = 0.4f;
    skill->ATTACKDATA3 = "Fx";
    s->SPEED(10.f);
    eng::Slider* timer = s->ENERGYUI()->gameObject()->FindChild("TimerBar")->GetComponent<eng::Slider>();
    std::vector<float> shown;
    // Attached before the skill starts so that the opening value of 3.0 is recorded too.
    timer->onValueChanged.AddListener([&](float v) { shown.push_back(v); });
    Use("PELLOMUSHROOM");
    step.Step(2);
    EXPECT_TRUE(s->ISACTIVESKILL());
    EXPECT_TRUE(s->ISPELLOMUSHROOM());
    // SPEED of the missile entry is added to the striker's own: 10 + 3 = 13. The end must bring
    // back exactly 10.
    EXPECT_FLOAT_EQ(s->SPEED(), 13.f);
    EXPECT_FLOAT_EQ(s->DAMAGEDOWN(), 0.4f);
    EXPECT_EQ(s->SPINE()->localScale(), (eng::Vector3{2.f, 2.f, 2.f}));
    // The energy display grows by a fixed 1.5 over its resting 0.8, 0.8, 1, whereas the figure
    // takes SIZE, here 2.
    EXPECT_EQ(s->ENERGYUI()->transform()->localScale(), (eng::Vector3{1.2f, 1.2f, 1.5f}));
    EXPECT_TRUE(timer->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(timer->maxValue(), 3.f);
    EXPECT_EQ(Named(s->SPINE()->gameObject(), "Fx(Clone)"), 1);

    // A pause keeps the time left.
    battle->m_bGametiming = false;
    step.RunFor(2.f);
    battle->m_bGametiming = true;
    ASSERT_GE(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[0], 3.f);
    EXPECT_NEAR(shown[1], 2.9f, 1e-4f);

    // Twice the skill's 3 seconds, so the countdown finishes whatever part of it had run before
    // the pause.
    step.RunFor(6.f);
    EXPECT_FALSE(s->ISACTIVESKILL());
    EXPECT_FALSE(s->ISPELLOMUSHROOM());
    EXPECT_FLOAT_EQ(s->SPEED(), 10.f);
    EXPECT_FLOAT_EQ(s->DAMAGEDOWN(), 1.f);
    EXPECT_EQ(s->SPINE()->localScale(), eng::Vector3::one());
    EXPECT_EQ(s->ENERGYUI()->transform()->localScale(), (eng::Vector3{0.8f, 0.8f, 1.f}));
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_EQ(Named(s->SPINE()->gameObject(), "Fx(Clone)"), 0);
    // 3.0, 2.9, ... down to about 0: each tenth shown once, the values that repeat belong to the pause.
    std::vector<float> distinct;
    // Compares with the last value kept, using a tolerance because the tenths are floats. A value
    // repeated during the pause is thus dropped, while a real step of 0.1 is kept.
    for (float v : shown)
        if (distinct.empty() || std::fabs(distinct.back() - v) > 1e-4f) distinct.push_back(v);
    // 3.0 seconds in steps of 0.1 are 30 steps, and the starting value makes 31.
    ASSERT_EQ(distinct.size(), 31u);
    EXPECT_NEAR(distinct.back(), 0.f, 1e-3f);
}

TEST_F(StrikerSkillTest, PellomushroomInPreviewWaitsItsSeconds) {
    Missile().SIZE = 1.f;
    skill->ATTACKDATA1 = 1.f;
    s->ISPREVIEW(true);
    battle->m_bGametiming = false;  // the preview does not look at the clock
    Use("PELLOMUSHROOM");
    // The clock stays off for the whole test, yet the skill ends between 0.9 and 1.1 s. In preview
    // it is simulated time that counts towards the 1 second in ATTACKDATA1.
    step.RunFor(0.9f);
    EXPECT_TRUE(s->ISPELLOMUSHROOM());
    step.RunFor(0.2f);
    EXPECT_FALSE(s->ISPELLOMUSHROOM());
}

TEST_F(StrikerSkillTest, PellomushroomHitsWhatTouchesTheFigureEveryHalfSecond) {
    jsAttackMissile& m = Missile();
    m.SIZE = 1.f;
    m.POWER = 0.5f;
    m.WEIRD = std::vector<jsWeirdtag>(2);
    (*m.WEIRD)[0].TYPE = "BURN";
    (*m.WEIRD)[0].CALCUL = 100.f;
    (*m.WEIRD)[1].TYPE = "ICE";
    (*m.WEIRD)[1].CALCUL = 100.f;
    for (const char* name : {"BURN", "ICE"}) {
        auto kind = std::make_shared<jsStrikerWeird>();
        kind->TYPE = name;
        kind->TYPEINDEX = name[0] == 'B' ? 1 : 2;
        // A long time, a high overlap limit and no time reset let each applied tag stay as a
        // csWeird of its own. Otherwise the counts of 2 and 3 below could not tell a new tag from
        // a renewed one.
        kind->TIME = 100;
        kind->OVERLAPCOUNT = 99;
        kind->ISTIMERESET = 0;
        data->m_hashStrikerweirddata[name] = kind;
    }
    skill->ATTACKDATA1 = 10.f;
    Use("PELLOMUSHROOM");
    step.Step(2);
    // Placed on the striker after the skill is running, so the first touch happens during the
    // skill.
    TargetUnit* enemy = MakeEnemy({0.f, 0.f, 0.f});
    step.Step(2);
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(enemy->hits[0].kind, 9);
    EXPECT_EQ(enemy->hits[0].attacker, s);
    EXPECT_EQ(enemy->hits[0].source, s->transform());
    EXPECT_FLOAT_EQ(enemy->hits[0].power, 20.f);
    EXPECT_TRUE(enemy->hits[0].body);
    EXPECT_EQ(enemy->hits[0].flag, 2);
    std::vector<csWeird*> weirds;
    enemy->GetWeirds(weirds);
    EXPECT_EQ(weirds.size(), 2u);  // both tags on the first touch

    // Counted from the first hit, the looks come at about 0.25, 0.55 and 1.05 s. With a re-hit
    // each half second that gives 1, 2 and 3 hits.
    step.RunFor(0.25f);
    EXPECT_EQ(enemy->hits.size(), 1u);
    step.RunFor(0.3f);
    EXPECT_EQ(enemy->hits.size(), 2u);
    weirds.clear();
    enemy->GetWeirds(weirds);
    EXPECT_EQ(weirds.size(), 3u);  // the re-hit rolls the first tag only
    step.RunFor(0.5f);
    EXPECT_EQ(enemy->hits.size(), 3u);

    // Leaving the figure ends the re-hits.
    enemy->transform()->SetPosition({0.f, 30.f, 0.f});
    step.RunFor(1.f);
    EXPECT_EQ(enemy->hits.size(), 3u);
}

TEST_F(StrikerSkillTest, ContactsOutsideTheSkillAreRememberedButNotHit) {
    Missile();
    TargetUnit* enemy = MakeEnemy({0.f, 0.f, 0.f});
    step.RunFor(1.f);
    EXPECT_TRUE(enemy->hits.empty());
    // The contact is kept even though the skill is off and nothing was hit.
    EXPECT_EQ(s->m_hashContacts.size(), 1u);
    TargetUnit* friendly = MakeEnemy({0.f, 0.f, 0.f});
    // MakeEnemy puts the unit on the other side, so the team is changed before the next step, when
    // the contact is noticed. A unit of the striker's own team must not enter the contacts, and
    // the count stays at 1.
    friendly->m_iTeamnumber = s->TEAMNUMBER();
    step.Step(2);
    EXPECT_EQ(s->m_hashContacts.size(), 1u);
}

TEST_F(StrikerSkillTest, PellomushroomCutShortGivesBackItsSpeed) {
    Missile().SPEED = 3.f;
    skill->ATTACKDATA1 = 5.f;
    s->SPEED(10.f);
    Use("PELLOMUSHROOM");
    step.Step(2);
    EXPECT_FLOAT_EQ(s->SPEED(), 13.f);
    // Four or so of the five seconds remain, so hiding has to undo the speed gain itself: 13 goes
    // back to 10.
    s->HideStriker(nullptr);
    EXPECT_FLOAT_EQ(s->SPEED(), 10.f);
    EXPECT_FALSE(s->ISPELLOMUSHROOM());
}

// ---- SHIELD ----

class StrikerShieldTest : public StrikerSkillTest {
protected:
    // The hero gets its energy display and shield before any test raises one. ARMORUP starts at 1
    // so that a drop to 0.6 and the return to 1 can both be seen.
    void SetUp() override {
        StrikerSkillTest::SetUp();
        hero->MakeEnergyUI();
        hero->AddShield();
        hero->ARMORUP(1.f);
        Missile();
        skill->ATTACKDATA1 = 1.f;
        skill->ATTACKDATA2 = 30.f;
    }
};

TEST_F(StrikerShieldTest, RaisesAShareOfTheHerosHpAndLowersItsArmourUpMeanwhile) {
    Use("SHIELD");
    step.Step(2);
    EXPECT_TRUE(hero->ISSHIELDBAR());
    EXPECT_TRUE(s->ISACTIVESKILL());
    EXPECT_FLOAT_EQ(hero->ARMORUP(), 0.6f);  // 1 - 40 x 0.01
    auto* bar = hero->m_objShieldbar->GetComponent<csShieldbar>();
    // ATTACKDATA2 is a percentage of the hero's total HP: 30 % of 1000 is 300.
    EXPECT_NEAR(bar->m_dTotalshield, 300.0, 1e-3);
    step.RunFor(1.2f);
    EXPECT_FALSE(s->ISACTIVESKILL());
    EXPECT_FLOAT_EQ(hero->ARMORUP(), 1.f);
}

TEST_F(StrikerShieldTest, TakesDownAnExistingShieldFirst) {
    // The old shield is worth 100 and the new one 300, so the last check shows that the old one
    // was replaced and not merely kept.
    hero->ActiveShield(5.f, 100.f, "", false);
    ASSERT_TRUE(hero->ISSHIELDBAR());
    Use("SHIELD");
    // Stepped one frame at a time, because taking the old shield down and raising the new one
    // happen on different frames, and the skill is not yet active in between.
    step.Step(1);
    EXPECT_FALSE(hero->ISSHIELDBAR());  // down for a frame
    EXPECT_FALSE(s->ISACTIVESKILL());
    step.Step(1);
    EXPECT_TRUE(hero->ISSHIELDBAR());
    EXPECT_NEAR(hero->m_objShieldbar->GetComponent<csShieldbar>()->m_dTotalshield, 300.0, 1e-3);
}

TEST_F(StrikerShieldTest, EndsWhenTheShieldBreaks) {
    skill->ATTACKDATA1 = 10.f;
    Use("SHIELD");
    step.Step(2);
    // Ends the shield from outside with most of the 10 seconds left. The skill must notice this
    // and give the hero's ARMORUP back early.
    hero->ISSHIELDBAR(false);
    step.Step(2);
    EXPECT_FALSE(s->ISACTIVESKILL());
    EXPECT_FLOAT_EQ(hero->ARMORUP(), 1.f);
}

// ---- REFLECTION ----

struct ReflectCase {
    const char* name;
    float damage;
    float capShare;  // DIST: share of the hero's total HP
    // Worked through: 80 + 0.5 x 100 = 130 stays under the cap of 200; the same 130 is cut to a
    // cap of 100; and 80 + 0.5 x 10 = 85 is far below a cap of 1000.
    float expected;
};

class StrikerReflectTest : public StrikerSkillTest, public ::testing::WithParamInterface<ReflectCase> {};

TEST_P(StrikerReflectTest, StrikesBackAtTheAttacker) {
    const ReflectCase& c = GetParam();
    jsAttackMissile& m = Missile();
    m.POWER = 0.5f;
    m.ANGLE = 2.f;
    m.DIST = c.capShare;
    // In this kind AXISNAME names the effect put on the attacker instead of turret children, and
    // TIME is how long that effect stays.
    m.AXISNAME = "Hitfx";
    m.TIME = 0.5f;
    skill->ATTACKDATA1 = 5.f;
    Use("REFLECTION");
    step.Step(2);
    // Far enough from the striker not to touch it, so the one recorded hit can only be the answer
    // to the damage.
    TargetUnit* attacker = MakeEnemy({0.f, 30.f, 0.f});
    // Reports damage to the hero straight to the striker, so the expected value depends on the
    // given amount alone.
    s->OnDamageHero(1, c.damage, attacker);
    ASSERT_EQ(attacker->hits.size(), 1u);
    EXPECT_FLOAT_EQ(attacker->hits[0].power, c.expected) << c.name;
    EXPECT_EQ(attacker->hits[0].kind, -1);
    EXPECT_EQ(attacker->hits[0].source, nullptr);
    EXPECT_EQ(attacker->hits[0].attacker, s);
    EXPECT_FALSE(attacker->hits[0].body);
    EXPECT_EQ(attacker->hits[0].flag, 2);
    EXPECT_EQ(Named(attacker->gameObject(), "Hitfx(Clone)"), 1);
    step.RunFor(0.6f);
    EXPECT_EQ(Named(attacker->gameObject(), "Hitfx(Clone)"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrikerReflectTest,
                         // 40 x 2 + 0.5 x damage, capped at 1000 HP x DIST
                         ::testing::Values(ReflectCase{"uncapped", 100.f, 0.2f, 130.f},
                                           ReflectCase{"capped", 100.f, 0.1f, 100.f},
                                           ReflectCase{"smallHit", 10.f, 1.f, 85.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikerSkillTest, ReflectionRaisesArmourForItsClockTimeOnly) {
    jsAttackMissile& m = Missile();
    m.ANGLE = 1.f;
    m.DIST = 1.f;
    skill->ATTACKDATA1 = 1.f;
    skill->ATTACKDATA2 = 0.25f;
    skill->ATTACKDATA3 = "Fx";
    Use("REFLECTION");
    step.Step(2);
    EXPECT_FLOAT_EQ(hero->ARMORUP(), 0.25f);
    EXPECT_EQ(Named(hero->gameObject(), "Fx(Clone)"), 1);
    battle->m_bGametiming = false;
    // Two paused seconds exceed the skill's single second, so a countdown on simulated time would
    // have ended it here. It ends only after the clock has run again for 1.1 s.
    step.RunFor(2.f);
    EXPECT_TRUE(s->ISACTIVESKILL());
    battle->m_bGametiming = true;
    step.RunFor(1.1f);
    EXPECT_FALSE(s->ISACTIVESKILL());
    EXPECT_FLOAT_EQ(hero->ARMORUP(), 0.f);
    // The effect is given one more frame after the skill's end before it has to be gone.
    step.Step(1);
    EXPECT_EQ(Named(hero->gameObject(), "Fx(Clone)"), 0);
    // Over: hits on the hero are no longer answered.
    TargetUnit* attacker = MakeEnemy({0.f, 30.f, 0.f});
    s->OnDamageHero(1, 100.f, attacker);
    EXPECT_TRUE(attacker->hits.empty());
}

TEST_F(StrikerSkillTest, ReflectionIgnoresADeadOrMissingAttacker) {
    Missile().ANGLE = 1.f;
    skill->ATTACKDATA1 = 5.f;
    Use("REFLECTION");
    step.Step(2);
    TargetUnit* attacker = MakeEnemy({0.f, 30.f, 0.f});
    // A unit with no HP left is still a valid object, so it needs a check of its own beside the
    // null one below.
    attacker->m_dHP = 0;
    s->OnDamageHero(1, 100.f, attacker);
    s->OnDamageHero(1, 100.f, nullptr);
    EXPECT_TRUE(attacker->hits.empty());
}

// ---- ALTERGO ----

class StrikerAlteregoTest : public StrikerSkillTest {
protected:
    void SetUp() override {
        StrikerSkillTest::SetUp();
        auto turret = std::make_shared<jsStrikermovedata>();
        turret->STRIKERINDEX = 3;
        turret->MOVETYPE = "TURRET";
        turret->DIST = 4.f;
        auto other = std::make_shared<jsStrikermovedata>();
        other->STRIKERINDEX = 1;
        other->MOVETYPE = "POINT";
        data->m_hashStrikermovedata[1] = other;
        data->m_hashStrikermovedata[3] = turret;
        // The rows are shared between the lookup by striker number and the ordered table, so a
        // test that adds or removes one must change both. The turret row sits last on purpose,
        // which lets pop_back remove it.
        data->m_arrStrikermovedata = {other, turret};
        jsAttackMissile& m = Missile();
        m.DIST = 0.5f;             // the copy's share of the weapon power
        m.SHOOTDELTATIME = 0.05f;  // taken off the copy's shot interval
        m.ATTACKANINAME = "Fx";
        // The second tag gets no TYPE and is left out when the copy is made, so the copy ends up
        // with one tag.
        m.WEIRD = std::vector<jsWeirdtag>(2);
        (*m.WEIRD)[0].TYPE = "BURN";
        skill->ATTACKDATA1 = 2.f;
        skill->ATTACKDATA3 = "Hitfx";
        s->transform()->SetPosition({1.f, 1.f, 0.f});
    }
};

TEST_F(StrikerAlteregoTest, MakesATurretCopyThatFightsForItsTime) {
    Use("ALTERGO");
    step.Step(1);
    csStriker* copy = s->COPYSTRIKER();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, s);
    EXPECT_EQ(copy->gameObject()->name(), "Striker7(Clone)");
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_FALSE(copy->ISAUTOPILOT());
    EXPECT_EQ(copy->m_lpOwnerhero.get(), hero);
    EXPECT_EQ(copy->TEAMNUMBER(), s->TEAMNUMBER());
    // Half of the weapon power, 40 x 0.5 = 20. The interval below is 0.125 - 0.05 = 0.075.
    EXPECT_FLOAT_EQ(copy->WEAPONPOWER(), 20.f);
    EXPECT_FLOAT_EQ(copy->SHOOTDELTA1TIME(), 0.075f);
    ASSERT_EQ(copy->m_arrWeirdtags.size(), 1u);
    EXPECT_EQ(copy->m_arrWeirdtags[0].TYPE, "BURN");
    EXPECT_EQ(copy->m_lpMovedata, data->m_hashStrikermovedata[3]);
    auto* turret = copy->GetComponent<csStrikermoveTurret>();
    ASSERT_NE(turret, nullptr);
    // The turret movement is tied to the striker that was copied, although the copy's owner
    // remains the hero.
    EXPECT_EQ(turret->m_objOwner.get(), s->gameObject());
    // The striker's position with the turret row's DIST added along x: 1 + 4 = 5.
    EXPECT_EQ(copy->transform()->position(), (eng::Vector3{5.f, 1.f, 0.f}));
    EXPECT_EQ(Named(copy->SPINE()->gameObject(), "Fx(Clone)"), 1);
    EXPECT_EQ(Named(s->gameObject(), "Hitfx(Clone)"), 1);
    EXPECT_EQ(Named(copy->gameObject(), "Hitfx(Clone)"), 1);
    step.RunFor(1.1f);
    EXPECT_EQ(Named(s->gameObject(), "Hitfx(Clone)"), 0);

    // The copy's own targeting fires at an enemy in its range.
    MakeEnemy({5.f, 11.f, 0.f});
    step.RunFor(0.75f);
    EXPECT_GT(Shots(), 0);

    // A tracking reference turns false once its object is destroyed, which the plain pointer
    // cannot show.
    eng::Ref<csStriker> keep(copy);
    // Raised by hand so that the last check proves the end of the copy's time clears it. About
    // 1.85 of the 2 seconds have passed, and the next 0.3 s go beyond them.
    s->ISACTIVESKILL(true);
    step.RunFor(0.3f);
    EXPECT_FALSE(keep);
    EXPECT_EQ(s->COPYSTRIKER(), nullptr);
    EXPECT_FALSE(s->ISACTIVESKILL());
}

TEST_F(StrikerAlteregoTest, PausedClockKeepsTheCopy) {
    battle->m_bGametiming = false;
    Use("ALTERGO");
    // Longer than the copy's 2 seconds, so it survives because of the stopped clock. The full time
    // is still left afterwards, hence 2.1 s more.
    step.RunFor(3.f);
    EXPECT_NE(s->COPYSTRIKER(), nullptr);
    battle->m_bGametiming = true;
    step.RunFor(2.1f);
    EXPECT_EQ(s->COPYSTRIKER(), nullptr);
}

TEST_F(StrikerAlteregoTest, WhileACopyExistsOnlyTheSoundPlays) {
    Use("ALTERGO");
    step.Step(1);
    csStriker* copy = s->COPYSTRIKER();
    ASSERT_NE(copy, nullptr);
    step.RunFor(0.2f);  // past the sound's repeat guard
    s->ActiveSkill(false);
    step.Step(2);
    EXPECT_EQ(SoundPlays(), 2);
    // The same pointer as before: the second start neither replaces the copy nor adds another.
    EXPECT_EQ(s->COPYSTRIKER(), copy);
}

// The table's first turret row, whatever striker number a later one carries.
TEST_F(StrikerAlteregoTest, TheCopyTakesTheTablesFirstTurretRow) {
    auto later = std::make_shared<jsStrikermovedata>();
    later->STRIKERINDEX = 2;
    later->MOVETYPE = "TURRET";
    data->m_hashStrikermovedata[2] = later;
    // Its number 2 is lower than the 3 of the first turret row, so picking by number would choose
    // this one. Appended at the end of the table, it must lose.
    data->m_arrStrikermovedata.push_back(later);
    Use("ALTERGO");
    step.Step(1);
    ASSERT_NE(s->COPYSTRIKER(), nullptr);
    EXPECT_EQ(s->COPYSTRIKER()->m_lpMovedata, data->m_hashStrikermovedata[3]);
}

TEST_F(StrikerAlteregoTest, WithoutATurretRowTheCopyStaysHidden) {
    data->m_hashStrikermovedata.erase(3);
    data->m_arrStrikermovedata.pop_back();
    Use("ALTERGO");
    step.Step(1);
    csStriker* copy = s->COPYSTRIKER();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    // The energy display is checked separately, as hiding the body alone would not prove that it
    // is hidden too.
    EXPECT_FALSE(copy->ENERGYUI()->gameObject()->activeSelf());
}

TEST_F(StrikerAlteregoTest, HidingTheStrikerTakesTheCopy) {
    Use("ALTERGO");
    step.Step(1);
    eng::Ref<csStriker> copy(s->COPYSTRIKER());
    ASSERT_TRUE(copy);
    s->HideStriker(nullptr);
    // The copy is checked one step after hiding, which gives its removal a frame to take effect.
    step.Step(1);
    EXPECT_FALSE(copy);
}

TEST_F(StrikerAlteregoTest, MissingBodyTemplateMakesNoCopy) {
    // The striker under test was built in SetUp, so changing the name now affects the copy alone.
    striker->PREFAB = "NoSuchStriker";
    Use("ALTERGO");
    step.Step(2);
    EXPECT_EQ(s->COPYSTRIKER(), nullptr);
}

}  // namespace
