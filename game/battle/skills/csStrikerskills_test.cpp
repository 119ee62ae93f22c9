// The striker's skill components over a stepped battle: windows, event answers,
// the values the striker's shooting reads, and the set-up by keyword.
#include "game/battle/skills/csStrikerskills.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/StrikerTestWorld.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/csWeird.h"
#include "game/battle/skills/csStrikerskillTable.h"

namespace {

using strikertest::TargetUnit;

// Builds a skill row in memory. A null `data3` and an empty `types` leave their optional fields
// unset, not set to an empty value, so a test can also cover the branch where the row has no such
// field.
std::shared_ptr<jsStrikerskill> Row(float data1, float data2, const char* data3 = nullptr,
                                    std::vector<jsAttackMissile> types = {}) {
    auto k = std::make_shared<jsStrikerskill>();
    k->ATTACKDATA1 = data1;
    k->ATTACKDATA2 = data2;
    if (data3) k->ATTACKDATA3 = data3;
    if (!types.empty()) k->MISSILETYPE = std::move(types);
    return k;
}

// One missile type for a row's list. The skills read TIME mostly as a length in seconds and POWER
// as a share or coefficient, so most tests name only these two.
jsAttackMissile Type(float time, float power = 0.f, int32_t index = 0, const char* axis = nullptr) {
    jsAttackMissile m;
    m.TIME = time;
    m.POWER = power;
    m.UNIQINDEX = index;
    if (axis) m.AXISNAME = axis;
    return m;
}

// Adds one striker at the origin to the stepped world. Tests add components to it directly, which
// skips the keyword table, so a test that goes through the striker's own methods must also set the
// striker's reference by hand.
class csStrikerskillsTest : public strikertest::StrikerWorld {
protected:
    void SetUp() override {
        StrikerWorld::SetUp();
        s = MakeStriker({});
    }
    // Puts an ailment on a unit as a child object, without the game's own way of inflicting it.
    // Its row carries only TYPEINDEX, the number by which the skills tell ailments apart.
    csWeird* Ailment(csCharacter* unit, int32_t kind, int32_t remain) {
        auto row = std::make_shared<jsStrikerWeird>();
        row->TYPEINDEX = kind;
        auto* w = eng::GameObject::Create("WEIRD", unit->gameObject())->AddComponent<csWeird>();
        w->m_lpWeirddata = row;
        w->REMAINTIME(remain);
        return w;
    }
    // Lists the missiles under the manager in creation order; tests rely on that order when they
    // take the last one or index into the list.
    std::vector<csMissile*> Missiles() const {
        return battle->m_MissileManager->GetComponentsInChildren<csMissile>();
    }
    csStriker* s = nullptr;
};

// ---- the timed windows ----

struct WindowCase {
    const char* name;
    bool openAtFirst;  // before the first call-out
    bool restarts;     // a second call-out restarts the timer
    // Adds the component to the striker and puts `length` into the row field from which that kind
    // takes its window length.
    std::function<csStrikerskill*(csStriker*, float length)> make;
    std::function<bool(const csStrikerskill*)> open;  // read through what the striker reads
};

class csStrikerskillsWindowTest : public csStrikerskillsTest,
                                  public ::testing::WithParamInterface<WindowCase> {};

// With a length of 2 s and call-outs at 0 s and 1 s, the checks fall at 2.25 s and 3.25 s. A kind
// that keeps its first timer is closed by 2 s; a kind that restarts stays open until 3 s.
TEST_P(csStrikerskillsWindowTest, OpensAtTheCallOutAndClosesAfterItsLength) {
    const WindowCase& c = GetParam();
    csStrikerskill* k = c.make(s, 2.f);
    EXPECT_EQ(c.open(k), c.openAtFirst);
    k->ShowStriker();
    EXPECT_TRUE(c.open(k));
    step.RunFor(1.f);
    k->ShowStriker();  // a second call-out within the window
    step.RunFor(1.25f);
    EXPECT_EQ(c.open(k), c.restarts);  // the first timer closes it at its own time
    step.RunFor(1.f);
    // At 3.25 s even a window restarted at 1 s has ended.
    EXPECT_FALSE(c.open(k));
}

// A row with no time means no limit, so no closing task may start. A task started with length 0
// would close the window almost at once, and 10 s of stepping would show it.
TEST_P(csStrikerskillsWindowTest, ALengthOfZeroOrLessKeepsItOpen) {
    const WindowCase& c = GetParam();
    for (const float length : {0.f, -1.f}) {
        csStrikerskill* k = c.make(s, length);
        k->ShowStriker();
        step.RunFor(10.f);
        EXPECT_TRUE(c.open(k)) << length;
        // Removed at once so that the next length is tried with a single component of the kind on
        // the striker.
        eng::DestroyImmediate(k);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, csStrikerskillsWindowTest,
    ::testing::Values(WindowCase{"timelimitpowerup", true, false,
                                 [](csStriker* s, float len) {
                                     auto* k = s->gameObject()->AddComponent<csTimelimitpowerup>();
                                     // This kind takes its length from ATTACKDATA1; the others in
                                     // this list take it from the first missile type's TIME.
                                     k->InitTimelimitpowerup(Row(len, 0.5f), s);
                                     return k;
                                 },
                                 [](const csStrikerskill* k) {
                                     // An open window gives 1 + 0.5 and a closed one 1. The exact
                                     // comparison holds because 0.5 and 1.5 have exact binary
                                     // values.
                                     return static_cast<const csTimelimitpowerup*>(k)->POWERUP() == 1.5f;
                                 }},
                      WindowCase{"timelimitMainspeed", true, false,
                                 [](csStriker* s, float len) {
                                     auto* k = s->gameObject()->AddComponent<csTimelimitMainspeed>();
                                     k->InitTimelimitSpeedup(Row(0.1f, 0.2f, nullptr, {Type(len)}), s);
                                     return k;
                                 },
                                 [](const csStrikerskill* k) {
                                     const auto* m = static_cast<const csTimelimitMainspeed*>(k);
                                     // Both values must be the row's own, passed through
                                     // unchanged, so comparing with the same float literals is
                                     // exact.
                                     return m->SPEEDUPDELTA1TIME() == 0.1f &&
                                            m->SPEEDUPNEXTDELTATIME() == 0.2f;
                                 }},
                      WindowCase{"attackcountPowerup", true, false,
                                 [](csStriker* s, float len) {
                                     auto* k = s->gameObject()->AddComponent<csAttackcountPowerup>();
                                     k->InitAttackcountPowerup(Row(0.1f, 1.f, nullptr, {Type(len)}), s);
                                     // Reads the flag itself: with no unit hit, POWERUP() is 1
                                     // whether the window is open or closed and could not tell the
                                     // two apart.
                                     return k;
                                 },
                                 [](const csStrikerskill* k) { return k->ISWINDOW(); }},
                      WindowCase{"timelimitWeapondist", true, false,
                                 [](csStriker* s, float len) {
                                     auto* k = s->gameObject()->AddComponent<csTimelimitWeapondist>();
                                     k->InitTimelimitWeapondist(Row(5.f, 0.f, nullptr, {Type(len)}), s);
                                     return k;
                                 },
                                 [](const csStrikerskill* k) {
                                     return static_cast<const csTimelimitWeapondist*>(k)->ISMAINDISTUP();
                                 }},
                      WindowCase{"removemissile", false, true,
                                 [](csStriker* s, float len) {
                                     auto* k = s->gameObject()->AddComponent<csStrikerRemovemissile>();
                                     // The hero is null because this window depends only on the
                                     // striker and the row. The window is counted in whole
                                     // seconds, so a length of 2 takes two waits of 1 s.
                                     k->InitRemovemissile(Row(1.f, 0.f, "Fx", {Type(len)}), s, nullptr);
                                     return k;
                                 },
                                 [](const csStrikerskill* k) {
                                     // Reads the kind's own flag, which starts false; the base
                                     // window flag is not used by this kind.
                                     return static_cast<const csStrikerRemovemissile*>(k)->ISREMOVEMISSILE();
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(csStrikerskillsTest, AttackCountCountsEachUnitOncePerWindowUpToItsCap) {
    auto* k = s->gameObject()->AddComponent<csAttackcountPowerup>();
    // Each different unit adds 0.1, the total bonus stops at 0.25, and the window lasts 1 s.
    k->InitAttackcountPowerup(Row(0.1f, 0.25f, nullptr, {Type(1.f)}), s);
    TargetUnit* a = MakeEnemy({0.f, 10.f, 0.f});
    TargetUnit* b = MakeEnemy({1.f, 10.f, 0.f});
    k->ShowStriker();
    k->OnHitMonster(a);
    // The repeated hit on the same unit adds nothing, so the power is 1.1 and not 1.2.
    k->OnHitMonster(a);
    EXPECT_FLOAT_EQ(k->POWERUP(), 1.1f);
    k->OnHitMonster(b);
    EXPECT_FLOAT_EQ(k->POWERUP(), 1.2f);
    // Three more units make five in all, which would give 1.5 without the cap.
    for (int i = 0; i < 3; ++i) k->OnHitMonster(MakeEnemy({2.f + static_cast<float>(i), 10.f, 0.f}));
    EXPECT_FLOAT_EQ(k->POWERUP(), 1.25f);  // capped at ATTACKDATA2
    step.RunFor(1.25f);
    EXPECT_FLOAT_EQ(k->POWERUP(), 1.f);  // the window closed and forgot the units
    k->OnHitMonster(a);
    EXPECT_FLOAT_EQ(k->POWERUP(), 1.f);  // and counts no more
}

TEST_F(csStrikerskillsTest, WeaponDistWidensTheSensorAndBodyForItsWindowOnly) {
    auto* k = s->gameObject()->AddComponent<csTimelimitWeapondist>();
    auto other = std::make_shared<jsMissiledata>();
    other->UNIQINDEX = 9;
    // Registered before the set-up, so that the index 9 in the missile type leads to this row.
    data->m_hashMissiles[9] = other;
    k->InitTimelimitWeapondist(Row(5.f, 0.f, nullptr, {Type(1.f, 0.f, 9)}), s);
    EXPECT_EQ(k->MISSILEDATA(), other);
    EXPECT_FLOAT_EQ(k->UPDIST(), 5.f);
    const auto* sensor = s->MYGAMEMANAGER()->GetComponent<eng::CircleCollider2D>();
    const auto* body = s->m_tfAxis->GetComponent<eng::CircleCollider2D>();
    const float far = strikertest::kWeaponDist + 5.f;
    // The second round shows that closing puts the original radius back and that the next call-out
    // widens from there; a leftover of 5 from round one would show in the second round.
    for (int round = 0; round < 2; ++round) {
        k->ShowStriker();
        EXPECT_FLOAT_EQ(sensor->radius(), far);
        EXPECT_FLOAT_EQ(body->radius(), far * 0.35f);  // the basic skill is ranged
        // A call-out inside an open window must not add the 5 again. Both timers end about 1 s
        // from here, so 1.25 s is past both.
        k->ShowStriker();
        step.RunFor(1.25f);
        EXPECT_FLOAT_EQ(sensor->radius(), strikertest::kWeaponDist);
        EXPECT_FLOAT_EQ(body->radius(), strikertest::kWeaponDist * 0.35f);
    }
    k->ShowStriker();
    // The leave closes the window ahead of its timer and must restore the radius as well as the
    // flag.
    k->HideStriker();
    EXPECT_FALSE(k->ISMAINDISTUP());
    EXPECT_FLOAT_EQ(sensor->radius(), strikertest::kWeaponDist);
}

TEST_F(csStrikerskillsTest, WeaponDistWithoutItsMissileRowKeepsTheWeaponShot) {
    auto* k = s->gameObject()->AddComponent<csTimelimitWeapondist>();
    // Index 99 is not in the missile data, so the lookup gives none. The time of 0 keeps the
    // window open for the shot below.
    k->InitTimelimitWeapondist(Row(5.f, 0.f, nullptr, {Type(0.f, 0.f, 99)}), s);  // no row 99
    // The striker's shooting reads the skill through this reference, which the keyword table would
    // otherwise set.
    s->m_lpTimelimitWeapondist = k;
    k->ShowStriker();
    const csMissile* m = s->CreateMissile(0.f);
    ASSERT_NE(m, nullptr);
    // The two effects are separate: the shot falls back to the weapon's own missile data, yet
    // still flies the extra 5.
    EXPECT_EQ(m->m_lpMissiledata, data->m_hashMissiles[strikertest::kShotIndex]);
    EXPECT_FLOAT_EQ(m->m_fDist, strikertest::kWeaponDist + 5.f);
}

TEST_F(csStrikerskillsTest, WeirdCooltimeWithoutItsAilmentRowMatchesNothing) {
    auto* k = s->gameObject()->AddComponent<csWeirdCooltime>();
    // No ailment row is registered under this name, so the skill has no kind to look for.
    k->InitWeirdCooltime(Row(0.5f, 0.f, "NOSUCH"), s, hero);
    s->m_lpWeirdCooltime = k;
    auto* slot = eng::GameObject::Create("Slot0")->AddComponent<csNewstriker>();
    slot->SetEnabled(false);
    hero->m_objStrikers[0] = slot;
    hero->m_fStrikercooltime = {40.f, 0.f};
    // Kind 0 is chosen on purpose: a missing row read as kind 0 would match this ailment and cut
    // the cooldown of 40.
    Ailment(MakeEnemy({0.f, 10.f, 0.f}), 0, 3);  // an ailment of kind 0
    s->ShowStriker(nullptr, false, nullptr);
    // The slot is filled and the enemy has an ailment, so only the missing row can be why the
    // cooldown is untouched.
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 40.f);
    EXPECT_FLOAT_EQ(k->TIMERATE(), 0.5f);
    EXPECT_EQ(k->HERO(), hero);
}

// ---- values for the shooting ----

TEST_F(csStrikerskillsTest, ValuesWithoutARowChangeNothing) {
    // None of these components has had its set-up call. The multipliers must then be 1, not 0,
    // since shots are scaled by them, and the salvo must give null and not read a missing row.
    auto* o = s->gameObject();
    EXPECT_FLOAT_EQ(o->AddComponent<csReloadpowerup>()->GetReloadpower(), 1.f);
    EXPECT_FLOAT_EQ(o->AddComponent<csTimelimitpowerup>()->POWERUP(), 1.f);
    EXPECT_FLOAT_EQ(o->AddComponent<csDistancepowerup>()->POWERUP(), 1.f);
    EXPECT_FLOAT_EQ(o->AddComponent<csAttackcountPowerup>()->POWERUP(), 1.f);
    EXPECT_FLOAT_EQ(o->AddComponent<csStrengthenTwoside>()->POWERUP(), 1.f);
    EXPECT_EQ(o->AddComponent<csRoloadignite>()->ShootMissile(), nullptr);
}

TEST_F(csStrikerskillsTest, ReloadPowerIsDrawnBetweenItsBounds) {
    auto* k = s->gameObject()->AddComponent<csReloadpowerup>();
    k->InitReloadpowerup(Row(1.2f, 1.5f), s);
    // The value is random, so repeated draws check that it stays in range; both bounds are allowed
    // results.
    for (int i = 0; i < 50; ++i) {
        const float r = k->GetReloadpower();
        EXPECT_GE(r, 1.2f);
        EXPECT_LE(r, 1.5f);
    }
    auto* d = s->gameObject()->AddComponent<csDistancepowerup>();
    d->InitDistancepowerup(Row(12.f, 30.f), s);
    EXPECT_FLOAT_EQ(d->DISTANCE(), 12.f);
    // ATTACKDATA2 is a percentage here: 1 + 30 / 100 = 1.3. The timed power-up above takes a plain
    // share instead, where 0.5 gives 1.5.
    EXPECT_FLOAT_EQ(d->POWERUP(), 1.3f);
}

TEST_F(csStrikerskillsTest, IgniteFiresItsSalvoFromEveryNamedChild) {
    auto* k = s->gameObject()->AddComponent<csRoloadignite>();
    jsAttackMissile salvo = Type(10.f, 2.f, strikertest::kShotIndex, "A,B");
    // Two rounds, each fired from every child whose name is in the list "A,B".
    salvo.SHOOTCOUNT = 2;
    jsWeirdtag burn;
    burn.TYPE = "BURN";
    salvo.WEIRD = std::vector<jsWeirdtag>{burn};
    auto row = Row(0.f, 0.f, "Flash", {salvo});
    row->RANGETYPE = 1;
    k->InitReloadignite(row, s, s->m_tfWeapon.get());
    const csMissile* last = k->ShootMissile();
    const auto all = Missiles();
    // The weapon has two children named "A" and one named "B", so a round is three missiles and
    // two rounds are six.
    ASSERT_EQ(all.size(), 6u);  // two rounds of "A", "A", "B"
    EXPECT_EQ(last, all.back());
    EXPECT_EQ(last->m_iHeroattacktype, 2);
    // The type's POWER of 2 is already multiplied into the hit value, 100 * 2 = 200, so the
    // coefficient below stays 1 and does not count it twice.
    EXPECT_FLOAT_EQ(last->MISSILEPOWER(), 200.f);
    EXPECT_FLOAT_EQ(last->m_fWeaponpower, 1.f);
    ASSERT_EQ(last->m_arrWeirdtags.size(), 1u);
    EXPECT_FLOAT_EQ(last->m_arrWeirdtags[0].m_fPower, 100.f);
    // The ailment tag carries the RANGETYPE of the skill row, set to 1 above.
    EXPECT_EQ(last->m_arrWeirdtags[0].m_iRangetype, 1);
    int flashes = 0;
    for (int i = 0; i < s->gameObject()->childCount(); ++i)
        flashes += s->gameObject()->GetChild(i)->name() == "Flash(Clone)";
    // Six missiles but two flashes: the muzzle effect is shown once for each round, not once for
    // each missile.
    EXPECT_EQ(flashes, 2);
    // Just past the effect's life of 2 s, after which no flash may be left on the striker.
    step.RunFor(2.1f);
    flashes = 0;
    for (int i = 0; i < s->gameObject()->childCount(); ++i)
        flashes += s->gameObject()->GetChild(i)->name() == "Flash(Clone)";
    EXPECT_EQ(flashes, 0);

    salvo.SHOOTCOUNT = 0;
    // Running the set-up again on the same component replaces its row. With a shot count of 0 no
    // missile is made, so there is none to return.
    k->InitReloadignite(Row(0.f, 0.f, nullptr, {salvo}), s, s->m_tfWeapon.get());
    EXPECT_EQ(k->ShootMissile(), nullptr);
}

// ---- the hero's values ----

TEST_F(csStrikerskillsTest, ArmourComesAfterAQuietSpellAndGoesWithAHitOrTheLeave) {
    auto* k = s->gameObject()->AddComponent<csMainarmortime>();
    // The armour is worth 30 and needs 3 s without a hit.
    k->InitMainarmortime(Row(30.f, 3.f, "Fx", {Type(0.5f)}), s, hero);
    k->ShowStriker();
    step.RunFor(2.5f);
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), 0.f);
    // 2.5 s + 0.6 s is 3.1 s since the call-out, just past the 3 s needed.
    step.RunFor(0.6f);
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), 30.f);
    // The hit takes the 30 back and starts the quiet time from 0 again.
    k->OnDamageHero();
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), 0.f);
    battle->m_bGametiming = false;  // a stopped clock counts nothing
    step.RunFor(4.f);
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), 0.f);
    battle->m_bGametiming = true;
    // The 4 s with the clock stopped did not count, so the full 3 s are needed from here.
    step.RunFor(3.f);
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), 30.f);
    // The leave must give back the armour that is in force, or the hero would keep it with no
    // striker out. A second subtraction by the hit that follows would show as -30.
    k->HideStriker();
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), 0.f);
    k->OnDamageHero();  // a hit after the leave takes nothing back again
    EXPECT_FLOAT_EQ(hero->ARMORUPVALUE(), 0.f);
}

