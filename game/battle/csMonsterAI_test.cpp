/*
 * Steps a worm head through its AI pattern in fixed steps of 1/64 s and checks when it fires
 * conditions, attacks, moves, turns, leaves and picks a target. A test fills the record lists
 * through ai, spawns a head on the same shared set, steps the world and reads the head's members.
 * m_iAistep shows where the pattern stands: 0 at its start, 2 once a condition has fired, 3 while
 * a manoeuvre runs, 4 when that is over, then 3 again for a chained manoeuvre or 0 for a new
 * round. The first fixture step after a spawn only starts the head, so stepsRun lags one behind
 * the steps asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "game/battle/MonsterTestFixture.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csHero.h"
#include "game/battle/csWorm.h"

namespace {

using monstertest::kStep;
using monstertest::kWormTemplate;

// A head that counts its physics steps and the attacks the pattern starts.
class ScriptedWorm : public csWorm {
public:
    int stepsRun = 0;
    std::vector<int> attacks;  // step of each attack
    void FixedUpdate() override {
        // Counted before the base step, so an attack started inside that step is recorded with its
        // own number, the first being 1.
        ++stepsRun;
        csWorm::FixedUpdate();
    }
    void ExcuteAttack(const jsAttacktype* t) override {
        // Noted before the base call, so the step is recorded whatever the attack itself goes on
        // to do.
        attacks.push_back(stepsRun);
        csWorm::ExcuteAttack(t);
    }
};

// Brings the z angle into one turn from 0 up. fmod keeps the sign of its input, so -7 stays -7 and
// needs the added 360 to become 353.
float Heading(const eng::Transform* t) {
    float z = std::fmod(t->eulerAngles().z, 360.f);
    return z < 0 ? z + 360.f : z;
}

jsAction1 Cruise(int32_t kind, float speed, float rotspeed = 0.f) {
    jsAction1 a;
    a.ACTIONTYPEINDEX = kind;
    a.SPEED = speed;
    a.ROTSPEED = rotspeed;
    return a;
}

// An entry that fires at once (AND with nothing set) into the given index.
jsAction2 Always(int32_t index) {
    jsAction2 e;
    // The mode matters with nothing set: AND fails only on a set condition that is not met, while
    // OR needs one that is met and so would never fire.
    e.ACTION2CHECKMODE = "AND";
    e.ACTION3INDEX = index;
    return e;
}

// The time comes before the speed: Move(1, 2, 1, 2) is index 1, kind 2, for 1 second at speed 2.
// With time 0 a kind 1 run goes on without a time limit in these tests.
jsAction3 Move(int32_t index, int32_t kind, float time, float speed = 0.f, float rotspeed = 0.f) {
    jsAction3 a;
    a.ACTION3INDEX = index;
    a.ACTIONTYPEINDEX = kind;
    a.TIME = time;
    a.SPEED = speed;
    a.ROTSPEED = rotspeed;
    return a;
}

// The index is that of the manoeuvre the attack belongs to, and delta is the number of seconds
// between two attacks.
jsAttacktype Attack(int32_t index, float delta) {
    jsAttacktype t;
    t.ACTION3INDEX = index;
    t.ACTIONTYPEINDEX = 0;
    t.ATTACKDELTATIME = delta;
    return t;
}

// Gives each test a record set with one cruise and otherwise empty lists, and a head at the
// origin. Heading 0 looks along +y, so the hero at y 20 is straight ahead until a test moves him.
class AiTest : public monstertest::MonsterTest {
public:
    std::shared_ptr<jsAidataArray> set = std::make_shared<jsAidataArray>();
    // Refers into the optional held by set, so set has to be declared first and AI must not be
    // emplaced again. Changes made through ai after a head is spawned still reach it, because the
    // head works on the same set.
    jsAidata& ai = set->AI.emplace();

    void SetUp() override {
        MonsterTest::SetUp();
        hero->transform()->SetPosition({0.f, 20.f, 0.f});
        // One cruise at speed 0: the list must not be empty, or the head would have no pattern to
        // run, and standing still keeps distances and angles to the hero fixed.
        ai.ACTION1 = std::vector<jsAction1>{Cruise(99, 0.f)};
        ai.ACTION2 = std::vector<jsAction2>{};
        ai.ACTION3 = std::vector<jsAction3>{};
        ai.ATTACKTYPE = std::vector<jsAttacktype>{};
    }

    ScriptedWorm* Head(monstertest::Head h = {}) {
        return SpawnHead<ScriptedWorm>(kWormTemplate, {0.f, 0.f, 0.f}, Record(1000), set, h);
    }

    // Steps until the head fires a condition (its AI step becomes 2); the step it
    // happened in, or -1 within the limit.
    int StepsUntilFired(ScriptedWorm* w, int limit) {
        for (int i = 0; i < limit; ++i) {
            steps.Step(1);
            // Looked at after every single step because state 2 lasts only one: the next step
            // moves on to the manoeuvre. The head's own count is returned, not i, which leaves out
            // the starting step.
            if (w->m_iAistep == 2) return w->stepsRun;
        }
        return -1;
    }
};

// A finished manoeuvre starts the pattern over, and AFTERMOVE decides whether the cruise is chosen
// anew. In ORDER mode a forgotten cruise is followed by the next in the list, going back to 0
// after 2; a remembered one is used again.
TEST_F(AiTest, OrderedCruisesComeInTurnOnlyWhenForgotten) {
    struct Case {
        const char* name;
        const char* aftermove;
        std::vector<int> expect;
    };
    const Case cases[] = {
        {"random after-move forgets the cruise", "RANDOM", {0, 1, 2, 0, 1}},
        {"otherwise the first cruise stays", "KEEP", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ai.ACTION1CHECKMODE = "ORDER";
        ai.ACTION1 = std::vector<jsAction1>{Cruise(99, 1.f), Cruise(99, 2.f), Cruise(99, 3.f)};
        ai.ACTION2 = std::vector<jsAction2>{Always(1)};
        ai.ACTION3 = std::vector<jsAction3>{Move(1, 2, kStep / 2)};  // ends in its first step
        ai.AFTERMOVE = c.aftermove;
        ScriptedWorm* w = Head();
        std::vector<int> seen;
        // A round takes four steps (start, fired, started, over), so five firings fit well within
        // 40 steps; the limit only stops a pattern that hangs.
        for (int i = 0; i < 40 && seen.size() < c.expect.size(); ++i) {
            steps.Step(1);
            // m_lpAction1 points into the storage of ai.ACTION1, so the difference is the index of
            // the cruise. The list must not be replaced while this head lives.
            if (w->m_iAistep == 2) seen.push_back(static_cast<int>(w->m_lpAction1 - ai.ACTION1->data()));
        }
        EXPECT_EQ(seen, c.expect);
        eng::Destroy(w->gameObject());
        steps.Step(1);
    }
}

struct ConditionCase {
    const char* name;
    const char* mode;
    // Zero leaves a condition unset. angle and reverse given together act as one band: straight
    // ahead meets 10 on its own, but not the pair 10 and 20, even in OR mode. monhp is a share of
    // full health: 0.5 fires at 0.4 and not at 0.6.
    float indist, angle, reverse, monhp, monspeed, time;
    eng::Vector3 heroAt;
    double hpFraction;
    float cruiseSpeed;
    int expectStep;  // -1: never within 300 steps
};

class ConditionTest : public AiTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, FiresWhenItsConditionsSay) {
    const ConditionCase& c = GetParam();
    jsAction2 e;
    e.ACTION2CHECKMODE = c.mode;
    e.INDIST = c.indist;
    e.ANGLE = c.angle;
    e.REVERSEANGLE = c.reverse;
    e.MONHP = c.monhp;
    e.MONSPEED = c.monspeed;
    e.TIME = c.time;
    e.ACTION3INDEX = 1;
    ai.ACTION1 = std::vector<jsAction1>{Cruise(99, c.cruiseSpeed)};
    ai.ACTION2 = std::vector<jsAction2>{e};
    ai.ACTION3 = std::vector<jsAction3>{Move(1, 1, 0.f)};
    hero->transform()->SetPosition(c.heroAt);
    ScriptedWorm* w = Head();
    // Set before the first step, since the health condition may already fire in step 1.
    w->HP(w->TOTALHP() * c.hpFraction);
    // 301 fixture steps are the starting step plus 300 counted ones. A 3 second condition fires at
    // 3 * 64 = 192.
    EXPECT_EQ(StepsUntilFired(w, 301), c.expectStep);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionTest,
    ::testing::Values(
        // Distance 5 or 3 seconds (192 steps of 1/64 s), T counted while the distance fails.
        ConditionCase{"orNear", "OR", 5, 0, 0, 0, 0, 3, {0, 4, 0}, 1, 0, 1},
        ConditionCase{"orFarWaitsForTheTime", "OR", 5, 0, 0, 0, 0, 3, {0, 20, 0}, 1, 0, 192},
        ConditionCase{"andNearWaitsForTheTime", "AND", 5, 0, 0, 0, 0, 3, {0, 4, 0}, 1, 0, 192},
        ConditionCase{"andFarNever", "AND", 5, 0, 0, 0, 0, 3, {0, 20, 0}, 1, 0, -1},
        ConditionCase{"orWithNothingSetNever", "OR", 0, 0, 0, 0, 0, 0, {0, 4, 0}, 1, 0, -1},
        ConditionCase{"andWithNothingSetAtOnce", "AND", 0, 0, 0, 0, 0, 0, {0, 20, 0}, 1, 0, 1},
        ConditionCase{"angleAhead", "OR", 0, 10, 0, 0, 0, 0, {0, 20, 0}, 1, 0, 1},
        ConditionCase{"reverseAngleBehind", "OR", 0, 0, 170, 0, 0, 0, {0, -20, 0}, 1, 0, 1},
        ConditionCase{"angleBandMissed", "OR", 0, 10, 20, 0, 0, 0, {0, 20, 0}, 1, 0, -1},
        ConditionCase{"healthLow", "OR", 0, 0, 0, 0.5f, 0, 0, {0, 20, 0}, 0.4, 0, 1},
        ConditionCase{"healthHigh", "OR", 0, 0, 0, 0.5f, 0, 0, {0, 20, 0}, 0.6, 0, -1},
        ConditionCase{"slowEnough", "OR", 0, 0, 0, 0, 1, 0, {0, 20, 0}, 1, 0.5f, 1},
        ConditionCase{"tooFast", "OR", 0, 0, 0, 0, 1, 0, {0, 20, 0}, 1, 2, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls SelectAction3 directly, without stepping, so the run of picks depends only on the list and
// the history of the last two picks.
TEST_F(AiTest, RandomListNeverPicksAnIndexAThirdTimeInARow) {
    ai.ACTION3 = std::vector<jsAction3>{Move(2, 1, 0), Move(3, 1, 0)};
    ScriptedWorm* w = Head();
    jsAction2 e;
    e.ISRANDOMACTION = 1;
    e.ACTION3RANDOMS = std::vector<int32_t>{2, 3};
    std::vector<int32_t> picks;
    for (int i = 0; i < 2000; ++i) {
        w->SelectAction3(e);
        ASSERT_NE(w->m_lpAction3, nullptr);
        picks.push_back(w->m_lpAction3->ACTION3INDEX);
    }
    int twice = 0;
    for (size_t i = 2; i < picks.size(); ++i) {
        ASSERT_FALSE(picks[i] == picks[i - 1] && picks[i] == picks[i - 2]) << "at " << i;
        // Counts neighbours that are equal. Without this a choice that strictly alternated 2, 3,
        // 2, 3 would pass as well.
        twice += picks[i] == picks[i - 1];
    }
    EXPECT_GT(twice, 0);  // a second repeat is allowed
    EXPECT_NE(std::count(picks.begin(), picks.end(), 2), 0);
    EXPECT_NE(std::count(picks.begin(), picks.end(), 3), 0);
}

// When the last two picks are the same index, that index is barred, but a list holding nothing
// else has to give it anyway. Simply drawing again until the index differs would never end on {2,
// 2} after {2, 2}.
TEST_F(AiTest, RandomListWithOneDistinctIndexStillEnds) {
    ai.ACTION3 = std::vector<jsAction3>{Move(2, 1, 0), Move(3, 1, 0), Move(5, 1, 0)};
    struct Case {
        const char* name;
        std::vector<int32_t> list;
        int32_t israndom;
        std::array<int32_t, 2> history;
        int32_t expectPick;
        std::array<int32_t, 2> expectHistory;
    };
    // The history holds the newest pick first: with {2, 2} behind it, the list {2, 2, 3} can only
    // give 3, and the history becomes {3, 2}. An entry that is not random ignores its list, takes
    // index 5 and leaves the history alone.
    const Case cases[] = {
        {"only the repeated index", {2, 2}, 1, {2, 2}, 2, {2, 2}},
        {"the one other index", {2, 2, 3}, 1, {2, 2}, 3, {3, 2}},
        {"one element keeps the history", {5}, 1, {5, 5}, 5, {5, 5}},
        {"not random: the entry's index", {2, 3}, 0, {2, 2}, 5, {2, 2}},
    };
    ScriptedWorm* w = Head();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jsAction2 e;
        e.ISRANDOMACTION = c.israndom;
        e.ACTION3INDEX = 5;
        e.ACTION3RANDOMS = c.list;
        for (int i = 0; i < 20; ++i) {
            // Put back on every turn, because a pick changes the history; the repeats are there
            // because the choice is random.
            w->m_arrLastaction3 = c.history;
            w->SelectAction3(e);
            ASSERT_NE(w->m_lpAction3, nullptr);
            EXPECT_EQ(w->m_lpAction3->ACTION3INDEX, c.expectPick);
            EXPECT_EQ(w->m_arrLastaction3, c.expectHistory);
        }
    }
}

TEST_F(AiTest, ManoeuvreAttacksOnItsFirstStepThenEveryAttackInterval) {
    ai.ACTION2 = std::vector<jsAction2>{Always(1)};
    ai.ACTION3 = std::vector<jsAction3>{Move(1, 1, 0.f)};
    ai.ATTACKTYPE = std::vector<jsAttacktype>{Attack(1, 1.f), Attack(4, 1.f)};
    ScriptedWorm* w = Head();
    // 141 fixture steps are 140 counted ones: enough for the attack at 131, while the one after it
    // would come at 195.
    steps.Step(141);
    // Step 1 fires the condition, step 2 starts the manoeuvre, step 3 attacks;
    // T reaches 1 s on the 64th step of the manoeuvre and is reset, so the next attacks.
    EXPECT_EQ(w->attacks, (std::vector<int>{3, 67, 131}));
    // The entry for index 4 belongs to another manoeuvre, so the one for index 1 must be chosen
    // each time.
    EXPECT_EQ(w->m_lpAttacktype, &(*ai.ATTACKTYPE)[0]);
}

// A manoeuvre whose own conditions count time advances T there as well, so its
// attacks come faster; the first step still attacks.
struct OwnTimeCase {
    const char* name;
    std::vector<jsAction2> own;
    std::vector<int> attacks;
    // gtest finds this by argument lookup and prints the case by name; without it a failure would
    // show the raw bytes of the struct.
    friend void PrintTo(const OwnTimeCase& c, std::ostream* os) { *os << c.name; }
};

class OwnTimeTest : public AiTest, public ::testing::WithParamInterface<OwnTimeCase> {};

// T is shared by the attack interval and the manoeuvre's own timed conditions, and each adds a
// step's time to it. With two such conditions T grows by 3/64 s a step and passes 1 s after 22
// steps (66/64), hence 3, 25, 47.
TEST_P(OwnTimeTest, AttacksOnItsFirstStepAndAsOftenAsTheTimeRunsUp) {
    const OwnTimeCase& c = GetParam();
    jsAction3 run = Move(1, 1, 0.f);
    run.ACTION2 = c.own;
    ai.ACTION2 = std::vector<jsAction2>{Always(1)};
    ai.ACTION3 = std::vector<jsAction3>{run};
    ai.ATTACKTYPE = std::vector<jsAttacktype>{Attack(1, 1.f)};
    ScriptedWorm* w = Head();
    steps.Step(141);
    EXPECT_EQ(w->attacks, c.attacks);
    // Each attack sets T back to 0 at about 1 s, so the 10 seconds of the own conditions are out
    // of reach.
    EXPECT_EQ(w->m_iAistep, 3);  // none of the own conditions fired
}

// With indist 0 only the time counts. With indist 1 the distance fails throughout, as the hero is
// 20 away and the manoeuvre has speed 0.
jsAction2 Timed(const char* mode, float time, float indist = 0.f) {
    jsAction2 e;
    e.ACTION2CHECKMODE = mode;
    e.TIME = time;
    e.INDIST = indist;
    e.ACTION3INDEX = 1;
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    Cadence, OwnTimeTest,
    ::testing::Values(
        // T runs up twice a step: back to 0 after 32 steps instead of 64.
        OwnTimeCase{"OneTimeCondition", {Timed("OR", 10.f)}, {3, 35, 67, 99, 131}},
        OwnTimeCase{
            "TwoTimeConditions", {Timed("OR", 10.f), Timed("OR", 10.f)}, {3, 25, 47, 69, 91, 113, 135}},
        // An AND entry whose distance fails never looks at its time.
        OwnTimeCase{"TimeBehindAFailingDistance", {Timed("AND", 10.f, 1.f)}, {3, 67, 131}}),
    [](const ::testing::TestParamInfo<OwnTimeCase>& info) { return std::string(info.param.name); });

// An index without attack types gives null, and any other index but 0 gives the entry that names
// it.
TEST_F(AiTest, AttackTypeIndexZeroPicksAmongAll) {
    ai.ATTACKTYPE = std::vector<jsAttacktype>{Attack(1, 1.f), Attack(4, 1.f)};
    ScriptedWorm* w = Head();
    EXPECT_EQ(w->PickAttacktype(7), nullptr);
    EXPECT_EQ(w->PickAttacktype(4), &(*ai.ATTACKTYPE)[1]);
    bool seen[2] = {false, false};
    // 50 draws make it next to impossible for a working random choice to miss one of the two
    // entries.
    for (int i = 0; i < 50; ++i) seen[w->PickAttacktype(0) - ai.ATTACKTYPE->data()] = true;
    EXPECT_TRUE(seen[0] && seen[1]);
}

struct ManoeuvreCase {
    const char* name;
    jsAction3 move;
    int steps;      // of the manoeuvre
    // NAN switches a check off, so a case can test the path, the heading or both.
    float dy;       // displacement along y, checked when not NAN
    float heading;  // checked when not NAN (either sign of `heading` when bothSides)
    bool bothSides;
};

class ManoeuvreTest : public AiTest, public ::testing::WithParamInterface<ManoeuvreCase> {};

TEST_P(ManoeuvreTest, MovesAndTurnsByItsKind) {
    const ManoeuvreCase& c = GetParam();
    ai.ACTION2 = std::vector<jsAction2>{Always(1)};
    ai.ACTION3 = std::vector<jsAction3>{c.move};
    ScriptedWorm* w = Head();
    steps.Step(3);  // start, condition, manoeuvre start
    ASSERT_EQ(w->m_iAistep, 3);
    // Taken after the step that starts the manoeuvre, so the distance covers exactly c.steps steps
    // of movement.
    const float y0 = w->transform()->position().y;
    steps.Step(c.steps);
    if (!std::isnan(c.dy)) {
        EXPECT_NEAR(w->transform()->position().y - y0, c.dy, 1e-3f);
    }
    if (!std::isnan(c.heading)) {
        const float h = Heading(w->transform());
        // A side turn may go either way, so 45 is met by 45 or by 315, each within a degree.
        const bool either = std::fabs(h - c.heading) < 1.f || std::fabs(h - (360.f - c.heading)) < 1.f;
        EXPECT_TRUE(c.bothSides ? either : std::fabs(h - c.heading) < 1.f) << h;
    }
}

// Works on its own copy, so a move with an angle can be written inside the case list.
jsAction3 WithAngle(jsAction3 a, float angle) {
    a.ANGLE = angle;
    return a;
}

// 32 steps are half a second, so speed 2 covers 1 unit, forwards for the run and backwards for
// backing off. Turning at 720 degrees a second gives 11.25 a step: 180 degrees need 16 steps, and
// the remaining steps show that the turn stops at its aim.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManoeuvreTest,
    ::testing::Values(ManoeuvreCase{"straightRun", Move(1, 1, 0, 2), 32, 1.f, NAN, false},
                      ManoeuvreCase{"backOff", Move(1, 2, 1, 2), 32, -1.f, NAN, false},
                      ManoeuvreCase{"holdStandsStill", Move(1, 5, 1, 2), 32, 0.f, 0.f, false},
                      ManoeuvreCase{"fleeTurnsAway", Move(1, 4, 1, 0, 720), 32, NAN, 180.f, false},
                      ManoeuvreCase{"sideTurn", WithAngle(Move(1, 3, 1, 0, 720), 45), 32, NAN, 45.f, true},
                      ManoeuvreCase{"curvingApproach", WithAngle(Move(1, 0, 1, 0, 720), 30), 16, NAN, 30.f,
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AiTest, ChainedManoeuvreRunsNextThenThePatternStartsOver) {
    jsAction3 first = Move(1, 2, 0.25f, 2);  // back off for a quarter second
    // Chains by index, not by place in the list. A quarter of a second is 16 steps, after which
    // state 4 lasts one step before the second manoeuvre takes over.
    first.NEXTACTION3INDEX = 2;
    ai.ACTION2 = std::vector<jsAction2>{Always(1)};
    ai.ACTION3 = std::vector<jsAction3>{first, Move(2, 5, 0.25f, 2)};
    ScriptedWorm* w = Head();
    steps.Step(3 + 16);  // the back-off ends in its 16th step
    EXPECT_EQ(w->m_iAistep, 4);
    steps.Step(1);
    EXPECT_EQ(w->m_iAistep, 3);
    EXPECT_EQ(w->m_lpAction3, &(*ai.ACTION3)[1]);
    // The second manoeuvre has speed 2 as well, so an unchanged y shows that kind 5 holds its
    // place whatever its speed.
    const float y = w->transform()->position().y;
    steps.Step(15);
    EXPECT_FLOAT_EQ(w->transform()->position().y, y);  // holding
    steps.Step(1);
    EXPECT_EQ(w->m_iAistep, 4);
    steps.Step(1);
    // The second manoeuvre names no successor, so the step after its end goes back to the start of
    // the pattern.
    EXPECT_EQ(w->m_iAistep, 0);
}

TEST_F(AiTest, IndexWithoutEntriesDoesNotStallThePattern) {
    jsAction3 shortRun = Move(1, 2, kStep / 2);
    shortRun.NEXTACTION3INDEX = 9;  // no entry
    struct Case {
        const char* name;
        int32_t fires;
    };
    // Index 8 has no manoeuvre, so the condition fires with nothing to run; index 1 does run but
    // chains to 9, which is missing. Both must pass through the same states and begin again
    // instead of waiting in state 3.
    for (const Case& c : {Case{"condition names no entry", 8}, Case{"chain names no entry", 1}}) {
        SCOPED_TRACE(c.name);
        ai.ACTION2 = std::vector<jsAction2>{Always(c.fires)};
        ai.ACTION3 = std::vector<jsAction3>{shortRun};
        ScriptedWorm* w = Head();
        std::vector<int> states;
        for (int i = 0; i < 8; ++i) {
            steps.Step(1);
            states.push_back(w->m_iAistep);
        }
        // start; fired; started; over (nothing to run, or nothing to chain); again.
        EXPECT_EQ(states, (std::vector<int>{0, 2, 3, 4, 0, 2, 3, 4}));
        eng::Destroy(w->gameObject());
        steps.Step(1);
    }
}

// The aim -7 and the heading 353 are the same direction, yet as plain numbers they never meet, so
// the turn has to compare them around the circle. The long way round would need about 70 steps at
// 5 degrees each; 11 are enough only for the short way.
TEST_F(AiTest, SideTurnSettlesOnAnAimAcrossTheSeam) {
    // The 100 seconds keep the manoeuvre from ending by time during the test.
    ai.ACTION3 = std::vector<jsAction3>{Move(1, 3, 100.f, 0.f, 5.f * 64.f)};  // 5 degrees a step
    ScriptedWorm* w = Head();
    w->Rotate(5.f);
    // Puts the head straight into a running manoeuvre, passing over the condition and the start
    // that would choose the aim.
    w->m_iAistep = 3;
    w->m_lpAction3 = &(*ai.ACTION3)[0];
    w->m_fActionvalue2 = -7.f;  // the aim, as the turn stores it
    steps.Step(11);
    EXPECT_NEAR(Heading(w->transform()), 353.f, 1e-2f);
    // The last part of the turn is shorter than a full 5 degree step, so a head that overshot
    // would swing to and fro around the aim here.
    for (int i = 0; i < 10; ++i) {
        steps.Step(1);
        EXPECT_NEAR(Heading(w->transform()), 353.f, 1e-2f) << "step " << i;
    }
}

TEST_F(AiTest, CruiseKindsShapeTheSpeed) {
    // Far enough ahead that the head cannot reach him in the two seconds measured, so it keeps
    // moving along +y.
    hero->transform()->SetPosition({0.f, 1000.f, 0.f});
    struct Case {
        const char* name;
        jsAction1 cruise;
        void (*check)(const std::vector<float>& perStep);
    };
    // From speed 1 with an acceleration of 8 the top speed of 2 is reached in an eighth of a
    // second, so the cap holds for most of the first second.
    jsAction1 pulse = Cruise(6, 1.f);
    pulse.ACCEL = 8.f;
    pulse.MAXSPEED = 2.f;
    pulse.TIME = 1.f;
    pulse.TIME2 = 1.f;
    jsAction1 stop = Cruise(8, 1.f);
    // An acceleration of 64 changes the speed by 1 in a single step, so the head starts and stops
    // almost at once and half a second at speed 1 covers about 0.5.
    stop.ACCEL = 64.f;
    stop.DECEL = 64.f;
    stop.MOVETIME = 0.5f;
    stop.STOPTIME = 0.5f;
    jsAction1 accel = Cruise(1, 1.f);
    accel.ACCEL = 1.f;
    const Case cases[] = {
        {"pulse is capped by its top speed and slows to a stop", pulse,
         [](const std::vector<float>& d) {
             float most = 0;
             for (float v : d) most = std::max(most, v);
             EXPECT_NEAR(most, 2.f * kStep, 1e-5f);
             // Entry 104 lies 40 steps into the second second, when the slow-down is well under
             // way.
             EXPECT_LT(d[64 + 40], 0.5f * kStep);  // well into the slow-down
             for (float v : d) EXPECT_GE(v, -1e-6f);
         }},
        {"move-and-stop moves half the period", stop,
         [](const std::vector<float>& d) {
             float moving = 0, stopped = 0;
             for (int i = 0; i < 32; ++i) moving += d[static_cast<size_t>(i)];
             // Leaves out the steps at the change from moving to standing and the last step of the
             // period, where the speed may still be changing.
             for (int i = 34; i < 63; ++i) stopped += d[static_cast<size_t>(i)];
             EXPECT_NEAR(moving, 0.5f, 0.02f);
             EXPECT_FLOAT_EQ(stopped, 0.f);
         }},
        {"steady acceleration keeps growing", accel,
         [](const std::vector<float>& d) {
             for (size_t i = 1; i < d.size(); ++i) EXPECT_GT(d[i], d[i - 1]);
             // 128 steps add 128/64 = 2 to the starting speed of 1, so the last step covers 3/64.
             EXPECT_NEAR(d.back(), (1.f + 128.f * kStep) * kStep, 1e-4f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ai.ACTION1 = std::vector<jsAction1>{c.cruise};
        ScriptedWorm* w = Head();
        // The starting step is taken before the first y is read, so per holds 128 steps of real
        // movement.
        steps.Step(1);
        std::vector<float> per;
        float y = w->transform()->position().y;
        for (int i = 0; i < 128; ++i) {
            steps.Step(1);
            const float now = w->transform()->position().y;
            per.push_back(now - y);
            y = now;
        }
        c.check(per);
        eng::Destroy(w->gameObject());
        steps.Step(1);
    }
}

// The head measures its distance from the hero in units of showdist, here 1. Beyond eight it asks
// to be placed again in its first step; in the red zone a distance of 2 is borne for ten seconds,
// 640 steps, while 1.2 is near enough to stay.
TEST_F(AiTest, BossLeashByArenaSize) {
    manager->placeOnRegen = false;
    auto* mask = eng::GameObject::Create("Redmask");
    manager->m_objRedmask = mask;
    hero->transform()->SetPosition({0.f, 0.f, 0.f});
    struct Case {
        const char* name;
        float distance;
        bool redzone;
        int leavesAt;  // step of leaving, -1 none within 700
    };
    const Case cases[] = {
        {"beyond eight arena sizes at once", 9.f, false, 1},
        {"within eight stays", 5.f, false, -1},
        {"outside the red zone for ten seconds", 2.f, true, 640},
        {"in the red zone but close", 1.2f, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or a request from the case before would count as leaving at once.
        manager->regenAsks = 0;
        ScriptedWorm* w = Head({.showdist = 1.f});
        w->transform()->SetPosition({0.f, c.distance, 0.f});
        w->m_bIsboss = true;
        if (c.redzone) w->ISREDZONE(true);
        int left = -1;
        steps.Step(1);
        // 700 steps reach past the 640 of the slow case, so a head that stays has had time to
        // leave.
        for (int i = 0; i < 700 && left < 0; ++i) {
            steps.Step(1);
            if (manager->regenAsks > 0) left = w->stepsRun;
        }
        EXPECT_EQ(left, c.leavesAt);
        eng::Destroy(w->gameObject());
        steps.Step(1);
    }
}

// With speed 4 a running pattern would carry the head more than a unit in 20 steps, so staying
// exactly at the origin means that no cruise ran.
TEST_F(AiTest, HeadWithoutPatternOrTargetStandsStill) {
    struct Case {
        const char* name;
        void (*arrange)(AiTest&, ScriptedWorm*);
    };
    const Case cases[] = {
        {"no AI records", [](AiTest&, ScriptedWorm* w) { w->m_lpAidata = nullptr; }},
        {"no cruise entries", [](AiTest& t, ScriptedWorm*) { t.ai.ACTION1 = std::vector<jsAction1>{}; }},
        {"no target and no hero",
         [](AiTest& t, ScriptedWorm* w) {
             // Both have to go: a head that has only lost its target takes the hero again.
             w->ChangeTarget(nullptr);
             t.manager->m_lpHero = nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored in each round together with the hero, because the cases clear them.
        ai.ACTION1 = std::vector<jsAction1>{Cruise(99, 4.f)};
        manager->m_lpHero = hero;
        ScriptedWorm* w = Head();
        c.arrange(*this, w);
        steps.Step(20);
        EXPECT_EQ(w->transform()->position(), eng::Vector3::zero());
        eng::Destroy(w->gameObject());
        steps.Step(1);
    }
}

// The order of choice is the hero's copy, then the decoy, then the hero. The target is cleared
// before each part so that the head has to choose again.
TEST_F(AiTest, LostTargetIsTakenFromTheHeroItsDecoyOrItsCopy) {
    ScriptedWorm* w = Head();
    w->ChangeTarget(nullptr);
    // Two steps here, one to start the head and one to choose; later one is enough, as the head is
    // already running.
    steps.Step(2);
    EXPECT_EQ(w->m_objAitarget.get(), hero->gameObject());

    hero->m_lpMygamemanager = manager;  // the battle manager is the hero's range sensor
    auto* decoy = eng::GameObject::Create("Decoy")->AddComponent<csHero>();
    manager->m_Decoyhero = decoy;
    w->ChangeTarget(nullptr);
    steps.Step(1);
    EXPECT_EQ(w->m_objAitarget.get(), decoy->gameObject());

    // An alter-ego copy draws the monsters before the decoy does.
    auto* slot = eng::GameObject::Create("Active", hero->gameObject())->AddComponent<csActiveskill>();
    auto* copy = eng::GameObject::Create("Copy")->AddComponent<csHero>();
    slot->m_lpCopyhero = copy;
    // The copy is found through the hero's skill slots. The decoy stays in place, so getting the
    // copy shows that it comes first.
    hero->m_arrActiveskill[1] = slot;
    w->ChangeTarget(nullptr);
    steps.Step(1);
    EXPECT_EQ(w->m_objAitarget.get(), copy->gameObject());
}

}  // namespace
