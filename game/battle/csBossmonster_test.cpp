/*
 * Runs bosses and goblins against a hero in a stepped battle. BossTest builds what csBossmonster
 * looks up through the game manager: the gauge, the rage panel, the effect parent and the wave
 * manager. Spawn creates a boss, Settle steps until its figure is idle, and Kill and Hit go
 * through Damage, so that deaths take the path of a real hit. Rage thresholds are reached by
 * setting the rage time one step short of them, and the goblin's payments are read back from
 * GoldRecorder.
 */
#include "game/battle/csBossmonster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonAnimationData.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "game/battle/MonsterTestFixture.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csGoblin.h"
#include "game/battle/csWaveManager.h"

namespace {

using monstertest::kStep;

constexpr const char* kBossTemplate = "Prefabs/Char/Boss";
// Passed as the boss number, so the figure loads "Operator_SD_007_SkeletonData", which SetUp
// registers.
constexpr int32_t kOperator = 7;

// The skeletal monster with the operator's anchor "Axis/Axis_SD".
eng::GameObject* BuildBoss(eng::GameObject* parent) {
    // EndAppear needs a child at exactly "Axis/Axis_SD"; without it no figure would come.
    eng::GameObject* root = monstertest::BuildMonster(parent);
    eng::GameObject::Create("Axis_SD", root->FindChild("Axis"))
        ->transform()
        ->SetLocalPosition({0.f, 2.f, 0.f});
    return root;
}

// The goblin's gold calls as the mission layer receives them.
class GoldRecorder : public csWaveManager {
public:
    // One recorded call; the position is left out because no test compares it.
    struct Pay {
        float step;
        int32_t maximum;
        float lost;
        bool killed;
    };
    std::vector<Pay> pays;
    void CreateGoblingold(float step, int32_t maximum, float lost, eng::Vector3, bool killed) override {
        pays.push_back({step, maximum, lost, killed});
    }
};

// Gives an empty string when no figure or no animation is there, so a comparison fails instead of
// crashing.
std::string Playing(const eng::SkeletonAnimation* figure) {
    const eng::TrackEntry* e = figure ? figure->GetCurrent(0) : nullptr;
    return e ? e->animationName() : "";
}

// Shared by the boss and goblin tests. The members point to objects made anew in SetUp for each
// test.
class BossTest : public monstertest::MonsterTest {
public:
    void SetUp() override {
        MonsterTest::SetUp();
        RegisterBattleTemplates();
        eng::Resources::RegisterTemplate(kBossTemplate, BuildBoss);
        eng::Resources::RegisterTemplate("Prefabs/Missile/Boom", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Boom", parent);
        });
        // The boss loads the first skeleton and the goblin the second. Both get the same
        // animations, whose lengths decide how long the tests have to wait: 0.125 seconds for a
        // hurt, 0.25 for an attack and 0.5 for the destruction.
        for (const char* path :
             {"Spine/Plane/Operator_SD_007_SkeletonData", "Spine/UI/Wanted_SkeletonData"}) {
            auto sd = std::make_shared<eng::SkeletonAnimationData>(path);
            sd->animations = {{"wavestart_enemy", 0.25f, {}},
                              {"idle_enemy", 1.f, {}},
                              {"attack_enemy", 0.25f, {}},
                              {"hurt_enemy", 0.125f, {}},
                              {"destroy_enemy", 0.5f, {}}};
            eng::Resources::Register(path, sd);
        }
        gauge = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(std::string(kBossgaugeTemplate)))
                    ->GetComponent<csBossgauge>();
        // The key is the unique index that Spawn passes to InitMonsterHead, which is how the boss
        // finds this gauge.
        manager->m_dicBossgauge[7] = gauge;
        rageui = eng::GameObject::Create("Rageui");
        skull = eng::GameObject::Create("Axis_skull", rageui);
        skull->AddComponent<eng::Animation>()->AddClip(
            {.name = "Ani_ui_rage_skull", .length = 0.5f, .loop = false, .events = {}});
        // Panel and background start hidden, so a test can see the first rage step open them.
        rageui->SetActive(false);
        ragebg = eng::GameObject::Create("Ragebg");
        ragebg->SetActive(false);
        manager->m_objRageui = rageui;
        manager->m_objRageuiBg = ragebg;
        effects = eng::GameObject::Create("Effects");
        manager->m_EffectManager = effects;
        auto* waves = eng::GameObject::Create("WaveManager");
        gold = waves->AddComponent<GoldRecorder>();
        manager->m_WaveManager = waves;
    }

    // Names the "Boom" effect registered in SetUp, so a death leaves a child under effects that
    // can be counted.
    static std::shared_ptr<jsMonsterdata> BossRecord() {
        auto r = Record(100);
        r->EFFECT = "Boom";
        return r;
    }

    template <class T = csBossmonster>
    T* Spawn(bool boss = true, eng::Vector3 at = {}, int32_t strikermodel = 0) {
        T* unit = Make<T>(kBossTemplate, at);
        // The flag for a boss comes from the caller and replaces the one the constructor sets;
        // with false the unit gets no gauge and no rage.
        EXPECT_TRUE(unit->InitMonsterHead(kOperator, 7, 0, BossRecord(), nullptr, hero->gameObject(), {},
                                          10.f, 0.f, 0.f, 0, 1, false, boss, false, false, strikermodel,
                                          false, 0.f));
        return unit;
    }

    // Steps until the appear animation and the figure's entrance are over.
    void Settle(csBossmonster* b) {
        // The wait for the busy flag covers the entrance animation, after which the figure idles
        // and reacts to hits. The limit of 200 steps turns a boss that never settles into a
        // failure instead of an endless loop.
        ASSERT_TRUE(
            steps.RunUntil([b] { return !b->APPEAR() && b->m_objOperator && !b->m_bOperatorbusy; }, 200));
    }

    // Far more power than the 100 HP of the record, so one hit is enough.
    bool Kill(csCharacter* m) { return m->Damage(0, nullptr, hero, 100000, false, 0, 0, 0, false, 0, false); }
    bool Hit(csCharacter* m, float power) {
        return m->Damage(0, nullptr, hero, power, false, 0, 0, 0, false, 0, false);
    }

    eng::Slider* Rage() const { return gauge->m_sldRage.get(); }

    csBossgauge* gauge = nullptr;
    eng::GameObject* rageui = nullptr;
    eng::GameObject* skull = nullptr;
    eng::GameObject* ragebg = nullptr;
    eng::GameObject* effects = nullptr;
    GoldRecorder* gold = nullptr;
};

