#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "testkit/EngineTest.h"
#include "testkit/EngineUiTest.h"

namespace {

using eng::Input;
using eng::KeyCode;
using eng::TouchPhase;

class InputTest : public eng::testing::UiTest {};

// Records what the back key reads in each frame's Update.
class BackKeyProbe : public eng::Component {
public:
    void Update() override {
        held += Input::GetKey(KeyCode::Escape);
        down += Input::GetKeyDown(KeyCode::Escape);
        up += Input::GetKeyUp(KeyCode::Escape);
    }
    int held = 0, down = 0, up = 0;
};

TEST_F(InputTest, BackKeyHeldAndEdgesAcrossFrames) {
    auto* probe = eng::GameObject::Create("Probe")->AddComponent<BackKeyProbe>();
    stepper.Step();
    Input::SetKey(KeyCode::Escape, true);
    stepper.Step(3);  // held three frames, "down" only in the first
    Input::SetKey(KeyCode::Escape, false);
    stepper.Step(2);
    EXPECT_EQ(probe->held, 3);
    EXPECT_EQ(probe->down, 1);
    EXPECT_EQ(probe->up, 1);
}

// A key set inside a frame reads "down" for the rest of that frame.
class PressInUpdate : public eng::Component {
public:
    void Update() override {
        if (eng::Time::frameCount == 2) Input::SetKey(KeyCode::Return, true);
    }
    void LateUpdate() override { downInLate += Input::GetKeyDown(KeyCode::Return); }
    int downInLate = 0;
};

TEST_F(InputTest, KeySetInsideAFrameIsDownInThatFrame) {
    auto* c = eng::GameObject::Create("C")->AddComponent<PressInUpdate>();
    stepper.Step(4);
    EXPECT_EQ(c->downInLate, 1);
}

// What the physics step and the frame read of the back key.
class StepKeyProbe : public eng::Component {
public:
    void FixedUpdate() override { fixedHeld += Input::GetKey(KeyCode::Escape); }
    void Update() override {
        held += Input::GetKey(KeyCode::Escape);
        down += Input::GetKeyDown(KeyCode::Escape);
        up += Input::GetKeyUp(KeyCode::Escape);
    }
    int fixedHeld = 0, held = 0, down = 0, up = 0;
};

// A press released before any frame read it: the physics step sees it held, once it runs.
TEST_F(InputTest, AQuickPressIsHeldUntilAPhysicsStepHasReadIt) {
    struct Case {
        const char* name;
        float dt;         // frame time
        float timeScale;  // 0: time stands still, no step can run
        int heldFrames;   // frames the key reads held
        int fixedHeld;    // physics steps that read it held
    };
    const Case cases[] = {
        {"a frame with a step", 0.025f, 1.f, 1, 1},
        {"frames too short for a step", 0.008f, 1.f, 2, 1},  // the second after the press steps
        {"time standing still", 1.f / 60.f, 0.f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        eng::Time::timeScale = c.timeScale;
        auto* probe = eng::GameObject::Create("Probe")->AddComponent<StepKeyProbe>();
        testkit::Stepper step(c.dt);
        step.Step();
        Input::SetKey(KeyCode::Escape, true);
        Input::SetKey(KeyCode::Escape, false);
        step.Step(6);
        EXPECT_EQ(probe->held, c.heldFrames);
        EXPECT_EQ(probe->fixedHeld, c.fixedHeld);
        EXPECT_EQ(probe->down, 1);
        EXPECT_EQ(probe->up, 1);
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    }
}

TEST_F(InputTest, APressAgainBeforeTheReleaseShowedStaysOnePress) {
    auto* probe = eng::GameObject::Create("Probe")->AddComponent<StepKeyProbe>();
    Input::SetKey(KeyCode::Escape, true);
    Input::SetKey(KeyCode::Escape, false);
    Input::SetKey(KeyCode::Escape, true);
    stepper.Step(4);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(probe->down, 1);
    EXPECT_EQ(probe->up, 0);
    // Held through frames with steps, a release shows at once.
    Input::SetKey(KeyCode::Escape, false);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // The mouse's buttons keep their quick presses the same way.
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    EXPECT_TRUE(Input::GetMouseButton(0));
    stepper.Step(3);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// A tap that began and ended between frames stays in the list until a frame with a step showed it.
TEST_F(InputTest, AnEndedTouchStaysUntilAFrameWithAStepShowedIt) {
    testkit::Stepper shortframes(0.008f);
    shortframes.Step();
    Input::BeginTouch(3, {10.f, 10.f});
    Input::EndTouch(3);
    Input::RemoveShownEndedTouches();
    ASSERT_EQ(Input::touchCount(), 1);
    shortframes.Step();  // no step yet
    Input::RemoveShownEndedTouches();
    ASSERT_EQ(Input::touchCount(), 1);
    shortframes.Step(2);
    Input::RemoveShownEndedTouches();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchHelpersTrackPhasesAndDeltas) {
    Input::BeginTouch(7, {10.f, 10.f});
    Input::BeginTouch(8, {50.f, 50.f});
    Input::MoveTouch(7, {15.f, 12.f});
    ASSERT_EQ(Input::touchCount(), 2);
    eng::Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 7);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, eng::Vector2(5.f, 2.f));
    Input::EndTouch(8);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::anyPointerHeld());
    Input::RemoveEndedTouches();
    EXPECT_EQ(Input::touchCount(), 1);
    // Out of range reads as a default touch.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Began);
}

TEST_F(InputTest, TouchListIsCappedAndBadKeysIgnored) {
    eng::Touch many[Input::kMaxTouches + 5];
    for (int i = 0; i < static_cast<int>(Input::kMaxTouches + 5); ++i) many[i].fingerId = i;
    Input::SetTouches(many, Input::kMaxTouches + 5);
    EXPECT_EQ(Input::touchCount(), static_cast<int>(Input::kMaxTouches));
    Input::SetTouches(nullptr, 3);
    EXPECT_EQ(Input::touchCount(), 0);
    Input::SetKey(KeyCode::None, true);
    Input::SetKey(static_cast<KeyCode>(999), true);
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(999)));
    Input::SetMouseButton(5, true);
    EXPECT_FALSE(Input::GetMouseButton(5));
}

}  // namespace
