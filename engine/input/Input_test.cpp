#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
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