// ---- rage ----

struct RageCase {
    // One row of the rage table: the state set before the run, then what is expected after it.
    const char* name;
    int32_t step;           // rage step at the start
    float time;             // rage time at the start
    bool timing;            // the battle clock runs
    // Its length is also the number of physics steps the test runs.
    std::vector<int> seen;  // rage step after each physics step
    float speeddown;        // SPEEDDOWN at the end
    float sliderMin, sliderMax;
    float skullScale;  // 0: the skull untouched
    bool barShown;
    friend void PrintTo(const RageCase& c, std::ostream* os) { *os << c.name; }
};

class RagestepTest : public BossTest, public ::testing::WithParamInterface<RageCase> {};

TEST_P(RagestepTest, StepsUpOnceAStepAsTheBattleClockRuns) {
    const RageCase& c = GetParam();
    csBossmonster* b = Spawn();
    EXPECT_EQ(b->m_lpBossgauge.get(), gauge);
    EXPECT_FLOAT_EQ(Rage()->maxValue(), 20.f);
    // The rage time is set only after this step, so the start frame cannot add to it.
    steps.Step(1);  // the start frame
    manager->m_bGametiming = c.timing;
    b->m_iRagestep = c.step;
    // Sets the speed share that belongs to the starting step, because RageUp adds only the
    // difference to the next one.
    b->m_fSpeeddown = csBossmonster::RAGESPEED(c.step);
    b->m_fRagetime = c.time;
    // Starting at step 4 needs the range 50 to 60 that the rise to step 4 would have left; a start
    // at 0 keeps the range from InitMonsterHead.
    if (c.step > 0) {  // the range the steps before left
        Rage()->SetMinValue(csBossmonster::kRagetimes[static_cast<size_t>(c.step - 1)]);
        Rage()->SetMaxValue(csBossmonster::kRagetimes[static_cast<size_t>(c.step)]);
    }
    std::vector<int> seen;
    for (size_t i = 0; i < c.seen.size(); ++i) {
        steps.Step(1);
        seen.push_back(b->RAGESTEP());
    }
    EXPECT_EQ(seen, c.seen);
    EXPECT_NEAR(b->SPEEDDOWN(), c.speeddown, 1e-5f);
    EXPECT_FLOAT_EQ(Rage()->minValue(), c.sliderMin);
    EXPECT_FLOAT_EQ(Rage()->maxValue(), c.sliderMax);
    if (c.skullScale > 0) {
        EXPECT_FLOAT_EQ(skull->transform()->localScale().x, c.skullScale);
        EXPECT_TRUE(skull->GetComponent<eng::Animation>()->IsPlaying("Ani_ui_rage_skull"));
    } else {
        // An untouched skull keeps the scale 1 it was created with.
        EXPECT_FLOAT_EQ(skull->transform()->localScale().x, 1.f);
    }
    EXPECT_EQ(Rage()->gameObject()->parent()->activeSelf(), c.barShown);
}

