/*
 * Runs single steps of csUserAI in a small test arena and checks which commands come out, in what
 * order and with which direction. A recording subclass turns moves, dashes, stops and shots into
 * log entries and answers the enemy search with a unit the test picked. The fixture builds the
 * ship with its range collider; a test then places targets, missiles or warning zones, sets the
 * state flags, and calls AIUpdate, Crash or StartWave. Objects that must be found by position are
 * placed before Settle, which comes before the step.
 */
#include "game/battle/csUserAI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/AiTestWorld.h"
#include "game/battle/csCollisionManager.h"

namespace {

using aitest::Command;
using aitest::Near;
using Kinds = std::vector<Command::Kind>;

class RecordingOldAI : public csUserAI {
public:
    std::vector<Command> log;
    bool reloading = false;
    eng::Ref<csCharacter> closeEnemy;  // what GetCloseEnemy answers
    std::vector<float> closeRanges;

    void StartMov(eng::Vector3 dir, bool flag) override {
        // The base call must stay: the wave test reads m_vMovedir after StartMov. It also runs
        // before the log entry, so a dash started inside it would show up in the log through the
        // Dash override.
        csUserAI::StartMov(dir, flag);
        log.push_back({Command::Move, {dir.x, dir.y}});
    }
    bool Dash() override {
        log.push_back({Command::Dash, {}});
        // Reports success without dashing, so the caller carries on as after a real dash while the
        // ship stays where the test put it.
        return true;
    }
    void EndMov(bool) override { log.push_back({Command::Stop, {}}); }
    void StartMissile(bool) override { log.push_back({Command::Fire, {}}); }
    csCharacter* GetCloseEnemy(float range) override {
        // Keeps the requested range, so a test can check both how often a search ran and how wide
        // it was. The answer ignores the range and is null until closeEnemy is set.
        closeRanges.push_back(range);
        return closeEnemy.get();
    }
    bool IsReloading() const override { return reloading; }

    Kinds Kinds_() const {
        Kinds k;
        for (const auto& c : log) k.push_back(c.kind);
        return k;
    }
    // Searches from the newest entry back, because a Fire or Dash may follow the last Move. With
    // no Move logged it returns a default vector, so check the kinds first.
    eng::Vector2 LastMove() const {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->kind == Command::Move) return it->dir;
        return {};
    }
};

// A monster whose re-entry and red-zone states can be set.
class FlaggedMonster : public csMonster {
public:
    bool regen = false, redzone = false;
    bool REGEN() const override { return regen; }
    bool ISREDZONE() const override { return redzone; }
};

class OldAITest : public aitest::AiWorld {
protected:
    void SetUp() override {
        AiWorld::SetUp();  // arena: centre 0, R = 30
        auto* root = eng::GameObject::Create("Ship");
        root->transform()->SetPosition({5.f, 0.f, 0.f});
        root->AddComponent<eng::Rigidbody2D>();
        ai = root->AddComponent<RecordingOldAI>();
        ai->m_iTeamnumber = 1;
        auto* gm = eng::GameObject::Create("GameManager", root);
        gm->AddComponent<eng::Rigidbody2D>();
        range = gm->AddComponent<eng::CircleCollider2D>();
        range->SetIsTrigger(true);
        range->SetRadius(8.f);
        // Ties the range collider on the child object to the ship's AI. With the ship at x = 5 and
        // radius 8, targets along the x axis are in reach up to about x = 13.
        gm->AddComponent<csCollisionManager>()->m_lpOne = ai;
    }

    // Clears the log so that expectations cover one step only. closeRanges is not cleared and
    // keeps adding up over several runs.
    void Run(bool steer = true) {
        ai->log.clear();
        ai->AIUpdate(steer);
    }

    RecordingOldAI* ai = nullptr;
    eng::CircleCollider2D* range = nullptr;
};

enum class TargetState { None, Out, Regen, Appear, Dead, Redzone, OutOfRange, InRange };

struct RenewCase {
    const char* name;
    TargetState state;
    // Passed straight to AIUpdate; with false, a target that would otherwise be replaced is
    // expected to stay.
    bool steer;
    bool renews;
};

class RenewTest : public OldAITest, public ::testing::WithParamInterface<RenewCase> {};

