/*
 * Drives status ailments on a recording unit and checks what they do to it, to its icon panel and
 * to the missiles it sends out. A test puts an ailment on the unit, either straight through
 * csWeird::MakeWeird or through the unit's PutWeird with a record from the data store, then steps
 * the engine frame by frame and compares hits, lasting changes and icons at known times. The
 * fixtures build on one another: a base one with unit, attacker and store, one with a missile
 * factory and one with an icon panel. Engine time, the random sequence and the resources are
 * shared global state, so tests that loop over cases reset the engine and call SetUp again before
 * each case.
 */
#include "game/battle/csWeird.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/BattleTestStep.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMissile.h"
#include "game/battle/csWeirdiconui.h"
#include "game/battle/csWeirdtag.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

using battletest::kStep;
// Frames in one second of battle time. A step of 1/64 s is a power of two, so summed times have no
// rounding and hit times can be compared with plain equality.
constexpr int kSecond = 64;
// Links the missile entry in a burst's record to the look stored under the same index.
constexpr int32_t kShot = 31;

// The arguments of a hit that differ between cases; the ones with a fixed value are checked inside
// Damage instead.
struct HitRecord {
    float power;
    bool body;
    float glove, longIgnore, crashIgnore;
    float at;  // battle time of the hit
};

// A unit that records the ailment's hits and its turns.
class AilingUnit : public csCharacter {
public:
    // Filled by the overrides below in call order, so an index is also the order in time.
    std::vector<HitRecord> hits;
    std::vector<float> turns;
    float speed = 0, turning = 0;
    eng::Ref<eng::Transform> rotparent;
    std::function<void()> onHit;  // runs once, inside the first hit

    // Takes the place of the real damage: it records and returns false without touching the HP, so
    // a burn cannot kill the unit halfway through a test. The fixed arguments are checked here for
    // every hit.
    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                float glove, float longIgnore, float crashIgnore, bool critical, int32_t flag,
                bool alt) override {
        EXPECT_EQ(kind, -1);
        EXPECT_EQ(source, nullptr);
        // The ailing unit itself is passed as the attacker, not the unit that put the ailment on
        // it.
        EXPECT_EQ(attacker, this);
        EXPECT_FALSE(critical);
        EXPECT_EQ(flag, 0);
        EXPECT_FALSE(alt);
        // Recorded before the hook runs, so a hook that resets or removes the ailment still leaves
        // this hit in the list.
        hits.push_back({power, body, glove, longIgnore, crashIgnore, eng::Time::time});
        // The hook is moved out before it is called, so a hit raised from inside it does not run
        // it a second time.
        if (auto hook = std::move(onHit)) hook();
        // A moved-from std::function has an unspecified state, so it is emptied explicitly; this
        // also drops a hook set from within the hook.
        onHit = nullptr;
        return false;
    }
    float SPEED() const override { return speed; }
    float TURNING() const override { return turning; }
    eng::Transform* ROTPARENT() const override { return rotparent.get(); }
    // Turns the real part as well as recording the angle, so the next physics step works from the
    // new heading.
    void Rotate(float angle) override {
        turns.push_back(angle);
        if (eng::Transform* t = rotparent.get()) t->Rotate(0, 0, angle);
    }
};

// The four sums and the flag that ailments change on a unit, in the order ExpectStats compares
// them.
struct Stats {
    float speed, rotate, damage, power;
    bool confuse;
};
// Values the unit has before an ailment. They are not zero, so an end that cleared a sum instead
// of subtracting its own share would show: 0.1 + 0.5 must come back to 0.1, not to 0.
constexpr Stats kStart{0.1f, 0.2f, 1.f, 0.05f, false};

class WeirdTest : public testkit::EngineTest {
protected:
    testkit::Stepper step{kStep};
    // Raw pointers into the engine's objects, set anew by SetUp; values from before a ResetEngine
    // must not be used after it.
    AilingUnit* unit = nullptr;
    AilingUnit* attacker = nullptr;
    csJsondatas* store = nullptr;

    // Also called by hand after testkit::ResetEngine in the tests with cases. It is virtual, so in
    // a derived fixture that call builds the derived set-up too.
    void SetUp() override {
        EngineTest::SetUp();
        eng::Time::fixedDeltaTime = kStep;
        // The burst test replays this seed to predict the angles. A random draw added to a set-up
        // after this line would shift them.
        eng::Random::InitState(77);
        store = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        unit = eng::GameObject::Create("Unit")->AddComponent<AilingUnit>();
        unit->m_dHP = unit->m_dTotalHP = 1000;
        unit->SPEEDDOWN(kStart.speed);
        unit->ROTATEDOWN(kStart.rotate);
        unit->DAMAGEDOWN(kStart.damage);
        unit->POWERDOWN(kStart.power);
        attacker = eng::GameObject::Create("Attacker")->AddComponent<AilingUnit>();
    }

    // Builds a record without storing it, for use with Make; PutWeird looks for kinds in the
    // store, so Put needs Stored.
    static std::shared_ptr<jsStrikerWeird> Kind(const std::string& name, int32_t index, int32_t time,
                                                float data1, float data2 = 0, int32_t immune = 0) {
        auto k = std::make_shared<jsStrikerWeird>();
        k->TYPE = name;
        k->TYPEINDEX = index;
        k->TIME = time;
        k->DATA1 = data1;
        k->DATA2 = data2;
        k->AFTERIMMTIME = immune;
        // Three different values, so that hits or missiles which mix up the glove and the two
        // armour values fail the checks.
        k->GLOVEIGN = 5;
        k->LONGAMORIGN = 0.25f;
        k->SHORTAMORIGN = 0.5f;
        return k;
    }

    // Like Kind, but also filed under its name, where a tag's TYPE finds it. overlap is the stack
    // cap and reset the flag that lets a second put act on the running ailment.
    std::shared_ptr<jsStrikerWeird> Stored(const std::string& name, int32_t index, int32_t time, float data1,
                                           float data2, int32_t overlap, int32_t reset, int32_t immune = 0) {
        auto k = Kind(name, index, time, data1, data2, immune);
        k->OVERLAPCOUNT = overlap;
        k->ISTIMERESET = reset;
        store->m_hashStrikerweirddata[name] = k;
        return k;
    }

