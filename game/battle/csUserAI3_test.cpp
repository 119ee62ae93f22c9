/*
 * Exercises csUserAI3 in a small battle world and compares the commands that the ship records with
 * the expected ones. A test sets flags and places units, lets Settle deliver the contacts, clears
 * the log where those contacts already caused commands, and then runs one AI step with Think or
 * several through the stepper. Kinds gives the order of the commands and LastMove the direction of
 * the last move. Most rules are table-driven, with the case name attached to each expectation.
 * Contacts often set m_bEvade, so tests of later branches reset it first; otherwise the swerve
 * would hide them.
 */
#include "game/battle/csUserAI3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/AiTestWorld.h"

namespace {

using aitest::Command;
using aitest::Near;
using aitest::Ship;
using aitest::ShipOptions;
using Kinds = std::vector<Command::Kind>;
constexpr auto kMove = Command::Move;
constexpr auto kStop = Command::Stop;
constexpr auto kDash = Command::Dash;
constexpr auto kFire = Command::Fire;

// A monster that moves along its heading, for the heading test of closing in.
class MovingMonster : public csMonster {
public:
    // Switches on the heading comparison in AIUpdate, which is skipped for units that do not move
    // along their heading.
    bool ISMOVINGTYPE() const override { return true; }
    // Makes the unit's own rotation count as its heading, so tests set it with SetEulerAngles on
    // the transform.
    eng::Transform* ROTPARENT() const override { return transform(); }
};

// Inner keeps its own copy of the 0.7 share used in csUserAI3.cpp. Changing one without the other
// breaks the case that places the ship exactly on the circle.
class UserAITest : public aitest::AiWorld {
protected:
    // The inner circle's radius as the AI works it out.
    float Inner() const { return 0.7f * (3.f * redmask->transform()->localScale().x); }
};

// ---- the AI clock ----

struct ClockCase {
    const char* name;
    bool pvp;
    bool range;
    int runs;  // AI steps in six physics steps of 0.05 s
};

class ClockTest : public UserAITest, public ::testing::WithParamInterface<ClockCase> {};

// At 0.05 s a step the clock reaches 0.1 on every second step, so six steps give three runs. In
// PvP or without range the clock is skipped and all six run.
TEST_P(ClockTest, RunsEveryTenthOfASecondOnlyWithRangeOutsidePvp) {
    const ClockCase& c = GetParam();
    SetPvp(c.pvp);
    Ship s = MakeShip({5.f, 0.f, 0.f});
    s.ai->m_bRange = c.range;
    s.ai->driving = true;
    // This may leave the clock half run, which does no harm: the next six steps contain three runs
    // whether they start at 0 or at 0.05.
    Settle(1);
    s.ai->log.clear();
    stepper.Step(6);
    // Without a target every AI step stops the ship.
    EXPECT_EQ(s.ai->Kinds(), Kinds(static_cast<size_t>(c.runs), kStop)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockTest,
                         ::testing::Values(ClockCase{"battle", false, true, 3},
                                           ClockCase{"pvp", true, true, 6},
                                           ClockCase{"noRange", false, false, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kind 0 starts no avoidance, so the single stop comes from the ordinary step without a target.
// The hit fills the clock to 0.1, and one more step of 0.05 s is past the limit.
TEST_F(UserAITest, ContactReactionsMakeTheNextStepRunAtOnce) {
    Ship s = MakeShip({5.f, 0.f, 0.f});
    s.ai->driving = true;
    // EvadeOnHit returns before touching the clock when the ship is not AI-driven.
    s.ai->m_bAicontrol = true;
    Settle(1);
    s.ai->log.clear();
    s.ai->EvadeOnHit(0, nullptr);  // only sets the clock
    stepper.Step(1);
    EXPECT_EQ(s.ai->Kinds(), Kinds{kStop});
}

// ---- no target, aim only ----

struct NoTargetCase {
    const char* name;
    bool hasTarget;  // a dead one
    bool redzone;
};

class NoTargetTest : public UserAITest, public ::testing::WithParamInterface<NoTargetCase> {};

// The ship is 5 units from the centre at (3, 4). Its unit direction back is (-0.6, -0.8), and
// GetEscapeVector stretches that to length 10.
TEST_P(NoTargetTest, StopsOrHeadsBackToTheCentreFromTheRedZone) {
    const NoTargetCase& c = GetParam();
    Ship s = MakeShip({3.f, 4.f, 0.f});
    if (c.hasTarget) {
        auto* dead = MakeUnit({3.f, 6.f, 0.f});
        // No HP left makes the unit dead, while the ship still holds it as its target.
        dead->m_dHP = 0;
        s.ai->AITARGETMONSTER(dead);
    }
    s.ai->m_bIsredzone = c.redzone;
    Think(s.ai);
    if (c.redzone) {
        ASSERT_EQ(s.ai->Kinds(), Kinds{kMove}) << c.name;
        EXPECT_TRUE(Near(s.ai->LastMove(), {-6.f, -8.f})) << c.name;  // 10 × the way to the centre
    } else {
        EXPECT_EQ(s.ai->Kinds(), Kinds{kStop}) << c.name;
    }
}

// The two cases with a dead target must end like the two without one; only the red zone changes
// the result.
INSTANTIATE_TEST_SUITE_P(Cases, NoTargetTest,
                         ::testing::Values(NoTargetCase{"none", false, false},
                                           NoTargetCase{"dead", true, false},
                                           NoTargetCase{"noneInRedZone", false, true},
                                           NoTargetCase{"deadInRedZone", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both the evasion flag and the close list would end a steering step early. With steer off they
// are passed over, and the ship at (5, 0) turns along (0, 1) to the target at (5, 4).
TEST_F(UserAITest, WithoutSteeringItOnlyTurnsTowardTheTarget) {
    Ship s = MakeShip({5.f, 0.f, 0.f}, {.closeRadius = 1.f});
    auto* target = MakeUnit({5.f, 4.f, 0.f});
    s.ai->AITARGETMONSTER(target);
    s.ai->m_bEvade = true;  // swerving and company are for steering only
    s.ai->m_arrSensortargets.emplace_back(target->transform());
    Think(s.ai, false);
    ASSERT_EQ(s.ai->Kinds(), Kinds{kMove});
    EXPECT_TRUE(Near(s.ai->LastMove(), {0.f, 1.f}));
}

// ---- in range ----

struct InRangeCase {
    const char* name;
    int where;  // 0 inside the inner circle, 1 exactly on it, 2 outside it
    bool reloading;
    bool pvp;
    int32_t rangetype;
    // The whole command list in order, so an extra or missing command fails the case too.
    Kinds expect;
    eng::Vector2 move;  // the last move, when there is one
};

class InRangeTest : public UserAITest, public ::testing::WithParamInterface<InRangeCase> {};

TEST_P(InRangeTest, FiresThenStandsOrHeadsBack) {
    const InRangeCase& c = GetParam();
    SetPvp(c.pvp);
    // The boundary case uses the computed radius instead of a fixed number, so it stays exactly on
    // the circle if the arena's size changes.
    const float x = c.where == 0 ? 0.f : (c.where == 1 ? Inner() : 25.f);
    // A close radius of 1 keeps the target, 3 units away, off the close list. Otherwise the
    // close-unit branch would return before the ship fires.
    Ship s = MakeShip({x, 0.f, 0.f}, {.closeRadius = 1.f});
    s.ai->m_iRangetype = c.rangetype;
    s.ai->reloading = c.reloading;
    auto* target = MakeUnit({x + 3.f, 0.f, 0.f});
    s.ai->AITARGETMONSTER(target);
    Settle();
    // Guards the setup: with the target out of range the step would take another branch and the
    // case would test something else.
    ASSERT_TRUE(s.sensor->IsShootingRange(target));
    Think(s.ai);
    EXPECT_EQ(s.ai->Kinds(), c.expect) << c.name << ": " << aitest::Describe(s.ai->log);
    // Only cases that end in a move have a direction to compare; the others leave that field
    // empty.
    if (!c.expect.empty() && c.expect.back() == kMove) {
        EXPECT_TRUE(Near(s.ai->LastMove(), c.move)) << c.name;
    }
}

// On the circle the strict test fails, and the later one that includes the radius stops the ship.
// From x = 25 the way back is ten times (-1, 0). In PvP with range type 1 the dash precedes the
// move because StartMov itself triggers it, and the ship backs away from the target on its right.
INSTANTIATE_TEST_SUITE_P(
    Cases, InRangeTest,
    ::testing::Values(
        InRangeCase{"standAndFire", 0, false, false, 0, {kFire, kStop, kStop}, {}},
        InRangeCase{"onTheInnerCircleFiresThenStops", 1, false, false, 0, {kFire, kStop}, {}},
        InRangeCase{"outsideFiresAndHeadsBack", 2, false, false, 0, {kFire, kMove}, {-10.f, 0.f}},
        InRangeCase{"reloadingHolds", 0, true, false, 0, {kFire, kStop}, {}},
        InRangeCase{"reloadingOutsideHeadsBack", 2, true, false, 0, {kFire, kMove}, {-10.f, 0.f}},
        InRangeCase{"pvpLongRangeReloadingBacksAway", 0, true, true, 1, {kFire, kDash, kMove}, {-1.f, 0.f}},
        InRangeCase{"pvpReloadingHolds", 0, true, true, 0, {kFire, kStop}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- out of range ----

TEST_F(UserAITest, OutOfRangeClosesInThroughTheSensorFacingTheTarget) {
    // The ship stands on the centre, so falling back to the centre would give a zero move. The
    // expected (0, 1) therefore shows that a point from the ring was used.
    Ship s = MakeShip({0.f, 0.f, 0.f});
    s.ai->AITARGETMONSTER(MakeUnit({0.f, 20.f, 0.f}));
    Settle();
    Think(s.ai);
    ASSERT_EQ(s.ai->Kinds(), Kinds{kMove});
    EXPECT_TRUE(Near(s.ai->LastMove(), {0.f, 1.f}));  // toward the forward sensor's check point
}

// When closing in, the fallback is the centre, so without a ring the ship at (5, 0) moves along
// (-1, 0) although its target lies straight up.
TEST_F(UserAITest, OutOfRangeWithoutSensorsHeadsForTheCentre) {
    Ship s = MakeShip({5.f, 0.f, 0.f}, {.templateRing = false});
    s.ai->AITARGETMONSTER(MakeUnit({5.f, 20.f, 0.f}));
    Settle();
    Think(s.ai);
    ASSERT_EQ(s.ai->Kinds(), Kinds{kMove});
    EXPECT_TRUE(Near(s.ai->LastMove(), {-1.f, 0.f}));
}

struct HeadingCase {
    const char* name;
    // In degrees. With the ship at 0 this value is also the difference that AIUpdate compares with
    // 135 and 225.
    float targetHeading;  // the ship's heading is 0
    bool moving;
    bool pvp;
    bool hold;
};

class HeadingTest : public UserAITest, public ::testing::WithParamInterface<HeadingCase> {};

// Holding shows up as a stop because the ship stands on the centre, within the inner circle. From
// outside the circle the same hold would send it back instead.
TEST_P(HeadingTest, AnOncomingMovingTargetIsAwaitedOutsidePvp) {
    const HeadingCase& c = GetParam();
    SetPvp(c.pvp);
    Ship s = MakeShip({0.f, 0.f, 0.f});
    // The cast gives both branches of the conditional one common pointer type.
    csMonster* target = c.moving ? static_cast<csMonster*>(MakeUnit<MovingMonster>({0.f, 20.f, 0.f}))
                                 : MakeUnit({0.f, 20.f, 0.f});
    target->transform()->SetEulerAngles({0.f, 0.f, c.targetHeading});
    s.ai->AITARGETMONSTER(target);
    Settle();
    Think(s.ai);
    EXPECT_EQ(s.ai->Kinds(), c.hold ? Kinds{kStop} : Kinds{kMove}) << c.name;
}

// Both limits are exclusive: 136 and 224 hold, while 135 and 225 close in. The last two cases keep
// the opposite heading and switch off one other condition each, PvP or the moving type.
INSTANTIATE_TEST_SUITE_P(Cases, HeadingTest,
                         ::testing::Values(HeadingCase{"opposite", 180.f, true, false, true},
                                           HeadingCase{"justPast135", 136.f, true, false, true},
                                           HeadingCase{"justBefore225", 224.f, true, false, true},
                                           HeadingCase{"exactly135", 135.f, true, false, false},
                                           HeadingCase{"exactly225", 225.f, true, false, false},
                                           HeadingCase{"sameWay", 0.f, true, false, false},
                                           HeadingCase{"pvpClosesIn", 180.f, true, true, false},
                                           HeadingCase{"notMoving", 180.f, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserAITest, HeadingsAreReadFromTheTurningParents) {
    // The axis at 90 and the target at 270 are 180 apart, so the ship waits. Its own transform
    // stays at 0; reading that one would give 270, outside the window, and the ship would move.
    Ship s = MakeShip({0.f, 0.f, 0.f});
    s.ai->rotparent = s.axis->transform();
    s.axis->transform()->SetEulerAngles({0.f, 0.f, 90.f});
    auto* target = MakeUnit<MovingMonster>({0.f, 20.f, 0.f});
    target->transform()->SetEulerAngles({0.f, 0.f, 270.f});
    s.ai->AITARGETMONSTER(target);
    Settle();
    Think(s.ai);
    EXPECT_EQ(s.ai->Kinds(), Kinds{kStop});  // 180 degrees apart
}

// ---- something close ----

struct CloseCase {
    const char* name;
    // Distance along the sensor's zone to the left of the ship, which stands at the origin.
    float dangerDistance;  // of a monster inside the only sensor
    bool stops;
};

class CloseTest : public UserAITest, public ::testing::WithParamInterface<CloseCase> {};

// Needs two monsters: one close enough to reach the close-unit branch, and one inside the ring's
// zone to raise the score of the only answer.
TEST_P(CloseTest, AnAnswerScoring30OrMoreStopsTheShip) {
    const CloseCase& c = GetParam();
    Ship s = MakeShip({0.f, 0.f, 0.f});
    s.ai->m_bAicontrol = true;
    // One sensor to the left; the close monster sits to the right, outside it.
    MakeRing(s, {{.check = {-4.f, 0.f}, .zone = {-20.f, 0.f}, .size = {38.f, 4.f}}});
    // Fills the close list without touching the score, since the zone covers x from -39 to -1.
    MakeUnit({3.f, 0.f, 0.f});
    // Lies inside that zone but beyond the close sensor, which the list size of one below
    // confirms.
    MakeUnit({-c.dangerDistance, 0.f, 0.f});
    Settle();
    ASSERT_EQ(s.ai->m_arrSensortargets.size(), 1u);
    s.ai->m_bEvade = false;  // set by the close monster's entry
    s.ai->log.clear();
    Think(s.ai);
    if (c.stops) {
        EXPECT_EQ(s.ai->Kinds(), Kinds{kStop}) << c.name;
    } else {
        ASSERT_EQ(s.ai->Kinds(), Kinds{kMove}) << c.name;
        // The check point is at (-4, 0), so the move from the origin is (-1, 0).
        EXPECT_TRUE(Near(s.ai->LastMove(), {-1.f, 0.f})) << c.name;
    }
}

// The distances 27 and 28 fall on either side of the limit: a score of 30 stops the ship, while 20
// lets it go.
INSTANTIATE_TEST_SUITE_P(Cases, CloseTest,
                         ::testing::Values(CloseCase{"score30", 27.f, true},
                                           CloseCase{"score20", 28.f, false},
                                           CloseCase{"score200", 10.f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With something close, the goal is its own fallback. The ship therefore flies at the distant
// target along (0, -1), where the closing-in branch without a ring would choose the centre.
TEST_F(UserAITest, SomethingCloseWithoutSensorsHeadsForTheTarget) {
    Ship s = MakeShip({0.f, 0.f, 0.f}, {.templateRing = false});
    s.ai->m_bAicontrol = true;
    auto* close = MakeUnit({3.f, 0.f, 0.f});
    s.ai->AITARGETMONSTER(MakeUnit({0.f, -12.f, 0.f}));
    Settle();
    ASSERT_EQ(s.ai->m_arrSensortargets.size(), 1u);
    // The contact started an evasion, and the step would follow that swerve before looking at the
    // close list.
    s.ai->m_bEvade = false;
    s.ai->log.clear();
    Think(s.ai);
    ASSERT_EQ(s.ai->Kinds(), Kinds{kMove});
    EXPECT_TRUE(Near(s.ai->LastMove(), {0.f, -1.f}));

    // A target inside the close sensor is no goal: the centre is.
    s.ai->AITARGETMONSTER(close);
    s.ai->log.clear();
    Think(s.ai);
    // Arriving on the goal still sends a move, with a zero direction, and not a stop.
    EXPECT_EQ(s.ai->Kinds(), Kinds{kMove});
    EXPECT_TRUE(Near(s.ai->LastMove(), {0.f, 0.f}));  // the ship sits on the centre
}

// ---- swerving ----

TEST_F(UserAITest, AnEvasionEndsOnlyBeyondFiveAndAHalfUnits) {
    Ship s = MakeShip({20.f, 0.f, 0.f});
    s.ai->m_bAicontrol = true;
    // Placed 30 units away, so the collision comes from the direct call and not from a sensor
    // contact.
    auto* other = MakeUnit({20.f, 30.f, 0.f});
    s.ai->Crash(other);
    EXPECT_FLOAT_EQ(s.ai->m_fAitime, 0.1f);
    EXPECT_TRUE(s.ai->m_bEvade);
    EXPECT_FALSE(s.ai->m_bAvoid);
    // SetEvade sends the direction first and then dashes along it.
    ASSERT_EQ(s.ai->Kinds(), (Kinds{kMove, kDash}));
    EXPECT_TRUE(Near(s.ai->LastMove(), {-1.f, 0.f}));  // the safe sensor nearest the centre

    s.ai->transform()->SetPosition({14.5f, 0.f, 0.f});  // exactly 5.5 from the start
    s.ai->log.clear();
    Think(s.ai);
    // The limit is exclusive, so at exactly 5.5 units the evasion goes on.
    EXPECT_EQ(s.ai->Kinds(), Kinds{kMove});
    EXPECT_TRUE(s.ai->m_bEvade);

    s.ai->transform()->SetPosition({14.4f, 0.f, 0.f});
    s.ai->log.clear();
    Think(s.ai);
    // At 5.6 units the evasion ends, but the step still sends the move because the command comes
    // before the distance test.
    EXPECT_EQ(s.ai->Kinds(), Kinds{kMove});
    EXPECT_FALSE(s.ai->ISAVOID());
}

struct CrashGateCase {
    const char* name;
    bool aicontrol, autopilot, preview, range;
    bool evades;
};

class CrashGateTest : public UserAITest, public ::testing::WithParamInterface<CrashGateCase> {};

// A closed gate must leave the flag unset and also send no command at all, hence the second check
// on the log.
TEST_P(CrashGateTest, OnlyAnAiDrivenShipWithRangeSwerves) {
    const CrashGateCase& c = GetParam();
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_bAicontrol = c.aicontrol;
    battle->m_bAutopilot = c.autopilot;
    s.ai->m_bIspreview = c.preview;
    s.ai->m_bRange = c.range;
    s.ai->Crash(MakeUnit({10.f, 30.f, 0.f}));
    EXPECT_EQ(s.ai->m_bEvade, c.evades) << c.name;
    EXPECT_EQ(s.ai->log.empty(), !c.evades) << c.name;
}

// Either the AI flag or the auto-pilot is enough to open the gate. Preview and missing range each
// close it even with the AI flag set.
INSTANTIATE_TEST_SUITE_P(Cases, CrashGateTest,
                         ::testing::Values(CrashGateCase{"aiFlag", true, false, false, true, true},
                                           CrashGateCase{"autopilot", false, true, false, true, true},
                                           CrashGateCase{"player", false, false, false, true, false},
                                           CrashGateCase{"preview", true, false, true, true, false},
                                           CrashGateCase{"noRange", true, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HitCase {
    int32_t kind;
    bool avoids;
};

class HitKindTest : public UserAITest, public ::testing::WithParamInterface<HitCase> {};

// Every kind brings the next step forward, but only 1, 3, 4 and 9 start an avoidance. The planned
// way from (20, 0) leads to the centre, and the start point is where the ship was hit.
TEST_P(HitKindTest, OnlySomeHitKindsStartAnAvoidance) {
    const HitCase& c = GetParam();
    Ship s = MakeShip({20.f, 0.f, 0.f});
    s.ai->m_bAicontrol = true;
    s.ai->EvadeOnHit(c.kind, nullptr);
    EXPECT_FLOAT_EQ(s.ai->m_fAitime, 0.1f) << c.kind;
    EXPECT_EQ(s.ai->m_bAvoid, c.avoids) << c.kind;
    if (c.avoids) {
        EXPECT_EQ(s.ai->Kinds(), (Kinds{kMove, kDash})) << c.kind;
        EXPECT_TRUE(Near(s.ai->m_vAvoiddir, {-1.f, 0.f})) << c.kind;
        EXPECT_TRUE(Near(s.ai->m_vAvoidstart, {20.f, 0.f})) << c.kind;
    } else {
        EXPECT_TRUE(s.ai->log.empty()) << c.kind;
    }
}

// Runs from -1 to 10 so that the rejected neighbours of each accepted kind are covered as well.
INSTANTIATE_TEST_SUITE_P(Cases, HitKindTest,
                         ::testing::Values(HitCase{-1, false}, HitCase{0, false}, HitCase{1, true},
                                           HitCase{2, false}, HitCase{3, true}, HitCase{4, true},
                                           HitCase{5, false}, HitCase{6, false}, HitCase{7, false},
                                           HitCase{8, false}, HitCase{9, true}, HitCase{10, false}));

// Closes the two gates one after the other, first no AI control and then no range. The clock
// starts at 0 so that any change to it would show.
TEST_F(UserAITest, HitsOfAPlayerSteeredShipOrWithoutRangeChangeNothing) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_fAitime = 0.f;
    s.ai->EvadeOnHit(1, nullptr);
    EXPECT_FLOAT_EQ(s.ai->m_fAitime, 0.f);
    s.ai->m_bAicontrol = true;
    s.ai->m_bRange = false;
    s.ai->EvadeOnHit(1, nullptr);
    EXPECT_FLOAT_EQ(s.ai->m_fAitime, 0.f);
    EXPECT_FALSE(s.ai->m_bAvoid);
}

struct AvoidEndCase {
    const char* name;
    // The two ways of losing a missile take different paths: leaving is reported to
    // OnTriggerExit2D, while a destroyed one is dropped at the start of the AI step.
    bool destroy;  // the missile is destroyed rather than moved away
};

class AvoidEndTest : public UserAITest, public ::testing::WithParamInterface<AvoidEndCase> {};

TEST_P(AvoidEndTest, AnAvoidanceEndsAtTheFirstStepWithoutEnemyMissilesOnTheShip) {
    const AvoidEndCase& c = GetParam();
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_bAicontrol = true;
    // Starts the avoidance before the missile exists. No AI step may run until the missile is
    // listed, because an empty list ends an avoidance at once.
    s.ai->EvadeOnHit(3, nullptr);
    ASSERT_TRUE(s.ai->m_bAvoid);
    // A beam: its close-sensor contact plans no move, so it starts no evasion.
    csMissile* beam = MakeMissile({10.f, 0.f, 0.f}, 1, 2);
    Settle();
    ASSERT_EQ(s.ai->m_arrZonemissiles.size(), 1u);
    // An evasion would spoil the case, since it ends by distance alone and not with the missiles.
    ASSERT_FALSE(s.ai->m_bEvade);
    // The ship has not moved, so the distance rule cannot end the swerve here; the missile still
    // touching it keeps it going.
    Think(s.ai);
    EXPECT_TRUE(s.ai->m_bAvoid) << c.name;

    if (c.destroy)
        eng::Destroy(beam->gameObject());
    else
        beam->transform()->SetPosition({10.f, 40.f, 0.f});
    Settle();
    s.ai->log.clear();
    Think(s.ai);
    EXPECT_EQ(s.ai->Kinds(), Kinds{kMove}) << c.name;  // the last swerve command
    EXPECT_FALSE(s.ai->ISAVOID()) << c.name;
    EXPECT_TRUE(s.ai->m_arrZonemissiles.empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, AvoidEndTest,
                         ::testing::Values(AvoidEndCase{"movedAway", false}, AvoidEndCase{"destroyed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserAITest, AvoidAndEvadeRefuseAZeroRangeButKeepTheirDirection) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    // m_bRange stays true. The refusal comes from the circle's radius, which SetAvoid and SetEvade
    // read through RangeRadius.
    s.rangeCircle->SetRadius(0.f);
    s.ai->AvoidTarget({10.f, 5.f, 0.f});
    EXPECT_FALSE(s.ai->m_bAvoid);
    // Away from the point: from (10, 5) to the ship at (10, 0) is (0, -1). AvoidTarget stores it
    // before asking SetAvoid, so the refusal does not undo it.
    EXPECT_TRUE(Near(s.ai->m_vAvoiddir, {0.f, -1.f}));
    EXPECT_TRUE(Near(s.ai->m_vAvoidstart, {10.f, 0.f}));
    s.ai->SetEvade(true);
    EXPECT_FALSE(s.ai->m_bEvade);
    EXPECT_TRUE(s.ai->log.empty());
}

// The precedence works in one direction. SetEvade clears a running avoidance, while AvoidTarget
// during an evasion sets no flag and sends no command.
TEST_F(UserAITest, AvoidingIsNotEnteredWhileEvadingAndEvadingEndsIt) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->AvoidTarget({10.f, 5.f, 0.f});
    EXPECT_TRUE(s.ai->m_bAvoid);
    EXPECT_EQ(s.ai->Kinds(), (Kinds{kMove, kDash}));
    EXPECT_TRUE(Near(s.ai->LastMove(), {0.f, -1.f}));

    s.ai->SetEvade(true);
    EXPECT_FALSE(s.ai->m_bAvoid);
    EXPECT_TRUE(s.ai->m_bEvade);
    s.ai->log.clear();
    s.ai->AvoidTarget({10.f, -5.f, 0.f});
    EXPECT_FALSE(s.ai->m_bAvoid);
    EXPECT_TRUE(s.ai->log.empty());
}

// The two swerves differ during a dash. SetAvoid only sets its flag, whereas SetEvade sends its
// move and leaves out just the dash.
TEST_F(UserAITest, ADashInProgressIsNotRestartedBySwerves) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_bDash = true;
    s.ai->AvoidTarget({10.f, 5.f, 0.f});
    EXPECT_TRUE(s.ai->m_bAvoid);
    EXPECT_TRUE(s.ai->log.empty());  // not even the move: the dash carries the ship
    s.ai->SetEvade(true);
    EXPECT_EQ(s.ai->Kinds(), Kinds{kMove});
}

// ---- the close sensor ----

TEST_F(UserAITest, AnEnemyEnteringTheCloseSensorIsListedAndTheShipEvades) {
    Ship s = MakeShip({20.f, 0.f, 0.f});
    s.ai->m_bAicontrol = true;
    Settle();
    // Reset so that the 0.1 found below can only come from the contact.
    s.ai->m_fAitime = 0.f;
    // Three units away is inside the default close sensor, so the next Settle reports the entry.
    auto* enemy = MakeUnit({20.f, 3.f, 0.f});
    Settle();
    ASSERT_EQ(s.ai->m_arrSensortargets.size(), 1u);
    EXPECT_EQ(s.ai->m_arrSensortargets[0].get(), enemy->transform());
    EXPECT_FLOAT_EQ(s.ai->m_fAitime, 0.1f);
    EXPECT_TRUE(s.ai->m_bEvade);
    EXPECT_EQ(s.ai->Kinds(), Kinds{kMove});  // no dash for a close-sensor evasion
    // There is no target, so the planned goal is the centre, to the left of the ship.
    EXPECT_TRUE(Near(s.ai->LastMove(), {-1.f, 0.f}));

    // Far outside the sensor, which makes it report the exit and OnAxisExit remove the entry.
    enemy->transform()->SetPosition({20.f, 40.f, 0.f});
    Settle();
    EXPECT_TRUE(s.ai->m_arrSensortargets.empty());
}

// The dead and out checks guard the list alone. The contact still reaches the planning code, which
// sets the evasion.
TEST_F(UserAITest, ADeadOrLeftEnemyIsNotListedButStillMakesTheShipReplan) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_bAicontrol = true;
    auto* dead = MakeUnit({10.f, 3.f, 0.f});
    dead->m_dHP = 0;
    auto* gone = MakeUnit({10.f, -3.f, 0.f});
    gone->m_bOut = true;
    Settle();
    EXPECT_TRUE(s.ai->m_arrSensortargets.empty());
    EXPECT_TRUE(s.ai->m_bEvade);
}

struct MissileEntryCase {
    const char* name;
    int32_t type;
    int32_t side;
    // Whether a direction is planned at all, apart from whether the ship starts to move along it.
    bool replans;
    bool moves;
};

class MissileEntryTest : public UserAITest, public ::testing::WithParamInterface<MissileEntryCase> {};

TEST_P(MissileEntryTest, EnemyMissilesReplanAndOnlyPlainShotsMoveTheShip) {
    const MissileEntryCase& c = GetParam();
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_bAicontrol = true;
    Settle();
    // Four units away, so the missile is in the close sensor without touching the ship. That is
    // why the list of touching missiles must stay empty.
    MakeMissile({10.f, 4.f, 0.f}, c.type, c.side);
    Settle();
    // The direction starts as zero and has length 1 once planned, so 0.5 tells the two apart
    // without fixing where it points.
    EXPECT_EQ(s.ai->m_vAvoiddir.magnitude() > 0.5f, c.replans) << c.name;
    EXPECT_EQ(s.ai->m_bEvade, c.moves) << c.name;
    EXPECT_EQ(s.ai->Kinds(), c.moves ? Kinds{kMove} : Kinds{}) << c.name;
    EXPECT_TRUE(s.ai->m_arrZonemissiles.empty()) << c.name;  // it does not touch the ship itself
}

// The own side's missile is ignored before any planning. Among enemy missiles, type 0 starts an
// evasion, while types 1 and 3 only update the direction.
INSTANTIATE_TEST_SUITE_P(Cases, MissileEntryTest,
                         ::testing::Values(MissileEntryCase{"ownSide", 0, 1, false, false},
                                           MissileEntryCase{"enemyShot", 0, 2, true, true},
                                           MissileEntryCase{"enemyBeam", 1, 2, true, false},
                                           MissileEntryCase{"enemyArea", 3, 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeroEntryCase {
    const char* name;
    bool autopilot, aicontrol, decoy;
    int32_t rangetype;
    int32_t heroTeam;
    bool listed, avoids;
};

class HeroEntryTest : public UserAITest, public ::testing::WithParamInterface<HeroEntryCase> {};

// Listing and avoiding are checked separately, because a ship of range type 1 lists the hero
// without swerving.
TEST_P(HeroEntryTest, EnemyShipsAreAvoidedByTheAutopilotedHero) {
    const HeroEntryCase& c = GetParam();
    battle->m_bAutopilot = c.autopilot;
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_bAicontrol = c.aicontrol;
    s.ai->m_bIsdecoy = c.decoy;
    s.ai->m_iRangetype = c.rangetype;
    Settle();
    auto* hero = MakeUnit<csHero>({10.f, 3.f, 0.f}, c.heroTeam, "HERO");
    Settle();
    EXPECT_EQ(s.ai->m_arrSensortargets.size(), c.listed ? 1u : 0u) << c.name;
    if (c.listed) {
        EXPECT_EQ(s.ai->m_arrSensortargets[0].get(), hero->transform()) << c.name;
    }
    EXPECT_EQ(s.ai->m_bAvoid, c.avoids) << c.name;
    EXPECT_FALSE(s.ai->m_bEvade) << c.name;  // a ship contact plans no evasion
    if (c.avoids) {
        EXPECT_EQ(s.ai->Kinds(), (Kinds{kMove, kDash})) << c.name;
        // The hero is straight above at (10, 3), so the way out is straight down.
        EXPECT_TRUE(Near(s.ai->m_vAvoiddir, {0.f, -1.f})) << c.name;
    } else {
        EXPECT_TRUE(s.ai->log.empty()) << c.name;
    }
}

// An AI-controlled ship ignores heroes unless it is also a decoy, and a hero of the same team is
// ignored in any case.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroEntryTest,
    ::testing::Values(HeroEntryCase{"autopilotShortRange", true, false, false, 0, 2, true, true},
                      HeroEntryCase{"autopilotLongRange", true, false, false, 1, 2, true, false},
                      HeroEntryCase{"aiCopyIgnores", false, true, false, 0, 2, false, false},
                      HeroEntryCase{"aiDecoyAvoids", false, true, true, 0, 2, true, true},
                      HeroEntryCase{"sameTeam", true, false, false, 0, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserAITest, AShipListedTwiceLeavesOnceAtATime) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    battle->m_bAutopilot = true;
    // Range type 1 keeps the contact from starting an avoidance, so the test concerns the list
    // alone.
    s.ai->m_iRangetype = 1;
    // Far away, so only the direct calls below report the contact.
    auto* hero = MakeUnit<csHero>({10.f, 40.f, 0.f}, 2, "HERO");
    auto* zone = hero->gameObject()->FindChild("Axis/Body")->GetComponent<eng::Collider2D>();
    s.ai->OnAxisEnter(zone);
    s.ai->OnAxisEnter(zone);
    // Hero contacts are added without a duplicate check, unlike monsters, and each exit removes
    // one entry.
    EXPECT_EQ(s.ai->m_arrSensortargets.size(), 2u);
    s.ai->OnAxisExit(zone);
    EXPECT_EQ(s.ai->m_arrSensortargets.size(), 1u);
    s.ai->OnAxisExit(zone);
    EXPECT_TRUE(s.ai->m_arrSensortargets.empty());
}

struct GateCase {
    const char* name;
    bool timing, warp, preview, range, aicontrol, decoyOffTeam;
};

class GateTest : public UserAITest, public ::testing::WithParamInterface<GateCase> {};

// Each case closes a single gate and leaves the others open, so a failure points to the condition
// that let the contact through.
TEST_P(GateTest, TheCloseSensorIgnoresEverythingWhenClosed) {
    const GateCase& c = GetParam();
    battle->m_bGametiming = c.timing;
    battle->m_bWarpmove = c.warp;
    // The decoy case puts the ship on team 2 and the approaching unit on team 1, since the gate
    // concerns decoys outside team 1.
    Ship s = MakeShip({10.f, 0.f, 0.f}, {.team = c.decoyOffTeam ? 2 : 1});
    s.ai->m_bIspreview = c.preview;
    s.ai->m_bRange = c.range;
    s.ai->m_bAicontrol = c.aicontrol;
    s.ai->m_bIsdecoy = c.decoyOffTeam;
    Settle();
    MakeUnit({10.f, 3.f, 0.f}, c.decoyOffTeam ? 1 : 2);
    Settle();
    EXPECT_TRUE(s.ai->m_arrSensortargets.empty()) << c.name;
    EXPECT_FALSE(s.ai->m_bEvade) << c.name;
    EXPECT_TRUE(s.ai->log.empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GateTest,
                         ::testing::Values(GateCase{"clockStopped", false, false, false, true, true, false},
                                           GateCase{"warpMove", true, true, false, true, true, false},
                                           GateCase{"preview", true, false, true, true, true, false},
                                           GateCase{"noRange", true, false, false, false, true, false},
                                           GateCase{"playerSteered", true, false, false, true, false, false},
                                           GateCase{"decoyOffTeamOne", true, false, false, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The zone belongs to a living monster that would otherwise be listed. Naming it as the ship's own
// figure is what makes OnAxisEnter return.
TEST_F(UserAITest, TheShipsOwnFigureZoneIsIgnored) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_bAicontrol = true;
    auto* enemy = MakeUnit({30.f, 0.f, 0.f});
    eng::Transform* body = enemy->gameObject()->FindChild("Axis/Body")->transform();
    s.ai->m_tfFigure = body;
    s.ai->OnAxisEnter(body->gameObject()->GetComponent<eng::Collider2D>());
    EXPECT_TRUE(s.ai->m_arrSensortargets.empty());
    EXPECT_FALSE(s.ai->m_bEvade);
}

// ---- the ship's own zones, lists and range ----

struct ZoneMissileCase {
    const char* name;
    int32_t side;
    bool aicontrol;
    bool listed;
};

class ZoneMissileTest : public UserAITest, public ::testing::WithParamInterface<ZoneMissileCase> {};

// The missile is placed on the ship itself, so it reaches the trigger callbacks as well as the
// close sensor.
TEST_P(ZoneMissileTest, EnemyMissilesOnTheShipAreListedWhileTheyTouchIt) {
    const ZoneMissileCase& c = GetParam();
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_bAicontrol = c.aicontrol;
    csMissile* m = MakeMissile({10.f, 0.f, 0.f}, 0, c.side);
    Settle();
    EXPECT_EQ(s.ai->m_arrZonemissiles.size(), c.listed ? 1u : 0u) << c.name;
    m->transform()->SetPosition({10.f, 40.f, 0.f});
    Settle();
    // For the enemy case this checks the removal on exit; the other two had nothing to remove.
    EXPECT_TRUE(s.ai->m_arrZonemissiles.empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoneMissileTest,
                         ::testing::Values(ZoneMissileCase{"enemy", 2, true, true},
                                           ZoneMissileCase{"ownSide", 1, true, false},
                                           ZoneMissileCase{"playerSteered", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two units and two missiles are used so that removing one entry can be told from clearing the
// list.
TEST_F(UserAITest, ListsEmptyAtWaveStartAndLoseSingleEntries) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_bAicontrol = true;
    auto* enemy = MakeUnit({10.f, 3.f, 0.f});
    auto* other = MakeUnit({12.f, 0.f, 0.f});
    csMissile* m1 = MakeMissile({10.f, 0.2f, 0.f}, 0, 2);
    MakeMissile({10.f, -0.2f, 0.f}, 0, 2);
    Settle();
    ASSERT_EQ(s.ai->m_arrSensortargets.size(), 2u);
    ASSERT_EQ(s.ai->m_arrZonemissiles.size(), 2u);

    s.ai->DestroyMissile(m1);
    EXPECT_EQ(s.ai->m_arrZonemissiles.size(), 1u);
    s.ai->AITARGETMONSTER(enemy);
    // Clears the target and removes the unit from the close list; the entry left must be the other
    // unit's.
    s.ai->ForgetTarget(enemy);
    EXPECT_EQ(s.ai->AITARGETMONSTER(), nullptr);
    ASSERT_EQ(s.ai->m_arrSensortargets.size(), 1u);
    EXPECT_EQ(s.ai->m_arrSensortargets[0].get(), other->transform());
    // Null must not match or remove anything.
    s.ai->ForgetTarget(nullptr);
    EXPECT_EQ(s.ai->m_arrSensortargets.size(), 1u);

    s.ai->StartWave();
    EXPECT_TRUE(s.ai->m_arrSensortargets.empty());
    EXPECT_TRUE(s.ai->m_arrZonemissiles.empty());
}

// The target is cleared only when it is the very unit passed in.
TEST_F(UserAITest, ForgettingAnotherUnitKeepsTheTarget) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    auto* target = MakeUnit({10.f, 20.f, 0.f});
    s.ai->AITARGETMONSTER(target);
    s.ai->ForgetTarget(MakeUnit({10.f, -20.f, 0.f}));
    EXPECT_EQ(s.ai->AITARGETMONSTER(), target);
}

TEST_F(UserAITest, ADestroyedCloseUnitStopsCountingAsClose) {
    // Without a ring a leftover entry would send the ship toward the centre, so the stop expected
    // below shows that the list was cleaned first.
    Ship s = MakeShip({10.f, 0.f, 0.f}, {.templateRing = false});
    s.ai->m_bAicontrol = true;
    auto* enemy = MakeUnit({10.f, 3.f, 0.f});
    Settle();
    ASSERT_EQ(s.ai->m_arrSensortargets.size(), 1u);
    // A destroyed unit sends no exit, so the AI step itself has to drop the entry.
    eng::Destroy(enemy->gameObject());
    Settle();
    s.ai->m_bEvade = false;
    s.ai->log.clear();
    Think(s.ai);
    EXPECT_EQ(s.ai->Kinds(), Kinds{kStop});  // no target, nothing close
    EXPECT_TRUE(s.ai->m_arrSensortargets.empty());
}

TEST_F(UserAITest, ZeroRangeDropsTheCloseListUntilRolledBack) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    // Listed by hand, so no contact is needed and no evasion starts.
    s.ai->m_arrSensortargets.emplace_back(MakeUnit({10.f, 3.f, 0.f})->transform());
    s.ai->ZeroRange();
    EXPECT_FALSE(s.ai->m_bRange);
    EXPECT_TRUE(s.ai->m_arrSensortargets.empty());
    // Rolling back restores the flag only; the close list is not refilled.
    s.ai->RollbackRange(0.f, false);
    EXPECT_TRUE(s.ai->m_bRange);
}

TEST_F(UserAITest, TheRangeSensorIsFoundOnFirstUse) {
    Ship s = MakeShip({10.f, 0.f, 0.f});
    // Makes sure that nothing stored the sensor beforehand, or the lookup would not be tested.
    ASSERT_EQ(s.ai->m_lpMygamemanager.get(), nullptr);
    EXPECT_EQ(s.ai->MYGAMEMANAGER(), s.sensor);
    EXPECT_EQ(s.ai->m_lpMygamemanager.get(), s.sensor);
}

struct StartMovCase {
    const char* name;
    bool pvp;
    int32_t rangetype;
    bool dashes;
};

class StartMovTest : public UserAITest, public ::testing::WithParamInterface<StartMovCase> {};

TEST_P(StartMovTest, PvpLongRangeShipsDashOnEveryMove) {
    const StartMovCase& c = GetParam();
    SetPvp(c.pvp);
    Ship s = MakeShip({10.f, 0.f, 0.f});
    s.ai->m_iRangetype = c.rangetype;
    s.ai->StartMov({0.6f, 0.8f}, false);
    // A zero direction counts as a move command too, so it also dashes in PvP with range type 1.
    s.ai->StartMov({0.f, 0.f}, false);
    // Each dash stands before its move because csUserAI3::StartMov triggers it before the move is
    // recorded.
    EXPECT_EQ(s.ai->Kinds(), c.dashes ? (Kinds{kDash, kMove, kDash, kMove}) : (Kinds{kMove, kMove}))
        << c.name;
    // The second call overwrites the first direction, whichever mode is used.
    EXPECT_TRUE(s.ai->m_vMovedir == eng::Vector3::zero()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, StartMovTest,
                         ::testing::Values(StartMovCase{"pvpLongRange", true, 1, true},
                                           StartMovCase{"pvpShortRange", true, 0, false},
                                           StartMovCase{"battleLongRange", false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- automatic active skills ----

struct PvpSkillCase {
    const char* name;
    int32_t team;
    double hp;
    bool target, aicontrol, dash;
    bool fires;
};

class PvpSkillTest : public UserAITest, public ::testing::WithParamInterface<PvpSkillCase> {};

// With no skill record set there is no cooldown, so the ship tries again frame after frame. The
// test therefore checks whether it tried and which slot it used, not how often.
TEST_P(PvpSkillTest, TheOpponentUsesItsSkillWhenHurtAndAiming) {
    const PvpSkillCase& c = GetParam();
    Ship s = MakeShip({10.f, 0.f, 0.f}, {.team = c.team});
    s.ai->m_dHP = c.hp;
    s.ai->m_bAicontrol = c.aicontrol;
    s.ai->m_bDash = c.dash;
    // The target is on the other team in both variants, so the team condition alone decides the
    // case for team one.
    if (c.target) s.ai->AITARGETMONSTER(MakeUnit({10.f, 20.f, 0.f}, c.team == 1 ? 2 : 1));
    s.ai->InitPvpautoActive();
    stepper.Step(5);
    EXPECT_EQ(s.ai->skillSlots.empty(), !c.fires) << c.name;
    for (int32_t slot : s.ai->skillSlots) EXPECT_EQ(slot, 3) << c.name;
}

// Every case after the first changes one condition of the hurt opponent, so each condition is
// shown to block the skill by itself.
INSTANTIATE_TEST_SUITE_P(Cases, PvpSkillTest,
                         ::testing::Values(PvpSkillCase{"hurtOpponent", 2, 50, true, false, false, true},
                                           PvpSkillCase{"fullHp", 2, 100, true, false, false, false},
                                           PvpSkillCase{"teamOne", 1, 50, true, false, false, false},
                                           PvpSkillCase{"noTarget", 2, 50, false, false, false, false},
                                           PvpSkillCase{"aiFlag", 2, 50, true, true, false, false},
                                           PvpSkillCase{"dashing", 2, 50, true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserAITest, AUsedSkillWaitsItsCooldownBeforeTheNextTry) {
    jsOperatorskill skill;
    skill.COOLTIME = 0.5f;
    Ship s = MakeShip({10.f, 0.f, 0.f}, {.team = 2});
    s.ai->m_dHP = 50;
    s.ai->skill = &skill;
    s.ai->AITARGETMONSTER(MakeUnit({10.f, 20.f, 0.f}, 1));
    s.ai->InitPvpautoActive();
    // The task runs up to its first wait as soon as it is started, so the first use needs no step.
    EXPECT_EQ(s.ai->skillSlots.size(), 1u);  // at once
    stepper.Step(9);                         // 0.45 s
    EXPECT_EQ(s.ai->skillSlots.size(), 1u);
    // Thirteen steps make 0.65 s. That is past the 0.5 s cooldown and the extra frame after it,
    // but too short for a third use.
    stepper.Step(4);
    EXPECT_EQ(s.ai->skillSlots.size(), 2u);

    // A second start replaces the waiting task rather than doubling it.
    s.ai->skill = nullptr;
    // With no skill record the new task tries every frame: once at the start and once in each of
    // twelve steps, 13 in all. A surviving old task would finish its cooldown within these steps
    // and raise the count.
    s.ai->skillSlots.clear();
    s.ai->InitPvpautoActive();
    stepper.Step(12);
    EXPECT_EQ(s.ai->skillSlots.size(), 13u);  // once at start, then once a frame
}

struct DecoySkillCase {
    const char* name;
    int32_t team;
    bool timing;
    bool fires;
};

class DecoySkillTest : public UserAITest, public ::testing::WithParamInterface<DecoySkillCase> {};

// Three steps are 0.15 s, far less than the 2 s cooldown, so exactly one use, one button update
// and one button check are expected.
TEST_P(DecoySkillTest, TheDecoyBattleHeroUsesItsSkillAndShowsTheCooldown) {
    const DecoySkillCase& c = GetParam();
    battle->m_bGametiming = c.timing;
    jsOperatorskill skill;
    skill.COOLTIME = 2.f;
    Ship s = MakeShip({10.f, 0.f, 0.f}, {.team = c.team});
    s.ai->skill = &skill;
    s.ai->AITARGETMONSTER(MakeUnit({10.f, 20.f, 0.f}, c.team == 1 ? 2 : 1));
    s.ai->InitDecoyautoActive();
    stepper.Step(3);
    if (c.fires) {
        EXPECT_EQ(s.ai->skillSlots, std::vector<int32_t>{3}) << c.name;
        ASSERT_EQ(battle->buttons.size(), 1u) << c.name;
        EXPECT_EQ(battle->buttons[0].first, 3) << c.name;
        // The button has to receive the cooldown of the skill that was used.
        EXPECT_FLOAT_EQ(battle->buttons[0].second, 2.f) << c.name;
        EXPECT_EQ(battle->checks, 1) << c.name;
    } else {
        EXPECT_TRUE(s.ai->skillSlots.empty()) << c.name;
        EXPECT_TRUE(battle->buttons.empty()) << c.name;
    }
}

// The task works only for team 1 and only while the game clock runs, so changing either one blocks
// it.
INSTANTIATE_TEST_SUITE_P(Cases, DecoySkillTest,
                         ::testing::Values(DecoySkillCase{"teamOne", 1, true, true},
                                           DecoySkillCase{"otherTeam", 2, true, false},
                                           DecoySkillCase{"clockStopped", 1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starting the task makes a first try at once, so the record is cleared after the ship is switched
// off. Any entry found later would come from a task that is still running.
TEST_F(UserAITest, SkillTasksEndWithTheShip) {
    Ship s = MakeShip({10.f, 0.f, 0.f}, {.team = 2});
    s.ai->m_dHP = 50;
    s.ai->AITARGETMONSTER(MakeUnit({10.f, 20.f, 0.f}, 1));
    s.ai->InitPvpautoActive();
    s.ai->gameObject()->SetActive(false);
    s.ai->skillSlots.clear();
    stepper.Step(3);
    EXPECT_TRUE(s.ai->skillSlots.empty());
}

}  // namespace