// A step lasts 1/64 second, which a float holds exactly, so a start one step below 20 lands on 20
// and counts as reached. The jump to 45 passes three thresholds, one per step, and stops before 50
// with a speed share of -0.3. The last row starts at step 4 with -0.4 and ends at -0.5; its range
// stays 50 to 60 because only the bar is hidden.
INSTANTIATE_TEST_SUITE_P(
    Steps, RagestepTest,
    ::testing::Values(
        RageCase{"JustBelowTwenty", 0, 19.875f - kStep, true, {0}, 0.f, 0.f, 20.f, 0.f, true},
        RageCase{"AtTwenty", 0, 20.f - kStep, true, {1}, -0.1f, 20.f, 30.f, 2.f, true},
        RageCase{"PausedClock", 0, 20.f - kStep, false, {0, 0}, 0.f, 0.f, 20.f, 0.f, true},
        RageCase{"JumpMovesOneStepAStep", 0, 45.f - kStep, true, {1, 2, 3, 3}, -0.3f, 40.f, 50.f, 4.f, true},
        RageCase{"LastStepHidesTheBar", 4, 60.f - kStep, true, {5, 5}, -0.5f, 50.f, 60.f, 6.f, false}),
    [](const ::testing::TestParamInfo<RageCase>& info) { return std::string(info.param.name); });

TEST_F(BossTest, FirstRageStepShowsThePanelAndTheSliderFollowsTheClock) {
    csBossmonster* b = Spawn();
    steps.Step(1);
    b->m_fRagetime = 20.f - kStep;
    steps.Step(1);
    EXPECT_TRUE(rageui->activeSelf());
    EXPECT_TRUE(ragebg->activeSelf());
    EXPECT_FLOAT_EQ(Rage()->value(), 20.f);  // set to 0, held at the range's minimum
    // 32 steps are half a second, so the slider moves from 20 to 20.5.
    steps.Step(32);
    EXPECT_FLOAT_EQ(Rage()->value(), 20.5f);
}

