/*
 * Steps particle systems through frames and checks when they end, what their stop action does and
 * how calls reach children. Each system has a short duration and lifetime, and the frame counts
 * fall clearly on one side of the expected end, at 60 frames to the second.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "testkit/EngineTest.h"

namespace {

using eng::GameObject;
using eng::ParticleSystem;

class ParticleSystemTest : public testkit::EngineTest {
protected:
    // Adding the component already starts it, as playOnAwake is true by default. The settings
    // written afterwards still count because Advance reads them each frame.
    ParticleSystem* Make(bool loop, float duration, float lifetime) {
        GameObject* g = GameObject::Create("Fx");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->main.loop = loop;
        ps->main.duration = duration;
        ps->main.startLifetime = lifetime;
        return ps;
    }
};

TEST_F(ParticleSystemTest, OneShotPlaysForDurationPlusLifetime) {
    ParticleSystem* ps = Make(false, 0.5f, 0.5f);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    stepper.Step(35);  // emission over at 0.5 s, particles still alive
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // 65 frames in all are about 1.08 s, past the end at 0.5 + 0.5 = 1 s.
    stepper.Step(30);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopEndsALoopAfterTheParticlesDieOrAtOnceWhenCleared) {
    ParticleSystem* ps = Make(true, 1.f, 0.25f);
    ps->Play();
    stepper.Step(300);
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    // The lifetime of 0.25 s is 15 frames: particles still live after 10 and are gone after 20.
    stepper.Step(10);
    EXPECT_TRUE(ps->isPlaying());
    stepper.Step(10);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    ps->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopActionsRunWhenTheSystemEnds) {
    ParticleSystem* ps = Make(false, 0.1f, 0.f);
    ps->main.stopAction = eng::ParticleSystemStopAction::Disable;
    ps->Play();
    GameObject* g = ps->gameObject();
    // With no lifetime the system ends at 0.1 s, about 6 frames, so 10 are enough.
    stepper.Step(10);
    EXPECT_FALSE(g->activeSelf());

    ParticleSystem* gone = Make(false, 0.1f, 0.f);
    gone->main.stopAction = eng::ParticleSystemStopAction::Destroy;
    gone->gameObject()->SetName("Gone");
    gone->Play();
    stepper.Step(10);
    EXPECT_EQ(GameObject::Find("Gone"), nullptr);
}

TEST_F(ParticleSystemTest, PlayReachesChildrenAndPlayOnAwakeStartsOnEnable) {
    ParticleSystem* root = Make(true, 1.f, 1.f);
    root->main.playOnAwake = false;
    GameObject* child = GameObject::Create("Spark", root->gameObject());
    auto* sub = child->AddComponent<ParticleSystem>();  // playOnAwake: already running
    EXPECT_TRUE(sub->isPlaying());
    // The child is stopped first, so that only the parent's Play can explain its running again.
    sub->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    root->Play();
    EXPECT_TRUE(sub->isPlaying());
    root->Play(false);  // running already: not restarted
    EXPECT_EQ(root->playCount(), 1);
    root->Pause();
    stepper.Step(5);
    EXPECT_TRUE(sub->isPaused());
    // No frame passed between Play and Pause, so the paused child must still be at exactly 0.
    EXPECT_EQ(sub->time(), 0.f);
}

}  // namespace