TEST_F(csStrikerskillsTest, RevivalAtOnceThenOnlyAfterItsWaveStarts) {
    auto* k = s->gameObject()->AddComponent<csStrikerResurrection>();
    // Half of the total HP on revival and two wave starts between revivals. The hero's total is
    // 1000, hence the 500 below.
    k->InitStrikerResurrection(Row(0.5f, 2.f, "Fx"), s, hero);
    k->ShowStriker();
    // The HP is set directly, so the hero's own damage handling doesn't call the skill; the test
    // alone decides when the notice comes.
    hero->m_dHP = 0;
    k->OnDamageHero(false);  // not fatal: nothing
    EXPECT_DOUBLE_EQ(hero->HP(), 0.0);
    // The call-out filled the counter to 2, so this fatal hit revives at once and empties it.
    k->OnDamageHero(true);
    EXPECT_DOUBLE_EQ(hero->HP(), 500.0);
    hero->m_dHP = 0;
    // One wave start of the two needed: the fatal hit that follows is left unanswered and the HP
    // stays 0.
    k->StartWave();
    k->OnDamageHero(true);
    EXPECT_DOUBLE_EQ(hero->HP(), 0.0);
    // The second start fills the counter. The refused hit in between did not reset it.
    k->StartWave();
    k->OnDamageHero(true);
    EXPECT_DOUBLE_EQ(hero->HP(), 500.0);
}

