// The preview stage: the fleet team's hero on the stage, its active skill now and then, and
// the end of the preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHeroManager.h"
#include "game/battle/csSkillRegistry.h"
#include "testkit/HeroTeam.h"

namespace {

// A hero that counts the skills it is asked for.
class SkillHero : public csHero {
public:
    // One request for a skill, kept as the preview task passed it, so tests can check both the
    // automatic flag and the slot.
    struct Call {
        bool isauto;
        int32_t slot;
    };
    std::vector<Call> calls;
    std::vector<Call>* sink = nullptr;  // outlives the hero
    // Counts the request twice over: in the hero's own list, for tests where the hero stays alive,
    // and in the sink, for tests that destroy the hero and still need the count. The null result
    // is harmless here, because CoPreviewskill ignores what ActiveSkill returns.
    const jsOperatorskill* ActiveSkill(bool isauto, int32_t slot) override {
        calls.push_back({isauto, slot});
        if (sink) sink->push_back({isauto, slot});
        return nullptr;
    }
};

class PreviewStageTest : public testkit::HeroTeam {
protected:
    // The base set-up has to come first, as manager is used right after it. The missile holder
    // gives StopPreview something to sweep.
    void SetUp() override {
        HeroTeam::SetUp();
        csSkillRegistry::Reset();
        manager->m_MissileManager = eng::GameObject::Create("MissileManager");
    }

    // Puts a counting hero where StartPreview looks for it. It begins under the spaceship holder,
    // not under the manager, so a test can see StartPreview move it.
    SkillHero* StageHero() {
        SkillHero* h = MakeHero<SkillHero>();
        h->transform()->SetParent(manager->m_SpeceshipManager.get(), true);
        manager->HERO(h);
        return h;
    }

    // Seconds since the preview started, as the stepper counts them.
    void RunTo(float seconds) {
        // Turns a moment on the preview's clock into a span to run: RunTo(2) followed by RunTo(3)
        // runs one more second. Moments must therefore be given in rising order.
        stepper.RunFor(seconds - elapsed);
        elapsed = seconds;
    }
    // A test that starts a fresh preview in a loop has to set this back to 0, or its moments would
    // be counted from the earlier start.
    float elapsed = 0;
};

// StartPreview returns before it starts the coroutine when there is no hero. Twenty seconds would
// cover the skills due at 2.5 and 17.5, so a task started by mistake would show up on the late
// hero.
TEST_F(PreviewStageTest, WithoutAHeroTheStartOnlyLogs) {
    std::vector<std::string> lines;
    eng::Debug::SetCaptureForTests(&lines);
    manager->StartPreview(-1.f);
    // The capture points at a local vector, so it is switched off before that vector goes out of
    // scope.
    eng::Debug::SetCaptureForTests(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"[info] StartPreview m_lpHero = "}));
    SkillHero* late = StageHero();  // a hero that turns up afterwards is not driven
    RunTo(20.f);
    EXPECT_TRUE(late->calls.empty());
}

