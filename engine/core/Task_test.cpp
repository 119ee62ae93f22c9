/*
 * Steps the engine frame by frame and checks when tasks resume, in what order, and when their
 * frames are freed. The fixture gives each test an object with a Host, whose coroutines append to
 * its log; the free coroutines count their steps and, through a Tracker local, the destruction of
 * their frames. Expected numbers include the run that StartCoroutine makes at once, before the
 * first step. The last test records raw frame addresses to see memory being reused.
 */
#include "engine/core/Task.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "testkit/EngineTest.h"

namespace {

using eng::Component;
using eng::GameObject;
using eng::Ref;
using eng::Task;

struct Host : Component {
    std::vector<std::string> log;
    int destroyed = 0;

    // The tag is taken by value so that the frame owns it; a reference to the caller's temporary
    // would dangle after the first wait.
    Task CoSteps(std::string tag) {
        log.push_back(tag + ":0");
        co_await eng::NextFrame();
        log.push_back(tag + ":1");
        co_await eng::NextFrame();
        log.push_back(tag + ":2");
    }
    Task CoWaitScaled(float s) {
        co_await eng::WaitSeconds(s);
        log.push_back("scaled");
    }
    Task CoWaitReal(float s) {
        co_await eng::WaitRealtime(s);
        log.push_back("real");
    }
    Task CoInner() {
        log.push_back("inner:0");
        co_await eng::NextFrame();
        log.push_back("inner:1");
    }
    Task CoOuter() {
        log.push_back("outer:0");
        co_await CoInner();
        log.push_back("outer:1");
        int v = co_await CoValue();
        log.push_back("value:" + std::to_string(v));
    }
    // The 42 is stored in the promise by return_value and moved out when the awaiting task
    // resumes.
    eng::TaskOf<int> CoValue() {
        co_await eng::NextFrame();
        co_return 42;
    }
};

// Counts its destructions so tests see the frame freed.
struct Tracker {
    int* count;
    explicit Tracker(int* c) : count(c) {}
    // Not copyable, so one Tracker stands for exactly one destruction.
    Tracker(const Tracker&) = delete;
    ~Tracker() { ++*count; }
};

// Never returns by itself, so freed rises only when the frame is destroyed from outside. steps
// counts the starting run and one more for each resume.
Task CoHold(int* freed, int* steps) {
    Tracker t(freed);
    for (;;) {
        ++*steps;
        co_await eng::NextFrame();
    }
}

// Holds a Tracker in each of two frames. Destroying the outer frame also destroys the inner task
// object it holds, so a kill adds 2 to freed.
Task CoNestedHold(int* freed, int* steps) {
    Tracker t(freed);
    co_await CoHold(freed, steps);
}

class TaskTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = GameObject::Create("Host");
        host = obj->AddComponent<Host>();
    }
    GameObject* obj = nullptr;
    Host* host = nullptr;
};

TEST_F(TaskTest, RunsToItsFirstWaitAtOnceThenOneStepPerFrame) {
    auto h = host->StartCoroutine(host->CoSteps("a"));
    EXPECT_EQ(host->log, (std::vector<std::string>{"a:0"}));
    EXPECT_TRUE(h.running());
    stepper.Step(1);
    EXPECT_EQ(host->log.back(), "a:1");
    stepper.Step(1);
    EXPECT_EQ(host->log.back(), "a:2");
    // The last piece of the body runs in the second step and the task is removed in that same
    // pass.
    EXPECT_FALSE(h.running());
    stepper.Step(3);
    EXPECT_EQ(host->log.size(), 3u);
}

TEST_F(TaskTest, StopByNameEndsEveryInstanceOfThatNameOnly) {
    host->StartCoroutine(host->CoSteps("x"), "CoSteps");
    host->StartCoroutine(host->CoSteps("y"), "CoSteps");
    auto other = host->StartCoroutine(host->CoSteps("z"), "Other");
    // x:0 and y:0 were logged when the tasks started, so they stay in the log; only the later
    // steps are lost.
    host->StopCoroutine("CoSteps");
    stepper.Step(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"x:0", "y:0", "z:0", "z:1", "z:2"}));
    EXPECT_FALSE(other.running());
}

TEST_F(TaskTest, StopByHandleAndStopAll) {
    auto a = host->StartCoroutine(host->CoSteps("a"));
    auto b = host->StartCoroutine(host->CoSteps("b"));
    host->StopCoroutine(a);
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(b.running());
    host->StopAllCoroutines();
    EXPECT_FALSE(b.running());
    // Stepping on shows that neither stopped task is still reachable from the list.
    stepper.Step(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"a:0", "b:0"}));
}

