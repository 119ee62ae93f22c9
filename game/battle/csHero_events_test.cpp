#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/HeroBattleTest.h"
#include "game/battle/csCollisionManager.h"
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

class HeroEventsTest : public HeroBattle {
protected:
    void SetUp() override {
        HeroBattle::SetUp();
        hero = OwnHero();
    }
    // A unit whose collision zone sits two levels down, as on the enemy templates.
    eng::Transform* MonsterZone(csCharacter** unit = nullptr) {
        auto* obj = eng::GameObject::Create("Monster");
        csCharacter* c = obj->AddComponent<csCharacter>();
        if (unit) *unit = c;
        auto* body = eng::GameObject::Create("Body", obj);
        return eng::GameObject::Create("Zone", body)->transform();
    }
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
    auto* guided = AddPassiveslot<csGuidedmissile>(hero);
    hero->m_arrPassives[0]->gameObject()->AddComponent<csAddweapon>();
    auto* add = AddPassiveslot<csAddweapon>(hero);
    auto* gatling = AddPassiveslot<csGatlinggun>(hero);
    auto* turretBeside = hero->m_arrPassives[2]->gameObject()->AddComponent<csMoveTurret>();
    auto* turret = AddPassiveslot<csMoveTurret>(hero);
    AddPassiveslot<csSplash>(hero);
    hero->StartWave();
    EXPECT_EQ(guided->m_iStartwaves, 1);
    EXPECT_EQ(hero->m_arrPassives[0]->gameObject()->GetComponent<csAddweapon>()->m_iStartwaves, 0);
    EXPECT_EQ(add->m_iStartwaves, 1);
    EXPECT_EQ(gatling->m_iStartwaves, 1);
    EXPECT_EQ(turretBeside->m_iStartwaves, 0);
    EXPECT_EQ(turret->m_iStartwaves, 1);
}

TEST_F(HeroEventsTest, AWaveStartPlaysWavestartUnlessTheBattleStartStillPlays) {
    struct Case {
        const char* playing;
        const char* after;
    };
    for (const Case c :
         {Case{"idle", "wavestart"}, Case{"gamestart", "gamestart"}, Case{"hurt", "wavestart"}}) {
        SCOPED_TRACE(c.playing);
        FigureOf(hero)->SetAnimation(0, c.playing, true);
        hero->StartWave();
        EXPECT_EQ(FigureOf(hero)->GetCurrent(0)->animationName(), c.after);
    }
    FigureOf(hero)->SetAnimation(0, "idle", true);
    hero->StartWave();
    EXPECT_EQ(HullOf(hero)->GetCurrent(0)->animationName(), "wavestart");
    step.Step(2);
    EXPECT_EQ(FigureOf(hero)->GetCurrent(0)->animationName(), "idle");
}

TEST_F(HeroEventsTest, AWaveStartTurnsTheTrailOffAndEmptiesTheAiLists) {
    auto* trail = FigureOf(hero)->gameObject()->AddComponent<eng::Animation>();
    hero->m_Ghost = trail;
    hero->m_arrSensortargets.emplace_back(MonsterZone());
    hero->StartWave();
    EXPECT_FALSE(trail->enabled());
    EXPECT_TRUE(hero->m_arrSensortargets.empty());
}

TEST_F(HeroEventsTest, OnlyAHeroOfItsOwnShowsItsStrikersAndCountsTheirCooldowns) {
    for (const bool ai : {false, true}) {
        SCOPED_TRACE(ai);
        hero = OwnHero();
        hero->m_bAicontrol = ai;
        CountingStriker* out = Striker(0, true);
        CountingStriker* hidden = Striker(1, false);
        hero->m_fStrikercooltime = {0, 5};
        hero->StartWave();
        EXPECT_EQ(out->gameObject()->activeSelf(), !ai);
        EXPECT_FALSE(hidden->gameObject()->activeSelf());
        step.RunFor(1.f);
        EXPECT_EQ(hero->m_fStrikercooltime[1] < 4.1f, !ai);
        hero->StopStrikerCooltime();
    }
}

TEST_F(HeroEventsTest, AWaveEndPlaysAttackStopsTheCooldownsAndReachesTheStrikers) {
    CountingStriker* s = Striker(0, true);
    hero->m_fStrikercooltime = {3, 3};
    hero->StartMission();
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
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], running);
}

TEST_F(HeroEventsTest, TheCooldownsRunOnlyWhileAWaveIsOn) {
    hero->m_fStrikercooltime = {2, 0};
    battle->m_bWaving = false;
    hero->StartMission();
    step.RunFor(3.f);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 2);
    battle->m_bWaving = true;
    step.RunFor(1.f);
    EXPECT_NEAR(hero->m_fStrikercooltime[0], 1, herotest::kStep);
}

TEST_F(HeroEventsTest, TheBattleStartTurnsTheFigureLeftInADebrisWar) {
    for (const int32_t type : {8, 1}) {
        SCOPED_TRACE(type);
        mode->m_iBattletype = type;
        auto* h = BattleHero<StartingHero>();
        h->SPINE()->SetLocalScale({2, 2, 1});
        h->GameStart();
        EXPECT_FLOAT_EQ(h->SPINE()->localScale().x, type == 8 ? -2.f : 2.f);
        h->GameStart();  // stays left
        EXPECT_FLOAT_EQ(h->SPINE()->localScale().x, type == 8 ? -2.f : 2.f);
        EXPECT_EQ(h->startanimations, 2);
    }
}

// ---- kills ----

