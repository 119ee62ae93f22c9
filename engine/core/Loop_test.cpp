/*
 * Drives the frame loop by hand with chosen dt values and checks the fixed-step count, the clocks,
 * the phase order and the frame-end hooks. Components and hooks record their calls in counters or
 * logs that the test compares after each Tick. The loop, clocks and hooks are static state, so the
 * tests rely on an engine reset to start clean. Several tests begin with Tick(0), which starts the
 * components without owing a fixed step.
 */
#include "engine/core/Loop.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "testkit/EngineTest.h"

namespace {

using eng::Component;
using eng::GameObject;
using eng::Time;

// The fields are public so tests can read and zero them; focus keeps each event in order, so a
// missing or repeated one shows as well as a wrong value.
struct Counter : Component {
    int fixed = 0, updates = 0;
    std::vector<bool> focus;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
    void OnApplicationFocus(bool f) override { focus.push_back(f); }
};

using LoopTest = testkit::EngineTest;

TEST_F(LoopTest, FixedStepsOwedPerTickCarryTheRemainder) {
    struct Case {
        float fixedDt;
        std::vector<float> ticks;
        // Read with the same index as ticks, so both lists need the same length.
        std::vector<int> stepsPerTick;
    };
    // Two ticks of 0.05 give 2 steps with 0.01 left, then 0.06 gives 3. Ticks of 1/60 hold 0.0167
    // (no step), then 0.0333 (one step, 0.0133 left), then 0.03 (one step). The 2 s tick is cut to
    // 0.333, which holds 16 whole steps.
    const std::vector<Case> cases = {
        {0.02f, {0.02f, 0.02f, 0.02f}, {1, 1, 1}},
        {0.02f, {0.05f, 0.05f}, {2, 3}},  // 0.01 carried into the second tick
        {0.02f, {0.1f}, {5}},
        {0.02f, {1.f / 60, 1.f / 60, 1.f / 60}, {0, 1, 1}},
        {0.02f, {0.f, 0.f}, {0, 0}},
        {0.02f, {2.f}, {16}},  // capped at maximumDeltaTime (1/3 s)
        {0.f, {0.5f}, {0}},    // a zero step is ignored rather than looping forever
    };
    for (const Case& c : cases) {
        // Empties the fixed accumulator between rows: the row of 1/60 ticks ends with about 0.01
        // that would otherwise carry into the next one.
        testkit::ResetEngine();
        Time::fixedDeltaTime = c.fixedDt;
        auto* counter = GameObject::Create("C")->AddComponent<Counter>();
        // Start comes after the fixed steps within a frame, so without this tick the first
        // measured steps would pass the counter by.
        eng::Loop::Tick(0.f);  // Start
        counter->fixed = 0;
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            const int before = counter->fixed;
            eng::Loop::Tick(c.ticks[i]);
            EXPECT_EQ(counter->fixed - before, c.stepsPerTick[i]) << "fixedDt " << c.fixedDt << " tick " << i;
        }
    }
}

TEST_F(LoopTest, TimeScaleZeroStopsFixedStepsButFramesGoOn) {
    auto* counter = GameObject::Create("C")->AddComponent<Counter>();
    Time::timeScale = 0.f;
    testkit::Stepper s(0.1f);
    s.Step(5);
    EXPECT_EQ(counter->fixed, 0);
    // No priming tick is needed here: Start precedes Update in the same frame, so five frames give
    // five updates.
    EXPECT_EQ(counter->updates, 5);
    EXPECT_FLOAT_EQ(Time::time, 0.f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.f);
    EXPECT_NEAR(Time::unscaledTime, 0.5f, 1e-5f);
    EXPECT_EQ(Time::frameCount, 5);
    Time::timeScale = 2.f;
    s.Step(1);
    // 0.1 s at scale 2 is 0.2 scaled seconds, under the cap, which makes ten steps of 0.02.
    EXPECT_EQ(counter->fixed, 10);
    EXPECT_NEAR(Time::deltaTime, 0.2f, 1e-6f);
}

TEST_F(LoopTest, DeltaTimeReadsTheFixedStepInsideFixedUpdate) {
    struct Probe : Component {
        // No real step is negative, so -1 left here would mean FixedUpdate never ran.
        float seen = -1.f;
        void FixedUpdate() override { seen = Time::deltaTime; }
    };
    auto* p = GameObject::Create("P")->AddComponent<Probe>();
    eng::Loop::Tick(0.f);
    // Owes two steps of 0.02; seen keeps the value from the second, and deltaTime is back to 0.05
    // once Tick returns.
    eng::Loop::Tick(0.05f);
    EXPECT_FLOAT_EQ(p->seen, 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
}

TEST_F(LoopTest, PhasesRunInOrderAndHooksAfterDestructions) {
    std::vector<std::string> log;
    struct Phases : Component {
        std::vector<std::string>* log;
        explicit Phases(std::vector<std::string>* l) : log(l) {}
        void FixedUpdate() override { log->push_back("fixed"); }
        void Update() override {
            log->push_back("update");
            // Every Update starts another task. In the second frame only the task from the first
            // one resumes, since none resumes in the frame it began to wait, so "task" is logged
            // once.
            StartCoroutine(Co());
        }
        eng::Task Co() {
            co_await eng::NextFrame();
            log->push_back("task");
        }
        void LateUpdate() override { log->push_back("late"); }
        void OnDestroy() override { log->push_back("destroy"); }
    };
    GameObject* g = GameObject::Create("G");
    g->AddComponent<Phases>(&log);
    eng::Loop::SetPhysicsStep([&] { log.push_back("physics"); });
    eng::Loop::AddFrameEndHook([&] { log.push_back("end"); });
    eng::Loop::Tick(0.f);
    log.clear();
    // Only queues the destruction: the object still gets all its hooks in the next Tick and dies
    // after LateUpdate.
    eng::Destroy(g);
    // Exactly one fixed step, so "fixed" and "physics" each appear once.
    eng::Loop::Tick(0.02f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"fixed", "physics", "update", "task", "late", "destroy", "end"}));
}