TEST_F(TaskTest, DeactivatingTheObjectKillsItsTasksAndFreesTheirFrames) {
    int freed = 0, steps = 0;
    GameObject* child = GameObject::Create("Child", obj);
    auto* childHost = child->AddComponent<Host>();
    host->StartCoroutine(CoHold(&freed, &steps));
    childHost->StartCoroutine(CoNestedHold(&freed, &steps));
    stepper.Step(2);
    // Two tasks, each run once at the start and once in each of two frames: 2 * 3 = 6.
    EXPECT_EQ(steps, 6);
    obj->SetActive(false);  // the child's task dies too: it is inactive in the hierarchy
    // One Tracker from the plain task and two from the nested one.
    EXPECT_EQ(freed, 3);
    obj->SetActive(true);
    stepper.Step(2);
    EXPECT_EQ(steps, 6) << "tasks do not come back on reactivation";
    // Starting on an inactive object is refused.
    obj->SetActive(false);
    // The refused frame is destroyed while still at its initial suspend, so its body, Tracker
    // included, never begins.
    EXPECT_FALSE(host->StartCoroutine(CoHold(&freed, &steps)));
    EXPECT_EQ(steps, 6) << "a refused task never runs";
}

TEST_F(TaskTest, DisablingTheComponentKeepsItsTasksRunning) {
    host->StartCoroutine(host->CoSteps("a"));
    host->SetEnabled(false);
    stepper.Step(2);
    EXPECT_EQ(host->log.back(), "a:2");
}

TEST_F(TaskTest, DestroyingTheComponentOrObjectKillsTasks) {
    int freed = 0, steps = 0;
    host->StartCoroutine(CoNestedHold(&freed, &steps));
    eng::Destroy(obj);
    stepper.Step(1);
    EXPECT_EQ(freed, 2);
    // World teardown frees tasks still running elsewhere.
    GameObject* g = GameObject::Create("G");
    g->AddComponent<Host>()->StartCoroutine(CoHold(&freed, &steps));
    eng::World::Reset();
    // The two from the nested task above plus one from this task.
    EXPECT_EQ(freed, 3);
}