TEST_F(csStrikerskillsTest, MoveupChangesTheHeroSpeedOnceInItsLife) {
    struct Case {
        const char* name;
        bool showFirst;
        float change;
    };
    // The first notice decides the change for good: -2 when the call-out comes first, +2 when the
    // leave does.
    for (const Case c : {Case{"calledOutFirst", true, -2.f}, Case{"leftFirst", false, 2.f}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one hero, so the change left by the case before must be cleared.
        hero->SPEEDUPVALUE(0.f);
        auto* k = s->gameObject()->AddComponent<csStrikerMoveup>();
        k->InitStrikerMoveup(Row(2.f, 3.f, nullptr, {Type(0.f, 0.5f)}), s, hero);
        // The second round repeats both notices; if they counted again, the final speed would
        // differ from a single change.
        for (int i = 0; i < 2; ++i) {
            if (c.showFirst) k->ShowStriker();
            k->HideStriker();
            if (!c.showFirst) k->ShowStriker();
        }
        EXPECT_FLOAT_EQ(hero->SPEEDUPVALUE(), c.change);
        eng::DestroyImmediate(k);
    }
    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), 100.f);  // not a mission of its element
}

TEST_F(csStrikerskillsTest, MoveupRaisesWeaponPowerInAMissionOfItsElement) {
    struct Case {
        const char* name;
        int32_t battletype, element;
        float power;
    };
    // The mission type is read from this component, so the battle needs a wave manager that
    // carries one.
    battle->m_WaveManager = eng::GameObject::Create("Waves");
    auto* mode = battle->m_WaveManager->AddComponent<csWaveManager>();
    // The row's ATTACKDATA2 of 3 is the element it asks for. Only battle type 1 with element 3
    // raises the power, 100 * (1 + 0.5) = 150; each other case breaks just one of the two
    // conditions.
    for (const Case c : {Case{"missionOfItsElement", 1, 3, 150.f}, Case{"otherElement", 1, 2, 100.f},
                         Case{"notAMission", 4, 3, 100.f}}) {
        SCOPED_TRACE(c.name);
        mode->m_iBattletype = c.battletype;
        battle->m_iElement = c.element;
        // A new striker for each case, because the raise is made on the striker's weapon power
        // during set-up and would carry over.
        csStriker* t = MakeStriker({});
        t->gameObject()->AddComponent<csStrikerMoveup>()->InitStrikerMoveup(
            Row(0.f, 3.f, nullptr, {Type(0.f, 0.5f)}), t, hero);
        EXPECT_FLOAT_EQ(t->WEAPONPOWER(), c.power);
    }
}