TEST_F(PreviewStageTest, TheHeroStandsOnTheStageAtTheHeight) {
    SkillHero* h = StageHero();
    // An off-centre start gives the position check its force: the hero reaches 0, -1, 0 because
    // StartPreview overwrites the local position after the change of parent.
    h->transform()->SetPosition({5.f, 7.f, 0.f});
    std::vector<std::string> lines;
    eng::Debug::SetCaptureForTests(&lines);
    manager->StartPreview(-1.f);
    eng::Debug::SetCaptureForTests(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[info] StartPreview m_lpHero = Ship01(Clone) (csHero)");
    EXPECT_EQ(h->transform()->parent(), manager->transform());
    const eng::Vector3 local = h->transform()->localPosition();
    EXPECT_FLOAT_EQ(local.x, 0.f);
    EXPECT_FLOAT_EQ(local.y, -1.f);
    EXPECT_FLOAT_EQ(local.z, 0.f);
}

// The first skill comes after the waits of 1.5 and 1 seconds, at 2.5. Each later one follows after
// 14 plus 1, at 17.5 and 32.5. The samples lie 0.1 seconds on either side of those moments, which
// leaves room for the length of a frame.
TEST_F(PreviewStageTest, TheSkillFiresAfterTwoAndAHalfSecondsThenEveryFifteen) {
    SkillHero* h = StageHero();
    manager->StartPreview(-1.f);
    struct Case {
        float at;
        size_t calls;
    };
    for (const Case c :
         {Case{2.4f, 0}, Case{2.6f, 1}, Case{17.4f, 1}, Case{17.6f, 2}, Case{32.4f, 2}, Case{32.6f, 3}}) {
        RunTo(c.at);
        EXPECT_EQ(h->calls.size(), c.calls) << c.at;
    }
    for (const SkillHero::Call& call : h->calls) {
        EXPECT_TRUE(call.isauto);
        EXPECT_EQ(call.slot, -1);  // the first free slot
    }
}

// The second start at 2 moves the first skill from 2.5 to 4.5 and the next to 19.5. A first clock
// left running would already have fired by 3, and again at 17.5, which the check at 18 would
// catch.
TEST_F(PreviewStageTest, AStartAgainRestartsTheSkillClock) {
    SkillHero* h = StageHero();
    manager->StartPreview(-1.f);
    RunTo(2.f);
    manager->StartPreview(-1.f);
    RunTo(3.f);
    EXPECT_TRUE(h->calls.empty());
    RunTo(4.6f);
    EXPECT_EQ(h->calls.size(), 1u);
    RunTo(18.f);
    EXPECT_EQ(h->calls.size(), 1u);
}

TEST_F(PreviewStageTest, TheTaskEndsOnceTheHeroIsGone) {
    struct Case {
        const char* name;
        float gone;       // when the hero is destroyed
        size_t skills;    // it had fired by then
        // The loop looks for a hero at its top, at 1.5 and then every 15 seconds. A hero lost at 2
        // is missed at 2.5, but the task still sits out its 14 seconds and ends at 16.5.
        float nextcheck;  // when the task next looks for a hero
    };
    const Case cases[] = {
        {"before the first check", 1.f, 0, 1.5f},
        {"during the wait before the skill", 2.f, 0, 16.5f},
        {"between two skills", 10.f, 1, 16.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SkillHero::Call> fired;
        SkillHero* h = StageHero();
        // The hero is destroyed before the count is read, so the count has to live outside it.
        h->sink = &fired;
        elapsed = 0;
        manager->StartPreview(-1.f);
        RunTo(c.gone);
        eng::Destroy(h->gameObject());
        // For the hero lost at 2 this runs to 2.6, just past the moment its skill was due.
        RunTo(c.gone + 0.6f);
        EXPECT_EQ(fired.size(), c.skills);  // no skill is asked of a hero that went during the wait
        RunTo(c.nextcheck + 0.1f);
        // A hero put on the stage after that check is not driven: the task has ended.
        SkillHero* next = StageHero();
        RunTo(40.f);
        EXPECT_TRUE(next->calls.empty());
        // Clears the stage for the next case; the step lets the deferred destruction take place.
        manager->StopPreview();
        stepper.Step();
    }
}

TEST_F(PreviewStageTest, StopTakesTheHeroAndTheStagesProjectiles) {
    SkillHero* h = StageHero();
    manager->StartPreview(-1.f);
    for (int i = 0; i < 3; ++i) eng::GameObject::Create("Missile", manager->m_MissileManager.get());
    // This object is not under the missile holder, so the sweep must pass it by.
    const eng::Ref<eng::GameObject> elsewhere(eng::GameObject::Create("Effect"));
    const eng::Ref<SkillHero> ref(h);
    EXPECT_TRUE(manager->StopPreview());
    EXPECT_EQ(manager->HERO(), nullptr);
    // Destruction waits for the end of the frame. That is why the manager's hero is already null
    // above, while the reference is checked after this step.
    stepper.Step();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(manager->m_MissileManager->transform()->childCount(), 0);
    EXPECT_NE(elsewhere.get(), nullptr);
    // The skill task went with it.
    SkillHero* next = StageHero();
    RunTo(20.f);
    EXPECT_TRUE(next->calls.empty());
}

// With no hero StopPreview returns true before it reaches the sweep, so the holder keeps its
// children.
TEST_F(PreviewStageTest, StopWithoutAHeroLeavesTheProjectiles) {
    for (int i = 0; i < 2; ++i) eng::GameObject::Create("Missile", manager->m_MissileManager.get());
    EXPECT_TRUE(manager->StopPreview());
    stepper.Step();
    EXPECT_EQ(manager->m_MissileManager->transform()->childCount(), 2);
}

TEST_F(PreviewStageTest, ANewSetUpStopsTheSkillTask) {
    StageHero();
    manager->StartPreview(-1.f);
    RunTo(1.f);
    manager->InitGameManager(kShip, kShiplevel, operators, &team, true, false, nullptr, false, 0, 0, false);
    ASSERT_NE(manager->HERO(), nullptr);
    // Takes the place of the hero InitGameManager built, which counts nothing. A task that
    // survived the new set-up would fire on this one at 2.5.
    SkillHero* next = StageHero();
    RunTo(20.f);
    EXPECT_TRUE(next->calls.empty());
}

// Runs the preview with the hero InitGameManager builds instead of the counting one, so its own
// ActiveSkill is called. The final check covers whatever is left under the missile holder.
TEST_F(PreviewStageTest, TheFleetTeamsHeroFliesOnTheStageHeadless) {
    manager->InitGameManager(kShip, kShiplevel, operators, &team, true, false, nullptr, false, 0, 0, false);
    csHero* h = manager->HERO();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->ISPREVIEW());
    const eng::Ref<csHero> ref(h);
    manager->StartPreview(-1.f);
    RunTo(20.f);  // past two automatic skills
    ASSERT_NE(ref.get(), nullptr);
    EXPECT_EQ(h->transform()->parent(), manager->transform());
    EXPECT_TRUE(manager->StopPreview());
    stepper.Step();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(manager->m_MissileManager->transform()->childCount(), 0);
}

TEST_F(PreviewStageTest, APreviewWithAnEmptyLeadSlotHasNothingToShow) {
    // The slot is emptied before the set-up, which then leaves the manager without a hero. Start
    // and stop both have to cope with that.
    operators[0] = {};
    manager->InitGameManager(kShip, kShiplevel, operators, &team, true, false, nullptr, false, 0, 0, false);
    EXPECT_EQ(manager->HERO(), nullptr);
    manager->StartPreview(-1.f);
    EXPECT_TRUE(manager->StopPreview());
}

}  // namespace