TEST_P(RenewTest, ASteeringStepReplacesATargetItCannotShoot) {
    const RenewCase& c = GetParam();
    if (c.state != TargetState::None) {
        // From the ship at x = 5, a target at 25 is 20 away and beyond the radius of 8, while one
        // at 8 is only 3 away. The other states use the near spot, so their flag alone must cause
        // the renewal.
        const float x = c.state == TargetState::OutOfRange ? 25.f : 8.f;
        auto* t = MakeUnit<FlaggedMonster>({x, 0.f, 0.f});
        t->m_bOut = c.state == TargetState::Out;
        t->regen = c.state == TargetState::Regen;
        t->m_bAppear = c.state == TargetState::Appear;
        if (c.state == TargetState::Dead) t->m_dHP = 0;
        t->redzone = c.state == TargetState::Redzone;
        ai->AITARGETMONSTER(t);
    }
    // This unit is 30 away and so out of range itself; the renewal is expected to take whatever
    // the search returns.
    auto* other = MakeUnit({5.f, 30.f, 0.f});
    ai->closeEnemy = other;
    Settle();
    const csCharacter* before = ai->AITARGETMONSTER();
    Run(c.steer);
    // Comparing the whole vector demands exactly one search when renewing and none otherwise.
    EXPECT_EQ(ai->closeRanges, c.renews ? std::vector<float>{10000000.f} : std::vector<float>{}) << c.name;
    EXPECT_EQ(ai->AITARGETMONSTER(), c.renews ? other : before) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RenewTest,
                         ::testing::Values(RenewCase{"none", TargetState::None, true, true},
                                           RenewCase{"out", TargetState::Out, true, true},
                                           RenewCase{"regen", TargetState::Regen, true, true},
                                           RenewCase{"appear", TargetState::Appear, true, true},
                                           RenewCase{"dead", TargetState::Dead, true, true},
                                           RenewCase{"redzone", TargetState::Redzone, true, true},
                                           RenewCase{"outOfRange", TargetState::OutOfRange, true, true},
                                           RenewCase{"inRange", TargetState::InRange, true, false},
                                           RenewCase{"aimOnly", TargetState::OutOfRange, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OldAITest, WithoutATargetItStopsOrLeavesTheRedZone) {
    Run();
    // The braces build a list holding one kind; parentheses would ask for a vector of a given size
    // instead.
    EXPECT_EQ(ai->Kinds_(), Kinds{Command::Stop});
    ai->m_bIsredzone = true;
    Run();
    ASSERT_EQ(ai->Kinds_(), Kinds{Command::Move});
    // The centre is only 5 units to the left, yet the move is 10 long: its length is not the
    // distance to the centre.
    EXPECT_TRUE(Near(ai->LastMove(), {-10.f, 0.f}));
}

TEST_F(OldAITest, ASwerveFiresWhenItCanAndEndsBeyondThreeUnits) {
    auto* target = MakeUnit({9.f, 0.f, 0.f});
    ai->AITARGETMONSTER(target);
    Settle();
    ai->m_bEvade = true;
    ai->m_vAvoiddir = {0.f, 1.f, 0.f};
    ai->m_vAvoidstart = {5.f, 0.f, 0.f};
    Run();
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(ai->Kinds_(), (Kinds{Command::Move, Command::Fire}));
    ai->reloading = true;
    // The target at (9, 0) is now 5 away, still within 8, so reloading is the only reason no shot
    // is expected.
    ai->transform()->SetPosition({5.f, 3.f, 0.f});  // exactly 3 from the start
    Run();
    EXPECT_EQ(ai->Kinds_(), Kinds{Command::Move});
    EXPECT_TRUE(ai->m_bEvade);
    ai->transform()->SetPosition({5.f, 3.1f, 0.f});
    Run();
    EXPECT_FALSE(ai->ISAVOID());
}

TEST_F(OldAITest, AnAvoidanceEndsOnceNoMissileTouches) {
    ai->m_bAvoid = true;
    ai->m_vAvoidstart = {5.f, 0.f, 0.f};
    // The missile is 20 units away, so the avoidance lasts because of its entry in
    // m_arrZonemissiles, not because it is near.
    csMissile* m = MakeMissile({5.f, 20.f, 0.f}, 0, 2);
    ai->m_arrZonemissiles.emplace_back(m);
    Run();
    EXPECT_TRUE(ai->m_bAvoid);
    ai->DestroyMissile(m);
    Run();
    EXPECT_FALSE(ai->m_bAvoid);
}

enum class Danger { None, MissileLeft, MissileRight, BothSides, Warning, FarTarget, OutsideInner };

struct EscapeCase {
    const char* name;
    Danger danger;
    bool moves;
    // Compared only when moves is true; the other cases leave it empty.
    eng::Vector2 dir;
};

class EscapeTest : public OldAITest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, TheShipMovesOnlyAlongAnEscapeLongerThanTwo) {
    const EscapeCase& c = GetParam();
    // Taken before the OutsideInner case moves the ship, so it is (5, 0, 0) throughout.
    const eng::Vector3 p = ai->transform()->position();
    auto* target =
        MakeUnit(c.danger == Danger::FarTarget ? eng::Vector3{5.f, 25.f, 0.f} : eng::Vector3{9.f, 0.f, 0.f});
    ai->AITARGETMONSTER(target);
    ai->closeEnemy = target;  // the renewal finds it again when it is out of range
    if (c.danger == Danger::OutsideInner) ai->transform()->SetPosition({25.f, 0.f, 0.f});
    // Missiles fly up; the ship side-steps across their line.
    if (c.danger == Danger::MissileLeft || c.danger == Danger::BothSides)
        ai->m_arrZonemissiles.emplace_back(MakeMissile(p + eng::Vector3{-1.f, 0.f, 0.f}, 0, 2));
    if (c.danger == Danger::MissileRight || c.danger == Danger::BothSides)
        ai->m_arrZonemissiles.emplace_back(MakeMissile(p + eng::Vector3{1.f, 0.f, 0.f}, 0, 2));
    if (c.danger == Danger::Warning)
        ai->m_arrWarningzones.emplace_back(MakeZone(p + eng::Vector3{0.f, -2.f, 0.f}, "WARNING"));
    // Seen from x = 25 the first target at x = 9 is 16 away. This one is 4 away, which keeps the
    // shot expected while the ship heads back inwards.
    if (c.danger == Danger::OutsideInner) ai->AITARGETMONSTER(MakeUnit({29.f, 0.f, 0.f}));
    Settle();
    Run();
    const Kinds fire{Command::Fire};
    const bool inRange = c.danger != Danger::FarTarget;
    // Order matters here: the shot is logged before the escape move. Only FarTarget, 25 units off,
    // expects no shot.
    Kinds expect = inRange ? fire : Kinds{};
    if (c.moves) expect.push_back(Command::Move);
    EXPECT_EQ(ai->Kinds_(), expect) << c.name;
    if (c.moves) {
        EXPECT_TRUE(Near(ai->LastMove(), c.dir)) << c.name;
    }
}

// A missile at x = 4 pushes the ship right and one at x = 6 pushes it left, so with both the
// pushes cancel and no Move is logged. A far target pulls the ship towards itself instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeTest,
    ::testing::Values(EscapeCase{"nothing", Danger::None, false, {}},
                      EscapeCase{"missileLeft", Danger::MissileLeft, true, {5.f, 0.f}},
                      EscapeCase{"missileRight", Danger::MissileRight, true, {-5.f, 0.f}},
                      EscapeCase{"missilesCancel", Danger::BothSides, false, {}},
                      EscapeCase{"warning", Danger::Warning, true, {0.f, 5.f}},
                      EscapeCase{"farTarget", Danger::FarTarget, true, {0.f, 5.f}},
                      EscapeCase{"outsideInner", Danger::OutsideInner, true, {-10.f, 0.f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The zone lies 2 units below the ship, so the stored direction is the unit vector straight up,
// and the start point is the ship's position. Crash is called directly, without Run, on a log that
// is still empty.
TEST_F(OldAITest, ACrashEvadesAlongTheEscapeVector) {
    ai->m_bAicontrol = true;
    ai->m_arrWarningzones.emplace_back(MakeZone({5.f, -2.f, 0.f}, "WARNING"));
    ai->Crash(nullptr);
    EXPECT_TRUE(ai->m_bEvade);
    EXPECT_TRUE(ai->m_vAvoiddir == eng::Vector3(0.f, 1.f, 0.f));
    EXPECT_TRUE(ai->m_vAvoidstart == eng::Vector3(5.f, 0.f, 0.f));
    EXPECT_EQ(ai->Kinds_(), (Kinds{Command::Move, Command::Dash}));
}

TEST_F(OldAITest, ACrashIsRefusedWithoutRangeOrAi) {
    ai->Crash(nullptr);
    EXPECT_FALSE(ai->m_bEvade);
    ai->m_bAicontrol = true;
    // AI control is now on and the zone matches the one in the test above, which leaves the zero
    // radius as the only ground for refusal.
    range->SetRadius(0.f);
    ai->m_arrWarningzones.emplace_back(MakeZone({5.f, -2.f, 0.f}, "WARNING"));
    ai->Crash(nullptr);
    EXPECT_FALSE(ai->m_bEvade);
    EXPECT_TRUE(ai->m_vAvoiddir == eng::Vector3(0.f, 1.f, 0.f));  // kept for the next try
    EXPECT_TRUE(ai->log.empty());
}

TEST_F(OldAITest, WaveStartEmptiesTheFourListsAndMovesNeverDash) {
    SetPvp(true);
    csMissile* m = MakeMissile({5.f, 0.f, 0.f}, 0, 2);
    auto* unit = MakeUnit({6.f, 0.f, 0.f});
    ai->m_arrZonemonsters.emplace_back(unit);
    ai->m_arrSensortargets.emplace_back(unit->transform());
    ai->m_arrZonemissiles.emplace_back(m);
    ai->m_arrWarningzones.emplace_back(MakeZone({5.f, 0.f, 0.f}, "WARNING"));
    ai->StartWave();
    EXPECT_TRUE(ai->m_arrZonemonsters.empty());
    EXPECT_TRUE(ai->m_arrSensortargets.empty());
    EXPECT_TRUE(ai->m_arrZonemissiles.empty());
    EXPECT_TRUE(ai->m_arrWarningzones.empty());
    // A direction along z is logged as (0, 0), since the log keeps x and y only; m_vMovedir is
    // therefore checked for the full vector. The single Move also shows that StartWave logged no
    // command.
    ai->StartMov({0.f, 0.f, 1.f}, false);
    EXPECT_EQ(ai->Kinds_(), Kinds{Command::Move});
    EXPECT_TRUE(ai->m_vMovedir == eng::Vector3(0.f, 0.f, 1.f));
}

}  // namespace
