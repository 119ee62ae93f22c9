/*
 * Runs the unit base in a small engine scene and checks damage, shield, slow-downs, knock-back,
 * ailments, armour, monster stats, appearing and the UI anchor. The fixture makes a unit with 100
 * HP, an attacker and an ailment table; a test fills the table with Kind, applies a Tag through
 * Put and reads the result back with Weirds. Time passes through the stepper, so an expectation
 * placed before a step checks what happens at once. Most tests loop over a table of cases on one
 * unit, so each round first restores the state it depends on or rebuilds the whole scene.
 */
#include "game/battle/csCharacter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleTestStep.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csShieldbar.h"
#include "game/battle/csWeird.h"
#include "game/battle/csWeirdtag.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

// A unit that records the hits the ailment entry deals and the shield drops.
class RecordingUnit : public csCharacter {
public:
    // Power of each hit in order of arrival. The override takes no HP, so a test sees the dealt
    // amount and not its effect.
    std::vector<float> hits;
    int drops = 0;
    bool Damage(int32_t kind, eng::Transform*, csCharacter* attacker, float power, bool, float, float, float,
                bool, int32_t, bool) override {
        // Bonus damage of an ailment arrives as kind -1 with the struck unit itself as attacker,
        // not the unit that put the ailment on.
        EXPECT_EQ(kind, -1);
        EXPECT_EQ(attacker, this);
        hits.push_back(power);
        // False reports that the hit did not kill, so the ailment entry carries on with a living
        // unit.
        return false;
    }
    void OnDropShield() override { ++drops; }
};

using battletest::kStep;

class UnitTest : public testkit::EngineTest {
protected:
    testkit::Stepper step64{kStep};
    RecordingUnit* unit = nullptr;
    RecordingUnit* attacker = nullptr;  // ailments end at once without one
    csJsondatas* store = nullptr;

    void SetUp() override {
        testkit::EngineTest::SetUp();
        // The fixed step equals the stepper's step, which the knock-back distances, given as
        // multiples of kStep, depend on.
        eng::Time::fixedDeltaTime = kStep;
        unit = eng::GameObject::Create("Unit")->AddComponent<RecordingUnit>();
        unit->m_dHP = unit->m_dTotalHP = 100;
        attacker = eng::GameObject::Create("Attacker")->AddComponent<RecordingUnit>();
        store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
    }

    // Gives the unit a bar that starts hidden, as AddShield leaves it, so ISSHIELDBAR turns true
    // only if ActiveShield shows it. A second call points the unit at a new bar, which is how each
    // shield case gets a fresh one.
    csShieldbar* AddBar() {
        auto* bar = eng::GameObject::Create("Shieldbar");
        bar->SetActive(false);
        unit->m_objShieldbar = bar;
        return bar->AddComponent<csShieldbar>();
    }

    // Adds one ailment row under its own name; a second call with the same name replaces the row.
    // The index selects what the data values do: in these tests index 6 adds DATA1 to the speed
    // slow-down and DATA2 to the rotation one, 5 adds DATA1 to DAMAGEDOWN and 7 adds it to
    // POWERDOWN.
    void Kind(const std::string& name, int32_t index, int32_t overlap, int32_t reset, float data1 = 0,
              float data2 = 0) {
        auto k = std::make_shared<jsStrikerWeird>();
        k->TYPE = name;
        k->TYPEINDEX = index;
        k->OVERLAPCOUNT = overlap;
        k->ISTIMERESET = reset;
        k->DATA1 = data1;
        k->DATA2 = data2;
        k->TIME = 10;  // outlasts every test below
        store->m_hashStrikerweirddata[name] = k;
    }

    static csWeirdtag Tag(const std::string& type, float power = 10, float rate = 1) {
        csWeirdtag t;
        t.TYPE = type;
        t.m_fPower = power;
        t.m_fRate = rate;
        return t;
    }

    // Strength is power times rate, so power 10 at rate 0.5 goes in as 5. A null list leaves the
    // tag's IFWEIRD condition unchecked.
    bool Put(const csWeirdtag& t, const std::vector<std::string>* applied = nullptr) {
        return unit->PutWeird(t, t.m_fPower * t.m_fRate, attacker, 0, applied);
    }

