// One frame of a busy scene: 1,000 objects with an updating component each,
// 1,000 running tasks and 100 by-name messages sent per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "testkit/EngineTest.h"

namespace {

// Load component for the scene. Each frame moves its own transform and reads another object's,
// while messages and the coroutine both add to hits.
class Mover : public eng::Component {
    ENG_MESSAGES(Mover, ENG_MSG(OnHit))

public:
    // Stays unset on the first object, so Update has to test the reference before using it.
    eng::Ref<eng::GameObject> target;
    int hits = 0;
    void OnHit(int dmg) { hits += dmg; }
    void Update() override {
        transform()->Translate(0.01f, 0.f);
        // DoNotOptimize keeps the neighbour's position read from being removed as unused work.
        if (auto* t = target.get()) benchmark::DoNotOptimize(t->transform()->localPosition());
    }
    // The loop has no exit, so the task stays alive for the whole run and wakes about every 0.05
    // s, or every third frame at 60 frames per second.
    eng::Task CoTick() {
        for (;;) {
            co_await eng::WaitSeconds(0.05f);
            ++hits;
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    testkit::ResetEngine();
    std::vector<eng::GameObject*> objs;
    eng::GameObject* root = eng::GameObject::Create("Root");
    for (int i = 0; i < 1000; ++i) {
        auto* g = eng::GameObject::Create("Obj", i % 10 == 0    ? root
                                                 : objs.empty() ? root
                                                                : objs[i - 1]->parent());
        auto* m = g->AddComponent<Mover>();
        // objs.back() is still the previous object here, because g is pushed only at the end of
        // the pass: object 5 targets object 4.
        if (!objs.empty()) m->target = objs.back();
        m->StartCoroutine(m->CoTick());
        objs.push_back(g);
    }
    // This first tick runs outside the measured loop, so start-up work is not counted as frame
    // time.
    eng::Loop::Tick(1.f / 60.f);  // Start
    int frame = 0;
    for (auto _ : state) {
        // The window of 100 receivers slides each frame: frame 0 hits objects 0 to 99, frame 9
        // hits 900 to 999, and frame 10 wraps round to 0.
        for (int i = 0; i < 100; ++i)
            eng::SendMessage(objs[static_cast<std::size_t>((frame * 100 + i) % 1000)], "OnHit", 1);
        eng::Loop::Tick(1.f / 60.f);
        ++frame;
    }
    state.SetLabel("time per frame");
    testkit::ResetEngine();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