TEST_F(BossTest, RageSpeedUpSurvivesAStunThatEndsAfterIt) {
    csBossmonster* b = Spawn();
    steps.Step(1);
    // The stun adds 10 to SPEEDDOWN and takes the same 10 off when it ends.
    b->Stun(0.25f);
    b->m_fRagetime = 20.f - kStep;
    steps.Step(1);
    EXPECT_EQ(b->RAGESTEP(), 1);
    EXPECT_NEAR(b->SPEEDDOWN(), 9.9f, 1e-5f);  // stopped, and 10 % faster underneath
    // Longer than the stun. Had the rage step overwritten the value instead of changing it by
    // -0.1, the end of the stun would leave -10.1 here.
    steps.RunFor(0.5f);
    EXPECT_NEAR(b->SPEEDDOWN(), -0.1f, 1e-5f);
}

TEST_F(BossTest, NonBossAndTailSegmentsDoNotRage) {
    csBossmonster* plain = Spawn(false);
    // The second segment belongs to a boss but is not its head, so its clock stands still while
    // the first one's runs.
    auto chain = SpawnChain<csBossmonster>(kBossTemplate, 2, 1.f, BossRecord(), nullptr, {.boss = true});
    steps.Step(65);  // the start frame, then one second
    EXPECT_FLOAT_EQ(plain->m_fRagetime, 0.f);
    EXPECT_EQ(plain->m_lpBossgauge.get(), nullptr);
    EXPECT_FLOAT_EQ(chain[0]->m_fRagetime, 1.f);
    EXPECT_FLOAT_EQ(chain[1]->m_fRagetime, 0.f);
}

// ---- the figure ----

TEST_F(BossTest, AppearanceEndBringsTheOperatorFigure) {
    csBossmonster* b = Spawn();
    steps.Step(1);
    // The figure comes with the end of the appear animation, not with the set-up.
    EXPECT_EQ(b->m_objOperator.get(), nullptr);
    ASSERT_TRUE(steps.RunUntil([b] { return b->m_objOperator.get() != nullptr; }, 100));
    eng::GameObject* figure = b->m_objOperator.get();
    EXPECT_EQ(figure->parent(), b->gameObject()->FindChild("Axis/Axis_SD"));
    // Compared without its sign, because turning towards the target may already have mirrored it.
    EXPECT_FLOAT_EQ(std::fabs(figure->transform()->localScale().x), 1.2f);
    eng::SkeletonAnimation* ani = b->m_lpOperatorani.get();
    ASSERT_NE(ani, nullptr);
    EXPECT_EQ(ani->skeletonDataPath(), "Spine/Plane/Operator_SD_007_SkeletonData");
    EXPECT_EQ(Playing(ani), "wavestart_enemy");
    EXPECT_TRUE(b->m_bOperatorbusy);
    Settle(b);
    EXPECT_EQ(Playing(ani), "idle_enemy");
    // Unlike the one-shots, idle loops until something replaces it.
    EXPECT_TRUE(ani->GetCurrent(0)->loop());
}

TEST_F(BossTest, AttackIsNotInterruptedByAHurtButAHurtReturnsToIdle) {
    csBossmonster* b = Spawn();
    Settle(b);
    eng::SkeletonAnimation* ani = b->m_lpOperatorani.get();
    EXPECT_FALSE(Hit(b, 10));
    EXPECT_EQ(Playing(ani), "hurt_enemy");
    // A hurt leaves the figure free, so the attack further down could have started even without
    // the wait.
    EXPECT_FALSE(b->m_bOperatorbusy);
    // Outlasts the 0.125 seconds of the hurt, whose end brings idle back.
    steps.RunFor(0.2f);
    EXPECT_EQ(Playing(ani), "idle_enemy");

    jsAttacktype plain;
    b->ExcuteAttack(&plain);
    EXPECT_EQ(Playing(ani), "attack_enemy");
    EXPECT_TRUE(b->m_bOperatorbusy);
    // The boss takes the damage, but the busy figure carries on with its attack.
    EXPECT_FALSE(Hit(b, 10));
    EXPECT_EQ(Playing(ani), "attack_enemy");
    steps.RunFor(0.3f);
    EXPECT_EQ(Playing(ani), "idle_enemy");
    EXPECT_FALSE(b->m_bOperatorbusy);
}