    // The result follows child order, oldest ailment first, so tests may index it and compare it
    // with a fixed sequence.
    std::vector<csWeird*> Weirds() const {
        std::vector<csWeird*> out;
        unit->GetWeirds(out);
        return out;
    }
};

TEST_F(UnitTest, ConstructionDefaults) {
    EXPECT_EQ(unit->TEAMNUMBER(), 1);
    EXPECT_FLOAT_EQ(unit->DAMAGEDOWN(), 1.f);
    EXPECT_FLOAT_EQ(unit->POWERDOWN(), 0.f);
    EXPECT_FALSE(unit->m_arrShieldflags[0]);
    EXPECT_FALSE(unit->m_arrShieldflags[1]);
    EXPECT_EQ(csParts::TEAM1_PARTS_COUNT, 4);
    EXPECT_EQ(csParts::PARTS_ABILITY_COUNT, 5);
}

// The returned amount is capped at the HP the unit had, while HP itself may go below zero: 50 on
// 30 returns 30 and leaves -20. With keep the same amount is returned but HP stays. A unit is dead
// at 0.001 HP or less, so 1 - 0.9995 = 0.0005 already counts as dead.
TEST_F(UnitTest, DamageApplication) {
    struct Case {
        const char* name;
        double hp;
        double amount;
        bool keep;
        bool shield;
        bool invincible;
        float removed;
        double hpAfter;
        bool dead;
    };
    const Case cases[] = {
        {"overkill", 30, 50, false, false, false, 30, -20, true},
        {"keep", 30, 20, true, false, false, 20, 30, false},
        {"keep overkill", 30, 50, true, false, false, 30, 30, false},
        {"plain", 100, 40, false, false, false, 40, 60, false},
        {"down to the death line", 1, 0.9995, false, false, false, 0.9995f, 0.0005, true},
        {"shield without bar", 30, 50, false, true, false, 0, 30, false},
        {"invincible", 30, 50, false, false, true, 0, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit->m_dHP = c.hp;
        // Both flags are set by hand and no bar exists, so the shield case shows that the flag
        // alone stops a hit.
        unit->m_arrShieldflags = {c.shield, c.invincible};
        EXPECT_FLOAT_EQ(unit->ApplyDamage(c.amount, c.keep), c.removed);
        EXPECT_NEAR(unit->HP(), c.hpAfter, 1e-9);
        EXPECT_EQ(unit->DEAD(), c.dead);
    }
}

// The hit that breaks a shield is swallowed whole: 150 against 100 breaks it, yet the 50 left over
// does not reach HP. Reaching exactly zero also breaks it. When the bar is hidden the strength is
// not counted down, so the same 150 leaves the shield up.
TEST_F(UnitTest, ShieldAbsorbsWholeHitsAndBreaksWhenSpent) {
    struct Case {
        const char* name;
        float strength;
        double hit;
        bool hidden;
        bool broken;
    };
    const Case cases[] = {
        {"spent", 100, 150, false, true},
        {"exactly spent", 100, 100, false, true},
        {"dented", 100, 50, false, false},
        {"hidden bar does not count the hit", 100, 150, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit->m_dHP = 100;
        unit->drops = 0;
        AddBar();
        EXPECT_EQ(unit->ActiveShield(c.strength, 3, "", c.hidden), unit->m_objShieldbar.get());
        EXPECT_EQ(unit->ISSHIELDBAR(), !c.hidden);
        EXPECT_FLOAT_EQ(unit->ApplyDamage(c.hit, false), 0.f);
        EXPECT_DOUBLE_EQ(unit->HP(), 100);
        EXPECT_EQ(unit->m_arrShieldflags[0], !c.broken);
        // The drop hook fires once for a broken shield and stays silent for one that holds.
        EXPECT_EQ(unit->drops, c.broken ? 1 : 0);
        if (c.broken) {
            EXPECT_FALSE(unit->ISSHIELDBAR());
        }
        // The dented and hidden cases end with the shield still up; clearing the flags keeps it
        // out of the next round.
        unit->m_arrShieldflags = {false, false};
    }
}

// The strength comes from total HP, not current HP: 0.25 of 400 is 100, although the unit still
// has 100 HP.
TEST_F(UnitTest, ShieldPerIsAFractionOfTotalHp) {
    csShieldbar* bar = AddBar();
    unit->m_dTotalHP = 400;
    unit->ActiveShieldPer(0.25f, 2, "", false);
    EXPECT_DOUBLE_EQ(bar->m_dShield, 100.0);
}

// Shield and invincibility share one timer, so a request shorter than the time left is refused: 1
// s against 3 s changes nothing. An equal time is accepted, and a longer one raises the timer for
// both, so the shield then lasts 5 s too.
TEST_F(UnitTest, InvincibilityAgainstARunningShield) {
    struct Case {
        float seconds;
        float timer;
        bool invincible;
    };
    const Case cases[] = {{1, 3, false}, {3, 3, true}, {5, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Only the flags are reset, not the timer. The 5 s case stands last, so no earlier round
        // leaves a longer time behind.
        unit->m_arrShieldflags = {false, false};
        unit->ActiveShield(100, 3, "", false);
        unit->ActiveInvincible(c.seconds, "", false);
        EXPECT_FLOAT_EQ(unit->m_fShieldtime, c.timer);
        EXPECT_EQ(unit->m_arrShieldflags[1], c.invincible);
        EXPECT_TRUE(unit->m_arrShieldflags[0]);
    }
}

TEST_F(UnitTest, SharedTimerEndsShieldAndInvincibility) {
    AddBar();
    unit->ActiveShield(100, 0.5f, "", false);
    unit->ActiveInvincible(0.5f, "", false);
    // Stops one step short of the end, where both states must still hold.
    step64.RunFor(0.5f - kStep);
    EXPECT_TRUE(unit->m_arrShieldflags[0]);
    EXPECT_GT(unit->m_fShieldtime, 0.f);
    step64.Step(2);  // the loop may owe the last fixed step one frame late
    EXPECT_FLOAT_EQ(unit->m_fShieldtime, 0.f);
    EXPECT_FALSE(unit->m_arrShieldflags[0]);
    EXPECT_FALSE(unit->m_arrShieldflags[1]);
    EXPECT_FALSE(unit->ISSHIELDBAR());
    EXPECT_FLOAT_EQ(unit->ApplyDamage(10, false), 10.f);
}

// Each slow-down adds its rate at the start and subtracts the same rate at its end, without
// touching what others added. With 0.2 standing, 0.3 and 0.25 give 0.75 together; at 1.5 s the
// 0.25 has gone and 0.5 is left. The sum is not clamped, so a stun of rate 10 reads 10.2.
TEST_F(UnitTest, SlowdownsSumAndEachTakesBackItsShare) {
    struct Slow {
        float rate, seconds;
    };
    struct Case {
        const char* name;
        std::vector<Slow> slows;
        float at;
        float speed, rotate;
    };
    const Case cases[] = {
        {"one on top of a standing 0.2", {{0.3f, 2}}, 1, 0.5f, 0.3f},
        {"after it ends", {{0.3f, 2}}, 2.25f, 0.2f, 0.f},
        {"two overlapping", {{0.3f, 2}, {0.25f, 1}}, 0.5f, 0.75f, 0.55f},
        {"the shorter one gone", {{0.3f, 2}, {0.25f, 1}}, 1.5f, 0.5f, 0.3f},
        {"a stun stops the unit", {{10, 1}}, 0.5f, 10.2f, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the resets below: a stopped slow-down gives back its share, which would
        // otherwise be taken from the fresh 0.2.
        unit->StopAllCoroutines();
        unit->SPEEDDOWN(0.2f);
        unit->ROTATEDOWN(0);
        for (const Slow& s : c.slows) {
            unit->StartSpeeddown(s.rate, s.seconds);
            unit->StartRotatedown(s.rate, s.seconds);
        }
        step64.RunFor(c.at);
        EXPECT_NEAR(unit->SPEEDDOWN(), c.speed, 1e-5f);
        EXPECT_NEAR(unit->ROTATEDOWN(), c.rotate, 1e-5f);
    }
}

// A slow-down that is cut off must still give back its share, whichever way its coroutine ends;
// otherwise the unit would stay slowed for good.
TEST_F(UnitTest, CutShortSlowdownsTakeBackTheirShare) {
    struct Case {
        const char* name;
        void (*cut)(RecordingUnit*);
    };
    const Case cases[] = {
        {"stopped by name", [](RecordingUnit* u) { u->StopCoroutine("CoSpeeddown"); }},
        {"stopped all", [](RecordingUnit* u) { u->StopAllCoroutines(); }},
        {"unit hidden", [](RecordingUnit* u) { u->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the case order free: a round after the hiding case would otherwise start on an
        // inactive unit.
        unit->gameObject()->SetActive(true);
        unit->SPEEDDOWN(0.1f);
        unit->ROTATEDOWN(0);
        unit->StartSpeeddown(0.4f, 5);
        unit->StartRotatedown(0.4f, 5);
        step64.Step(3);
        EXPECT_NEAR(unit->SPEEDDOWN(), 0.5f, 1e-6f);
        c.cut(unit);
        // No step lies between the cut and this check, so the share has to come back within the
        // call itself.
        EXPECT_NEAR(unit->SPEEDDOWN(), 0.1f, 1e-6f);
        // Runs past the 5 s the slow-down was meant to last, to catch a share that is given back a
        // second time.
        step64.RunFor(6);
        EXPECT_NEAR(unit->SPEEDDOWN(), 0.1f, 1e-6f);
    }
}

// The speed starts at 10 times the distance and halves each step until it is no longer above 0.1.
// Distance 1 moves for seven steps, from 10 down to 0.15625; 0.02 moves once at 0.2; 0.01 starts
// at 0.1 and does not move.
TEST_F(UnitTest, KnockbackHalvesItsSpeedEachFrame) {
    struct Case {
        const char* name;
        eng::Vector3 direction;
        float distance;
        float expectX, expectY;
    };
    // 10 k, halved while above 0.1: for k = 1 the speeds sum to 19.84375.
    const Case cases[] = {
        {"too short to move", {1, 0, 0}, 0.01f, 0, 0},
        {"one step", {0, 1, 0}, 0.02f, 0, 0.2f * kStep},
        {"full", {1, 0, 0}, 1, 19.84375f * kStep, 0},
        {"z is dropped", {0, -1, 5}, 1, 0, -19.84375f * kStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit->transform()->SetPosition({0, 0, 0});
        unit->StartKnockback(c.direction, c.distance);
        // Twelve steps outlast the longest push, which needs seven, so no movement runs on into
        // the next case.
        step64.Step(12);
        EXPECT_NEAR(unit->transform()->position().x, c.expectX, 1e-5f);
        EXPECT_NEAR(unit->transform()->position().y, c.expectY, 1e-5f);
        EXPECT_FLOAT_EQ(unit->transform()->position().z, 0.f);
    }
}

// With reset 0 each success adds an instance until the cap, and a cap of 0 still lets the first
// one in. Reset 1 keeps one instance whose pile grows to the cap, and goes on returning true
// there. Reset 2 adds an instance every time, whatever the cap.
TEST_F(UnitTest, StackingRules) {
    struct Case {
        const char* name;
        int32_t overlap, reset;
        std::vector<bool> results;  // one PutWeird per entry
        size_t instances;
        int32_t pile;  // of the first instance
    };
    const Case cases[] = {
        {"does not stack", 0, 0, {true, false}, 1, 1},
        {"separate instances up to the cap", 2, 0, {true, true, false}, 2, 1},
        {"reset stacks to the cap", 3, 1, {true, true, true, true}, 1, 3},
        {"refresh only", 1, 1, {true, true, true}, 1, 1},
        {"other reset values add every time", 1, 2, {true, true, true}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case, since ailments of the last one would count towards the cap. SetUp
        // then refills the unit, attacker and store pointers, which would otherwise refer to the
        // old scene.
        testkit::ResetEngine();
        SetUp();
        Kind("Slow", 6, c.overlap, c.reset, 0.1f, 0.05f);
        for (size_t i = 0; i < c.results.size(); ++i) EXPECT_EQ(Put(Tag("Slow")), c.results[i]) << i;
        const auto weirds = Weirds();
        // Has to stop the test on a mismatch, because the next line reads the first element.
        ASSERT_EQ(weirds.size(), c.instances);
        EXPECT_EQ(weirds[0]->PILECOUNT(), c.pile);
    }
}

// Each put may add only one more share: three times 0.1 is 0.3. Adding the whole pile again at
// every reset would give 0.1 + 0.2 + 0.3 = 0.6.
TEST_F(UnitTest, ResetStacksTheSlowOnceNotTwice) {
    Kind("Slow", 6, 3, 1, 0.1f, 0.05f);
    for (int i = 0; i < 3; ++i) Put(Tag("Slow"));
    EXPECT_NEAR(unit->SPEEDDOWN(), 0.3f, 1e-6f);
    EXPECT_NEAR(unit->ROTATEDOWN(), 0.15f, 1e-6f);
    EXPECT_TRUE(Put(Tag("Slow")));  // at the cap: nothing changes
    EXPECT_NEAR(unit->SPEEDDOWN(), 0.3f, 1e-6f);
}

// The condition is looked up in the list passed in, not on the unit: the met case succeeds while
// the unit carries nothing yet. The cases share one unit and depend on their order, as the last
// one needs the Burn put on by the second.
TEST_F(UnitTest, UnknownKindsAndConditions) {
    Kind("Burn", 1, 1, 0);
    const std::vector<std::string> applied{"Burn"};
    const std::vector<std::string> none;
    csWeirdtag cond = Tag("Burn");
    cond.IFWEIRD = "Burn";
    struct Case {
        const char* name;
        csWeirdtag tag;
        const std::vector<std::string>* list;
        bool result;
    };
    const Case cases[] = {
        {"unknown kind", Tag("Nope"), nullptr, false},
        {"condition met", cond, &applied, true},
        {"condition unmet", cond, &none, false},
        {"condition ignored without a list", cond, nullptr, false},  // already carried, does not stack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Put(c.tag, c.list), c.result);
    }
}

// All these tags act on a Slow the unit already carries. DELWEIRD swaps it for the named kind,
// PLUSWEIRD adds that kind beside it, and the damage fields deal a hit and leave it in place. True
// does not prove that anything happened: without a Slow most of them return true and change
// nothing, while the multiplied one returns false.
TEST_F(UnitTest, ConversionAdditionAndBonusDamage) {
    struct Case {
        const char* name;
        bool carrySlow;
        csWeirdtag tag;
        bool result;
        std::vector<float> hits;
        std::vector<int32_t> kindsAfter;
    };
    csWeirdtag convert = Tag("Slow");
    convert.DELWEIRD = "Freeze";
    csWeirdtag convertUnknown = Tag("Slow");
    convertUnknown.DELWEIRD = "Nope";
    csWeirdtag plus = Tag("Slow");
    plus.PLUSWEIRD = "Freeze";
    csWeirdtag add = Tag("Slow", 10);
    add.ADDDMG = 3;
    // The expected 25 is power 10 times the sum of rate 0.5 and factor 2, not strength 5 times 2.
    // The added-damage case gives 10 times 3 = 30.
    csWeirdtag mult = Tag("Slow", 10, 0.5f);
    mult.MULTIPLEDMG = 2;
    const Case cases[] = {
        {"conversion without the kind", false, convert, true, {}, {}},
        {"conversion", true, convert, true, {}, {9}},
        {"conversion to an unknown kind", true, convertUnknown, false, {}, {}},
        {"addition without the kind", false, plus, true, {}, {}},
        {"addition", true, plus, true, {}, {4, 9}},
        {"bonus damage", true, add, true, {30}, {4}},
        {"bonus damage without the kind", false, add, true, {}, {}},
        {"multiplied damage", true, mult, true, {25}, {4}},
        {"multiplied damage without the kind", false, mult, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        Kind("Slow", 4, 1, 0, 0.5f, 2);
        Kind("Freeze", 9, 1, 0, 1, 1);
        if (c.carrySlow) {
            ASSERT_TRUE(Put(Tag("Slow")));
        }
        EXPECT_EQ(Put(c.tag), c.result);
        EXPECT_EQ(unit->hits, c.hits);
        std::vector<int32_t> kinds;
        for (csWeird* w : Weirds()) kinds.push_back(w->m_lpWeirddata->TYPEINDEX);
        // Read with no step after the put, so a converted ailment must leave the list at once. An
        // unknown target still costs the unit its Slow, hence the empty list there.
        EXPECT_EQ(kinds, c.kindsAfter);
    }
}

// Two sources feed one slow-down sum: a timed 0.2 and the ailment's 0.5 make 0.7. The conversion
// may take back only the 0.5, and the Stun that replaces it acts on POWERDOWN instead.
TEST_F(UnitTest, ConversionTakesBackTheSlowOfTheRemovedAilment) {
    Kind("Slow", 4, 1, 0, 0.5f, 2);
    Kind("Stun", 7, 1, 0, 0.25f);
    unit->StartSpeeddown(0.2f, 10);
    ASSERT_TRUE(Put(Tag("Slow")));
    EXPECT_NEAR(unit->SPEEDDOWN(), 0.7f, 1e-6f);
    csWeirdtag convert = Tag("Slow");
    convert.DELWEIRD = "Stun";
    ASSERT_TRUE(Put(convert));
    EXPECT_NEAR(unit->SPEEDDOWN(), 0.2f, 1e-6f);  // the timed share stays, the ailment's goes
    EXPECT_NEAR(unit->POWERDOWN(), 0.25f, 1e-6f);
    step64.Step(1);
    ASSERT_EQ(Weirds().size(), 1u);
    // Ending the ailment by hand returns its 0.25 straight away, without waiting for a step.
    Weirds()[0]->DestroyWeird(true);
    EXPECT_NEAR(unit->POWERDOWN(), 0.f, 1e-6f);
}

TEST_F(UnitTest, EffectsFollowShieldAndAilments) {
    // An ailment's effect is found by its kind name after Fx_WEIRD_, so the Slow below has one and
    // the Blind has none.
    for (const char* path : {"Prefabs/Missile/Fx_Shield", "Prefabs/Missile/Fx_WEIRD_Slow"})
        eng::Resources::RegisterTemplate(
            path, [](eng::GameObject* parent) { return eng::GameObject::Create("Fx", parent); });
    Kind("Slow", 4, 1, 0, 0.5f, 2);
    Kind("Blind", 5, 1, 0, 0.5f);  // no effect template: applied all the same

    unit->ActiveShield(100, 1, "Fx_Shield", false);
    eng::GameObject* shieldFx = unit->m_objShieldeffect.get();
    ASSERT_NE(shieldFx, nullptr);
    EXPECT_EQ(shieldFx->parent(), unit->gameObject());
    // The two effect fields treat a missing template differently: the shield keeps its old effect,
    // while an ailment without one leaves m_objWeirdeffect empty, as checked below.
    unit->ActiveShield(100, 1, "Missing", false);  // a missing effect keeps the old one
    EXPECT_EQ(unit->m_objShieldeffect.get(), shieldFx);

    ASSERT_TRUE(Put(Tag("Slow")));
    eng::GameObject* slowFx = unit->m_objWeirdeffect.get();
    ASSERT_NE(slowFx, nullptr);
    EXPECT_EQ(Weirds()[0]->m_objEffect.get(), slowFx);
    ASSERT_TRUE(Put(Tag("Blind")));
    EXPECT_EQ(unit->m_objWeirdeffect.get(), nullptr);
    EXPECT_EQ(Weirds().size(), 2u);
    EXPECT_NEAR(unit->DAMAGEDOWN(), 1.5f, 1e-6f);

    // Goes 0.25 s past the shield's single second, after which its effect must be gone along with
    // the flag.
    step64.RunFor(1.25f);
    EXPECT_FALSE(unit->m_objShieldeffect);
    EXPECT_FALSE(unit->m_arrShieldflags[0]);
}

// Worked through the formula, 60 × 25 / (25 + 15) is 37.5 and goes to 38, while 60 × 9 / (9 + 15)
// is 22.5 and goes to 22. Armour -15 against power 100 makes the divisor 0, which gives 0. With
// power 0 the armour cancels out and the full scale remains.
TEST_F(UnitTest, ArmorReduction) {
    struct Case {
        const char* name;
        float armor, power, scale, expect;
    };
    const Case cases[] = {
        {"half rounds up to even", 25, 100, 60, 38},
        {"half rounds down to even", 9, 100, 60, 22},
        {"no armour", 0, 100, 60, 0},
        {"no armour and no power", 0, 0, 60, 0},
        {"cancelling armour", -15, 100, 60, 0},
        {"monster form", 15, 100, 40, 20},
        {"no power", 10, 0, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(csCharacter::ArmorReduction(c.armor, c.power, c.scale), c.expect);
    }
}

TEST_F(UnitTest, StatSetupGrowsMonsterAttacks) {
    store->m_fMonstergrowrate = 0.5f;
    auto* gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
    gm->m_fWavemonstergrow = 2;
    struct Case {
        int32_t kind, level;
        float longAttack, crashAttack;
    };
    // Kind 1: a (1 + g level) + g w a = 10 (1 + 1.5) + 10 = 35 at level 3.
    const Case cases[] = {{1, 3, 35, 70}, {1, 0, 20, 40}, {2, 3, 0, 0}, {0, 3, 0, 0}};
    // At level 0 the wave share still counts: 10 + 0.5 × 2 × 10 = 20. The other kinds leave the
    // attacks at the 0 set below, though HP is filled in for them too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.level);
        unit->m_fLongattack = unit->m_fCrashattack = 0;
        unit->InitCharacter(c.kind, c.level, 250, 10, 20, false);
        EXPECT_DOUBLE_EQ(unit->HP(), 250);
        EXPECT_DOUBLE_EQ(unit->TOTALHP(), 250);
        EXPECT_FLOAT_EQ(unit->m_fLongattack, c.longAttack);
        EXPECT_FLOAT_EQ(unit->CRASHATTACK(), c.crashAttack);
    }
}

// With a figure the flag stays up until the appear animation is over, then idle loops on track 0.
// A sprite unit has nothing to wait for, so its flag is already down when the call returns.
TEST_F(UnitTest, AppearPlaysThroughToIdle) {
    struct Case {
        const char* name;
        bool figure;
    };
    for (const Case& c : {Case{"with a figure", true}, Case{"sprite unit", false}}) {
        SCOPED_TRACE(c.name);
        eng::SkeletonAnimation* figure = nullptr;
        if (c.figure) figure = eng::GameObject::Create("Figure")->AddComponent<eng::SkeletonAnimation>();
        unit->m_lpSkeletonAnimation = figure;
        unit->APPEAR(true);
        EXPECT_EQ(unit->APPEAR(), c.figure);
        step64.Step(2);
        EXPECT_FALSE(unit->APPEAR());
        if (!figure) continue;
        const eng::TrackEntry* now = figure->GetCurrent(0);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->animationName(), "idle");
        EXPECT_TRUE(now->loop());
    }
}

TEST_F(UnitTest, UIAnchorPrefersIn) {
    auto* root = eng::GameObject::Create("Ship");
    auto* spine = eng::GameObject::Create("Spine", root);
    auto* ui = eng::GameObject::Create("UI", spine);
    auto* in = eng::GameObject::Create("IN", ui);
    // Added after the children on purpose: the anchor is looked up during AddComponent, and no
    // step follows that could find it later.
    auto* ship = root->AddComponent<RecordingUnit>();
    EXPECT_EQ(ship->m_tfParentUI.get(), in->transform());
}

}  // namespace
