/*
 * Drives csHero's event methods (wave start and end, kills, another hero's death, AP and gold
 * pickups) in a simulated battle and checks what reaches the passives, strikers, copies,
 * animations, sounds and stored values. Tests read the result from side effects: shots are told
 * apart by their power, counters are compared before and after, and animation names are read from
 * the figure and the hull. Time moves only when a test steps the clock, so delayed effects need a
 * step before they are checked. Table-driven tests share one battle across their cases, so they
 * rebuild the hero, reset counters or take a baseline in each pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/battle/HeroBattleTest.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/skills/PassiveTestKit.h"
#include "game/state/csResumeSnapshot.h"

namespace {

using herotest::CountingStriker;
using herotest::HeroBattle;

// A hero that counts the start-animation task it is asked for.
class StartingHero : public csHero {
public:
    int startanimations = 0;

protected:
    void StartStartanimation() override { ++startanimations; }
};

// A monster worth AP, so that kill-counting passives count it.
class ApUnit : public csCharacter {
public:
    int32_t AP() const override { return 1; }
};

// SetUp leaves one hero of the player's own in hero. Tests that need fresh state in a loop assign
// a new one to the same field, and Striker then attaches to whichever hero is current.
class HeroEventsTest : public passivetest::PassiveBattle {
protected:
    void SetUp() override {
        PassiveBattle::SetUp();
        hero = OwnHero();
    }
    // A unit whose collision zone sits two levels down, as on the enemy templates.
    eng::Transform* MonsterZone(csCharacter** unit = nullptr) {
        // The unit component sits on the root and the returned zone is its grandchild, so code
        // under test has to climb two parents to find the unit. The optional out-parameter hands
        // back that unit.
        auto* obj = eng::GameObject::Create("Monster");
        csCharacter* c = obj->AddComponent<ApUnit>();
        if (unit) *unit = c;
        auto* body = eng::GameObject::Create("Body", obj);
        return eng::GameObject::Create("Zone", body)->transform();
    }
    // The striker joins the hero's slot first and is then restarted as in play or not. The slot
    // number also indexes m_fStrikercooltime.
    CountingStriker* Striker(int32_t slot, bool inplay) {
        auto* s = BattleHero<CountingStriker>(1, false, "STRIKER");
        hero->AddStriker(slot, s);
        s->Restartgame(inplay, 0);
        return s;
    }

    csHero* hero = nullptr;
};

// ---- wave start and end ----

TEST_F(HeroEventsTest, AWaveStartReachesTheFirstWaveSkillOfEachPassive) {
    // Each firing passive fires a volley when set up and one more when a wave start restarts it;
    // the shots' powers tell them apart.
    const auto guidedRecord = Record("GUIDEDMISSILE", {Firing()}, 10);
    // The powers 10, 20, 30 and 40 are given at each Init call below and are the only link between
    // a shot and the passive that fired it, so they must stay distinct.
    const auto addRecord = Record("ADDMAINWEAPON", {Firing()}, passivetest::kRow, 10, passivetest::kMuzzle);
    const auto gatlingRecord = Record("GATLINGGUN", {Firing()}, 10, 0.5f);
    auto* guided = Slot<csGuidedmissile>(hero, guidedRecord);
    guided->InitGuidedmissile(guidedRecord, hero, guided->transform(), 10, 1, false, true, 0, nullptr);
    // This component is added to the guided missile's own object, so it is the second passive on
    // slot 0. Its count must stay at the one set-up volley.
    auto* beside = guided->gameObject()->AddComponent<csAddweapon>();
    beside->InitAddweapon(hero, addRecord, guided->transform(), 1, 20, nullptr);
    auto* add = Slot<csAddweapon>(hero, addRecord);
    add->InitAddweapon(hero, addRecord, add->transform(), 1, 30, nullptr);
    auto* gatling = Slot<csGatlinggun>(hero, gatlingRecord);
    gatling->InitGatlinggun(hero, gatlingRecord, gatling->transform(), 1, 40, nullptr);
    // Each turret deploys one turret at its set-up (a wave runs) and one more per wave start it gets.
    int turrets = 0;
    // The lambda counts by reference into the local above, so every turret built from this
    // template within the test is seen, whichever passive asked for it.
    eng::Resources::RegisterTemplate("Prefabs/char/Turret", [&turrets](eng::GameObject* parent) {
        ++turrets;
        return eng::GameObject::Create("Turret", parent);
    });
    jsAttackMissile point;
    point.AXISNAME = "P";
    jsOperatorskill k;
    k.ATTACKDATA1 = 100;  // no second deployment within the test
    k.ATTACKDATA3 = "Turret";
    k.MISSILETYPE = std::vector<jsAttackMissile>{point};
    const auto turretskill = std::make_shared<const jsOperatorskill>(k);
    const auto setup = [&](csMoveTurret* t) {
        // The child is named like the point's AXISNAME and is made before the set-up, so the
        // turret's muzzle object is there when InitMoveturret runs.
        eng::GameObject::Create("P", t->gameObject());
        t->InitMoveturret(turretskill, hero, t->transform(), 10, 1, nullptr);
    };
    // Slots fill in order: guided missile 0, add weapon 1, gatling 2. Index 2 therefore puts this
    // turret behind the gatling gun, where a wave start must pass it by.
    auto* turretBeside = hero->m_arrPassives[2]->gameObject()->AddComponent<csMoveTurret>();
    setup(turretBeside);
    auto* turret = AddPassiveslot<csMoveTurret>(hero);
    setup(turret);
    // A splash that was never set up takes a slot of its own, so the wave start also meets a
    // passive that adds neither a shot nor a turret.
    AddPassiveslot<csSplash>(hero);
    ASSERT_EQ(turrets, 2);
    // The baseline is one volley per passive. Without it, the counts of 2 after the wave start
    // could not be put down to the restart.
    for (const float power : {10.f, 20.f, 30.f, 40.f}) EXPECT_EQ(ShotsOf(power), 1) << power;
    hero->StartWave();
    EXPECT_EQ(ShotsOf(10), 2);
    EXPECT_EQ(ShotsOf(20), 1);  // not the first passive of its slot
    EXPECT_EQ(ShotsOf(30), 2);
    EXPECT_EQ(ShotsOf(40), 2);
    EXPECT_EQ(turrets, 3);  // only the turret alone on its slot heard the wave start
}

TEST_F(HeroEventsTest, AWaveStartPlaysWavestartUnlessTheBattleStartStillPlays) {
    struct Case {
        const char* playing;
        const char* after;
    };
    // Only gamestart is protected. A hurt animation gives way to wavestart just as idle does.
    for (const Case c :
         {Case{"idle", "wavestart"}, Case{"gamestart", "gamestart"}, Case{"hurt", "wavestart"}}) {
        SCOPED_TRACE(c.playing);
        // The animation is set to loop, so it cannot run out by itself and be mistaken for one
        // that StartWave replaced.
        FigureOf(hero)->SetAnimation(0, c.playing, true);
        hero->StartWave();
        EXPECT_EQ(FigureOf(hero)->GetCurrent(0)->animationName(), c.after);
    }
    // The loop ended on wavestart, so the figure goes back to idle before the hull is checked as
    // well.
    FigureOf(hero)->SetAnimation(0, "idle", true);
    hero->StartWave();
    EXPECT_EQ(HullOf(hero)->GetCurrent(0)->animationName(), "wavestart");
    // wavestart is a passing animation: after these steps the figure must have returned to idle
    // without another call.
    step.Step(2);
    EXPECT_EQ(FigureOf(hero)->GetCurrent(0)->animationName(), "idle");
}

TEST_F(HeroEventsTest, AWaveStartTurnsTheTrailOffAndEmptiesTheAiLists) {
    auto* trail = FigureOf(hero)->gameObject()->AddComponent<eng::Animation>();
    hero->m_Ghost = trail;
    // An entry is put in first, so the empty list below proves that the wave start cleared it.
    hero->m_arrSensortargets.emplace_back(MonsterZone());
    hero->StartWave();
    EXPECT_FALSE(trail->enabled());
    EXPECT_TRUE(hero->m_arrSensortargets.empty());
}

TEST_F(HeroEventsTest, OnlyAHeroOfItsOwnShowsItsStrikersAndCountsTheirCooldowns) {
    for (const bool ai : {false, true}) {
        SCOPED_TRACE(ai);
        // A new hero per pass keeps the first pass's strikers and running cooldowns out of the
        // second.
        hero = OwnHero();
        hero->m_bAicontrol = ai;
        CountingStriker* out = Striker(0, true);
        CountingStriker* hidden = Striker(1, false);
        hero->m_fStrikercooltime = {0, 5};
        hero->StartWave();
        EXPECT_EQ(out->gameObject()->activeSelf(), !ai);
        EXPECT_FALSE(hidden->gameObject()->activeSelf());
        step.RunFor(1.f);
        // A running cooldown falls from 5 to about 4 in one second, below the 4.1 limit. Under AI
        // control it must stay at 5, so the comparison is false.
        EXPECT_EQ(hero->m_fStrikercooltime[1] < 4.1f, !ai);
        // Ends this hero's countdown before the next pass makes another hero.
        hero->StopStrikerCooltime();
    }
}

TEST_F(HeroEventsTest, AWaveEndPlaysAttackStopsTheCooldownsAndReachesTheStrikers) {
    CountingStriker* s = Striker(0, true);
    hero->m_fStrikercooltime = {3, 3};
    hero->StartMission();
    // A few steps let the countdown get going, so the value kept next is below 3 and a later
    // standstill means it was stopped, not that it never began.
    step.Step(4);
    const float running = hero->m_fStrikercooltime[0];
    EXPECT_LT(running, 3);
    hero->m_arrSensortargets.emplace_back(MonsterZone());
    hero->EndWave();
    EXPECT_EQ(FigureOf(hero)->GetCurrent(0)->animationName(), "attack");
    EXPECT_TRUE(FigureOf(hero)->GetCurrent(0)->loop());
    EXPECT_EQ(HullOf(hero)->GetCurrent(0)->animationName(), "attack");
    EXPECT_EQ(FigureOf(s)->GetCurrent(0)->animationName(), "attack");
    EXPECT_TRUE(hero->m_arrSensortargets.empty());
    step.RunFor(1.f);
    // A full second after the wave end the cooldown still holds the value read before it.
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], running);
}

TEST_F(HeroEventsTest, TheCooldownsRunOnlyWhileAWaveIsOn) {
    hero->m_fStrikercooltime = {2, 0};
    // With no wave on, three seconds would use up the whole cooldown of 2 if it ran, yet it must
    // stay untouched.
    battle->m_bWaving = false;
    hero->StartMission();
    step.RunFor(3.f);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 2);
    battle->m_bWaving = true;
    step.RunFor(1.f);
    // The countdown was waiting, not ended: it resumes without a second StartMission and goes from
    // 2 to 1, give or take one step.
    EXPECT_NEAR(hero->m_fStrikercooltime[0], 1, herotest::kStep);
}

TEST_F(HeroEventsTest, TheBattleStartTurnsTheFigureLeftInADebrisWar) {
    for (const int32_t type : {8, 1}) {
        SCOPED_TRACE(type);
        mode->m_iBattletype = type;
        auto* h = BattleHero<StartingHero>();
        // A scale of 2 instead of 1 shows that turning changes the sign of x and keeps its size.
        h->SPINE()->SetLocalScale({2, 2, 1});
        h->GameStart();
        EXPECT_FLOAT_EQ(h->SPINE()->localScale().x, type == 8 ? -2.f : 2.f);
        // A second start must not flip the figure back: x stays -2 in type 8, which a plain
        // negation would turn into 2.
        h->GameStart();  // stays left
        EXPECT_FLOAT_EQ(h->SPINE()->localScale().x, type == 8 ? -2.f : 2.f);
        EXPECT_EQ(h->startanimations, 2);
    }
}

// ---- kills ----

TEST_F(HeroEventsTest, AKillReachesTheKillPassivesUnlessTheMonsterEndedItself) {
    const auto splashRecord = Record("SPLASH", {Firing()}, 0, 100);  // always splashes
    const auto stackRecord = Record("KILLPLUSATTACK", {Firing(10)}, 1e6f);
    const auto healRecord = Record("KILLTOHP", {Firing()}, 1);
    // Slots by index: guided missile 0, splash 1, stack 2, heal 3 and the shared one 4, which is
    // why bothSplash is added through m_arrPassives[4].
    auto* guided = AddPassiveslot<csGuidedmissile>(hero);
    auto* splash = Slot<csSplash>(hero, splashRecord);
    splash->InitSplash(splashRecord, hero, splash->transform(), 50, 1);
    auto* plus = AddPassiveslot<csKillplusattack>(hero, stackRecord);
    auto* tohp = AddPassiveslot<csKilltoHp>(hero, healRecord);
    tohp->InitKilltoHp(hero, healRecord, tohp->transform(), 10, 1, nullptr);
    auto* both = AddPassiveslot<csGuidedmissile>(hero);
    auto* bothSplash = hero->m_arrPassives[4]->gameObject()->AddComponent<csSplash>();
    // Power 60 marks the splash that sits behind a guided missile on its slot. It must not fire
    // for either kind of kill.
    bothSplash->InitSplash(splashRecord, hero, both->transform(), 60, 1);
    step.Step();
    struct Case {
        bool selfdestruct;
        int killpassives;
        bool result;
    };
    // An ordinary kill feeds the kill passives once and returns true. A monster that ended itself
    // feeds none and returns false, but both guided missiles must still drop it as a target.
    for (const Case c : {Case{false, 1, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(c.selfdestruct);
        // The same hero serves both cases, so the counters start again at zero and the shots are
        // measured against a baseline.
        plus->m_iStack = 0;
        tohp->m_iKill = 0;
        const int shots = ShotsOf(50);
        csCharacter* unit = nullptr;
        eng::Transform* zone = MonsterZone(&unit);
        guided->m_lpTarget = unit;
        both->m_lpTarget = unit;
        csHero* killer = hero;
        EXPECT_EQ(hero->DeadMonsterforCheckcollision(zone, c.selfdestruct, killer), c.result);
        EXPECT_EQ(guided->m_lpTarget.get(), nullptr);
        EXPECT_EQ(both->m_lpTarget.get(), nullptr);
        EXPECT_EQ(plus->m_iStack, c.killpassives);
        EXPECT_EQ(tohp->m_iKill, c.killpassives);
        // The splash shot is counted after a quarter of a second, not directly after the call.
        step.RunFor(0.25f);
        EXPECT_EQ(ShotsOf(50) - shots, c.killpassives);
        EXPECT_EQ(ShotsOf(60), 0);
    }
}

TEST_F(HeroEventsTest, AKillIsForgottenByTheAiAndTheContacts) {
    struct Case {
        const char* name;
        bool grandparent;
    };
    for (const Case c : {Case{"ZoneTwoDown", true}, Case{"ZoneOnTheUnit", false}}) {
        SCOPED_TRACE(c.name);
        csCharacter* unit = nullptr;
        eng::Transform* zone = MonsterZone(&unit);
        // Moving the zone directly under the unit leaves one level to climb, so the search for the
        // unit has to work at both depths.
        if (!c.grandparent) zone->SetParent(unit->transform());
        eng::Transform* other = MonsterZone();
        // Two contacts are listed so the test can tell removing the dead monster's entry from
        // clearing the whole list.
        hero->m_hashContacts = {{zone, 0.5f}, {other, 0.25f}};
        hero->AITARGETMONSTER(unit);
        hero->DeadMonsterforCheckcollision(zone, false, nullptr);
        EXPECT_EQ(hero->AITARGETMONSTER(), nullptr);
        ASSERT_EQ(hero->m_hashContacts.size(), 1u);
        EXPECT_EQ(hero->m_hashContacts[0].first.get(), other);
    }
}

TEST_F(HeroEventsTest, AKillReachesCopiesActiveObjectsAndStrikersInPlay) {
    csHero* copy = BattleHero(1, true);
    auto* copyGuided = AddPassiveslot<csGuidedmissile>(copy);
    auto* sensorObj = eng::GameObject::Create("Sensor", copy->gameObject());
    auto* sensor = sensorObj->AddComponent<csCollisionManager>();
    // The copy gets a sensor that lists the zone below, so the kill has to empty the copy's
    // in-range list as well as its passive's target.
    copy->m_lpMygamemanager = sensor;
    csActiveskill* slot = AddActiveslot(hero, 1, 10);
    // The copy hangs on the hero's active skill slot 1. The guided missile added next sits on that
    // slot's object, not among the passives.
    slot->m_lpCopyhero = copy;
    auto* activeGuided = hero->m_arrActiveobjects[1]->gameObject()->AddComponent<csGuidedmissile>();
    CountingStriker* out = Striker(0, true);
    CountingStriker* away = Striker(1, false);
    auto* outGuided = AddPassiveslot<csGuidedmissile>(out);
    auto* awayGuided = AddPassiveslot<csGuidedmissile>(away);

    csCharacter* unit = nullptr;
    eng::Transform* zone = MonsterZone(&unit);
    sensor->m_listInrange.emplace_back(zone);
    for (csGuidedmissile* g : {copyGuided, activeGuided, outGuided, awayGuided}) g->m_lpTarget = unit;
    hero->DeadMonsterforCheckcollision(zone, false, nullptr);
    EXPECT_EQ(copyGuided->m_lpTarget.get(), nullptr);
    EXPECT_TRUE(sensor->m_listInrange.empty());
    EXPECT_EQ(activeGuided->m_lpTarget.get(), nullptr);
    EXPECT_EQ(outGuided->m_lpTarget.get(), nullptr);
    // The striker out of play is not told of the kill and keeps its target, unlike the three other
    // receivers.
    EXPECT_EQ(awayGuided->m_lpTarget.get(), unit);
    // A null zone is accepted and reported as no kill.
    EXPECT_FALSE(hero->DeadMonsterforCheckcollision(nullptr, false, nullptr));
}

TEST_F(HeroEventsTest, AnotherHerosDeathReachesTheStrikersAndTheKillPassives) {
    const auto splashRecord = Record("SPLASH", {Firing()}, 0, 100);
    const auto stackRecord = Record("KILLPLUSATTACK", {Firing(10)}, 1e6f);
    auto* splash = Slot<csSplash>(hero, splashRecord);
    splash->InitSplash(splashRecord, hero, splash->transform(), 50, 1);
    auto* plus = AddPassiveslot<csKillplusattack>(hero, stackRecord);
    AddPassiveslot<csSplash>(hero);
    // The slot's first passive is a splash, so this one is second on index 2 and its stack must
    // stay at 0.
    auto* shadowed = hero->m_arrPassives[2]->gameObject()->AddComponent<csKillplusattack>();
    shadowed->m_lpSkill = stackRecord;
    auto* tohp = AddPassiveslot<csKilltoHp>(hero, Record("KILLTOHP", {}, 1));
    CountingStriker* s = Striker(0, true);
    auto* strikerPlus = AddPassiveslot<csKillplusattack>(s, stackRecord);
    csHero* dead = BattleHero(2);
    step.Step();
    hero->OnDeadAnotherHero(dead);
    step.RunFor(0.25f);
    EXPECT_EQ(ShotsOf(50), 0);  // no killer: no splash
    // Of the hero's own passives only the stack counts another hero's death. The heal passive
    // counts monsters only, so its m_iKill stays 0 below.
    EXPECT_EQ(plus->m_iStack, 1);
    EXPECT_EQ(shadowed->m_iStack, 0);
    EXPECT_EQ(tohp->m_iKill, 0);
    EXPECT_EQ(strikerPlus->m_iStack, 1);
}

// ---- AP and gold ----

TEST_F(HeroEventsTest, ApPickupsFillTheBarAndTheGaugeByWholeNumbers) {
    struct Case {
        const char* name;
        int32_t total, ap, gain;
        int32_t expected;
        float fill;
    };
    // The sum stops at the total: 8 + 3 becomes 10 and the gauge is full. At 9 of 10 the
    // whole-number quotient is 0, so the gauge stays empty, and a total of 0 must give 0 without a
    // division.
    const Case cases[] = {
        {"ReachesTheTotal", 10, 8, 3, 10, 1},
        {"BelowTheTotal", 10, 8, 1, 9, 0},
        {"FromBelowZero", 40, -10, 5, -5, 0},
        {"NoTotal", 0, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero = OwnHero();
        hero->m_sldActiveskill = eng::GameObject::Create("Gauge")->AddComponent<eng::Image>();
        // Half full is a value no case expects, so a gauge that was never written fails the check.
        hero->m_sldActiveskill->SetFillAmount(0.5f);
        Bar(hero)->InitApUI(c.total);
        Bar(hero)->AP(c.ap);
        hero->ApUp(c.gain);
        EXPECT_EQ(hero->AP(), c.expected);
        EXPECT_FLOAT_EQ(hero->m_sldActiveskill->fillAmount(), c.fill);
    }
}

TEST_F(HeroEventsTest, OnlyThePlayersOwnHeroStoresItsApOutsideMissions) {
    struct Case {
        const char* name;
        int32_t battletype;
        std::function<csHero*()> make;
        bool stored;
    };
    // The heroes come from functions because each must be made after its case has set the battle
    // type.
    const Case cases[] = {
        {"Mission", 1, [this] { return OwnHero(); }, false},
        {"PvpSolo", 4, [this] { return OwnHero(); }, true},
        {"Abyss", 7, [this] { return OwnHero(); }, true},
        {"Striker", 4, [this] { return BattleHero<csNewstriker>(); }, false},
        {"Copy", 7, [this] { return BattleHero(1, true); }, false},
        {"Opponent", 4, [this] { return BattleHero(2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stored case leaves the key behind, which would make a later HasKey check pass or fail
        // for the wrong reason.
        eng::PlayerPrefs::DeleteKey(csResumeSnapshot::Key("GAMING.AP"));
        mode->m_iBattletype = c.battletype;
        csHero* h = c.make();
        Bar(h)->InitApUI(100);
        Bar(h)->AP(20);
        h->ApUp(7);
        EXPECT_EQ(eng::PlayerPrefs::HasKey(csResumeSnapshot::Key("GAMING.AP")), c.stored);
        if (c.stored) {
            // 20 on the bar plus a gain of 7 gives 27. The default of -1 cannot be confused with a
            // stored value.
            EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.AP"), -1), 27);
        }
    }
}

TEST_F(HeroEventsTest, PickupsShowTheirNumberAndSoundForTheOwnHero) {
    struct Case {
        const char* name;
        bool gold, own;
        int32_t battletype;
        bool number;
        const char* clip;
    };
    const Case cases[] = {
        {"ApOwn", false, true, 1, true, "QELM_SE_00_GAIN_AP"},
        {"ApOther", false, false, 1, true, nullptr},
        {"ApInADebrisWar", false, true, 8, false, "QELM_SE_00_GAIN_AP"},
        {"GoldOwn", true, true, 1, true, "QELM_SE_00_GAIN_GOLD"},
        {"GoldOther", true, false, 1, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode->m_iBattletype = c.battletype;
        // The other hero is a copy on team 1, so the missing sound is due to its not being the
        // player's own hero, not to its team.
        csHero* h = c.own ? OwnHero() : BattleHero(1, true);
        Bar(h)->InitApUI(100);
        eng::AudioSource* item = sound->m_ItemSource.get();
        // Sound source, numbers and battle counter are shared by all cases, so only the
        // differences are compared.
        const int plays = item->playCount();
        const int numbers = Numbers();
        const int apups = battle->apups;
        if (c.gold)
            h->GoldUp(40);
        else
            h->ApUp(6);
        EXPECT_EQ(Numbers() - numbers, c.number ? 1 : 0);
        if (c.number) {
            EXPECT_EQ(Label(LastNumber()), c.gold ? "40" : "6");
        }
        EXPECT_EQ(item->playCount() - plays, c.clip ? 1 : 0);
        if (c.clip) {
            EXPECT_EQ(item->clip()->name, c.clip);
        }
        // The battle's counter grows by the amount, 6, and only for AP picked up by the own hero.
        // The copy still gets the 6 on its own bar, as the check below shows.
        EXPECT_EQ(battle->apups - apups, !c.gold && c.own ? 6 : 0);
        if (!c.gold) {
            EXPECT_EQ(h->AP(), 6);
        }
    }
    // The numbers of all cases are still due to go. Slightly over one second later none may be
    // left.
    step.RunFor(1.1f);
    EXPECT_EQ(Numbers(), 0);
}

}  // namespace