TEST_F(csStrikerskillsTest, MoveupTwoLendsSpeedAndTurnWhileOut) {
    hero->TURNING(200.f);
    auto* k = s->gameObject()->AddComponent<csStrikerMoveup2>();
    // Lends 1.5 speed and a tenth of the present turning: 200 + 200 * 0.1 = 220.
    k->InitStrikerMoveup(Row(1.5f, 0.1f), s, hero);
    k->ShowStriker();
    // Repeated calls, here and at the leave, must not stack: a second loan would give a speed of
    // 3, and a second return would leave it at -1.5.
    k->ShowStriker();
    EXPECT_FLOAT_EQ(hero->SPEEDUPVALUE(), 1.5f);
    EXPECT_FLOAT_EQ(hero->TURNING(), 220.f);
    k->HideStriker();
    k->HideStriker();
    EXPECT_FLOAT_EQ(hero->SPEEDUPVALUE(), 0.f);
    EXPECT_FLOAT_EQ(hero->TURNING(), 200.f);
}

TEST_F(csStrikerskillsTest, CallOutCutsTheSlotCooldownsAndTheLeaveLendsPower) {
    auto* slot = eng::GameObject::Create("Slot1")->AddComponent<csNewstriker>();
    slot->SetEnabled(false);
    hero->m_objStrikers[1] = slot;
    // Slot 0 has a cooldown but no striker in it, while slot 1 has both, so the two values show
    // whether empty slots are skipped.
    hero->m_fStrikercooltime = {40.f, 20.f};
    auto* k = s->gameObject()->AddComponent<csReduceCooltime>();
    k->InitReduceCooltime(Row(0.25f, 3.f, nullptr, {Type(0.f, 0.5f)}), s, hero);
    k->ShowStriker();
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[0], 40.f);  // an empty slot keeps its value
    // A cut by the share 0.25: 20 * (1 - 0.25) = 15.
    EXPECT_FLOAT_EQ(hero->m_fStrikercooltime[1], 15.f);

    csStriker* plain = MakeStriker({3.f, 0.f, 0.f});
    k->HideStriker(plain);  // element 0: no loan
    EXPECT_FLOAT_EQ(plain->WEAPONPOWER(), 100.f);
    // Copies the striker data before changing the element, since the original is shared with the
    // other strikers of the test.
    auto fire = std::make_shared<jsStrikerdata>(*striker);
    fire->ELEMENT = 3;
    csStriker* partner = MakeStriker({6.f, 0.f, 0.f});
    partner->m_lpStrikerdata = fire;
    k->HideStriker(partner);
    // The partner's element 3 equals ATTACKDATA2, so it is lent half of its power: 100 * 1.5.
    EXPECT_FLOAT_EQ(partner->WEAPONPOWER(), 150.f);
    // The next call-out ends the loan: the power goes back to 100 and the partner is forgotten, so
    // the same loan can't be taken back twice.
    k->ShowStriker();
    EXPECT_FLOAT_EQ(partner->WEAPONPOWER(), 100.f);
    EXPECT_EQ(k->m_lpPartner.get(), nullptr);
}

