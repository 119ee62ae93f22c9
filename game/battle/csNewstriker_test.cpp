#include "game/battle/csNewstriker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Color.h"
#include "game/battle/HeroBattleTest.h"
#include "game/state/csResumeSnapshot.h"

namespace {

using herotest::CountingStriker;
using herotest::HeroBattle;
using herotest::kStep;

class NewstrikerTest : public HeroBattle {
protected:
    void SetUp() override {
        HeroBattle::SetUp();
        team.m_Spaceship.m_strRank = u"S";
        hero = OwnHero();
        // ShowStriker skips the effect when its template cannot be loaded, so the call-out test
        // needs this one to find a "Summon(Clone)" child.
        eng::Resources::RegisterTemplate(
            "Prefabs/Missile/Missile_Striker_Summon",
            [](eng::GameObject* parent) { return eng::GameObject::Create("Summon", parent); });
    }
    // The striker is built from the team's current rank on side 1 and is left hidden in its slot,
    // not called out.
    CountingStriker* Slotted(int32_t slot, const char* name = "STRIKER A") {
        auto* s = BattleHero<CountingStriker>(1, false, name);
        hero->AddStriker(slot, s);
        return s;
    }
    // A fatal hit on the striker.
    static void Destroy(csNewstriker* s) {
        // Shield time and flags are cleared so that no shield left from the call-out absorbs the
        // hit; 100 damage against 10 HP is then fatal. The striker is passed as its own attacker.
        s->m_fShieldtime = 0;
        s->m_arrShieldflags = {false, false};
        s->HP(10);
        s->Damage(100.0, false, false, false, s);
    }

    csHero* hero = nullptr;
};

TEST_F(NewstrikerTest, TheSetUpReadsTheShipRankAndNamesTheBar) {
    struct Case {
        const char16_t* rank;
        int32_t side;
        float showtime, cooltime;
    };
    for (const Case c :
         {Case{u"S", 1, 60, 20}, Case{u"A", 1, 30, 10}, Case{u"B", 1, 0, 0}, Case{u"S", 2, 60, 20}}) {
        // Gives each case its own number: 70, 40, 10 and 80 in the order listed.
        SCOPED_TRACE(c.side * 10 + static_cast<int>(c.showtime));
        team.m_Spaceship.m_strRank = c.rank;
        auto* s = BattleHero<csNewstriker>(c.side, false, "STRIKER B");
        EXPECT_FLOAT_EQ(s->m_fShowtime, c.showtime);
        // The play time is filled at set-up already, although the striker is not in play yet.
        EXPECT_FLOAT_EQ(s->PLAYTIME(), c.showtime);
        EXPECT_FLOAT_EQ(s->STRIKERCOOLTIME(), c.cooltime);
        EXPECT_FALSE(s->ISPLAY());
        EXPECT_TRUE(s->ISSTRIKER());
        csEnergyUI* bar = Bar(s);
        EXPECT_FALSE(bar->gameObject()->activeSelf());
        for (const auto& label : bar->m_strName) {
            EXPECT_EQ(label->text(), "STRIKER B");
            const eng::Color colour = label->color();
            // Only red labels have neither green nor blue, so the two sides of the comparison
            // agree when side 2 is red and side 1 keeps another colour.
            EXPECT_EQ(colour.g == 0 && colour.b == 0, c.side != 1);
        }
    }
    EXPECT_FALSE(hero->ISSTRIKER());
}

// A null team skips the rank lookup, so the times stay at their initial 0 and nothing is
// dereferenced.
TEST_F(NewstrikerTest, AStrikerWithoutATeamHasNoTimes) {
    auto* s = MakeHero<csNewstriker>();
    std::array<float, 6> extra{};
    s->InitHero(nullptr, battle->gameObject(), false, 1, {}, extra, "", false);
    EXPECT_FLOAT_EQ(s->m_fShowtime, 0);
    EXPECT_FLOAT_EQ(s->STRIKERCOOLTIME(), 0);
}

TEST_F(NewstrikerTest, AddingPutsTheStrikerHiddenIntoItsSlot) {
    // Both slots start at 4 so that clearing slot 1 can be told apart from clearing both.
    hero->m_fStrikercooltime = {4, 4};
    CountingStriker* s = Slotted(1);
    EXPECT_EQ(hero->m_objStrikers[1].get(), s);
    EXPECT_EQ(s->m_lpParenthero.get(), hero);
    EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_EQ(s->circlesAdded, 1);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[1], 0);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 4);

    hero->AddStriker(2, BattleHero<csNewstriker>());  // no such slot
    hero->AddStriker(0, nullptr);
    EXPECT_EQ(hero->m_objStrikers[0].get(), nullptr);
}

