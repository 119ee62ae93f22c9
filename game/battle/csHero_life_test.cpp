/*
 * Puts the hero through hits, death, revival and healing, and checks both the HP and the side
 * effects: animations, floating numbers, camera shake, stored HP and skill notifications. Raw
 * power enters through the long Damage form, which applies armour; the Hit helper uses the short
 * form, which takes the final amount. The HeroBattle base supplies the heroes and the shared
 * battle, mode, shake, sound and step objects. A landed hit normally leaves the hero briefly
 * invincible, so a test that strikes one hero repeatedly must let time pass or clear the shield
 * fields. Table-driven tests reuse one battle, so they reset shared state or compare with a count
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/HeroBattleTest.h"
#include "game/battle/csShieldbar.h"
#include "game/state/csIngameSettingState.h"
#include "game/state/csResumeSnapshot.h"

namespace {

using herotest::HeroBattle;

// Heroes from the base fixture start with 1000 HP out of 1000. The literal results below rest on
// that: 900 after a hit of 100, 500 after a revive at one half, a bar value of 0.25 at 250 HP.
class HeroLifeTest : public HeroBattle {
protected:
    // A hero with room for any hit, so the HP lost is the damage.
    csHero* RoomyHero() {
        csHero* h = OwnHero();
        h->TOTALHP(1e6);
        h->HP(1e6);
        return h;
    }
    // Builds a passive's record around a single shot, because the duration is not a field of the
    // record itself but the TIME of its first missile entry; without that shot there would be no
    // element 0 to write to.
    static std::shared_ptr<const jsOperatorskill> Record(float data1, float time = 0,
                                                         const char* data3 = "") {
        // A local, mutable copy is filled first and then moved into a shared pointer to const, so
        // passives that receive the record can't alter it.
        jsOperatorskill k = Skill("PASSIVE", "TEST", {Shot(1)}, data1);
        (*k.MISSILETYPE)[0].TIME = time;
        k.ATTACKDATA3 = data3;
        return std::make_shared<const jsOperatorskill>(std::move(k));
    }
    csGreenmushroom* AddRevive(csHero* h, float hpfraction, float shieldtime) {
        // The two settings travel by different routes: the HP fraction is an argument of
        // InitGreenmushroom, while the shield time is carried in the record's missile TIME.
        auto* m = AddPassiveslot<csGreenmushroom>(h);
        m->InitGreenmushroom(Record(0, shieldtime, "Fx_Revive"), nullptr, hpfraction, nullptr);
        return m;
    }
    // The main stage: a hit of that amount that skips the armour.
    static bool Hit(csHero* h, double amount, csCharacter* attacker = nullptr) {
        // The fourth argument is the one that suppresses the invincibility after a hit; it is
        // false here, so a second Hit straight after the first is refused.
        return h->Damage(amount, false, false, false, attacker);
    }
};

// ---- the armour stage ----

struct ArmourCase {
    const char* name;
    float power;
    float armor;  // long-range armour, or crash armour for a body hit
    // Selects which of the two armour entries the case fills and which one the hit is measured
    // against.
    bool body = false;
    float reduce = 0;  // m_fDamagereduce
    // The units differ: glove is a percentage, so 50 means half, and it weakens the flat
    // reduction, while the two ignore values are fractions that weaken the armour's effect.
    float glove = 0, longIgnore = 0, crashIgnore = 0;
    // The first is a rate on top of 1 and the others are flat amounts: armour 100 with 0.5, 10 and
    // 40 counts as 100 * 1.5 + 10 + 40 = 200.
    float armorup = 0, armorupvalue = 0, longarmorupvalue = 0;
    float reduceup = 0, reduceupvalue = 0;
    // A factor on the finished damage, applied after the flat reduction and the floor: 710 becomes
    // 355 at 0.5, and a negative factor gives 0, below the usual minimum of 1.
    float damagedown = 1;
    int bodysigns = 0;  // crash-armour passives of 50 % each
    double expected = 0;
};

TEST_F(HeroLifeTest, TheArmourStageTurnsPowerIntoDamage) {
    // The rows agree with a cut of 60 * armour / (armour + 0.15 * power) percent, rounded half to
    // even. Armour 100 against power 1000 gives 24 %, so 760 is left and the flat 50 makes it 710.
    // Armour 250 gives 37.5, which rounds to 38, and armour 90 gives 22.5, which rounds to 22.
    // Halving the armour's effect turns 24 into 12 %. The result is not allowed below a tenth of
    // the power or below 1.
    const ArmourCase cases[] = {
        {.name = "PlainHit", .power = 1000, .armor = 100, .reduce = 50, .expected = 710},
        {.name = "LongIgnoreHalf",
         .power = 1000,
         .armor = 100,
         .reduce = 50,
         .longIgnore = 0.5f,
         .expected = 830},
        {.name = "GloveIgnoreHalf", .power = 1000, .armor = 100, .reduce = 50, .glove = 50, .expected = 735},
        {.name = "HalfwayGoesUpToEven", .power = 1000, .armor = 250, .expected = 620},
        {.name = "HalfwayGoesDownToEven", .power = 1000, .armor = 90, .expected = 780},
        {.name = "TinyHitTakesTheFloorOfOne", .power = 5, .armor = 100, .reduce = 50, .expected = 1},
        {.name = "NoFlatReduction", .power = 100, .armor = 50, .expected = 54},
        {.name = "FloorOfATenthBeatsReduction", .power = 1000, .armor = 100, .reduce = 900, .expected = 100},
        {.name = "ZeroPowerStillOne", .power = 0, .armor = 0, .expected = 1},
        {.name = "ArmourBonuses",
         .power = 1000,
         .armor = 100,
         .armorup = 0.5f,
         .armorupvalue = 10,
         .longarmorupvalue = 40,
         .expected = 660},
        {.name = "NegativeArmourRateStopsAtZero",
         .power = 1000,
         .armor = 100,
         .armorup = -3,
         .expected = 1000},
        {.name = "LongBonusNotOnBody",
         .power = 1000,
         .armor = 100,
         .body = true,
         .longarmorupvalue = 40,
         .expected = 760},
        {.name = "BodySignsCompound",
         .power = 1000,
         .armor = 100,
         .body = true,
         .bodysigns = 2,
         .expected = 640},
        {.name = "CrashIgnoreOnBody",
         .power = 1000,
         .armor = 100,
         .body = true,
         .crashIgnore = 0.5f,
         .expected = 880},
        {.name = "LongIgnoreNotOnBody",
         .power = 1000,
         .armor = 100,
         .body = true,
         .longIgnore = 0.5f,
         .expected = 760},
        {.name = "ReductionBonuses",
         .power = 1000,
         .armor = 100,
         .reduce = 50,
         .reduceup = 0.2f,
         .reduceupvalue = 5,
         .expected = 695},
        {.name = "NegativeReductionRateStopsAtZero",
         .power = 1000,
         .armor = 100,
         .reduce = 50,
         .reduceup = -2,
         .expected = 760},
        {.name = "DamageDownHalves",
         .power = 1000,
         .armor = 100,
         .reduce = 50,
         .damagedown = 0.5f,
         .expected = 355},
        {.name = "NegativeDamageDownIsNoDamage",
         .power = 1000,
         .armor = 100,
         .damagedown = -1,
         .expected = 0},
    };
    for (const ArmourCase& c : cases) {
        SCOPED_TRACE(c.name);
        csHero* h = RoomyHero();
        // Entry 0 is the long-range armour and entry 1 the crash armour. The unused one is set to
        // zero, so a hit measured against the wrong entry would show up as too much damage.
        h->m_arrArmor = {c.body ? 0.f : c.armor, c.body ? c.armor : 0.f};
        h->m_fDamagereduce = c.reduce;
        h->ARMORUP(c.armorup);
        h->ARMORUPVALUE(c.armorupvalue);
        h->LONGARMORUPVALUE(c.longarmorupvalue);
        h->DAMAGEREDUCEUP(c.reduceup);
        h->DAMAGEREDUCEUPVALUE(c.reduceupvalue);
        h->DAMAGEDOWN(c.damagedown);
        // Two passives of 50 % must multiply: 100 * 1.5 * 1.5 = 225 cuts 36 % and leaves 640.
        // Adding them would give armour 200, a cut of 34 % and 660, so the expected value tells
        // the two apart.
        for (int i = 0; i < c.bodysigns; ++i) AddPassiveslot<csBodysign>(h, Record(0.5f));
        EXPECT_FALSE(h->Damage(1, nullptr, nullptr, c.power, c.body, c.glove, c.longIgnore, c.crashIgnore,
                               false, false));
        // HP starts at a million, so the loss is the whole damage and no case is cut short by
        // death.
        EXPECT_DOUBLE_EQ(1e6 - h->HP(), c.expected);
        eng::Destroy(h->gameObject());
    }
}

TEST_F(HeroLifeTest, TheVirtualEntryDropsTheFlagAndRunsTheArmourStage) {
    csHero* h = RoomyHero();
    h->m_arrArmor = {100, 0};
    h->m_fDamagereduce = 50;
    // The call goes through a base pointer to reach the eleven-argument form. Its extra integer, 7
    // here, must have no influence: the result is the same 710 as in the plain armour case.
    csCharacter* unit = h;
    unit->Damage(1, nullptr, nullptr, 1000, false, 0, 0, 0, false, 7, false);
    EXPECT_DOUBLE_EQ(1e6 - h->HP(), 710);
}

TEST_F(HeroLifeTest, AnEnemyHeroHitByThePlayersSideCountsOnTheAttackersBar) {
    // The attacker's bar counts damage after armour, 710 rather than the raw 1000, and does so
    // when team 1 hits team 2. Hits within one team leave the counter at zero.
    struct Case {
        int32_t attackerTeam, targetTeam;
        float hitdata;
    };
    for (const Case c : {Case{1, 2, 710}, Case{1, 1, 0}, Case{2, 2, 0}}) {
        SCOPED_TRACE(c.attackerTeam * 10 + c.targetTeam);
        csHero* attacker = BattleHero(c.attackerTeam);
        csHero* h = BattleHero(c.targetTeam);
        h->TOTALHP(1e6);
        h->HP(1e6);
        h->m_arrArmor = {100, 0};
        h->m_fDamagereduce = 50;
        h->Damage(1, nullptr, attacker, 1000, false, 0, 0, 0, false, false);
        EXPECT_FLOAT_EQ(Bar(attacker)->HITDATA(), c.hitdata);
    }
}

// ---- what a hit does, and when it does nothing ----

TEST_F(HeroLifeTest, RefusedHitsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(csHero*)> arrange;
    };
    // Each row breaks one condition that a hit needs. The mushroom row has to set both the
    // activation and the mushroom flag, since the flag alone does not protect.
    const Case cases[] = {
        {"OutsideAWave", [this](csHero*) { battle->m_bWaving = false; }},
        {"ClockStopped", [this](csHero*) { battle->m_bGametiming = false; }},
        {"CutIn", [](csHero* h) { h->m_bShowactive = true; }},
        {"Dead", [](csHero* h) { h->HP(0); }},
        {"MushroomRuns",
         [this](csHero* h) {
             csActiveskill* s = AddActiveslot(h, 2, 10);
             s->ISACTIVATE(true);
             s->m_bPellomushroom = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        csHero* h = OwnHero();
        csActiveskill* slot = AddActiveslot(h, 0, 10);
        // Both flags are switched back on before the row's own change, because an earlier row may
        // have left one of them off and would then be the real reason for the refusal.
        battle->m_bWaving = battle->m_bGametiming = true;
        c.arrange(h);
        // Read after the arrangement, not before, since the dead case sets the HP to zero itself.
        const double before = h->HP();
        const int numbers = Numbers();
        EXPECT_FALSE(h->Damage(1, nullptr, nullptr, 1000, false, 0, 0, 0, false, false));
        EXPECT_DOUBLE_EQ(h->HP(), before);
        EXPECT_EQ(Numbers(), numbers);
        EXPECT_FLOAT_EQ(slot->m_fDamaged, 0);
        EXPECT_FLOAT_EQ(mode->herodamage, 0);
        EXPECT_FALSE(eng::PlayerPrefs::HasKey(csResumeSnapshot::Key("GAMING.HP")));
        eng::Destroy(h->gameObject());
        step.Step();
    }
}

// Counterpart of the refused mushroom case: the slot has the mushroom flag but was never
// activated, so the full 100 lands.
TEST_F(HeroLifeTest, AMushroomThatIsNotActivatedDoesNotShield) {
    csHero* h = OwnHero();
    AddActiveslot(h, 2, 10)->m_bPellomushroom = true;
    Hit(h, 100);
    EXPECT_DOUBLE_EQ(h->HP(), 900);
}

TEST_F(HeroLifeTest, AWarpMoveLetsHitsThroughWhileTheClockStands) {
    csHero* h = OwnHero();
    // A stopped clock alone refuses hits, as the table above shows; the warp flag on top of it
    // lets them through again.
    battle->m_bGametiming = false;
    battle->m_bWarpmove = true;
    Hit(h, 100);
    EXPECT_DOUBLE_EQ(h->HP(), 900);
}

TEST_F(HeroLifeTest, AShieldTakesTheHitAndNothingElseHappens) {
    csHero* h = OwnHero();
    csActiveskill* slot = AddActiveslot(h, 0, 10);
    eng::GameObject* bar = h->ActiveShield(500, 10, "", false);
    ASSERT_NE(bar, nullptr);
    // The shield of 500 absorbs the 200 whole and keeps 300. Since no HP is lost, everything that
    // normally follows a hit must stay away too: number, skill notice, stored HP and shake.
    EXPECT_FALSE(Hit(h, 200));
    EXPECT_DOUBLE_EQ(h->HP(), 1000);
    EXPECT_DOUBLE_EQ(bar->GetComponent<csShieldbar>()->m_dShield, 300);
    EXPECT_EQ(Numbers(), 0);
    EXPECT_FLOAT_EQ(slot->m_fDamaged, 0);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(csResumeSnapshot::Key("GAMING.HP")));
    EXPECT_FALSE(shake->isPlaying());
}

TEST_F(HeroLifeTest, AHitHurtsNumbersStoresShakesAndTellsTheSkills) {
    csHero* h = OwnHero();
    csActiveskill* slot = AddActiveslot(h, 1, 10);
    auto* recover = AddPassiveslot<csAutoRecover>(h);
    h->m_AutoRecover = recover;
    recover->m_fTimer = 0.5f;  // part of the quiet spell has passed
    EXPECT_FALSE(Hit(h, 100));
    EXPECT_DOUBLE_EQ(h->HP(), 900);
    EXPECT_EQ(FigureOf(h)->GetCurrent(0)->animationName(), "hurt");
    EXPECT_EQ(HullOf(h)->GetCurrent(0)->animationName(), "hurt");
    EXPECT_TRUE(h->m_arrShieldflags[1]);
    EXPECT_DOUBLE_EQ(eng::PlayerPrefs::GetDouble(csResumeSnapshot::Key("GAMING.HP"), -1), 900);
    EXPECT_TRUE(shake->IsPlaying(herotest::kShake));
    EXPECT_FLOAT_EQ(mode->herodamage, 100);
    EXPECT_FLOAT_EQ(slot->m_fDamaged, 100);
    EXPECT_FLOAT_EQ(recover->m_fTimer, 0);  // the wait starts over
    ASSERT_EQ(Numbers(), 1);
    EXPECT_EQ(Label(LastNumber()), "100");
    EXPECT_TRUE(LastNumber()->GetComponent<eng::Animation>()->IsPlaying("Ani_UI_IngameDamageCount2"));

    // The hurt ends in the idle loop, and the number goes after a second.
    step.Step(2);
    // The hurt animation is queued in front of the idle loop, so after two steps the track must
    // have moved on by itself.
    EXPECT_EQ(FigureOf(h)->GetCurrent(0)->animationName(), "idle");
    step.RunFor(1.f);
    EXPECT_EQ(Numbers(), 0);
}

// The second hit comes with no time in between and is refused. Three physics steps make 3/64 =
// 0.047 s, still short of 0.05 s; the fourth brings 0.0625 s and ends the protection.
TEST_F(HeroLifeTest, TheHitInvincibilityLastsAFewPhysicsSteps) {
    csHero* h = OwnHero();
    Hit(h, 100);
    Hit(h, 100);  // within the invincibility
    EXPECT_DOUBLE_EQ(h->HP(), 900);
    step.Step(5);  // four physics steps of 1/64 s outlast 0.05 s
    EXPECT_FALSE(h->m_arrShieldflags[1]);
    Hit(h, 100);
    EXPECT_DOUBLE_EQ(h->HP(), 800);
}

// One point is subtracted and the shield flag is set, but the hurt animation, the stored HP and
// the shake are left out. The stored value may therefore lag behind the real HP by such small
// hits.
TEST_F(HeroLifeTest, AHitOfOneHpOnlyGrantsTheInvincibility) {
    csHero* h = OwnHero();
    Hit(h, 1);
    EXPECT_DOUBLE_EQ(h->HP(), 999);
    EXPECT_EQ(FigureOf(h)->GetCurrent(0), nullptr);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(csResumeSnapshot::Key("GAMING.HP")));
    EXPECT_FALSE(shake->isPlaying());
    EXPECT_TRUE(h->m_arrShieldflags[1]);
    EXPECT_EQ(Numbers(), 0);  // a point of damage without attacker shows no number
}

TEST_F(HeroLifeTest, TheBattleTypeDecidesInvincibilityAndShake) {
    struct Case {
        int32_t battletype;
        bool noInvincible;
        bool invincible, shaken;
    };
    // Type 4 drops the invincibility but keeps the shake, and type 5 drops both. The argument in
    // the last row takes away the invincibility alone.
    for (const Case c : {Case{1, false, true, true}, Case{4, false, false, true},
                         Case{5, false, false, false}, Case{1, true, false, true}}) {
        SCOPED_TRACE(c.battletype * 10 + c.noInvincible);
        mode->m_iBattletype = c.battletype;
        // The shake outlives a single case, so it is stopped here; otherwise the type 5 row would
        // see the one started by the row before it.
        shake->Stop();
        csHero* h = OwnHero();
        h->Damage(100.0, false, false, c.noInvincible, nullptr);
        EXPECT_EQ(h->m_arrShieldflags[1], c.invincible);
        EXPECT_EQ(shake->isPlaying(), c.shaken);
    }
}

TEST_F(HeroLifeTest, TheShakePlaysOnceEvenWhenItsClipLoops) {
    // Replaces the clip with a looping one of half a second. At 0.6 s a loop would be in its
    // second round, so a silent player proves that the clip's own loop setting is overridden.
    shake->AddClip({.name = herotest::kShake, .length = 0.5f, .loop = true, .events = {}});
    Hit(OwnHero(), 100);
    EXPECT_TRUE(shake->IsPlaying(herotest::kShake));
    step.RunFor(0.6f);
    EXPECT_FALSE(shake->isPlaying());
}

TEST_F(HeroLifeTest, TheShakeFollowsTheSetting) {
    csIngameSettingState::m_bCamerashock = false;
    Hit(OwnHero(), 100);
    EXPECT_FALSE(shake->isPlaying());
    // The setting is a static member, so it is put back here to keep the tests that run later from
    // losing their shake.
    csIngameSettingState::m_bCamerashock = true;
}

TEST_F(HeroLifeTest, OnlyThePlayersOwnHeroStoresItsHp) {
    struct Case {
        const char* name;
        std::function<csHero*()> make;
        bool stored;
    };
    const Case cases[] = {
        {"OwnHero", [this] { return OwnHero(); }, true},
        {"Opponent", [this] { return BattleHero(2); }, false},
        {"Copy", [this] { return BattleHero(1, true); }, false},
        {"Striker", [this] { return BattleHero<csNewstriker>(1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row stores a value, so the key is removed each time; without this the
        // following rows would find it and fail.
        eng::PlayerPrefs::DeleteKey(csResumeSnapshot::Key("GAMING.HP"));
        csHero* h = c.make();
        Hit(h, 100, h);
        EXPECT_DOUBLE_EQ(h->HP(), 900);
        EXPECT_EQ(eng::PlayerPrefs::HasKey(csResumeSnapshot::Key("GAMING.HP")), c.stored);
    }
}

TEST_F(HeroLifeTest, NumbersSpreadAndScaleBySetting) {
    struct Case {
        int32_t setting;
        float spread, scale;
    };
    // The table covers the settings 0, 1 and 2, plus 7 to show that a value beyond them is treated
    // like 2.
    for (const Case c : {Case{0, 200, 0.5f}, Case{1, 100, 0.4f}, Case{2, 50, 0.3f}, Case{7, 50, 0.3f}}) {
        SCOPED_TRACE(c.setting);
        csIngameSettingState::m_iFontsize = c.setting;
        csHero* h = BattleHero();
        const eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint({});  // the hero has no UI anchor
        for (int i = 0; i < 8; ++i) {
            // Clearing the timer and the flags removes the invincibility of the previous hit.
            // Without it only the first of the eight hits would create a number, and the loop
            // would inspect that same one again.
            h->m_fShieldtime = 0;
            h->m_arrShieldflags = {false, false};
            Hit(h, 10, h);
            const eng::Transform* number = LastNumber()->transform();
            EXPECT_EQ(number->parent(), battle->m_FontManager->transform());
            // The sideways offset varies, so it can only be checked against its limit, and eight
            // hits give several samples; the height has no spread and must match exactly.
            EXPECT_LE(std::abs(number->position().x - at.x), c.spread);
            EXPECT_FLOAT_EQ(number->position().y, at.y);
            EXPECT_FLOAT_EQ(number->localScale().x, c.scale);
        }
    }
}

TEST_F(HeroLifeTest, ADecoyReportsItsHp) {
    csHero* h = BattleHero(1, true);
    battle->m_Decoyhero = h;
    Hit(h, 100, h);
    EXPECT_FLOAT_EQ(battle->decoyhp, 900);
}

// ---- death and revive ----

TEST_F(HeroLifeTest, AFatalHitEndsTheShip) {
    csHero* h = OwnHero();
    csActiveskill* slot = AddActiveslot(h, 3, 10);
    h->HP(50);
    // The return value reports death. 50 minus 100 is stored as 0, not as a negative amount.
    EXPECT_TRUE(Hit(h, 100));
    EXPECT_DOUBLE_EQ(h->HP(), 0);
    EXPECT_TRUE(h->DEAD());
    EXPECT_FALSE(Bar(h)->gameObject()->activeSelf());
    EXPECT_FALSE(h->m_tfShipweapon->gameObject()->activeSelf());
    EXPECT_EQ(slot->m_iDeletecount, 1);
    EXPECT_EQ(battle->deadheroes, 1);
    EXPECT_DOUBLE_EQ(eng::PlayerPrefs::GetDouble(csResumeSnapshot::Key("GAMING.HP"), -1), 0);
    EXPECT_EQ(FigureOf(h)->GetCurrent(0)->animationName(), "destroy");
    // The explosion is not there at the moment of the hit. It appears, and the ship shrinks to
    // nothing, once the steps below have run.
    EXPECT_EQ(battle->m_EffectManager->childCount(), 0);
    step.Step(2);
    EXPECT_EQ(h->transform()->localScale(), eng::Vector3(0, 0, 0));
    EXPECT_EQ(battle->m_EffectManager->childCount(), 1);
    // A dead hero takes no more hits.
    EXPECT_FALSE(Hit(h, 100));
}

TEST_F(HeroLifeTest, ASliverOfHpBelowTheDeadMarkIsDeath) {
    csHero* h = OwnHero();
    // The hit leaves 0.0005 HP, which is above zero and still has to count as dead; a comparison
    // with exactly zero would leave the hero alive.
    h->HP(100.0005);
    EXPECT_TRUE(Hit(h, 100));
    EXPECT_EQ(battle->deadheroes, 1);
}

TEST_F(HeroLifeTest, ADecoyCopyIsDestroyedOnlyInTheDecoyBattle) {
    struct Case {
        int32_t battletype;
        bool copy;
        bool destroyed;
    };
    for (const Case c : {Case{3, true, true}, Case{3, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(c.battletype * 10 + c.copy);
        mode->m_iBattletype = c.battletype;
        // Held in a Ref because it reads as null once the object is destroyed, which is what the
        // check below relies on; a raw pointer could not be tested that way.
        eng::Ref<csHero> h = BattleHero(1, c.copy);
        h->HP(10);
        Hit(h.get(), 100, h.get());
        step.Step(3);
        EXPECT_EQ(h.get() == nullptr, c.destroyed);
        if (h) {
            EXPECT_EQ(h->transform()->localScale(), eng::Vector3(0, 0, 0));
        }
    }
}

TEST_F(HeroLifeTest, RevivePassivesBringTheHeroBackOnceEachUntilAContinue) {
    csHero* h = OwnHero();
    csGreenmushroom* first = AddRevive(h, 0.5f, 3);
    csGreenmushroom* second = AddRevive(h, 0.25f, 2);
    // Each revive leaves its own invincibility behind, so the shield fields are cleared before the
    // next blow. The HP is lowered to 10 so that a hit of 100 kills.
    const auto fatal = [&] {
        h->m_fShieldtime = 0;
        h->m_arrShieldflags = {false, false};
        h->HP(10);
        Hit(h, 100);
    };
    fatal();
    // The passives are used in slot order and once each: the first restores 0.5 * 1000 = 500 with
    // 3 s of shield, the second 250 with 2 s, and the third blow finds none left.
    EXPECT_DOUBLE_EQ(h->HP(), 500);
    EXPECT_TRUE(h->m_arrShieldflags[1]);
    EXPECT_FLOAT_EQ(h->m_fShieldtime, 3);
    EXPECT_TRUE(Bar(h)->gameObject()->activeSelf());
    EXPECT_EQ(battle->deadheroes, 0);

    fatal();
    EXPECT_DOUBLE_EQ(h->HP(), 250);
    EXPECT_FLOAT_EQ(h->m_fShieldtime, 2);

    fatal();
    EXPECT_DOUBLE_EQ(h->HP(), 0);
    EXPECT_EQ(battle->deadheroes, 1);

    h->m_sldActiveskill = eng::GameObject::Create("Gauge")->AddComponent<eng::Image>();
    // Continuing after death makes both used passives available again and empties the skill gauge,
    // which had to be created above for the check.
    h->Resurrection({});
    EXPECT_FLOAT_EQ(h->m_sldActiveskill->fillAmount(), 0);
    EXPECT_FALSE(first->m_bUsed);
    EXPECT_FALSE(second->m_bUsed);
    EXPECT_TRUE(first->IsResurrection());
    EXPECT_TRUE(second->IsResurrection());
}

// ---- healing ----

TEST_F(HeroLifeTest, HealingRaisesHpUpToItsLimits) {
    struct Case {
        const char* name;
        double hp;
        float healup, amount;
        float maxenergy;  // a main-weapon-up passive's limit; below 0 none
        double expected;
        const char* number;
    };
    // The label shows the healing with its bonus, cut to a whole number, not the HP really gained:
    // at 950 of 1000 a heal of 100 adds 50 but shows 100. A passive's limit of 600 stops 400 + 300
    // there, while a limit of 2000 has no effect.
    const Case cases[] = {
        {"Plain", 400, 0, 100, -1, 500, "100"},
        {"HealBonus", 400, 0.25f, 100, -1, 525, "125"},
        {"FractionDropped", 400, 0, 33.7f, -1, 433.7, "33"},
        {"CappedAtTotal", 950, 0, 100, -1, 1000, "100"},
        {"CappedByThePassive", 400, 0, 300, 600, 600, "300"},
        {"PassiveAboveTotal", 400, 0, 300, 2000, 700, "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        csHero* h = OwnHero();
        h->HP(c.hp);
        h->m_fHealup = c.healup;
        if (c.maxenergy >= 0) AddPassiveslot<csMainweaponup>(h)->m_fMaxenergy = c.maxenergy;
        const int plays = Plays(sound->m_SpaceshipSource.get(), "QELM_SE_00_GAIN_HP");
        h->Heal(c.amount);
        // A tolerance is needed because 33.7 passes through a float and does not equal the double
        // 433.7 exactly after the addition.
        EXPECT_NEAR(h->HP(), c.expected, 1e-4);
        ASSERT_NE(LastNumber(), nullptr);
        EXPECT_EQ(Label(LastNumber()), c.number);
        EXPECT_EQ(Plays(sound->m_SpaceshipSource.get(), "QELM_SE_00_GAIN_HP"), plays + 1);
        // Removes the label at once, so the next case can't mistake it for its own.
        eng::DestroyImmediate(LastNumber());
    }
}

TEST_F(HeroLifeTest, OnlyTheFirstMainWeaponUpPassiveLimitsHealing) {
    csHero* h = OwnHero();
    h->HP(400);
    // The first limit of 900 lets 700 through. Were the lower limit or the last passive decisive,
    // the result would stop at 500.
    AddPassiveslot<csMainweaponup>(h)->m_fMaxenergy = 900;
    AddPassiveslot<csMainweaponup>(h)->m_fMaxenergy = 500;
    h->Heal(300);
    EXPECT_DOUBLE_EQ(h->HP(), 700);
}

TEST_F(HeroLifeTest, HealNumbersAndSoundNeedTheClockAndTheOwnHero) {
    struct Case {
        const char* name;
        bool own, timing, dead;
        bool number, sound;
    };
    // Healing and its feedback are separate: with the clock stopped the HP still rises to 500,
    // silently. A striker shows the number without the sound, and a dead hero gains nothing at
    // all.
    for (const Case c :
         {Case{"OwnHero", true, true, false, true, true}, Case{"Striker", false, true, false, true, false},
          Case{"ClockStopped", true, false, false, false, false},
          Case{"Dead", true, true, true, false, false}}) {
        SCOPED_TRACE(c.name);
        battle->m_bGametiming = c.timing;
        csHero* h = c.own ? OwnHero() : BattleHero<csNewstriker>();
        h->HP(c.dead ? 0 : 400);
        const int numbers = Numbers();
        const int plays = Plays(sound->m_SpaceshipSource.get(), "QELM_SE_00_GAIN_HP");
        h->Heal(100);
        EXPECT_DOUBLE_EQ(h->HP(), c.dead ? 0 : 500);
        EXPECT_EQ(Numbers() - numbers, c.number ? 1 : 0);
        EXPECT_EQ(Plays(sound->m_SpaceshipSource.get(), "QELM_SE_00_GAIN_HP") - plays, c.sound ? 1 : 0);
    }
}

TEST_F(HeroLifeTest, SetHpAndSetApReachTheBar) {
    csHero* h = OwnHero();
    Bar(h)->InitApUI(50);
    h->SetHP(250);
    h->SetAP(30);
    EXPECT_DOUBLE_EQ(h->HP(), 250);
    EXPECT_FLOAT_EQ(Bar(h)->m_sldHPBar->value(), 0.25f);
    EXPECT_EQ(h->AP(), 30);
    EXPECT_EQ(Bar(h)->AP(), 30);
}

}  // namespace
