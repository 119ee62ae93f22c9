/*
 * Drives an animator through a two-state controller and compares what happened with a shared log
 * of strings. The Banner component writes to the log when an event message reaches it, and the
 * fixture's listener writes when a state ends, so the log shows their order too. Start lasts 0.5 s
 * and leads to the looping Idle; the trigger Hide leads from Idle back to Start. No default state
 * is set, so tests start a state themselves.
 */
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "testkit/EngineTest.h"

namespace {

using eng::Animator;
using eng::AnimatorController;
using eng::GameObject;

// Global because Banner, created by the engine, has no link to the fixture; SetUp clears it for
// each test.
std::vector<std::string> g_animCalls;

class Banner : public eng::Component {
    ENG_MESSAGES(Banner, ENG_MSG(OnEndBattleAni), ENG_MSG(OnHalf))
public:
    void OnEndBattleAni() { g_animCalls.push_back("end@" + std::to_string(eng::Time::frameCount)); }
    void OnHalf(int v) { g_animCalls.push_back("half " + std::to_string(v)); }
};

class AnimatorTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_animCalls.clear();
        ctrl.name = "Banner";
        eng::AnimatorState start;
        start.name = "Start";
        start.clip = {"Ani_Start", 0.5f, false, {{0.25f, "OnHalf", 7}, {0.5f, "OnEndBattleAni", {}}}};
        start.next = "Idle";
        eng::AnimatorState idle;
        idle.name = "Idle";
        idle.clip = {"Ani_Idle", 1.f, true, {}};
        ctrl.states = {start, idle};
        ctrl.transitions = {{"Idle", "Hide", "Start"}};
        GameObject* g = GameObject::Create("Banner");
        g->AddComponent<Banner>();
        anim = g->AddComponent<Animator>();
        anim->SetController(&ctrl);
        anim->onStateEnd.AddListener(
            [](std::string_view s) { g_animCalls.push_back("ended " + std::string(s)); });
    }
    AnimatorController ctrl;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, TimedEventsAndEndFireAsFramesPass) {
    anim->Play("Start");
    // 0.5 s at 60 frames per second: the end falls in frame 30.
    stepper.Step(14);
    EXPECT_TRUE(g_animCalls.empty());
    // Frame 15 reaches 0.25 s, where OnHalf fires with its argument 7.
    stepper.Step(1);
    EXPECT_EQ(g_animCalls, std::vector<std::string>{"half 7"});
    stepper.Step(15);
    // An event at exactly the clip's length still fires, and before the end is reported.
    EXPECT_EQ(g_animCalls, (std::vector<std::string>{"half 7", "end@30", "ended Start"}));
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_FALSE(anim->isFinished());
}

TEST_F(AnimatorTest, TriggerTakesTheTransitionOfTheCurrentStateOnly) {
    anim->SetTrigger("Hide");
    anim->Play("Start");
    stepper.Step();
    EXPECT_EQ(anim->currentStateName(), "Start");  // no transition from Start: stays set
    EXPECT_TRUE(anim->IsTriggerSet("Hide"));
    anim->Play("Idle");
    stepper.Step();
    // The trigger left over from before is used at the start of this frame's Advance, then
    // cleared.
    EXPECT_EQ(anim->currentStateName(), "Start");
    EXPECT_FALSE(anim->IsTriggerSet("Hide"));
}

TEST_F(AnimatorTest, UnknownStateEndsOnTheNextFrameAndParametersReadBack) {
    anim->Play("NoSuchState");
    EXPECT_FALSE(anim->isFinished());
    stepper.Step();
    // Play alone does not finish a zero-length state; the first Advance does.
    EXPECT_TRUE(anim->isFinished());
    EXPECT_EQ(g_animCalls, std::vector<std::string>{"ended NoSuchState"});
    anim->SetBool("Open", true);
    anim->SetInteger("Grade", 3);
    anim->SetFloat("Speed", 1.5f);
    EXPECT_TRUE(anim->GetBool("Open"));
    EXPECT_EQ(anim->GetInteger("Grade"), 3);
    EXPECT_EQ(anim->GetFloat("Speed"), 1.5f);
    EXPECT_FALSE(anim->GetBool("Grade"));  // another kind of the same name
}

TEST_F(AnimatorTest, SpeedTimeScaleAndUnscaledMode) {
    anim->SetStateLength("Pop", 1.f);
    anim->Play("Pop");
    anim->SetSpeed(2.f);
    // 30 frames at double speed cover the 1 s clip.
    stepper.Step(30);
    EXPECT_TRUE(anim->isFinished());

    anim->Play("Pop");
    anim->SetSpeed(1.f);
    eng::Time::timeScale = 0.f;
    // 70 frames would be 1.17 s, but with timeScale 0 the scaled step is 0.
    stepper.Step(70);
    EXPECT_FALSE(anim->isFinished());
    anim->SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
    stepper.Step(61);
    EXPECT_TRUE(anim->isFinished());
}

TEST_F(AnimatorTest, LoopingStateCountsLoopsInNormalizedTime) {
    anim->Play("Idle");
    anim->Advance(2.5f);
    const eng::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Idle"));
    // Two full passes plus 0.5 s; the passes add to the count without running onStateEnd.
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-4f);
    EXPECT_TRUE(g_animCalls.empty());
}

TEST_F(AnimatorTest, ListenerDestroyingTheObjectIsSafe) {
    // The object goes away inside the onStateEnd call, the last thing Advance does; the second
    // frame then runs without it.
    anim->onStateEnd.AddListener([this](std::string_view) { eng::DestroyImmediate(anim->gameObject()); });
    anim->Play("NoSuchState");
    stepper.Step(2);
    EXPECT_EQ(eng::GameObject::Find("Banner"), nullptr);
}

}  // namespace