TEST_F(NewstrikerTest, ACallOutBringsTheStrikerFreshIntoPlay) {
    CountingStriker* s = Slotted(0);
    // HP, magazine and missile flag are spoiled first; otherwise the checks below would pass even
    // if the call-out restored nothing.
    s->HP(100);
    Bar(s)->BULLETCOUNT(3);
    s->m_bIsshootmissile = true;
    EXPECT_EQ(hero->ShowStriker(0, false, nullptr, false), s);
    EXPECT_DOUBLE_EQ(s->HP(), s->TOTALHP());
    EXPECT_EQ(Bar(s)->BULLETCOUNT(), 30);
    EXPECT_FALSE(s->m_bIsshootmissile);
    EXPECT_TRUE(s->ISPLAY());
    EXPECT_FLOAT_EQ(s->PLAYTIME(), 60);
    EXPECT_TRUE(s->gameObject()->activeSelf());
    EXPECT_TRUE(Bar(s)->gameObject()->activeSelf());
    EXPECT_EQ(s->circlesStarted, 1);
    EXPECT_EQ(s->circleCentre, hero->gameObject());
    eng::GameObject* summon = s->gameObject()->FindChild("Summon(Clone)");
    ASSERT_NE(summon, nullptr);
    // The effect is removed after 1 second, so 1.1 seconds leaves a margin for frame steps.
    step.RunFor(1.1f);
    EXPECT_EQ(s->gameObject()->FindChild("Summon(Clone)"), nullptr);

    // A second call-out while out restores it again.
    s->HP(300);
    Bar(s)->BULLETCOUNT(1);
    hero->ShowStriker(0, false, nullptr, false);
    EXPECT_DOUBLE_EQ(s->HP(), s->TOTALHP());
    EXPECT_EQ(Bar(s)->BULLETCOUNT(), 30);
    EXPECT_EQ(s->circlesStarted, 2);

    EXPECT_EQ(hero->ShowStriker(1, false, nullptr, false), nullptr);  // an empty slot
    EXPECT_EQ(hero->ShowStriker(5, false, nullptr, false), nullptr);
}

// Slot 1 is the one called out, yet slot 0 gets the 15 seconds too: the reset is not per slot.
TEST_F(NewstrikerTest, ACallOutWithResetSetsBothCooldowns) {
    Slotted(0);
    Slotted(1);
    hero->ShowStriker(1, false, nullptr, true);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 15);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[1], 15);
}

TEST_F(NewstrikerTest, ADestroyedStrikerWaitsItsCooldownOnlyWhileWaving) {
    struct Case {
        const char16_t* rank;
        float cooltime;
    };
    for (const Case c : {Case{u"S", 20}, Case{u"A", 10}, Case{u"B", 0}}) {
        SCOPED_TRACE(c.cooltime);
        team.m_Spaceship.m_strRank = c.rank;
        // A new hero for each rank keeps the slots and cool-downs of the previous case out of this
        // one. The battle is shared, which is why the counters below are compared with values
        // taken just before the destruction.
        hero = OwnHero();
        CountingStriker* s = Slotted(0);
        hero->ShowStriker(0, false, nullptr, false);
        const int buttons = battle->strikerbuttons;
        const int deaths = battle->deadheroes;
        const int effects = battle->m_EffectManager->childCount();
        Destroy(s);
        EXPECT_FALSE(s->ISPLAY());
        EXPECT_FLOAT_EQ(s->PLAYTIME(), 0);
        EXPECT_FALSE(s->gameObject()->activeSelf());
        EXPECT_FALSE(Bar(s)->gameObject()->activeSelf());
        EXPECT_EQ(battle->strikerbuttons, buttons + 1);
        EXPECT_EQ(battle->deadheroes, deaths + 1);
        EXPECT_EQ(battle->m_EffectManager->childCount(), effects + 1);
        EXPECT_FALSE(eng::PlayerPrefs::HasKey(
            csResumeSnapshot::Key("GAMING.HP")));  // a striker is not the snapshot's hero
        // The countdown starts in the frame of the destruction, which may count already.
        const float start = hero->m_fStrikercooltime[0];
        EXPECT_NEAR(start, c.cooltime, kStep);

        // Ten seconds without a wave must leave the value exactly as it was, even for the
        // 10-second cool-down of rank A, which would otherwise run out here.
        battle->m_bWaving = false;
        step.RunFor(10.f);
        EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], start);
        battle->m_bWaving = true;
        if (c.cooltime > 0) {
            // For rank S this runs 19.9 of 20 seconds, leaving about 0.1; the 0.2 seconds after it
            // carry the value past zero. Rank B has nothing to count and skips this step.
            step.RunFor(c.cooltime - 0.1f);
            EXPECT_GT(hero->m_fStrikercooltime[0], 0);
        }
        step.RunFor(0.2f);
        EXPECT_LE(hero->m_fStrikercooltime[0], 0);
        // The countdown stops at the first value not above zero, so it overshoots by less than one
        // frame; the bound allows two.
        EXPECT_GT(hero->m_fStrikercooltime[0], -2 * kStep);
    }
}

