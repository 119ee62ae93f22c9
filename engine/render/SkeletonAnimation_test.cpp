/*
 * Drives a SkeletonGraphic through its inherited tracks on a stepped clock and checks what its
 * signals report. The fixture registers one data set, builds the figure from it and appends the
 * figure's completions, events and ends to one log, so a test can compare their order as plain
 * strings. Step counts stand for 1/60 s frames: 15 steps make 0.25 s.
 */
#include "engine/render/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "testkit/EngineTest.h"

namespace {

using eng::GameObject;
using eng::SkeletonAnimation;
using eng::TrackEntry;

constexpr const char* kPath = "Spine/Char/Operator001_N_SkeletonData";

class SkeletonTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto data = std::make_shared<eng::SkeletonAnimationData>("Operator001_N_SkeletonData");
        data->animations = {
            {"ingame_idle", 1.f, {}}, {"attack", 0.5f, {{0.25f, "hit", 3, 0.f, ""}}}, {"die", 0.5f, {}}};
        data->skins = {"default", "Face000"};
        data->boundsSize = {320.f, 480.f};
        eng::Resources::Register(kPath, data);
        GameObject* g = GameObject::CreateUI("Figure");
        fig = g->AddComponent<eng::SkeletonGraphic>();
        ASSERT_TRUE(fig->SetSkeletonDataPath(kPath));
        fig->Initialize(true);
        fig->onComplete.AddListener(
            [this](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
        fig->onEvent.AddListener([this](TrackEntry&, const eng::SkeletonEventData& ev) {
            log.push_back("event " + ev.name + " " + std::to_string(ev.intValue));
        });
        fig->onEnd.AddListener([this](TrackEntry& e) { log.push_back("end " + e.animationName()); });
    }
    eng::SkeletonGraphic* fig = nullptr;
    std::vector<std::string> log;
};

TEST_F(SkeletonTest, CompletionAndEventsFollowTheClipTable) {
    TrackEntry* e = fig->SetAnimation(0, "attack", false);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->duration(), 0.5f);
    // 14 steps are about 0.233 s, one frame short of the "hit" event at 0.25 s.
    stepper.Step(14);
    EXPECT_TRUE(log.empty());
    stepper.Step(1);  // 0.25 s
    EXPECT_EQ(log, std::vector<std::string>{"event hit 3"});
    stepper.Step(15);  // 0.5 s
    EXPECT_EQ(log, (std::vector<std::string>{"event hit 3", "complete attack"}));
    // The finished entry stays current, so another 0.5 s adds nothing to the log.
    stepper.Step(30);  // stays at its end, completes once
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(fig->GetCurrent(0), e);
}

TEST_F(SkeletonTest, LoopCompletesEveryPassAndTimeScaleCounts) {
    fig->SetAnimation(0, "ingame_idle", true);
    fig->timeScale = 2.f;
    // 61 steps x 1/60 s x timeScale 2 is about 2.03 s, so the 1 s clip ends twice. With exactly 60
    // steps the second end would hang on the rounding of the summed frame times.
    stepper.Step(61);  // just over 2 s of figure time
    EXPECT_EQ(log, (std::vector<std::string>{"complete ingame_idle", "complete ingame_idle"}));
    EXPECT_EQ(fig->GetCurrent(0)->completeCount(), 2);
}

TEST_F(SkeletonTest, QueuedAnimationStartsWhenThePreviousCompletes) {
    fig->SetAnimation(0, "attack", false);
    // The delay is left at 0, so this entry waits for the completion of "attack" at 0.5 s, which
    // is step 30.
    TrackEntry* idle = fig->AddAnimation(0, "ingame_idle", true);
    ASSERT_NE(idle, nullptr);
    stepper.Step(30);
    EXPECT_EQ(fig->GetCurrent(0), idle);
    EXPECT_EQ(log, (std::vector<std::string>{"event hit 3", "complete attack", "end attack"}));
    // With a delay the next one starts after that much of the current.
    fig->AddAnimation(0, "die", false, 0.2f);
    // 13 steps are about 0.217 s, just past the 0.2 s delay. The looping idle is replaced well
    // before its first 1 s pass would end.
    stepper.Step(13);
    EXPECT_EQ(fig->GetCurrent(0)->animationName(), "die");
}

TEST_F(SkeletonTest, ClearTracksEndsEntriesAndUnknownNamesCompleteAtOnce) {
    // A name without a clip has duration 0, so a single step completes it.
    fig->SetAnimation(1, "nothing_like_it", false);
    stepper.Step();
    EXPECT_EQ(log, std::vector<std::string>{"complete nothing_like_it"});
    fig->ClearTracks();
    EXPECT_EQ(fig->GetCurrent(1), nullptr);
    EXPECT_EQ(log.back(), "end nothing_like_it");
    EXPECT_EQ(fig->SetAnimation(-1, "die", false), nullptr);
    // Valid indices end at kMaxTracks - 1, so kMaxTracks itself is the first one refused.
    EXPECT_EQ(fig->SetAnimation(SkeletonAnimation::kMaxTracks, "die", false), nullptr);
}

TEST_F(SkeletonTest, CompleteListenerMayReplaceTheEntry) {
    TrackEntry* e = fig->SetAnimation(0, "die", false);
    e->Complete.AddListener([this](TrackEntry&) { fig->SetAnimation(0, "ingame_idle", true); });
    stepper.Step(31);
    EXPECT_EQ(fig->GetCurrent(0)->animationName(), "ingame_idle");
    // The entry's own listener ran; the figure's listener did not see the replaced one.
    EXPECT_EQ(log, std::vector<std::string>{"end die"});
}

TEST_F(SkeletonTest, SkinTintMaterialAndBounds) {
    EXPECT_EQ(fig->skinName(), "default");
    EXPECT_TRUE(fig->SetSkin("Face000"));
    EXPECT_FALSE(fig->SetSkin("Face999"));
    EXPECT_EQ(fig->skinName(), "Face000");
    fig->SetColor({0.6f, 0.6f, 0.6f, 1.f});
    EXPECT_EQ(fig->color().r, 0.6f);
    EXPECT_TRUE(fig->MatchRectTransformWithBounds());
    EXPECT_EQ(fig->gameObject()->rectTransform()->sizeDelta(), eng::Vector2(320.f, 480.f));
}

// "Spine/Char/Missing" is an acceptable key with nothing registered under it; the other two are
// refused by Resources::IsSafePath. The fixture has already given the figure good data, so this
// also shows that a failed call drops the earlier data.
TEST_F(SkeletonTest, MissingOrUnsafeDataPathLeavesTheFigureInvalid) {
    for (const char* path : {"Spine/Char/Missing", "../etc/passwd", "/abs"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(fig->SetSkeletonDataPath(path));
        fig->Initialize(true);
        EXPECT_FALSE(fig->valid());
    }
}

// Both tracks reach their end on the same frame, so the first completion destroys the figure while
// the other track is still due. The fig pointer dangles after that, which is why the check looks
// the object up by name.
TEST_F(SkeletonTest, DestroyedInsideACallbackIsSafe) {
    fig->onComplete.AddListener([this](TrackEntry&) { eng::DestroyImmediate(fig->gameObject()); });
    fig->SetAnimation(0, "die", false);
    fig->SetAnimation(1, "die", false);
    stepper.Step(40);
    EXPECT_EQ(GameObject::Find("Figure"), nullptr);
}

}  // namespace