// ---- answers to hits and deaths ----

TEST_F(csStrikerskillsTest, TwiceWeirdLengthensEachAilmentOfItsKindOnce) {
    auto kind = std::make_shared<jsStrikerWeird>();
    kind->TYPEINDEX = 5;
    // The skill finds its kind by the name in ATTACKDATA3, so the row must be registered under
    // that name before the set-up call.
    data->m_hashStrikerweirddata["FREEZE"] = kind;
    auto* k = s->gameObject()->AddComponent<csTwiceWeird>();
    k->InitTwiceWeird(Row(0.f, 0.f, "FREEZE", {Type(2.f)}), s, hero);
    TargetUnit* unit = MakeEnemy({0.f, 10.f, 0.f});
    csWeird* frozen = Ailment(unit, 5, 3);
    csWeird* other = Ailment(unit, 2, 3);
    k->ShowStriker();
    EXPECT_TRUE(k->CheckTarget(unit));
    // Called twice on purpose: the second call still answers true, but the ailment is already
    // remembered, so 3 becomes 6 and not 12.
    EXPECT_TRUE(k->CheckTarget(unit));
    EXPECT_EQ(frozen->REMAINTIME(), 6);
    // The ailment of kind 2 on the same unit keeps its time, so the match is made for each ailment
    // and not for the whole unit.
    EXPECT_EQ(other->REMAINTIME(), 3);
    // Ends the ailment behind the skill's back, leaving a dead entry that the clean-up in the
    // following steps has to drop.
    eng::DestroyImmediate(frozen->gameObject());
    step.Step(2);
    EXPECT_TRUE(k->m_arrWeirds.empty());  // the clean-up forgets ailments that ended
    csWeird* again = Ailment(unit, 5, 4);
    k->CheckTarget(unit);
    // The leave clears the list of ailments already lengthened.
    k->HideStriker();
    EXPECT_TRUE(k->m_arrWeirds.empty());
    k->CheckTarget(unit);  // a new call-out period lengthens it once more
    // Doubled once in each period: 4 to 8 before the leave, then 8 to 16 after it.
    EXPECT_EQ(again->REMAINTIME(), 16);
}