// The passive revives at 0.5 of total HP, which makes Dead return before HideStriker, so neither
// the cool-down nor the death count moves.
TEST_F(NewstrikerTest, ARevivedStrikerStaysOutWithoutACooldown) {
    CountingStriker* s = Slotted(0);
    hero->ShowStriker(0, false, nullptr, false);
    auto* revive = AddPassiveslot<csGreenmushroom>(s);
    revive->InitGreenmushroom(
        std::make_shared<const jsOperatorskill>(Skill("PASSIVE", "GREENMUSHROOM", {Shot(1)})), nullptr, 0.5f,
        nullptr);
    Destroy(s);
    EXPECT_DOUBLE_EQ(s->HP(), 0.5 * s->TOTALHP());
    EXPECT_TRUE(s->ISPLAY());
    EXPECT_TRUE(s->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 0);
    EXPECT_EQ(battle->deadheroes, 0);
}

TEST_F(NewstrikerTest, WithNoCooldownLeftTheCountdownEndsAfterItsFirstWavingFrame) {
    hero->StartMission();
    step.Step(2);
    // Written straight into the field after the countdown has ended, so nothing is running to
    // reduce it and it is still 5 a second later.
    hero->m_fStrikercooltime[0] = 5;
    step.RunFor(1.f);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 5);
    // A continue starts it again.
    hero->Resurrection({});
    step.RunFor(1.f);
    // The restarted countdown takes one second off 5, give or take the frames at either end.
    EXPECT_NEAR(hero->m_fStrikercooltime[0], 4, 2 * kStep);
}

TEST_F(NewstrikerTest, AResumePutsBackPlayAndCooldownsAndTheNextWaveShowsTheStriker) {
    CountingStriker* first = Slotted(0);
    CountingStriker* second = Slotted(1, "STRIKER B");
    // The second striker is given play time but no play flag, which shows that the flag alone
    // decides who returns at the wave start. The first stays inactive until then, because the
    // resume only writes values.
    hero->ShowStriker({true, false}, {12.5f, 3}, {0, 7});
    EXPECT_TRUE(first->ISPLAY());
    EXPECT_FLOAT_EQ(first->PLAYTIME(), 12.5f);
    EXPECT_FALSE(second->ISPLAY());
    EXPECT_FLOAT_EQ(second->PLAYTIME(), 3);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 0);
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[1], 7);
    EXPECT_FALSE(first->gameObject()->activeSelf());

    hero->StartWave();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_TRUE(Bar(first)->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(first->circlesStarted, 0);  // a wave start only shows it again
}

TEST_F(NewstrikerTest, AStrikerHearsOfKillsOnlyWhileOut) {
    CountingStriker* s = Slotted(0);
    // With this passive the base class's check returns true for a striker that is out, so the
    // false result while hidden comes from the play guard.
    AddPassiveslot<csSplash>(s);
    for (const bool out : {false, true}) {
        SCOPED_TRACE(out);
        // Sets the play flag directly, without a call-out, so that the flag is the only thing that
        // differs between the two passes.
        s->Restartgame(out, 0);
        auto* monster = eng::GameObject::Create("Monster");
        monster->AddComponent<csCharacter>();
        eng::Transform* zone = eng::GameObject::Create("Zone", monster)->transform();
        EXPECT_EQ(s->DeadMonsterforCheckcollision(zone, false, s), out);
    }
}

TEST_F(NewstrikerTest, HidingWithoutTheFlagDoesNothing) {
    CountingStriker* s = Slotted(0);
    hero->ShowStriker(0, false, nullptr, false);
    s->HideStriker(false);
    EXPECT_TRUE(s->ISPLAY());
    EXPECT_TRUE(s->gameObject()->activeSelf());
}

}  // namespace