TEST_F(BossTest, FigureStaysUprightAndLooksTowardsTheTarget) {
    csBossmonster* b = Spawn();
    Settle(b);
    eng::Transform* figure = b->m_objOperator->transform();
    struct Side {
        float heroX;
        float sign;
    };
    // The figure is mirrored for a target on the right, so a hero at 30 gives -1.2 and one at -30
    // gives 1.2. The second round starts from a negative scale and so also checks that the size
    // survives the change of sign.
    for (const Side side : {Side{30.f, -1.f}, Side{-30.f, 1.f}}) {
        hero->transform()->SetPosition({side.heroX, 0.f, 0.f});
        // Turns the body, so that an upright figure shows the rotation was taken out again.
        b->Rotate(37.f);
        steps.Step(1);
        EXPECT_FLOAT_EQ(figure->localScale().x, side.sign * 1.2f) << side.heroX;
        EXPECT_FLOAT_EQ(figure->localScale().y, 1.2f);
        EXPECT_NEAR(figure->eulerAngles().z, 0.f, 1e-3f);
    }
}

// ---- the end ----

TEST_F(BossTest, KilledAloneItEndsThroughItsOwnAnimationOnce) {
    csBossmonster* b = Spawn();
    Settle(b);
    // A reference that empties once the object is destroyed; the plain pointer b must not be used
    // after that.
    eng::Ref<eng::GameObject> obj(b->gameObject());
    eng::SkeletonAnimation* ani = b->m_lpOperatorani.get();
    EXPECT_TRUE(Kill(b));
    EXPECT_EQ(Playing(ani), "destroy_enemy");
    EXPECT_EQ(Playing(b->m_lpSkeletonAnimation.get()), "idle");  // no "die": the figure ends it
    EXPECT_EQ(manager->timelines, std::vector<int32_t>{7});
    EXPECT_EQ(effects->childCount(), 1);  // the death effect
    // Longer than the 0.5 seconds of the destruction animation but shorter than the removal task's
    // second, so the animation is what removes the object.
    steps.RunFor(0.6f);
    EXPECT_EQ(obj.get(), nullptr);
    EXPECT_EQ(effects->childCount(), 1);  // gone before the removal task made another
}

TEST_F(BossTest, InTheLastWaveTheBattleEndTakesOver) {
    // Equal wave index and total make this the last wave, in which a lone boss must not end
    // itself.
    gold->m_iWaveindex = gold->m_iTotalwavecount = 3;  // the last wave runs
    csBossmonster* b = Spawn();
    Settle(b);
    eng::Ref<eng::GameObject> obj(b->gameObject());
    EXPECT_TRUE(Kill(b));
    EXPECT_EQ(Playing(b->m_lpOperatorani.get()), "idle_enemy");
    // Longer than the removal task would need, so the object still being there shows that the task
    // never started.
    steps.RunFor(1.5f);
    ASSERT_NE(obj.get(), nullptr);
    // Called directly, it still plays the destruction and removes the object, although the boss
    // has been dead for a while.
    b->Bossdead();
    EXPECT_EQ(Playing(b->m_lpOperatorani.get()), "destroy_enemy");
    steps.RunFor(0.6f);
    EXPECT_EQ(obj.get(), nullptr);
}

