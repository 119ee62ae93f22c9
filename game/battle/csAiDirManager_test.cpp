#include "game/battle/csAiDirManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/AiTestWorld.h"

namespace {

using aitest::Ship;

class DirManagerTest : public aitest::AiWorld {
protected:
    void SetUp() override {
        AiWorld::SetUp();
        ship = MakeShip({0.f, 0.f, 0.f}, {.templateRing = false});
        ship.ai->m_bAicontrol = true;
    }

    // Indexes of the answer's sensors in ring order, with their scores.
    std::vector<std::pair<int32_t, int>> Answer(csAiDirManager* ring, eng::Vector3 goal,
                                                const csCharacter* skipunit = nullptr,
                                                const csCharacter* target = nullptr) {
        std::vector<std::pair<int32_t, int>> out;
        for (const auto& [score, d] : ring->GetGoodDirection(goal, skipunit, nullptr, target)) {
            int index = -1;
            for (size_t i = 0; i < ring->m_AiDirections.size(); ++i)
                if (ring->m_AiDirections[i].get() == d) index = static_cast<int>(i);
            out.emplace_back(score, index);
        }
        return out;
    }

    // Four sensors around the ship: up, left, down, right (zones 1 to 11 units out).
    csAiDirManager* Cross() {
        return MakeRing(ship, {{.check = {0.f, 4.f}, .zone = {0.f, 6.f}, .size = {4.f, 10.f}},
                               {.check = {-4.f, 0.f}, .zone = {-6.f, 0.f}, .size = {10.f, 4.f}},
                               {.check = {0.f, -4.f}, .zone = {0.f, -6.f}, .size = {4.f, 10.f}},
                               {.check = {4.f, 0.f}, .zone = {6.f, 0.f}, .size = {10.f, 4.f}}});
    }