TEST_F(csStrikerskillsTest, RelaunchSplitsOnlyPassiveHitsOfItsMissile) {
    auto shot = data->m_hashMissiles[strikertest::kShotIndex];
    auto* k = s->gameObject()->AddComponent<csStrikerRelaunch>();
    // The 0.7 is the coefficient the split shots must carry; the row's two data values are left at
    // 0.
    k->InitStrikerRelaunch(Row(0.f, 0.f, nullptr, {Type(0.f, 0.7f)}), s, hero, shot);
    s->m_lpStrikerRelaunch = k;
    TargetUnit* unit = MakeEnemy({0.f, 10.f, 0.f});
    auto* from = eng::GameObject::Create("From", battle->m_MissileManager.get())->AddComponent<csMissile>();
    // The 80 is the hit value of the first missile, which both split shots must take over
    // unchanged.
    from->InitMissile(true, s, shot, 0.f, 0.f, 5.f, 1.f, 80.f, 0, 0.f, nullptr, nullptr, 0, 0.f, 0.f, 0.f, 1,
                      0.f, false, 0, 0.f, false, nullptr);
    // A copy with equal contents at another address. It must not relaunch, because the skill
    // compares which data object was hit with and not what is in it.
    const auto other = std::make_shared<jsMissiledata>(*shot);

    struct Case {
        const char* name;
        int32_t kind;
        const jsMissiledata* data;
        bool relaunched;
        size_t made;
    };
    // The first three cases each break one condition: the attack kind must be 1, the hit must not
    // come from a relaunched shot, and the data must be the skill's own. The last case meets all
    // three.
    const Case cases[] = {
        {"skillShot", 2, shot.get(), false, 0},
        {"relaunchedShot", 1, shot.get(), true, 0},
        {"otherMissile", 1, other.get(), false, 0},
        {"passiveHit", 1, shot.get(), false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        from->m_iHeroattacktype = c.kind;
        // Earlier missiles stay in the battle, so only the growth in their number tells what this
        // hit made.
        const size_t before = Missiles().size();
        s->OnHitMonster(from, c.data, {1.f, 2.f, 0.f}, {0.f, 0.f, 90.f}, unit, false, c.relaunched);
        EXPECT_EQ(Missiles().size() - before, c.made);
    }
    const auto all = Missiles();
    // The missile made by hand comes first, then the two split shots; the three refused hits added
    // none.
    ASSERT_EQ(all.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        const csMissile* m = all[i];
        EXPECT_EQ(m->transform()->position(), (eng::Vector3{1.f, 2.f, 0.f}));
        EXPECT_FLOAT_EQ(m->MISSILEPOWER(), 80.f);
        EXPECT_FLOAT_EQ(m->m_fWeaponpower, 0.7f);
        EXPECT_TRUE(m->m_bSecondary);  // relaunched: it never relaunches again
        EXPECT_EQ(m->m_iHeroattacktype, 0);
        EXPECT_EQ(m->m_lpIgnorecharacter.get(), unit);
    }
    // The hit came in at 90 degrees and the spread is 30, so the shots leave at 90 + 30 and 90 -
    // 30, in this order.
    EXPECT_NEAR(all[1]->transform()->eulerAngles().z, 120.f, 0.01f);
    EXPECT_NEAR(all[2]->transform()->eulerAngles().z, 60.f, 0.01f);
}

TEST_F(csStrikerskillsTest, BleedBurstNeedsABleedingMonsterNearTheHeroThenRests) {
    eng::GameObject* anchor = s->m_tfWeapon->gameObject();
    auto* k = anchor->AddComponent<csBleeddead>();
    // The last three values are the hit value 40, the reach 10 around the hero and the rest of 3 s
    // between bursts.
    k->InitBleeddead(anchor, Row(0.f, 0.f, nullptr, {Type(2.f, 1.5f, strikertest::kShotIndex, "A")}), s, 40.f,
                     10.f, 3.f);
    ASSERT_EQ(k->m_arrPoints.size(), 2u);           // the two children "A"
    TargetUnit* far = MakeEnemy({0.f, 6.f, 0.f});   // 11 from the hero at (0, -5)
    TargetUnit* near = MakeEnemy({0.f, 4.f, 0.f});  // 9 from it
    Ailment(far, csBleeddead::kBleed, 3);
    // Each of these two deaths meets only one condition: the far unit bleeds but is out of reach,
    // and the near one is in reach but does not bleed.
    k->OnDeadmonster(far, hero);
    k->OnDeadmonster(near, hero);  // not bleeding
    EXPECT_TRUE(Missiles().empty());
    Ailment(near, csBleeddead::kBleed, 3);
    k->OnDeadmonster(near, hero);
    auto all = Missiles();
    // One missile from each of the two points.
    ASSERT_EQ(all.size(), 2u);
    // The hit value and the type's POWER of 1.5 travel separately here; the product is not formed
    // when the missile is made.
    EXPECT_FLOAT_EQ(all[0]->MISSILEPOWER(), 40.f);
    EXPECT_FLOAT_EQ(all[0]->m_fWeaponpower, 1.5f);
    // Kind 1 marks a passive hit, the kind that the relaunch skill answers.
    EXPECT_EQ(all[0]->m_iHeroattacktype, 1);
    k->OnDeadmonster(near, hero);  // resting
    EXPECT_EQ(Missiles().size(), 2u);
    step.RunFor(3.1f);  // the burst's missiles have ended, the skill is ready again
    EXPECT_TRUE(Missiles().empty());
    k->OnDeadmonster(near, hero);
    EXPECT_EQ(Missiles().size(), 2u);
}

TEST_F(csStrikerskillsTest, FullApRaisesWeaponPowerUntilTheBarDrops) {
    auto* k = s->gameObject()->AddComponent<csApchecker>();
    // The bonus is a share of the present weapon power: 100 * 0.2 = 20.
    k->InitApchecker(Row(0.2f, 0.f, "Fx"), s);
    k->OnApFull(false);
    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), 100.f);
    k->OnApFull(true);
    // The notice may repeat while the bar stays full; a second bonus would give more than 120.
    k->OnApFull(true);
    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), 120.f);
    ASSERT_TRUE(k->m_objEffect);
    // A second reference, so the effect can still be watched once the skill has dropped its own.
    const eng::Ref<eng::GameObject> effect = k->m_objEffect;
    s->WEAPONPOWER(200.f);  // a card between: the bonus taken back is the one given
    k->OnApFull(false);
    // 200 - 20 = 180. Taking a fifth of the present power instead would remove 40, and dividing by
    // 1.2 would give about 166.7.
    EXPECT_FLOAT_EQ(s->WEAPONPOWER(), 180.f);
    // The effect is removed by the next step, so it is checked only after one.
    step.Step(1);
    EXPECT_FALSE(effect);
}

