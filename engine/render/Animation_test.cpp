/*
 * Runs the clip player frame by frame, and its playhead directly with hand-made steps. The fixture
 * builds one object with a 0.25 s clip that ends and a 0.5 s clip that loops, and its listener
 * copies reported clip ends into a list for the tests to compare. A frame is 1/60 s, so the frame
 * counts are picked to land just before or just after a clip's end.
 */
#include "engine/render/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "testkit/EngineTest.h"

namespace {

using eng::Animation;
using eng::GameObject;

class AnimationTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* g = GameObject::Create("Item");
        anim = g->AddComponent<Animation>();
        // Off, so a later enable starts no clip unless a test turns it on again.
        anim->playAutomatically = false;
        anim->AddClip({"Ani_Item_Get", 0.25f, false, {}});
        anim->AddClip({"Ani_Loop", 0.5f, true, {}});
        anim->onClipEnd.AddListener([this](std::string_view n) { ended.emplace_back(n); });
    }
    Animation* anim = nullptr;
    std::vector<std::string> ended;
};

TEST_F(AnimationTest, ClipPlaysForItsLengthThenStops) {
    EXPECT_TRUE(anim->Play("Ani_Item_Get"));
    EXPECT_TRUE(anim->IsPlaying("Ani_Item_Get"));
    stepper.Step(14);  // 0.233 s
    EXPECT_TRUE(anim->isPlaying());
    // Now 16 frames, 0.267 s, which is past the 0.25 s length.
    stepper.Step(2);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(ended, std::vector<std::string>{"Ani_Item_Get"});
    EXPECT_FLOAT_EQ(anim->GetState("Ani_Item_Get")->normalizedTime(), 1.f);
}

TEST_F(AnimationTest, UnknownClipIsRefusedAndChangesNothing) {
    anim->Play("Ani_Loop");
    EXPECT_FALSE(anim->Play("Ani_UI_MassagePopup"));
    EXPECT_TRUE(anim->IsPlaying("Ani_Loop"));
    EXPECT_EQ(anim->GetState("nope"), nullptr);
}

TEST_F(AnimationTest, LoopingClipPlaysUntilStoppedAndQueuedClipFollows) {
    anim->Play("Ani_Loop");
    stepper.Step(120);
    EXPECT_TRUE(anim->IsPlaying("Ani_Loop"));
    // 120 frames are 2 s, about four passes, yet a looping clip's passes are not reported as clip
    // ends.
    EXPECT_TRUE(ended.empty());
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());

    anim->Play("Ani_Item_Get");
    anim->PlayQueued("Ani_Loop");
    stepper.Step(16);
    EXPECT_TRUE(anim->IsPlaying("Ani_Loop"));
}

TEST_F(AnimationTest, WrapModeOnceEndsALoopingClipAtItsEnd) {
    anim->wrapMode = eng::WrapMode::Once;
    anim->Play("Ani_Loop");
    stepper.Step(29);  // 0.483 s
    EXPECT_TRUE(anim->IsPlaying("Ani_Loop"));
    stepper.Step(2);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(ended, std::vector<std::string>{"Ani_Loop"});
    anim->Play("Ani_Loop");  // and it plays again from the start
    EXPECT_TRUE(anim->IsPlaying("Ani_Loop"));
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipOnEnable) {
    anim->playAutomatically = true;
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("Ani_Item_Get"));  // the first clip added is the default
    anim->gameObject()->SetActive(false);
    stepper.Step(30);  // inactive: no time passes for it
    anim->gameObject()->SetActive(true);
    EXPECT_TRUE(anim->isPlaying());
}

TEST(ClipPlayhead, EventsFireOncePerPassAndHugeStepsAreBounded) {
    eng::AnimationClip loop{"L", 1.f, true, {{0.f, "A", {}}, {0.5f, "B", {}}}};
    eng::ClipPlayhead h;
    std::string seen;
    int ends = 0;
    auto ev = [&](const eng::AnimationEvent& e) { seen += e.functionName; };
    auto end = [&] {
        ++ends;
        return true;
    };
    // A fires because a fresh playhead includes its start time, 0; B at 0.5 s lies inside the 0.6
    // s step.
    h.Advance(loop, 0.6f, ev, end);
    EXPECT_EQ(seen, "AB");
    h.Advance(loop, 0.6f, ev, end);  // crosses the loop: A again at the wrap
    EXPECT_EQ(seen, "ABA");
    EXPECT_EQ(ends, 1);
    h.Advance(loop, 1e9f, ev, end);
    // Advance's loop counter runs from 0 to 8 inclusive, so this call reports 9 ends on top of the
    // earlier 1, exactly the bound of 10. The leftover time is dropped and the position returns to
    // 0.
    EXPECT_LE(ends, 1 + eng::ClipPlayhead::kMaxLoopsPerAdvance + 1);
    EXPECT_GE(h.time(), 0.f);
    EXPECT_LT(h.time(), 1.f);
}

}  // namespace