TEST_F(BossTest, NextSegmentTakesOverFigureAndRageAndTheDeadHeadGoes) {
    auto chain = SpawnChain<csBossmonster>(kBossTemplate, 2, 1.f, BossRecord(), nullptr, {.boss = true});
    csBossmonster* head = chain[0];
    csBossmonster* next = chain[1];
    // Index and anchor are set by hand before the head has finished appearing, because EndAppear
    // makes the figure only if there is an anchor.
    head->m_iOperatorindex = kOperator;
    head->m_tfOperator = head->gameObject()->FindChild("Axis/Axis_SD")->transform();
    Settle(head);
    ASSERT_TRUE(steps.RunUntil([next] { return !next->APPEAR(); }, 100));
    eng::Ref<eng::GameObject> figure(head->m_objOperator.get());
    eng::Ref<eng::GameObject> dead(head->gameObject());
    // A matching state for step 1: 25 lies between the thresholds 20 and 30, so the step taken
    // after the kill does not raise the rage again.
    head->m_fRagetime = 25.f;
    head->m_iRagestep = 1;
    head->m_fSpeeddown = csBossmonster::RAGESPEED(1);

    EXPECT_TRUE(Kill(head));
    EXPECT_EQ(next->ISHEAD(), true);
    EXPECT_EQ(next->m_objOperator.get(), figure.get());
    EXPECT_EQ(figure->parent(), next->gameObject()->FindChild("Axis/Axis_SD"));
    EXPECT_EQ(figure->transform()->localPosition(), eng::Vector3::zero());
    EXPECT_EQ(next->m_lpBossgauge.get(), gauge);
    EXPECT_EQ(next->m_iOperatorindex, kOperator);
    EXPECT_EQ(next->RAGESTEP(), 1);
    // The next segment was at step 0, so it receives the whole share of -0.1.
    EXPECT_FLOAT_EQ(next->SPEEDDOWN(), -0.1f);
    EXPECT_EQ(Playing(head->m_lpSkeletonAnimation.get()), "die");
    // The boss lives on in its next segment, so no end is reported yet.
    EXPECT_TRUE(manager->timelines.empty());

    steps.Step(1);
    // The new head continues from the time it took over instead of starting at 0.
    EXPECT_FLOAT_EQ(next->m_fRagetime, 25.f + kStep);
    steps.RunFor(0.3f);
    EXPECT_EQ(dead.get(), nullptr);
    // The figure hangs on the next segment by now and so outlives the dead head's object.
    EXPECT_NE(figure.get(), nullptr);
}

// ---- the goblin ----

struct GoldCase {
    // One goblin: the gold it carries, the hits it takes, and the payments and pickups expected
    // from them.
    const char* name;
    int32_t gold;
    int32_t mission;
    std::vector<float> hits;  // power of each hit; HP 100, no armour
    std::vector<GoldRecorder::Pay> pays;
    int pickups;  // -1: one to three
    friend void PrintTo(const GoldCase& c, std::ostream* os) { *os << c.name; }
};

class GoblinGoldTest : public BossTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoblinGoldTest, PaysItsGoldAsItLosesHp) {
    const GoldCase& c = GetParam();
    manager->m_iMissionindex = c.mission;
    csGoblin* g = Make<csGoblin>(kBossTemplate, {});
    // The gold travels in the argument for the striker model, which is why m_iStrikermodel is
    // expected to stay 0 below.
    ASSERT_TRUE(g->InitMonsterHead(kOperator, 7, 0, BossRecord(), nullptr, hero->gameObject(), {}, 10.f, 0.f,
                                   0.f, 0, 1, false, false, false, false, c.gold, false, 0.f));
    EXPECT_EQ(g->m_iStrikermodel, 0);
    ASSERT_TRUE(steps.RunUntil([g] { return !g->APPEAR(); }, 100));
    for (float power : c.hits) Hit(g, power);
    // Stops the test when the counts differ, since the loop below reads both lists with the same
    // index.
    ASSERT_EQ(gold->pays.size(), c.pays.size());
    for (size_t i = 0; i < c.pays.size(); ++i) {
        EXPECT_FLOAT_EQ(gold->pays[i].step, c.pays[i].step) << i;
        EXPECT_EQ(gold->pays[i].maximum, c.pays[i].maximum) << i;
        EXPECT_FLOAT_EQ(gold->pays[i].lost, c.pays[i].lost) << i;
        EXPECT_EQ(gold->pays[i].killed, c.pays[i].killed) << i;
    }
    if (c.pickups >= 0) {
        // A fixed count is compared exactly; otherwise any number from one to three passes, as the
        // drop varies.
        EXPECT_EQ(static_cast<int>(manager->buffs.size()), c.pickups);
    } else {
        EXPECT_GE(manager->buffs.size(), 1u);
        EXPECT_LE(manager->buffs.size(), 3u);
    }
}