    Ship ship;
};

using Entries = std::vector<std::pair<int32_t, int>>;

TEST_F(DirManagerTest, OneSensorPerScoreLowestFirst) {
    ship.rangeCircle->SetRadius(1.f);  // no early answers
    csAiDirManager* ring = Cross();
    MakeUnit({0.f, 10.f, 0.f});           // up: 200
    MakeMissile({0.f, -5.f, 0.f}, 3, 2);  // down: 1125
    MakeUnit({-10.f, 0.f, 0.f});          // left: 200
    Settle();
    // Right is safe; of the two sensors scoring 200 the one nearer the goal stays.
    EXPECT_EQ(Answer(ring, {-1.f, 5.f, 0.f}), (Entries{{0, 3}, {200, 0}, {1125, 2}}));
    EXPECT_EQ(Answer(ring, {-5.f, 1.f, 0.f}), (Entries{{0, 3}, {200, 1}, {1125, 2}}));
}

TEST_F(DirManagerTest, SensorsOutsideTheArenaAreLeftOut) {
    ship.rangeCircle->SetRadius(1.f);
    csAiDirManager* ring = Cross();
    // Centre (10, 0), R = 15: the left check point is 14 out, past 0.9 R = 13.5.
    SetArena({10.f, 0.f, 0.f}, 5.f);
    EXPECT_EQ(Answer(ring, {-4.f, 0.f, 0.f}), (Entries{{0, 0}}));  // first by key among the rest
    SetArena({100.f, 0.f, 0.f}, 5.f);
    EXPECT_TRUE(Answer(ring, {0.f, 0.f, 0.f}).empty());
}

struct EarlyCase {
    const char* name;
    float range;
    bool early;
};

class EarlyTest : public DirManagerTest, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(EarlyTest, ASafeSensorBeyondTheRangeFromTheGoalIsTakenAtOnce) {
    const EarlyCase& c = GetParam();
    ship.rangeCircle->SetRadius(c.range);
    csAiDirManager* ring = Cross();
    MakeUnit({10.f, 0.f, 0.f});  // right: 200
    Settle();
    // Goal far to the right: the right sensor comes first, then up and down (equal keys).
    const Entries answer = Answer(ring, {40.f, 0.f, 0.f});
    if (c.early)
        EXPECT_EQ(answer, (Entries{{0, 0}})) << c.name;  // up: first safe sensor met
    else
        EXPECT_EQ(answer, (Entries{{0, 0}, {200, 3}})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlyTest,
                         ::testing::Values(EarlyCase{"range8", 8.f, true},
                                           EarlyCase{"rangeJustOverOne", 1.01f, true},
                                           EarlyCase{"rangeOne", 1.f, false},
                                           EarlyCase{"rangeZero", 0.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirManagerTest, ASensorHoldingTheTargetIsNoEarlyAnswer) {
    ship.rangeCircle->SetRadius(12.f);  // the target is within range of the ring
    csAiDirManager* ring = Cross();
    auto* target = MakeUnit({0.f, 10.f, 0.f});  // inside the up sensor
    Settle();
    // Skipping the target the up sensor is safe, but holds it: the walk goes on.
    const Entries answer = Answer(ring, {0.f, 40.f, 0.f}, target, target);
    ASSERT_FALSE(answer.empty());
    EXPECT_NE(answer.front().second, 0);
    EXPECT_EQ(answer.size(), 1u);  // the next safe sensor answers at once
}

struct FarTargetCase {
    const char* name;
    float targetDistance;
    bool safeIsEntryZero;
    bool early;
};

class FarTargetTest : public DirManagerTest, public ::testing::WithParamInterface<FarTargetCase> {};

TEST_P(FarTargetTest, WithTheTargetOutOfRangeEntryZeroIsTakenWhenReached) {
    const FarTargetCase& c = GetParam();
    const aitest::AiWorld::SensorSpec up{.check = {0.f, 4.f}, .zone = {0.f, 6.f}, .size = {4.f, 10.f}};
    const aitest::AiWorld::SensorSpec down{.check = {0.f, -4.f}, .zone = {0.f, -6.f}, .size = {4.f, 10.f}};
    csAiDirManager* ring = c.safeIsEntryZero ? MakeRing(ship, {up, down}) : MakeRing(ship, {down, up});
    MakeUnit({0.f, -10.f, 0.f});  // the down sensor: 200
    auto* target = MakeUnit({c.targetDistance, 0.f, 0.f});
    Settle();
    // The goal lies within range of both check points, so only the target rule can answer early.
    const Entries answer = Answer(ring, {0.f, -2.f, 0.f}, nullptr, target);
    const int upIndex = c.safeIsEntryZero ? 0 : 1;
    const int downIndex = 1 - upIndex;
    if (c.early)
        EXPECT_EQ(answer, (Entries{{0, upIndex}})) << c.name;
    else
        EXPECT_EQ(answer, (Entries{{0, upIndex}, {200, downIndex}})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FarTargetTest,
                         ::testing::Values(FarTargetCase{"farTarget", 40.f, true, true},
                                           FarTargetCase{"nearTarget", 5.f, true, false},
                                           FarTargetCase{"safeSensorNotFirst", 40.f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirManagerTest, WithoutAnOwnerNothingEntersAndEverySensorIsSafe) {
    auto* root = eng::GameObject::Create("Ring");
    auto* ring = root->AddComponent<csAiDirManager>();
    EXPECT_TRUE(ring->GetGoodDirection({}, nullptr, nullptr, nullptr).empty());
    ring->RefreshAiDireManager();  // no sensors, no owner: nothing to do
}

TEST_F(DirManagerTest, TheRingTemplateFacesTheUnitsHeading) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(kUserAITemplate));
    ASSERT_NE(tmpl, nullptr);
    auto* axis = eng::GameObject::Create("Axis");
    axis->transform()->SetPosition({5.f, 5.f, 0.f});
    axis->transform()->SetEulerAngles({0.f, 0.f, 90.f});
    eng::GameObject* copy = eng::Instantiate(tmpl, axis);
    copy->transform()->SetLocalPosition({});
    auto* ring = copy->GetComponent<csAiDirManager>();
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->m_AiDirections.size(), 8u);
    for (const auto& d : ring->m_AiDirections) {
        ASSERT_NE(d->CHECKPOS.get(), nullptr);
        EXPECT_NEAR(eng::Vector3::Distance(d->CheckPosition(), {5.f, 5.f, 0.f}), 4.f, 1e-4f);
    }
    // Entry 0 points along the axis's up, which the turn has swung to the left.
    EXPECT_TRUE(aitest::Near(eng::Vector2(ring->m_AiDirections[0]->CheckPosition()), {1.f, 5.f}));
}

using VolleyTest = aitest::AiWorld;

TEST_F(VolleyTest, AnAutopilotedShipSteersAwayFromAMissileVolley) {
    battle->m_bAutopilot = true;
    Ship s = MakeShip({0.f, 0.f, 0.f}, {.range = 1.f, .closeRadius = 3.f});
    s.ai->AITARGETMONSTER(MakeUnit({0.f, 25.f, 0.f}));
    // A volley of area shots between the ship and its target, and a warning to its left.
    for (float x : {-2.f, 0.f, 2.f}) MakeMissile({x, 6.f, 0.f}, 3, 2);
    MakeZone({-6.f, 0.f, 0.f}, "WARNING");
    MakeUnit({2.f, 0.f, 0.f});  // something close, so the sensors are asked
    Settle();
    ASSERT_FALSE(s.ai->m_arrSensortargets.empty());
    s.ai->m_bEvade = false;
    s.ai->log.clear();
    Think(s.ai);
    ASSERT_EQ(s.ai->Kinds(), std::vector<aitest::Command::Kind>{aitest::Command::Move});
    EXPECT_LT(s.ai->LastMove().y, 0.f);  // the safe ways lie behind
}

}  // namespace