TEST_F(TaskTest, TimeScaleZeroStopsScaledWaitsButNotRealtimeWaits) {
    testkit::Stepper s(0.1f);
    host->StartCoroutine(host->CoWaitScaled(0.5f));
    host->StartCoroutine(host->CoWaitReal(0.5f));
    eng::Time::timeScale = 0.f;
    // The scaled clock stands still, so its deadline is out of reach, while ten steps of 0.1 s
    // take the unscaled clock past 0.5 s.
    s.Step(10);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real"}));
    eng::Time::timeScale = 1.f;
    // Four steps give 0.4 s of the 0.5 s wait; the fifth completes it.
    s.Step(4);
    EXPECT_EQ(host->log.size(), 1u);
    s.Step(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TaskTest, WaitSecondsResumesOnTheFirstFrameItHasElapsed) {
    struct Case {
        float wait, dt;
        int frames;  // frames until it resumes
    };
    // A zero wait still takes one frame. 0.3 s at 0.1 s takes exactly three thanks to the slack in
    // Ready, and 0.25 s also takes three, since two frames reach only 0.2 s.
    for (const Case& c :
         {Case{0.f, 0.1f, 1}, Case{0.3f, 0.1f, 3}, Case{0.25f, 0.1f, 3}, Case{1.f, 0.25f, 4}}) {
        testkit::ResetEngine();
        // Built anew after the reset for each case; the fixture's own obj and host are not used
        // here.
        auto* h = GameObject::Create("H")->AddComponent<Host>();
        h->StartCoroutine(h->CoWaitScaled(c.wait));
        testkit::Stepper s(c.dt);
        EXPECT_TRUE(s.RunUntil([&] { return !h->log.empty(); }, 100));
        EXPECT_EQ(s.framesRun(), c.frames) << "wait " << c.wait << " dt " << c.dt;
    }
}

TEST_F(TaskTest, WaitUntilAndWaitWhile) {
    bool flag = false;
    int phase = 0;
    // Kept in a named local: a lambda coroutine reads its captures through the closure object, not
    // from its frame, so the closure must outlive the task. The other capturing lambdas below
    // depend on this too.
    auto co = [&]() -> Task {
        co_await eng::WaitUntil([&] { return flag; });
        phase = 1;
        co_await eng::WaitWhile([&] { return flag; });
        phase = 2;
        co_await eng::WaitUntil([] { return true; });  // already true: no frame passes
        phase = 3;
    };
    host->StartCoroutine(co());
    stepper.Step(3);
    EXPECT_EQ(phase, 0);
    flag = true;
    stepper.Step(1);
    EXPECT_EQ(phase, 1);
    flag = false;
    stepper.Step(1);
    // One step covers two phases: the WaitWhile ends, then the last WaitUntil is already true and
    // does not suspend.
    EXPECT_EQ(phase, 3);
}

TEST_F(TaskTest, AwaitingAnotherTaskResumesWhenItEnds) {
    host->StartCoroutine(host->CoOuter());
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer:0", "inner:0"}));
    stepper.Step(1);
    // The end of the inner task hands control straight to the outer one, so inner:1 and outer:1
    // fall in the same step. CoValue then waits one more frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer:0", "inner:0", "inner:1", "outer:1"}));
    stepper.Step(1);
    EXPECT_EQ(host->log.back(), "value:42");
}

TEST_F(TaskTest, AwaitingARunningHandleWaitsForIt) {
    auto inner = host->StartCoroutine(host->CoSteps("in"));
    bool after = false;
    auto co = [&]() -> Task {
        co_await inner;
        after = true;
    };
    host->StartCoroutine(co());
    stepper.Step(1);
    EXPECT_FALSE(after);
    // The inner task ends in the second step overall. The waiter stands after it in the list, so
    // its check in that same pass already finds it gone.
    stepper.Step(2);
    EXPECT_TRUE(after);
}

TEST_F(TaskTest, TaskStartedOnAnotherComponentLivesWithThatComponent) {
    GameObject* other = GameObject::Create("Other");
    auto* otherHost = other->AddComponent<Host>();
    int freed = 0, steps = 0;
    // The owner is the component that starts the task, so this one is tied to otherHost and not to
    // the fixture's host.
    otherHost->StartCoroutine(CoHold(&freed, &steps));
    obj->SetActive(false);  // the maker's object going away does not matter
    stepper.Step(1);
    EXPECT_EQ(steps, 2);
    other->SetActive(false);
    EXPECT_EQ(freed, 1);
}

TEST_F(TaskTest, TaskThatStopsItselfOrDestroysItsObjectEndsSafely) {
    int after = 0;
    auto selfStop = [&]() -> Task {
        co_await eng::NextFrame();
        // The task is running, so KillRoot only marks and unlinks it. RunRoot frees the frame at
        // the next suspension, which lets the first increment happen but not the second.
        host->StopAllCoroutines();
        ++after;  // the frame lives until it next suspends
        co_await eng::NextFrame();
        ++after;
    };
    host->StartCoroutine(selfStop());
    stepper.Step(3);
    EXPECT_EQ(after, 1);

    auto selfDestroy = [&]() -> Task {
        eng::DestroyImmediate(obj);
        co_await eng::NextFrame();
        ++after;
    };
    Ref<GameObject> objRef(obj);
    GameObject* keep = GameObject::Create("Keep");
    // The task belongs to Keep, so destroying obj does not kill it. It resumes in the next frame
    // and brings after to 2.
    keep->AddComponent<Host>()->StartCoroutine(selfDestroy());  // runs on another object
    EXPECT_FALSE(objRef);
    stepper.Step(2);
    EXPECT_EQ(after, 2);
}

TEST_F(TaskTest, ExceptionInATaskIsRethrownAndTheTaskRemoved) {
    auto co = []() -> Task {
        co_await eng::NextFrame();
        throw std::logic_error("bad");
    };
    auto h = host->StartCoroutine(co());
    // RunRoot removes the task first and then rethrows, and the exception travels out through the
    // pass to the caller of Step.
    EXPECT_THROW(stepper.Step(1), std::logic_error);
    EXPECT_FALSE(h.running());
    // A further step must run without throwing again, which shows that the list is still usable
    // after the interrupted pass.
    stepper.Step(1);
}

TEST_F(TaskTest, WaitForFixedUpdateResumesAfterAFixedStep) {
    int fixedSeen = 0;
    auto co = [&]() -> Task {
        co_await eng::WaitForFixedUpdate();
        ++fixedSeen;
    };
    eng::Time::fixedDeltaTime = 0.05f;
    testkit::Stepper s(0.02f);
    host->StartCoroutine(co());
    // Two frames gather 0.04 s, short of the 0.05 s fixed step; the third makes 0.06 s, which
    // triggers one.
    s.Step(2);
    EXPECT_EQ(fixedSeen, 0);
    s.Step(1);
    EXPECT_EQ(fixedSeen, 1);
}

}  // namespace

namespace {

// Hands out the frame of the task that awaits it, without suspending.
struct FrameOf {
    void** out;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) const noexcept {
        *out = h.address();
        // False resumes the coroutine at once, so the scheduler never sees this as a wait.
        return false;
    }
    void await_resume() const noexcept {}
};

// One coroutine serves all three starts, so their frames have the same size and fall in the same
// size class.
Task CoFrame(void** out, int* done) {
    co_await FrameOf{out};
    co_await eng::NextFrame();
    ++*done;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFramesReused = false;  // sanitizer builds allocate every frame afresh
#else
constexpr bool kFramesReused = true;
#endif

TEST_F(TaskTest, AnEndedTasksFrameServesTheNextTaskOfItsSize) {
    void* first = nullptr;
    void* second = nullptr;
    void* third = nullptr;
    int done = 0;
    host->StartCoroutine(CoFrame(&first, &done));
    host->StartCoroutine(CoFrame(&second, &done));
    EXPECT_NE(first, second) << "two running tasks never share a frame";
    // Both tasks end here and their frames go onto the free list of their class.
    stepper.Step(2);
    ASSERT_EQ(done, 2);
    host->StartCoroutine(CoFrame(&third, &done));
    if (kFramesReused) {
        // The list hands out the block freed last, but the test accepts either, so it does not
        // depend on the order in which the tasks ended.
        EXPECT_TRUE(third == first || third == second);
    }
    stepper.Step(2);
    EXPECT_EQ(done, 3);
}

}  // namespace