// The lost share adds up over the hits: with 100 HP, powers of 30 and 20 report 30 and then 50.
// Half the gold comes with twice the step, 10 instead of 5, while the maximum stays 2000. A goblin
// that survives leaves no pickups, and in mission 4 a killed one leaves exactly three.
INSTANTIATE_TEST_SUITE_P(
    Gold, GoblinGoldTest,
    ::testing::Values(
        GoldCase{
            "TwoThousand", 2000, 1, {30.f, 20.f}, {{5.f, 2000, 30.f, false}, {5.f, 2000, 50.f, false}}, 0},
        // An overkill counts beyond 100 %: HP goes below 0.
        GoldCase{"OneThousandKilled",
                 1000,
                 1,
                 {40.f, 100000.f},
                 {{10.f, 2000, 40.f, false}, {10.f, 2000, 100040.f, true}},
                 -1},
        GoldCase{"MissionFourLeavesThree", 2000, 4, {100.f}, {{5.f, 2000, 100.f, true}}, 3},
        // A goblin without gold pays nothing, killed or not.
        GoldCase{"NoGold", 0, 1, {30.f, 100000.f}, {}, -1}, GoldCase{"NegativeGold", -50, 1, {30.f}, {}, 0}),
    [](const ::testing::TestParamInfo<GoldCase>& info) { return std::string(info.param.name); });

TEST_F(BossTest, GoblinIsNoBossAndShowsTheWantedPoster) {
    csGoblin* g = Make<csGoblin>(kBossTemplate, {});
    ASSERT_TRUE(g->InitMonsterHead(kOperator, 7, 0, BossRecord(), nullptr, hero->gameObject(), {}, 10.f, 0.f,
                                   0.f, 0, 1, false, false, false, false, 2000, false, 0.f));
    EXPECT_TRUE(g->ISGOBLIN());
    EXPECT_FALSE(g->ISBOSS());
    EXPECT_FLOAT_EQ(g->m_fGoldstep, 5.f);
    // Settle works for the goblin too, as it gets its figure the same way as a boss; only the
    // skeleton it loads differs.
    Settle(g);
    EXPECT_EQ(g->m_lpOperatorani->skeletonDataPath(), "Spine/UI/Wanted_SkeletonData");
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, 2.4f);
    // A full second on the battle clock, which would show up as 1 if the goblin aged like a boss.
    steps.Step(64);
    EXPECT_FLOAT_EQ(g->m_fRagetime, 0.f);
}

TEST_F(BossTest, GoblinFigureMirrorsByItsHeading) {
    csGoblin* g = Make<csGoblin>(kBossTemplate, {});
    ASSERT_TRUE(g->InitMonsterHead(kOperator, 7, 0, BossRecord(), nullptr, hero->gameObject(), {}, 10.f, 0.f,
                                   0.f, 0, 1, false, false, false, false, 2000, false, 0.f));
    steps.Step(1);
    eng::Transform* figure = g->SPINE();
    ASSERT_NE(figure, nullptr);
    struct Facing {
        float heading;
        float sign;  // of the figure's x scale
    };
    // The hero does not move, so the change of sign can only come from the heading. Only the sign
    // is compared, not the size, and the figure has to stay upright at every angle.
    for (const Facing f : {Facing{0.f, -1.f}, Facing{90.f, 1.f}, Facing{135.f, 1.f}, Facing{270.f, -1.f},
                           Facing{300.f, -1.f}}) {
        g->transform()->SetEulerAngles({0.f, 0.f, f.heading});
        steps.Step(1);
        EXPECT_EQ(std::signbit(figure->localScale().x), f.sign < 0) << f.heading;
        EXPECT_NEAR(figure->eulerAngles().z, 0.f, 1e-3f) << f.heading;
    }
}

}  // namespace