TEST_F(HeroEventsTest, AKillReachesTheKillPassivesUnlessTheMonsterEndedItself) {
    auto* guided = AddPassiveslot<csGuidedmissile>(hero);
    auto* splash = AddPassiveslot<csSplash>(hero);
    auto* plus = AddPassiveslot<csKillplusattack>(hero);
    auto* tohp = AddPassiveslot<csKilltoHp>(hero);
    auto* both = AddPassiveslot<csGuidedmissile>(hero);
    auto* bothSplash = hero->m_arrPassives[4]->gameObject()->AddComponent<csSplash>();
    struct Case {
        bool selfdestruct;
        int killpassives;
        bool result;
    };
    for (const Case c : {Case{false, 1, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(c.selfdestruct);
        for (csSkillstandin* s :
             std::initializer_list<csSkillstandin*>{guided, splash, plus, tohp, both, bothSplash})
            s->m_iDeadmonsters = 0;
        csCharacter* unit = nullptr;
        eng::Transform* zone = MonsterZone(&unit);
        csHero* killer = hero;
        EXPECT_EQ(hero->DeadMonsterforCheckcollision(zone, c.selfdestruct, killer), c.result);
        EXPECT_EQ(guided->m_iDeadmonsters, 1);
        EXPECT_EQ(guided->m_lpLastdead.get(), unit);
        EXPECT_EQ(both->m_iDeadmonsters, 1);
        EXPECT_EQ(bothSplash->m_iDeadmonsters, 0);
        EXPECT_EQ(splash->m_iDeadmonsters, c.killpassives);
        EXPECT_EQ(plus->m_iDeadmonsters, c.killpassives);
        EXPECT_EQ(tohp->m_iDeadmonsters, c.killpassives);
        if (c.killpassives) {
            EXPECT_EQ(splash->m_lpLastkiller.get(), killer);
        }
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
        if (!c.grandparent) zone->SetParent(unit->transform());
        eng::Transform* other = MonsterZone();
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
    copy->m_lpMygamemanager = sensor;
    csActiveskill* slot = AddActiveslot(hero, 1, 10);
    slot->m_lpCopyhero = copy;
    auto* activeGuided = hero->m_arrActiveobjects[1]->gameObject()->AddComponent<csGuidedmissile>();
    CountingStriker* out = Striker(0, true);
    CountingStriker* away = Striker(1, false);
    auto* outGuided = AddPassiveslot<csGuidedmissile>(out);
    auto* awayGuided = AddPassiveslot<csGuidedmissile>(away);

    csCharacter* unit = nullptr;
    eng::Transform* zone = MonsterZone(&unit);
    sensor->m_listInrange.emplace_back(zone);
    hero->DeadMonsterforCheckcollision(zone, false, nullptr);
    EXPECT_EQ(copyGuided->m_iDeadmonsters, 1);
    EXPECT_TRUE(sensor->m_listInrange.empty());
    EXPECT_EQ(activeGuided->m_iDeadmonsters, 1);
    EXPECT_EQ(activeGuided->m_lpLastdead.get(), unit);
    EXPECT_EQ(outGuided->m_iDeadmonsters, 1);
    EXPECT_EQ(awayGuided->m_iDeadmonsters, 0);
    EXPECT_FALSE(hero->DeadMonsterforCheckcollision(nullptr, false, nullptr));
}

TEST_F(HeroEventsTest, AnotherHerosDeathReachesTheStrikersAndTheKillPassives) {
    auto* splash = AddPassiveslot<csSplash>(hero);
    auto* plus = AddPassiveslot<csKillplusattack>(hero);
    AddPassiveslot<csSplash>(hero);
    auto* shadowed = hero->m_arrPassives[2]->gameObject()->AddComponent<csKillplusattack>();
    auto* tohp = AddPassiveslot<csKilltoHp>(hero);
    CountingStriker* s = Striker(0, true);
    auto* strikerPlus = AddPassiveslot<csKillplusattack>(s);
    csHero* dead = BattleHero(2);
    hero->OnDeadAnotherHero(dead);
    EXPECT_EQ(splash->m_iDeadmonsters, 1);
    EXPECT_EQ(splash->m_lpLastdead.get(), dead);
    EXPECT_EQ(splash->m_lpLastkiller.get(), nullptr);
    EXPECT_EQ(plus->m_iDeadmonsters, 1);
    EXPECT_EQ(shadowed->m_iDeadmonsters, 0);
    EXPECT_EQ(tohp->m_iDeadmonsters, 0);
    EXPECT_EQ(strikerPlus->m_iDeadmonsters, 1);
}

// ---- AP and gold ----

TEST_F(HeroEventsTest, ApPickupsFillTheBarAndTheGaugeByWholeNumbers) {
    struct Case {
        const char* name;
        int32_t total, ap, gain;
        int32_t expected;
        float fill;
    };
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
        eng::PlayerPrefs::DeleteKey(csResumeSnapshot::Key("GAMING.AP"));
        mode->m_iBattletype = c.battletype;
        csHero* h = c.make();
        Bar(h)->InitApUI(100);
        Bar(h)->AP(20);
        h->ApUp(7);
        EXPECT_EQ(eng::PlayerPrefs::HasKey(csResumeSnapshot::Key("GAMING.AP")), c.stored);
        if (c.stored) {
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
        csHero* h = c.own ? OwnHero() : BattleHero(1, true);
        Bar(h)->InitApUI(100);
        eng::AudioSource* item = sound->m_ItemSource.get();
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
        EXPECT_EQ(battle->apups - apups, !c.gold && c.own ? 6 : 0);
        if (!c.gold) {
            EXPECT_EQ(h->AP(), 6);
        }
    }
    step.RunFor(1.1f);
    EXPECT_EQ(Numbers(), 0);
}

}  // namespace