TEST_F(LoopTest, FrameEndHookCanRemoveItself) {
    int runs = 0;
    int id = 0;
    // The hook captures id by reference and reads it when it runs, by which time the assignment
    // has been made.
    id = eng::Loop::AddFrameEndHook([&] {
        ++runs;
        eng::Loop::RemoveFrameEndHook(id);
    });
    eng::Loop::Tick(0.f);
    eng::Loop::Tick(0.f);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoopTest, FrameEndHooksRunByRankThenInTheOrderAdded) {
    std::vector<std::string> log;
    auto add = [&](const char* name, eng::FrameEndHookOptions options = {}) {
        return eng::Loop::AddFrameEndHook([&log, name] { log.push_back(name); }, options);
    };
    add("late", {.rank = 5});
    add("a");
    add("early", {.rank = -5});
    add("b");
    // Added while hooks run: not this frame, then in its rank's place.
    bool added = false;
    eng::Loop::AddFrameEndHook([&] {
        // Rank -1 sorts before the rank 0 hook now running, yet the new hook must wait. Next frame
        // it runs between "early" at -5 and "a" at 0. The flag keeps it from being added again.
        if (!added) add("added", {.rank = -1});
        added = true;
    });
    eng::Loop::Tick(0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "a", "b", "late"}));
    log.clear();
    eng::Loop::Tick(0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "added", "a", "b", "late"}));
}

TEST_F(LoopTest, ResetHooksKeepsOnlyKeptFrameEndHooks) {
    std::vector<std::string> log;
    // Kept hooks outlive the fixture's reset too: they must not outlive `log`.
    struct Kept {
        std::vector<int> ids;
        // kept is declared after log and so destroyed before it, which removes the hooks while the
        // log they write to still exists.
        ~Kept() {
            for (int id : ids) eng::Loop::RemoveFrameEndHook(id);
        }
    } kept;
    kept.ids.push_back(eng::Loop::AddFrameEndHook([&] { log.push_back("kept"); }, {.keep = true}));
    eng::Loop::AddFrameEndHook([&] { log.push_back("plain"); });
    eng::Loop::SetPhysicsStep([&] { log.push_back("physics"); });
    eng::Loop::ResetHooks();
    // 0.1 s owes fixed steps, so the missing "physics" shows that its hook is gone and not that no
    // step ran.
    eng::Loop::Tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"kept"}));

    // A reset from inside a hook skips the ordinary hooks after it at once.
    log.clear();
    eng::Loop::AddFrameEndHook([&] {
        log.push_back("reset");
        // This also drops the running hook itself, so "reset" is logged in the first frame only.
        eng::Loop::ResetHooks();
    });
    eng::Loop::AddFrameEndHook([&] { log.push_back("plain"); });
    kept.ids.push_back(
        eng::Loop::AddFrameEndHook([&] { log.push_back("kept late"); }, {.rank = 1, .keep = true}));
    eng::Loop::Tick(0.f);
    eng::Loop::Tick(0.f);
    // The first frame gives "kept", "reset", "kept late"; the second gives "kept", "kept late".
    EXPECT_EQ(log, (std::vector<std::string>{"kept", "reset", "kept late", "kept", "kept late"}));
}

TEST_F(LoopTest, ApplicationEventsReachActiveComponentsAndHooks) {
    auto* on = GameObject::Create("On")->AddComponent<Counter>();
    GameObject* offObj = GameObject::Create("Off");
    auto* off = offObj->AddComponent<Counter>();
    offObj->SetActive(false);
    std::vector<bool> hook;
    // The hook belongs to no object, so it hears focus changes whatever is active.
    eng::Application::AddFocusHook([&](bool f) { hook.push_back(f); });
    eng::Application::SetFocus(false);
    eng::Application::SetFocus(true);
    EXPECT_EQ(on->focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(off->focus.empty());
    EXPECT_EQ(hook, (std::vector<bool>{false, true}));
    EXPECT_FALSE(eng::Application::quitRequested());
    eng::Application::Quit();
    EXPECT_TRUE(eng::Application::quitRequested());
}

}  // namespace