    // Goes straight to MakeWeird, past PutWeird's decision between a new ailment, a reset and a
    // refusal.
    csWeird* Make(const std::shared_ptr<jsStrikerWeird>& kind, float power = 100, int32_t range = 0) {
        return csWeird::MakeWeird(unit, kind, power, attacker, range, nullptr);
    }

    // The result is true when the unit accepted the put, which includes a reset that changes
    // nothing. No chance is rolled here.
    bool Put(const std::string& type, float power = 100) {
        csWeirdtag tag;
        tag.TYPE = type;
        tag.m_fPower = power;
        return unit->PutWeird(tag, power, attacker, 0, nullptr);
    }

    // Includes ailments that have ended but stay for their after-immunity. The vector is a copy,
    // so its ailments can be removed while looping over it.
    std::vector<csWeird*> Weirds() const {
        std::vector<csWeird*> out;
        unit->GetWeirds(out);
        return out;
    }

    // The templates must be registered before the load can find the panel. Ailments put after this
    // call take their icons from it; the result is null if the template gave no object.
    csWeirdiconui* AddPanel() {
        RegisterBattleTemplates();
        auto* obj =
            eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(std::string(kWeirdiconUITemplate)));
        auto* panel = obj ? obj->GetComponent<csWeirdiconui>() : nullptr;
        unit->m_lpWeirdiconui = panel;
        return panel;
    }

    // Compares with a tolerance, since shares are added to and subtracted from floats and may
    // leave a tiny remainder.
    void ExpectStats(const Stats& s) const {
        EXPECT_NEAR(unit->SPEEDDOWN(), s.speed, 1e-6f);
        EXPECT_NEAR(unit->ROTATEDOWN(), s.rotate, 1e-6f);
        EXPECT_NEAR(unit->DAMAGEDOWN(), s.damage, 1e-6f);
        EXPECT_NEAR(unit->POWERDOWN(), s.power, 1e-6f);
        EXPECT_EQ(unit->ISCONFUSE(), s.confuse);
    }

    std::vector<float> HitPowers() const {
        std::vector<float> out;
        for (const HitRecord& h : unit->hits) out.push_back(h.power);
        return out;
    }
    std::vector<float> HitTimes() const {
        std::vector<float> out;
        for (const HitRecord& h : unit->hits) out.push_back(h.at);
        return out;
    }
};

// With DATA1 0.5 and DATA2 2 the stacking slow gives speed 0.1 + 0.5 = 0.6 and rotation 0.2 + 2 =
// 2.2. The end hit of kind 4 is power 100 times DATA2, so 200.
TEST_F(WeirdTest, EachKindsLastingChangeAndItsEnd) {
    struct Case {
        const char* name;
        int32_t kind;
        Stats during;
        std::vector<float> endHits;  // with power 100
    };
    // DATA1 0.5, DATA2 2, one stack.
    const Case cases[] = {
        {"damage over time", 1, kStart, {}},
        {"slow with an end hit", 4, {0.6f, 0.2f, 1.f, 0.05f, false}, {200}},
        {"damage taken", 5, {0.1f, 0.2f, 1.5f, 0.05f, false}, {}},
        {"stacking slow", 6, {0.6f, 2.2f, 1.f, 0.05f, false}, {}},
        {"power down", 7, {0.1f, 0.2f, 1.f, 0.55f, false}, {}},
        {"confusion", 8, {0.1f, 0.2f, 1.f, 0.05f, true}, {}},
        {"freeze", 9, {0.6f, 2.2f, 1.f, 0.05f, false}, {}},
        {"unknown kind only runs its time", 12, kStart, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset throws away the previous case's objects and clock; SetUp must follow it,
        // because Make uses the unit and attacker pointers.
        testkit::ResetEngine();
        SetUp();
        csWeird* w = Make(Kind("K", c.kind, 2, 0.5f, 2.f, 1));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->PILECOUNT(), 1);
        EXPECT_EQ(w->REMAINTIME(), 2);
        ExpectStats(c.during);
        // 1.5 s into a time of 2 s: the change must still be whole, with no part of it fading.
        step.Step(kSecond + kSecond / 2);
        ExpectStats(c.during);
        EXPECT_FLOAT_EQ(w->DATA1(), 0.5f);
        EXPECT_FLOAT_EQ(w->DATA2(), 2.f);
        // Kind 1 hits once a second, which has its own test, so its hits are left out of the
        // comparison here.
        if (c.kind != 1) {
            EXPECT_TRUE(unit->hits.empty());
        }

        step.Step(kSecond / 2);  // 2 s: the end
        ExpectStats(kStart);
        EXPECT_FLOAT_EQ(w->DATA1(), 0.f);
        EXPECT_FLOAT_EQ(w->DATA2(), 0.f);
        if (c.kind != 1) {
            EXPECT_EQ(HitPowers(), c.endHits);
        }
        // The lasting change is gone, but the ailment's object must remain to keep the unit
        // immune.
        ASSERT_EQ(Weirds().size(), 1u) << "immune for a second";
        // The extra frame gets past the one in which the object is removed.
        step.Step(kSecond + 1);
        EXPECT_TRUE(Weirds().empty());
        ExpectStats(kStart);
    }
}

