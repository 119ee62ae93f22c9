/*
 * Checks the gold flight from both ends: where the five copies start and where they are after ten
 * seconds.
 */
#include "game/battle/csAITestManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csBeziermove.h"
#include "testkit/EngineTest.h"

namespace {
class csAITestManagerTest : public testkit::EngineTest {
protected:
    static std::vector<csBeziermove*> Flights() {
        std::vector<csBeziermove*> out;
        // Searching the root objects is enough because the copies are instantiated without a
        // parent.
        for (eng::GameObject* root : eng::World::Roots())
            if (auto* m = root->GetComponent<csBeziermove>()) out.push_back(m);
        return out;
    }
};
}  // namespace

TEST_F(csAITestManagerTest, TheGoldTestFliesFiveCopiesFromAroundTheOriginBackToIt) {
    eng::Resources::RegisterTemplate("Prefabs/Gold",
                                     [](eng::GameObject* p) { return eng::GameObject::Create("Gold", p); });
    // Fixes the random draws, so the start points are the same in every run.
    eng::Random::InitState(5);
    auto* test = eng::GameObject::Create("AITest")->AddComponent<csAITestManager>();
    test->OnClickedGoldtest();  // no template: nothing
    EXPECT_TRUE(Flights().empty());
    test->m_objGold = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Gold");
    test->OnClickedGoldtest();
    const auto moves = Flights();
    ASSERT_EQ(moves.size(), 5u);
    for (const csBeziermove* m : moves) {
        // The start radius is drawn up to 20; the extra 0.001 absorbs float rounding.
        EXPECT_LE(m->transform()->position().magnitude(), 20.001f);
        EXPECT_EQ(m->m_fRampcap, 20.f);
        EXPECT_EQ(m->m_fRate, 1.5f);
    }
    stepper.RunFor(10.f);
    // A copy that has landed must still exist with its mover, so the list is collected again and
    // counted before the positions are checked.
    ASSERT_EQ(Flights().size(), 5u);
    for (const csBeziermove* m : Flights()) EXPECT_LT(m->transform()->position().magnitude(), 0.01f);
}