TEST_F(csStrikerskillsTest, CriticalStrikeRollsAndStrikesOnlyWhileFree) {
    auto* k = s->gameObject()->AddComponent<csCriticalStrike>();
    // ATTACKDATA1 is the chance in percent; the missile type supplies the data row and the
    // coefficient of the strike.
    k->InitCriticalStrike(Row(100.f, 0.f, nullptr, {Type(2.f, 1.5f, strikertest::kShotIndex)}), s, hero);
    EXPECT_TRUE(k->IsCritical());  // a rate of 100 always hits
    csMissile* shot = k->Strike({3.f, 4.f, 0.f});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform()->position(), (eng::Vector3{3.f, 4.f, 0.f}));
    EXPECT_FLOAT_EQ(shot->MISSILEPOWER(), 100.f);  // the striker's weapon power
    EXPECT_FLOAT_EQ(shot->m_fWeaponpower, 1.5f);   // MT0's POWER as the coefficient
    EXPECT_EQ(shot->m_iHeroattacktype, 2);
    // Without a cooldown it is free again at once.
    EXPECT_FALSE(k->m_bBusy);
    EXPECT_NE(k->Strike({0.f, 0.f, 0.f}), nullptr);

    // A cooldown keeps it busy: no roll, no strike, until it has run out.
    k->m_fCooltime = 2.f;
    // The strike itself succeeds and only then makes the skill busy.
    ASSERT_NE(k->Strike({0.f, 0.f, 0.f}), nullptr);
    EXPECT_TRUE(k->m_bBusy);
    EXPECT_FALSE(k->IsCritical());
    EXPECT_EQ(k->Strike({0.f, 0.f, 0.f}), nullptr);
    k->HideStriker();  // the wait stops with the striker
    // With the wait stopped, neither the shorter cooldown nor the 1.5 s of stepping may free the
    // skill.
    k->m_fCooltime = 0.f;
    step.RunFor(1.5f);
    EXPECT_TRUE(k->m_bBusy);
    // The wait starts over with the cooldown as it is now, and with 0 it ends at once.
    k->ShowStriker();  // and starts again with the next call-out
    EXPECT_FALSE(k->m_bBusy);
    EXPECT_TRUE(k->IsCritical());

    auto* never = s->gameObject()->AddComponent<csCriticalStrike>();
    // A rate below 0 can't be met even by a roll of 0, which makes the outcome certain in a random
    // test.
    never->InitCriticalStrike(Row(-1.f, 0.f), s, hero);
    EXPECT_FALSE(never->IsCritical());
    EXPECT_EQ(never->Strike({0.f, 0.f, 0.f}), nullptr);  // no missile row: nothing flies
}

