// The story tester: each start adds one story screen under its canvas, fitted to it, which is
// told to play the test story; vibration requests are taken and change nothing.
#include "game/ui/csStorytester.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ui/csVibration.h"
#include "testkit/EngineTest.h"
#include "testkit/ScriptedDevices.h"

namespace {

// Stands in for the story screen: counts the test-story starts it hears by name.
class StoryScreen : public eng::Component {
    // Makes the method reachable by name, which is how StartEvent calls it.
    ENG_MESSAGES(StoryScreen, ENG_MSG(InitStotytest))

public:
    void InitStotytest() { ++starts; }
    int starts = 0;
};

// Sets up a canvas of 1280 by 720 and a tester that stays inactive, so each test decides whether
// Start runs.
class csStorytesterTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = eng::GameObject::CreateUI("Canvas");
        canvas->rectTransform()->SetSizeDelta(eng::Vector2(1280.f, 720.f));
        obj = eng::GameObject::Create("tester");
        obj->SetActive(false);  // wired before it starts, as the scene does
        tester = obj->AddComponent<csStorytester>();
        tester->m_pfEventView = &view;
        tester->m_Canvas = canvas;
    }

    // The template is built inactive, at double scale and off centre, so that a screen StartEvent
    // did not correct would fail the checks.
    eng::ObjectTemplate view{"Prefabs/UI/Eventview2", [](eng::GameObject* parent) {
                                 eng::GameObject* g = eng::GameObject::CreateUI("Eventview2", parent);
                                 g->transform()->SetLocalScale(eng::Vector3(2.f, 2.f, 2.f));
                                 g->transform()->SetLocalPosition(eng::Vector3(5.f, 6.f, 0.f));
                                 g->SetActive(false);
                                 g->AddComponent<StoryScreen>();
                                 return g;
                             }};
    eng::GameObject* canvas = nullptr;
    eng::GameObject* obj = nullptr;
    csStorytester* tester = nullptr;
};

TEST_F(csStorytesterTest, EachStartAddsOneFittedScreenPlayingTheTestStory) {
    obj->SetActive(true);
    // Start runs in this step and makes the first screen.
    stepper.Step(1);  // the first start
    ASSERT_EQ(canvas->childCount(), 1);
    tester->OnClickEvent();
    // The index is not read, so 99 gives the same screen as 0.
    eng::GameObject* second = tester->StartEvent(99);
    ASSERT_EQ(canvas->childCount(), 3);  // earlier screens stay
    EXPECT_EQ(second, canvas->GetChild(2));
    // Every screen is checked, the first included, to show that later starts leave the earlier
    // ones unchanged.
    for (int i = 0; i < canvas->childCount(); ++i) {
        eng::GameObject* screen = canvas->GetChild(i);
        SCOPED_TRACE(i);
        EXPECT_TRUE(screen->activeSelf());
        EXPECT_EQ(screen->transform()->localScale(), eng::Vector3(1.f, 1.f, 1.f));
        EXPECT_EQ(screen->transform()->localPosition(), eng::Vector3(0.f, 0.f, 0.f));
        EXPECT_EQ(screen->rectTransform()->sizeDelta(), eng::Vector2(1280.f, 720.f));
        // The message goes to the new screen alone; if it reached the others too, the first would
        // count 3.
        EXPECT_EQ(screen->GetComponent<StoryScreen>()->starts, 1);
    }
}

// Takes away one of the two needs at a time: first the template, then, with the template back, the
// canvas.
TEST_F(csStorytesterTest, WithoutATemplateOrACanvasNothingIsMade) {
    tester->m_pfEventView = nullptr;
    EXPECT_EQ(tester->StartEvent(0), nullptr);
    tester->m_pfEventView = &view;
    // The tester still holds its reference, which must read as empty once the canvas is destroyed.
    eng::DestroyImmediate(canvas);
    EXPECT_EQ(tester->StartEvent(0), nullptr);
}

TEST(csVibrationTest, AnyDurationIsTakenAndNothingShakes) {
    // Has to exist before the calls, as it records the vibration requests that reach the device.
    testkit::ScriptedDevices devices;
    // Ordinary lengths are joined by zero, a negative one and the largest value, and none may lead
    // to a request.
    for (const int64_t ms :
         {int64_t{10}, int64_t{500}, int64_t{1000}, int64_t{0}, int64_t{-1}, int64_t{LLONG_MAX}})
        csVibration::Vibrate(ms);
    EXPECT_TRUE(devices.Vibration().Requests().empty());
}

}  // namespace