// A tick is power times DATA1, so 100 * 0.5 = 50, and the end hit of kind 4 is power times DATA2,
// so 100 * 2 = 200. The last tick falls on the end itself: a time of 3 gives hits at 1, 2 and 3 s.
TEST_F(WeirdTest, TicksOncePerSecond) {
    struct Case {
        const char* name;
        int32_t kind, time, range;
        float data1, data2;
        std::vector<float> powers, times;
    };
    const Case cases[] = {
        {"burn", 1, 3, 0, 0.5f, 0, {50, 50, 50}, {1, 2, 3}},
        {"poison hits as a body hit", 2, 2, 1, 0.25f, 0, {25, 25}, {1, 2}},
        {"slow hits once at its end", 4, 3, 0, 0.3f, 2, {200}, {3}},
        {"no ticks", 5, 3, 0, 0.5f, 2, {}, {}},
        {"no time", 1, 0, 0, 0.5f, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        Make(Kind("K", c.kind, c.time, c.data1, c.data2), 100, c.range);
        // Runs past the longest time of 3 s, so a surplus hit after the end would be caught.
        step.Step(5 * kSecond);
        EXPECT_EQ(HitPowers(), c.powers);
        EXPECT_EQ(HitTimes(), c.times);
        for (const HitRecord& h : unit->hits) {
            // Range type 1 marks the hit as a body hit; the other cases use 0.
            EXPECT_EQ(h.body, c.range == 1);
            EXPECT_FLOAT_EQ(h.glove, 5.f);
            EXPECT_FLOAT_EQ(h.longIgnore, 0.25f);
            EXPECT_FLOAT_EQ(h.crashIgnore, 0.5f);
        }
    }
}

TEST_F(WeirdTest, HitsCountedOverSteppedTime) {
    Make(Kind("Burn", 1, 4, 0.5f));
    struct Check {
        int frames;
        size_t hits;
    };
    // The steps add up to frames 63, 64, 160, 192 and 384. Nothing may hit at frame 63, the first
    // hit is due exactly at 64, and the time from 4 s to 6 s adds just the fourth.
    for (const Check& c : {Check{kSecond - 1, 0}, Check{1, 1}, Check{kSecond + kSecond / 2, 2},
                           Check{kSecond / 2, 3}, Check{3 * kSecond, 4}}) {
        step.Step(c.frames);
        EXPECT_EQ(unit->hits.size(), c.hits) << eng::Time::time;
    }
}

// A lost attacker ends the ailment early but normally, with the change taken back and the immunity
// begun. A dead unit stops the hits and keeps the change until the object is removed.
TEST_F(WeirdTest, LostAttackerOrDeadUnit) {
    struct Case {
        const char* name;
        int32_t kind;
        bool noAttacker;
        int cutAtFrame;  // -1: never
        bool killUnit;
        std::vector<float> hitTimes;
        float endsAt;  // first time the change is off, -1: stays
        bool changeUntilRemoval;
    };
    // TIME 5, after-immunity 3.
    const Case cases[] = {
        {"no attacker: over in the set-up", 1, true, -1, false, {}, 0, false},
        {"no attacker: slow ends with its hit", 4, true, -1, false, {0}, 0, false},
        {"attacker gone: the current second runs out",
         1,
         false,
         kSecond + kSecond / 2,
         false,
         {1, 2},
         2,
         false},
        {"unit dies: no more hits, the change stays", 9, false, kSecond + kSecond / 2, true, {}, -1, true},
        {"unit dies during a burn", 1, false, kSecond + kSecond / 2, true, {1}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        auto kind = Kind("K", c.kind, 5, 0.5f, 0.5f, 3);
        // A null attacker makes the ailment end inside this call, so the slow's end hit carries
        // the time 0.
        csWeird* w = csWeird::MakeWeird(unit, kind, 100, c.noAttacker ? nullptr : attacker, 0, nullptr);
        ASSERT_NE(w, nullptr);
        // The cut comes at 1.5 s, in the middle of a second, to show whether the running second is
        // finished (attacker gone, hit at 2 s) or dropped (unit dead, no hit at 2 s).
        if (c.cutAtFrame >= 0) {
            step.Step(c.cutAtFrame);
            if (c.killUnit)
                unit->HP(0);
            else
                eng::Destroy(attacker->gameObject());
        }
        // The frame count starts at zero in each case, so this reaches frame 160 with or without a
        // cut: 64 more frames after a cut at 96, or 160 without one.
        step.Step(2 * kSecond + kSecond / 2 - eng::Time::frameCount);  // to 2.5 s
        EXPECT_EQ(HitTimes(), c.hitTimes);
        if (c.endsAt >= 0) {
            EXPECT_FLOAT_EQ(w->DATA1(), 0.f);
            ExpectStats(kStart);
        }
        if (c.changeUntilRemoval) {
            EXPECT_NEAR(unit->SPEEDDOWN(), kStart.speed + 0.5f, 1e-6f);
        }
        ASSERT_EQ(Weirds().size(), 1u) << "immunity object stays";
        // Goes on to 6 s. The ailment whose attacker vanished ended at 2 s and is immune for 3 s,
        // so it is gone by 5 s.
        step.Step(3 * kSecond + kSecond / 2);
        EXPECT_TRUE(Weirds().empty());
        ExpectStats(kStart);  // removal gives back what a dead unit kept
    }
}

// Kinds 5 and 6 add a share per stack: three stacks of kind 6 give speed 0.1 + 3 * 0.1 = 0.4 and
// rotation 0.2 + 3 * 0.05 = 0.35. Kinds 4, 7 and 9 count to 3 as well but keep one share, so speed
// is 0.1 + 0.1 = 0.2 for 4 and 9.
TEST_F(WeirdTest, ResetStacksAndRestarts) {
    struct Case {
        const char* name;
        int32_t kind, overlap;
        int resets;
        int32_t pile;
        Stats during;
    };
    // DATA1 0.1, DATA2 0.05.
    const Case cases[] = {
        {"stacking slow to the cap", 6, 3, 2, 3, {0.4f, 0.35f, 1.f, 0.05f, false}},
        {"stacking slow capped", 6, 3, 4, 3, {0.4f, 0.35f, 1.f, 0.05f, false}},
        {"damage taken stacks", 5, 4, 2, 3, {0.1f, 0.2f, 1.3f, 0.05f, false}},
        {"slow stays one share", 4, 3, 2, 3, {0.2f, 0.2f, 1.f, 0.05f, false}},
        {"power down stays one share", 7, 3, 2, 3, {0.1f, 0.2f, 1.f, 0.15f, false}},
        {"freeze stays one share", 9, 3, 2, 3, {0.2f, 0.25f, 1.f, 0.05f, false}},
        {"refresh only", 6, 1, 2, 1, {0.2f, 0.25f, 1.f, 0.05f, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        Stored("K", c.kind, 2, 0.1f, 0.05f, c.overlap, 1);
        ASSERT_TRUE(Put("K"));
        for (int i = 0; i < c.resets; ++i) {
            step.Step(kSecond / 2);
            // A put at the cap is still accepted. With a cap of 3 and four resets, those at 1.5 s
            // and 2 s neither stack nor prolong the time, while a cap of 1 refreshes the time
            // without stacking.
            EXPECT_TRUE(Put("K"));
        }
        ASSERT_EQ(Weirds().size(), 1u);
        csWeird* w = Weirds()[0];
        EXPECT_EQ(w->PILECOUNT(), c.pile);
        ExpectStats(c.during);
        // The last reset that stacked or refreshed was at 1 s: on until 3 s.
        step.Step(3 * kSecond - eng::Time::frameCount - 1);
        ExpectStats(c.during);
        // Frame 192, exactly 3 s: the change must end on this frame, not one earlier or later.
        step.Step(1);
        ExpectStats(kStart);
    }
}

// The second put at 1.5 s drops the half second already counted, so the next hits come at 2.5 s
// and 3.5 s. If the seconds were not restarted, a hit would come at 2 s.
TEST_F(WeirdTest, ResetRestartsTheSecondsOfABurn) {
    Stored("Burn", 1, 2, 0.5f, 0, 2, 1);
    ASSERT_TRUE(Put("Burn"));
    step.Step(kSecond + kSecond / 2);
    ASSERT_TRUE(Put("Burn"));  // at 1.5 s: two stacks, seconds from zero
    ASSERT_EQ(Weirds().size(), 1u);
    EXPECT_EQ(Weirds()[0]->PILECOUNT(), 2);
    step.Step(4 * kSecond);
    EXPECT_EQ(HitTimes(), (std::vector<float>{1, 2.5f, 3.5f}));
}

// Covers the moment when the tick's own call changes the ailment that is making it. After a reset
// at 3 s the new run gives hits at 4, 5 and 6 s.
TEST_F(WeirdTest, AHitThatResetsOrRemovesItsOwnAilment) {
    struct Case {
        const char* name;
        bool remove;
        std::vector<float> times;
    };
    // The last hit, at 3 s, puts the kind again or removes it; the old run must not go
    // on to its end step.
    const Case cases[] = {
        {"reset from inside the hit", false, {1, 2, 3, 4, 5, 6}},
        {"removed from inside the hit", true, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        Stored("Burn", 1, 3, 0.5f, 0, 3, 1);
        ASSERT_TRUE(Put("Burn"));
        csWeird* w = Weirds()[0];
        step.Step(2 * kSecond + kSecond / 2);
        // Set at 2.5 s, after the hits at 1 s and 2 s, so the one-time hook runs in the last hit
        // at 3 s.
        unit->onHit = [this, w, remove = c.remove] {
            if (remove)
                w->DestroyWeird(true);
            else
                EXPECT_TRUE(Put("Burn"));
        };
        step.Step(kSecond / 2);
        if (!c.remove) {
            // DATA1 would be 0 if the interrupted run had gone on to its end step after the reset.
            EXPECT_FLOAT_EQ(w->DATA1(), 0.5f) << "still running";
            EXPECT_EQ(w->PILECOUNT(), 2);
        }
        step.Step(4 * kSecond);
        EXPECT_EQ(HitTimes(), c.times);
        EXPECT_TRUE(Weirds().empty());
    }
}

// At 1.5 s the ailment is in its immunity, from 1 s to 4 s. The put finds it and returns true, yet
// must neither add a stack nor apply the change again.
TEST_F(WeirdTest, ResetAfterTheEndChangesNothing) {
    Stored("Slow", 6, 1, 0.1f, 0.05f, 3, 1, 3);
    ASSERT_TRUE(Put("Slow"));
    step.Step(kSecond + kSecond / 2);
    ExpectStats(kStart);
    EXPECT_TRUE(Put("Slow"));  // carried but ended: the reset does nothing
    ExpectStats(kStart);
    ASSERT_EQ(Weirds().size(), 1u);
    EXPECT_EQ(Weirds()[0]->PILECOUNT(), 1);
}

// With a cap of 2 and no reset, puts make separate ailments until two exist. Ended ones still
// count towards the cap, so a put during the immunity is refused.
TEST_F(WeirdTest, AfterImmunity) {
    struct Case {
        const char* name;
        int32_t overlap, reset;
        std::vector<bool> atStart, whileImmune, afterRemoval;
    };
    // TIME 1, after-immunity 2: ended at 1 s, removed at 3 s.
    const Case cases[] = {
        {"does not stack", 0, 0, {true}, {false}, {true}},
        {"separate instances count the immune ones", 2, 0, {true, true}, {false}, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        Stored("Slow", 9, 1, 0.2f, 0.1f, c.overlap, c.reset, 2);
        for (bool r : c.atStart) EXPECT_EQ(Put("Slow"), r);
        step.Step(kSecond + kSecond / 2);
        ExpectStats(kStart);
        for (bool r : c.whileImmune) EXPECT_EQ(Put("Slow"), r);
        // Now at 3.5 s, half a second after the removal, so the kind is accepted as if it had
        // never been there.
        step.Step(2 * kSecond);
        for (bool r : c.afterRemoval) EXPECT_EQ(Put("Slow"), r);
    }
}

// With a time of 0 the change is applied and taken back before Put returns. The icon is not hidden
// at that end: it stays full during the 2 s of immunity and goes with the object.
TEST_F(WeirdTest, ZeroTimeAppliesAndTakesBackInTheSetUp) {
    csWeirdiconui* panel = AddPanel();
    ASSERT_NE(panel, nullptr);
    Stored("Blink", 6, 0, 0.3f, 0.1f, 1, 0, 2);
    ASSERT_TRUE(Put("Blink"));
    ExpectStats(kStart);
    csWeird* w = Weirds()[0];
    // Fetched while the ailment exists. The image belongs to the panel, so it can still be read
    // after the ailment has been removed.
    eng::Image* gauge = w->m_imgIcon.get();
    ASSERT_NE(gauge, nullptr);
    step.Step(kSecond);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 1.f);
    EXPECT_TRUE(gauge->gameObject()->parent()->activeSelf());
    step.Step(kSecond + 1);
    EXPECT_TRUE(Weirds().empty());
    EXPECT_FALSE(gauge->gameObject()->parent()->activeSelf());
}

// Three ways to cut an ailment short. Each must give the unit its values back exactly once, and
// without leaving an immunity behind.
TEST_F(WeirdTest, RemovedEarlyOrHiddenGivesTheUnitBack) {
    struct Case {
        const char* name;
        void (*cut)(AilingUnit*, csWeird*);
    };
    const Case cases[] = {
        {"removed while running", [](AilingUnit*, csWeird* w) { w->DestroyWeird(true); }},
        {"unit hidden", [](AilingUnit* u, csWeird*) { u->gameObject()->SetActive(false); }},
        {"ailment object destroyed", [](AilingUnit*, csWeird* w) { eng::Destroy(w->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        Stored("Freeze", 9, 5, 0.5f, 0.5f, 1, 0);
        Stored("Dazed", 8, 5, 0, 0, 1, 0);
        ASSERT_TRUE(Put("Freeze"));
        ASSERT_TRUE(Put("Dazed"));
        step.Step(kSecond / 2);
        for (csWeird* w : Weirds()) c.cut(unit, w);
        // One frame lets objects marked for destruction go.
        step.Step(1);
        ExpectStats(kStart);
        // Matters for the hidden case: showing the unit again must not bring the old ailments
        // back.
        unit->gameObject()->SetActive(true);
        EXPECT_TRUE(Weirds().empty());
        EXPECT_TRUE(Put("Freeze")) << "the kind may be put again";
        // Longer than the new ailment's 5 s, so it ends normally; a share left over from the cut,
        // or taken back twice, would show in the sums.
        step.Step(6 * kSecond);
        ExpectStats(kStart);
    }
}

// The unit is shown again to prove that the refused call left no ailment object waiting under it.
TEST_F(WeirdTest, HiddenUnitTakesNoAilment) {
    unit->gameObject()->SetActive(false);
    EXPECT_EQ(Make(Kind("Slow", 9, 3, 0.5f, 0.5f)), nullptr);
    ExpectStats(kStart);
    unit->gameObject()->SetActive(true);
    EXPECT_TRUE(Weirds().empty());
}

// The unit turns toward the ailment object's heading by the shorter way: from 90 it turns -1, from
// 300 it turns +1 through 360. A gap of 0.5 limits the turn to 0.5. The object moves ahead by
// speed over 64, so 6.4 gives 0.1, and a negative speed counts as 0.
TEST_F(WeirdTest, ConfusionTurnsTheUnitEachStep) {
    struct Case {
        const char* name;
        float heading;  // the unit's turning part, world degrees
        float turning, speed;
        float turn, moved;
    };
    // The ailment object keeps its world heading 0; 64 degrees a second is one a step.
    const Case cases[] = {
        {"turns back toward it", 90, 64, 6.4f, -1, 0.1f},
        {"the short way round", 300, 64, 6.4f, 1, 0.1f},
        {"capped by the gap", 0.5f, 64, 0, -0.5f, 0},
        {"no going backwards", 90, 64, -3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        // The turning part is a child of the unit with its own heading, so the unit itself stays
        // at 0.
        auto* axis = eng::GameObject::Create("Axis", unit->gameObject());
        axis->transform()->SetEulerAngles({0, 0, c.heading});
        unit->rotparent = axis->transform();
        unit->turning = c.turning;
        unit->speed = c.speed;
        csWeird* w = Make(Kind("Dazed", 8, 1, 0));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(unit->ISCONFUSE());
        step.Step(2);  // its first physics step follows its start, in the second frame
        ASSERT_EQ(unit->turns.size(), 1u);
        EXPECT_NEAR(unit->turns[0], c.turn, 1e-3f);
        EXPECT_NEAR(w->transform()->position().y, c.moved, 1e-5f);
        step.Step(kSecond - 2);
        const size_t turned = unit->turns.size();
        // 64 frames minus the first, which has no physics step for it, give 63 turns. The capped
        // case must reach this count as well, so Rotate is still called once the gap is closed.
        EXPECT_EQ(turned, static_cast<size_t>(kSecond - 1));
        EXPECT_FALSE(unit->ISCONFUSE());
        step.Step(kSecond);
        EXPECT_EQ(unit->turns.size(), turned) << "no turning once it ended";
    }
}

// ROTPARENT gives null here. The steps must pass without a turn, while the confusion flag stays on
// the unit.
TEST_F(WeirdTest, ConfusionWithoutATurningPartDoesNothing) {
    unit->turning = 64;
    Make(Kind("Dazed", 8, 2, 0));
    step.Step(10);
    EXPECT_TRUE(unit->turns.empty());
    EXPECT_TRUE(unit->ISCONFUSE());
}

// Adds what a burst needs: the missile's look in the store, a template for its prefab, the factory
// and the holder under which shots are created.
class WeirdBurstTest : public WeirdTest {
protected:
    csGameManager* factory = nullptr;
    eng::GameObject* holder = nullptr;

    void SetUp() override {
        WeirdTest::SetUp();
        auto look = std::make_shared<jsMissiledata>();
        look->UNIQINDEX = kShot;
        look->PREFAB = "Shard";
        store->m_hashMissiles[kShot] = look;
        // The look's PREFAB name completes this path, so the two must change together.
        eng::Resources::RegisterTemplate("Prefabs/Missile/Shard", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Shard", parent);
        });
        factory = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        holder = eng::GameObject::Create("MissileManager");
        factory->m_MissileManager = holder;
        // Away from the origin, so a shot that started at zero instead of at the unit would be
        // noticed.
        unit->transform()->SetPosition({3, -2, 0});
    }

    // DATA1 of 1.5 becomes the shots' weapon power. Without a missile entry the kind runs its time
    // and fires nothing.
    std::shared_ptr<jsStrikerWeird> BurstKind(bool withMissile, int32_t time = 3) {
        auto k = Kind("Shatter", 3, time, 1.5f, 0, 0);
        if (withMissile) {
            jsMissile entry;
            entry.UNIQINDEX = kShot;
            entry.SPEED = 4;
            k->MISSILE = std::vector<jsMissile>{entry};
        }
        return k;
    }

    std::vector<csMissile*> Shots() const {
        std::vector<csMissile*> out;
        holder->GetComponentsInChildren<csMissile>(out);
        return out;
    }
};

// Shot n points at n times its own draw from 0 to 60 degrees: a draw of 30 puts shot 3 at 90. Shot
// 0 is at 0 whatever it draws, but still uses up a draw.
TEST_F(WeirdBurstTest, SixShotsFromTheUnitThatSpareIt) {
    // A separate generator with the fixture's seed repeats the sequence without disturbing the
    // shared one.
    eng::RandomSource expected(0);
    expected.InitState(77);
    // The burst is fired within this call, so the shots are there before a single frame has
    // passed.
    Make(BurstKind(true), 40, 1);
    const auto shots = Shots();
    ASSERT_EQ(shots.size(), 6u);
    for (size_t n = 0; n < shots.size(); ++n) {
        SCOPED_TRACE(n);
        const csMissile* m = shots[n];
        const float r = expected.Range(0.f, 60.f);
        const float angle = std::fmod(r * static_cast<float>(n), 360.f);
        const float got = m->transform()->eulerAngles().z;
        // Adding 360 before the remainder brings a slightly negative angle into the same range as
        // the expected one.
        EXPECT_NEAR(std::fmod(got + 360.f, 360.f), angle, 1e-2f);
        EXPECT_FLOAT_EQ(m->transform()->position().x, 3.f);
        EXPECT_FLOAT_EQ(m->transform()->position().y, -2.f);
        EXPECT_EQ(m->m_lpIgnorecharacter.get(), unit);
        EXPECT_EQ(m->m_lpShootcharacter.get(), attacker);
        EXPECT_FLOAT_EQ(m->m_fWeaponpower, 1.5f);
        EXPECT_FLOAT_EQ(m->m_fBasicpower, 40.f);
        EXPECT_FLOAT_EQ(m->m_fTime, 0.f);
        EXPECT_FLOAT_EQ(m->SPEEDVALUE(), 2.f) << "fired as an enemy shot";
        EXPECT_EQ(m->m_iRangetype, 1);
        EXPECT_FLOAT_EQ(m->m_fGloveign, 5.f);
        EXPECT_FLOAT_EQ(m->m_arrArmorign[0], 0.25f);
        EXPECT_FLOAT_EQ(m->m_arrArmorign[1], 0.5f);
        EXPECT_FALSE(m->m_lpDeadmissile);
        EXPECT_TRUE(m->m_arrWeirdtags.empty());
        EXPECT_FALSE(m->m_bMainmissile);
        EXPECT_FALSE(m->m_bSecondary);
    }
    EXPECT_NEAR(shots[0]->transform()->eulerAngles().z, 0.f, 1e-3f);
}

// The burst belongs to the start of a run, not to its seconds: 3 s give six shots, and a reset at
// 1.5 s starts a new run with six more.
TEST_F(WeirdBurstTest, OneBurstPerRun) {
    struct Case {
        const char* name;
        bool missile, attacker, reset;
        size_t shots;
    };
    const Case cases[] = {
        {"once for the whole time", true, true, false, 6},
        {"a reset fires again", true, true, true, 12},
        {"no missile entry", false, true, false, 0},
        {"no attacker", true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        auto kind = BurstKind(c.missile);
        kind->OVERLAPCOUNT = 2;
        kind->ISTIMERESET = 1;
        store->m_hashStrikerweirddata["Shatter"] = kind;
        csWeirdtag tag;
        tag.TYPE = "Shatter";
        ASSERT_TRUE(unit->PutWeird(tag, 10, c.attacker ? attacker : nullptr, 0, nullptr));
        step.Step(kSecond + kSecond / 2);
        if (c.reset) {
            ASSERT_TRUE(unit->PutWeird(tag, 10, attacker, 0, nullptr));
        }
        step.Step(4 * kSecond);
        size_t made = 0;
        // Counts the shots that spare this unit, which is the mark the burst puts on them.
        for (csMissile* m : Shots()) made += m->m_lpIgnorecharacter.get() == unit ? 1 : 0;
        EXPECT_EQ(made, c.shots);
    }
}

// The holder is an object of its own and outlives the factory, so the shots can still be counted.
// The ailment must run out and remove itself as usual.
TEST_F(WeirdBurstTest, NoFactoryNoShots) {
    eng::DestroyImmediate(factory->gameObject());
    csWeird* w = Make(BurstKind(true));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shots().empty());
    step.Step(4 * kSecond);
    EXPECT_TRUE(Weirds().empty());
}

// Runs the ailments with a panel already on the unit, so their icons can be followed slot by slot.
class WeirdiconuiTest : public WeirdTest {
protected:
    csWeirdiconui* panel = nullptr;

    void SetUp() override {
        WeirdTest::SetUp();
        panel = AddPanel();
        ASSERT_NE(panel, nullptr);
    }

    eng::GameObject* Slot(int i) const { return panel->m_imgIcons[static_cast<size_t>(i)]->gameObject(); }
    // The badge is the parent of the count text; showing or hiding it takes the number along.
    eng::GameObject* Badge(int i) const {
        return panel->m_strCounts[static_cast<size_t>(i)]->gameObject()->parent();
    }
    std::string Count(int i) const { return panel->m_strCounts[static_cast<size_t>(i)]->text(); }
};

TEST_F(WeirdiconuiTest, TemplateHasNineHiddenSlots) {
    ASSERT_EQ(panel->m_imgIcons.size(), 9u);
    ASSERT_EQ(panel->m_imgGaugeIcons.size(), 9u);
    ASSERT_EQ(panel->m_strCounts.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Slot(i)->activeSelf());
        EXPECT_EQ(panel->m_imgGaugeIcons[static_cast<size_t>(i)]->gameObject()->parent(), Slot(i));
        EXPECT_EQ(Badge(i)->parent(), Slot(i));
        EXPECT_FALSE(Badge(i)->activeSelf());
        EXPECT_NE(Slot(i)->GetComponent<eng::Animation>(), nullptr);
    }
}

// Nine slots are filled in the order of the puts. The tenth ailment still runs but has no gauge,
// and a slot freed in the middle is the next to be used.
TEST_F(WeirdiconuiTest, TenthAilmentGetsNoIcon) {
    auto sprite = std::make_shared<eng::Sprite>("burn");
    // The sprite's path ends in the kind's name. It is registered for K0 alone, so K1 shows what
    // happens when the sprite is not found.
    eng::Resources::Register("Fx/Texture/Fx_Atlas/Fx_WEIRD_K0", sprite);
    for (int i = 0; i < 10; ++i) Stored("K" + std::to_string(i), 20 + i, 5, 0.1f, 0, 1, 0);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Put("K" + std::to_string(i)));
    const auto weirds = Weirds();
    ASSERT_EQ(weirds.size(), 10u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Slot(i)->activeSelf());
        EXPECT_EQ(weirds[static_cast<size_t>(i)]->m_imgIcon.get(),
                  panel->m_imgGaugeIcons[static_cast<size_t>(i)].get());
        EXPECT_EQ(panel->m_arrWeirds[static_cast<size_t>(i)].get(), weirds[static_cast<size_t>(i)]);
        EXPECT_FLOAT_EQ(weirds[static_cast<size_t>(i)]->m_imgIcon->fillAmount(), 1.f);
    }
    EXPECT_EQ(weirds[9]->m_imgIcon.get(), nullptr);
    EXPECT_EQ(panel->m_imgIcons[0]->sprite(), sprite.get());
    EXPECT_EQ(panel->m_imgGaugeIcons[0]->sprite(), sprite.get());
    EXPECT_EQ(panel->m_imgIcons[1]->sprite(), nullptr) << "a missing sprite leaves the icon empty";
    // An ailment without a slot gives 0, where a shown one gives its stack count.
    EXPECT_EQ(panel->ModifyWeird(weirds[9]), 0);

    weirds[4]->DestroyWeird(true);
    // The slot is free as soon as DestroyWeird returns, with no frame in between.
    EXPECT_FALSE(Slot(4)->activeSelf());
    Stored("Late", 40, 5, 0.1f, 0, 1, 0);
    ASSERT_TRUE(Put("Late"));
    EXPECT_TRUE(Slot(4)->activeSelf());
    EXPECT_EQ(panel->m_arrWeirds[4]->m_lpWeirddata->TYPEINDEX, 40);
}

// The fill is the share of time left: with a time of 4, it is 3/4 after 1 s, 2/4 after 2 s and
// 0.5/4 = 0.125 after 3.5 s. The icon goes at 4 s although the immunity lasts 3 s longer.
TEST_F(WeirdiconuiTest, GaugeRunsDownWithTheTime) {
    Stored("Burn", 1, 4, 0.1f, 0, 1, 0, 3);
    ASSERT_TRUE(Put("Burn"));
    eng::Image* gauge = panel->m_imgGaugeIcons[0].get();
    struct Check {
        int frames;
        float fill;
    };
    for (const Check& c :
         {Check{kSecond, 0.75f}, Check{kSecond, 0.5f}, Check{kSecond + kSecond / 2, 0.125f}}) {
        step.Step(c.frames);
        EXPECT_FLOAT_EQ(gauge->fillAmount(), c.fill) << eng::Time::time;
    }
    step.Step(kSecond / 2);
    EXPECT_FALSE(Slot(0)->activeSelf()) << "hidden at the end";
}

TEST_F(WeirdiconuiTest, StackCountShownFromTwo) {
    struct Case {
        const char* name;
        int32_t overlap;
        int puts;
        bool shown;
        const char* text;
        bool animated;
    };
    const Case cases[] = {
        {"one stack", 3, 1, false, "", false},
        {"two stacks", 3, 2, true, "2", true},
        {"at the cap", 3, 5, true, "3", true},
        {"a refresh stays at one", 1, 3, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        Stored("Slow", 6, 5, 0.1f, 0.05f, c.overlap, 1);
        // No frame passes between the puts, so the time cannot run out and the stack count depends
        // on the cap alone.
        for (int i = 0; i < c.puts; ++i) ASSERT_TRUE(Put("Slow"));
        EXPECT_EQ(Badge(0)->activeSelf(), c.shown);
        EXPECT_EQ(Count(0), c.text);
        // The animation is played for a new stack; a first put or a mere refresh does not start
        // it.
        EXPECT_EQ(Slot(0)->GetComponent<eng::Animation>()->IsPlaying("Ani_Fx_weird"), c.animated);
        EXPECT_EQ(panel->ModifyWeird(Weirds()[0]), Weirds()[0]->PILECOUNT());
    }
}

TEST_F(WeirdiconuiTest, ANewAilmentShowsItsCountFromTheStart) {
    Stored("Slow", 6, 5, 0.1f, 0.05f, 3, 1);
    ASSERT_TRUE(Put("Slow"));
    ASSERT_TRUE(Put("Slow"));
    csWeird* w = Weirds()[0];
    panel->PutWeird(w);  // shown again in the next free slot, with two stacks
    EXPECT_TRUE(Badge(1)->activeSelf());
    EXPECT_EQ(Count(1), "2");
}

// Two ailments use the same slot one after the other. The first is removed at 4 s, when the second
// is already shown there, and must not hide it or change its gauge.
TEST_F(WeirdiconuiTest, AnEndedAilmentNeverTouchesItsOldSlot) {
    Stored("Short", 9, 1, 0.1f, 0.1f, 1, 0, 3);
    Stored("Long", 6, 5, 0.1f, 0.1f, 1, 0);
    ASSERT_TRUE(Put("Short"));
    step.Step(kSecond + 2);
    EXPECT_FALSE(Slot(0)->activeSelf());
    ASSERT_TRUE(Put("Long"));  // takes the freed slot
    EXPECT_TRUE(Slot(0)->activeSelf());
    step.Step(3 * kSecond);  // the short one is removed now
    ASSERT_EQ(Weirds().size(), 1u);
    EXPECT_TRUE(Slot(0)->activeSelf());
    // After 3 of its 5 s the long ailment has 2/5 = 0.4 left, which lies between the two bounds.
    EXPECT_LT(panel->m_imgGaugeIcons[0]->fillAmount(), 0.5f);
    EXPECT_GT(panel->m_imgGaugeIcons[0]->fillAmount(), 0.3f);
}

// The panel is an object of its own, so it has to be taken down both when the unit dies and when
// it is destroyed.
TEST_F(WeirdiconuiTest, PanelGoesWithTheUnit) {
    struct Case {
        const char* name;
        void (*end)(AilingUnit*);
    };
    const Case cases[] = {
        {"killed", [](AilingUnit* u) { u->ApplyDamage(5000, false); }},
        {"destroyed", [](AilingUnit* u) { eng::Destroy(u->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        // The Ref does not keep the panel alive; it turns false once the panel is gone, which a
        // raw pointer could not tell.
        const eng::Ref<csWeirdiconui> held(panel);
        c.end(unit);
        step.Step(2);
        EXPECT_FALSE(held);
    }
}

// A boss also shows its ailments on its gauge, found by its index 7. A dangling boss gets no icons
// there, though its ailments work as usual.
TEST_F(WeirdiconuiTest, BossGaugeShowsTheAilments) {
    struct Case {
        const char* name;
        bool dangle;
        int icons;
    };
    class DangleBoss : public AilingUnit {
    public:
        bool ISDANGLE() const override { return true; }
    };
    for (const Case& c : {Case{"boss", false, 1}, Case{"dangling boss", true, 0}}) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        SetUp();
        if (c.dangle) {
            // Replaces the fixture's unit, so that Put and the checks below act on the dangling
            // one.
            unit = eng::GameObject::Create("Dangle")->AddComponent<DangleBoss>();
            unit->m_dHP = 100;
        }
        unit->m_bIsboss = true;
        unit->m_iUniqindex = 7;
        auto* gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        auto* gauge =
            eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(std::string(kBossgaugeTemplate)))
                ->GetComponent<csBossgauge>();
        gm->m_dicBossgauge[7] = gauge;
        eng::GameObject* icons = gauge->m_tfWeirdiconparent->gameObject();
        Stored("Slow", 6, 1, 0.1f, 0.05f, 3, 1, 2);
        ASSERT_TRUE(Put("Slow"));
        EXPECT_EQ(icons->childCount(), c.icons);
        ASSERT_TRUE(Put("Slow"));
        if (c.icons > 0) {
            // The first child of an icon is its count badge, shown because the second put made two
            // stacks.
            eng::GameObject* badge = icons->GetChild(0)->GetChild(0);
            EXPECT_TRUE(badge->activeSelf());
        }
        // Past the time of 1 s but within the 2 s of immunity: the icon goes with the end, not
        // with the removal.
        step.Step(kSecond + 2);
        EXPECT_EQ(icons->childCount(), 0) << "dropped at the end";
    }
}

// The record has no power, attacker or range type, so these start empty and the factor starts at
// 1.
TEST(WeirdtagTest, CopiesTheRecordWithFactorOne) {
    jsWeirdtag record;
    record.TYPE = "Burn";
    record.CALCUL = 30;
    record.DELWEIRD = "Slow";
    record.PLUSWEIRD = "Freeze";
    record.IFWEIRD = "Stun";
    record.ADDDMG = 2;
    record.MULTIPLEDMG = 3;
    const csWeirdtag tag(record);
    EXPECT_EQ(tag.TYPE, record.TYPE);
    EXPECT_FLOAT_EQ(tag.CALCUL, 30.f);
    EXPECT_EQ(tag.DELWEIRD, record.DELWEIRD);
    EXPECT_EQ(tag.PLUSWEIRD, record.PLUSWEIRD);
    EXPECT_EQ(tag.IFWEIRD, record.IFWEIRD);
    EXPECT_FLOAT_EQ(tag.ADDDMG, 2.f);
    EXPECT_FLOAT_EQ(tag.MULTIPLEDMG, 3.f);
    EXPECT_FLOAT_EQ(tag.m_fPower, 0.f);
    EXPECT_FLOAT_EQ(tag.m_fRate, 1.f);
    EXPECT_FALSE(tag.m_lpAttacker);
    EXPECT_EQ(tag.m_iRangetype, 0);
}

// A roll passes when a draw from 0 to 100 is below CALCUL. A tag without a kind fails without
// drawing, which keeps the shared sequence unchanged for others.
TEST(WeirdtagTest, RollDrawsOncePerTagWithAKind) {
    struct Case {
        const char* name;
        bool typed;
        float calcul;
    };
    const Case cases[] = {
        {"never", true, 0},
        {"always", true, 100.5f},
        {"a third", true, 33},
        {"no kind, no draw", false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        csWeirdtag tag;
        if (c.typed) tag.TYPE = "Burn";
        tag.CALCUL = c.calcul;
        eng::Random::InitState(5);
        // Repeats the draws from the same seed to predict each roll and, at the end, to show that
        // both sequences stand at the same place.
        eng::RandomSource same(0);
        same.InitState(5);
        int passed = 0;
        for (int i = 0; i < 300; ++i) {
            // The test on typed comes first and skips the draw, just as Roll must for an untyped
            // tag.
            const bool expect = c.typed && same.Range(0.f, 100.f) < c.calcul;
            EXPECT_EQ(tag.Roll(), expect);
            passed += expect ? 1 : 0;
        }
        if (!c.typed || c.calcul <= 0) {
            EXPECT_EQ(passed, 0);
        }
        // 100.5 lies above the highest possible draw, so even a draw of exactly 100 passes.
        if (c.calcul > 100 && c.typed) {
            EXPECT_EQ(passed, 300);
        }
        // 33 in 100 of 300 rolls is about 99; the bounds leave wide room around it.
        if (c.calcul == 33) {
            EXPECT_GT(passed, 60);
            EXPECT_LT(passed, 140);
        }
        // Untyped tags left the shared sequence where it was.
        EXPECT_EQ(eng::Random::Range(0, 1000000), same.Range(0, 1000000));
    }
}

}  // namespace

// The panel is made on demand and hangs under the energy bar. A unit without a bar takes the
// ailment but gets no panel.
TEST_F(WeirdTest, FirstAilmentMakesThePanelUnderTheHudBar) {
    RegisterBattleTemplates();
    Stored("Burn", 1, 5, 0.1f, 0, 1, 0);
    ASSERT_TRUE(Put("Burn"));
    EXPECT_EQ(unit->m_lpWeirdiconui.get(), nullptr) << "no bar, no panel";
    // Removed at once, without a frame, because the kind has a cap of 1 and no reset: a leftover
    // ailment would make the next Put fail.
    for (csWeird* w : Weirds()) eng::DestroyImmediate(w->gameObject());

    unit->MakeEnergyUI();
    ASSERT_NE(unit->m_lpEnergyUI.get(), nullptr);
    ASSERT_TRUE(Put("Burn"));
    csWeirdiconui* panel = unit->m_lpWeirdiconui.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->parent(), unit->m_lpEnergyUI->gameObject());
    EXPECT_TRUE(panel->m_imgIcons[0]->gameObject()->activeSelf());
}