TEST_F(csStrikerskillsTest, ClearmissileEndsEveryLiveMissile) {
    for (int i = 0; i < 3; ++i)
        eng::GameObject::Create("Shot", battle->m_MissileManager.get())
            ->AddComponent<csMissile>()
            ->InitMissile(data->m_hashMissiles[strikertest::kShotIndex], 1);
    // The component needs no set-up call; the striker acts on the reference being there, so it is
    // set by hand.
    auto* k = s->gameObject()->AddComponent<csClearmissile>();
    s->m_lpClearmissile = k;
    // Called on the striker and not on the component, since the clearing is part of the striker's
    // own call-out.
    s->ShowStriker(nullptr, false, nullptr);
    // The removed missiles are gone after the next step, so the count waits for it.
    step.Step(1);
    EXPECT_EQ(Shots(), 0);
}

// ---- set-up by keyword ----

TEST_F(csStrikerskillsTest, PassiveSetupAttachesByKeyword) {
    struct Case {
        const char* keyword;
        std::function<bool(const csStriker&)> attached;
    };
    // One case for each keyword in the table, so a new keyword needs a line here too. Most are
    // seen through the striker's reference; the last two are looked up on the anchor, because
    // their factories store no reference.
    const Case cases[] = {
        {"RELOADPOWERUP", [](const csStriker& t) { return t.m_lpReloadpowerup.get() != nullptr; }},
        {"TIMELIMITPOWERUP", [](const csStriker& t) { return t.m_lpTimelimitpowerup.get() != nullptr; }},
        {"DISTANCEPOWERUP", [](const csStriker& t) { return t.m_lpDistancepowerup.get() != nullptr; }},
        {"RELOADIGNITE", [](const csStriker& t) { return t.m_lpRoloadignite.get() != nullptr; }},
        {"TIMELIMITMAINSPEED", [](const csStriker& t) { return t.m_lpTimelimitMainspeed.get() != nullptr; }},
        {"ATTACKCOUNTPOWERUP", [](const csStriker& t) { return t.m_lpAttackcountPowerup.get() != nullptr; }},
        {"TIMELIMITWEAPONDIST",
         [](const csStriker& t) { return t.m_lpTimelimitWeapondist.get() != nullptr; }},
        {"WEIRDCOOLTIME", [](const csStriker& t) { return t.m_lpWeirdCooltime.get() != nullptr; }},
        {"MAINARMORTIME", [](const csStriker& t) { return t.m_lpMainarmortime.get() != nullptr; }},
        {"RESURRECTION", [](const csStriker& t) { return t.m_lpStrikerResurrection.get() != nullptr; }},
        {"CLEARMISSILE", [](const csStriker& t) { return t.m_lpClearmissile.get() != nullptr; }},
        {"STRIKERRELAUNCH", [](const csStriker& t) { return t.m_lpStrikerRelaunch.get() != nullptr; }},
        {"STRENGTHENTWOSIDE", [](const csStriker& t) { return t.m_lpStrengthenTwoside.get() != nullptr; }},
        {"TWICEWEIRD", [](const csStriker& t) { return t.m_lpTwiceWeird.get() != nullptr; }},
        {"REMOVEMISSILE", [](const csStriker& t) { return t.m_lpStrikerRemovemissile.get() != nullptr; }},
        {"MOVEUP", [](const csStriker& t) { return t.m_lpStrikerMoveup.get() != nullptr; }},
        {"MOVEUP2", [](const csStriker& t) { return t.m_lpStrikerMoveup2.get() != nullptr; }},
        {"REDUCECOOLTIME", [](const csStriker& t) { return t.m_lpReduceCooltime.get() != nullptr; }},
        {"BLEEDDEAD",
         [](const csStriker& t) { return t.m_tfWeapon->GetComponent<csBleeddead>() != nullptr; }},
        {"APCHECKER",
         [](const csStriker& t) { return t.m_tfWeapon->GetComponent<csApchecker>() != nullptr; }},
    };
    const ZGS_MYSTRIKER owned{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        // A new striker for each keyword, as one striker takes at most four passive skills.
        csStriker* t = MakeStriker({});
        auto row = Row(0.f, 0.f);
        row->ATTACKTYPE = c.keyword;
        t->InitPassiveskill(row, striker, owned, 0.f, hero);
        EXPECT_TRUE(c.attached(*t));
        // The skill must also be entered in the striker's lists, with its row and its anchor in
        // the same place, since an attached component alone would not show that.
        EXPECT_EQ(t->m_iPassiveskillcount, 1);
        EXPECT_EQ(t->m_lpPassiveskills[0], row);
        EXPECT_EQ(t->m_tfPassiveskills[0].get(), t->m_tfWeapon.get());
    }
    // An unknown keyword, and a fifth skill, attach nothing.
    csStriker* t = MakeStriker({});
    auto unknown = Row(0.f, 0.f);
    unknown->ATTACKTYPE = "NOSUCHSKILL";
    t->InitPassiveskill(unknown, striker, owned, 0.f, hero);
    // A keyword without a factory must leave the count alone, so that it uses up none of the four
    // places.
    EXPECT_EQ(t->m_iPassiveskillcount, 0);
    auto apchecker = Row(0.5f, 0.f);
    apchecker->ATTACKTYPE = "APCHECKER";
    // Five tries with the same row: the same kind may be attached more than once, and only the
    // limit stops the fifth.
    for (int i = 0; i < 5; ++i) t->InitPassiveskill(apchecker, striker, owned, 0.f, hero);
    EXPECT_EQ(t->m_iPassiveskillcount, 4);
    EXPECT_EQ(t->m_tfWeapon->GetComponentsInChildren<csApchecker>().size(), 4u);
    t->FullAp(1);  // the first anchor's checker answers
    // One answer gives 100 * 1.5 = 150; if all four components on the anchor answered, the power
    // would be higher.
    EXPECT_FLOAT_EQ(t->WEAPONPOWER(), 150.f);
}

}  // namespace
