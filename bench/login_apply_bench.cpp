// Decoding and applying the login reply batch at the decoders' maximum counts (500 items, 200
// operators, the other lists in proportion): the time, and the allocations of one login
// (counted by the replaced global operator new below, in this program only).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"
#include "testkit/LoginBatch.h"

namespace {

// Each iteration builds a new manager with the clock stopped, times decoding plus applying, then
// stops the clock again for counting and teardown. The tables are filled once and shared by all
// iterations.
void BM_LoginApply(benchmark::State& state, const loginbatch::Sizes& sizes) {
    testkit::ResetEngine();
    eng::PlayerPrefs::DeleteAll();
    auto* data = eng::GameObject::Create("data")->AddComponent<csJsondatas>();
    loginbatch::FillTables(*data, sizes);
    const std::vector<PacketEntry> batch = loginbatch::Frames(sizes);
    size_t bytes = 0;
    // Sums payload sizes only, so batch_bytes leaves out whatever else a PacketEntry holds.
    for (const PacketEntry& f : batch) bytes += f.m_arrPayload.size();

    long long allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        // Every iteration works on its own copy, made while timing is paused, so batch stays
        // intact and the copying is not measured.
        std::vector<PacketEntry> frames = batch;
        // Read after the manager and the copy exist, which keeps their allocations out of the
        // difference taken below.
        const long long before = g_allocs.load(std::memory_order_relaxed);
        state.ResumeTiming();

        ZGS_LOGIN_SUCC_U rec;
        // The first frame must hold the login reply. If it fails to decode, the run is reported as
        // an error and nothing is applied.
        if (!csREAD_ZGSProtocol::csREAD_ZGS_LOGIN_SUCC_U(frames.front().m_arrPayload, rec)) {
            state.SkipWithError("the login reply does not decode");
            break;
        }
        um->ProcessLoginSucc(rec);
        um->GetMydatas(frames);
        benchmark::DoNotOptimize(um->m_hashMyoperators.size());

        state.PauseTiming();
        // Assigned rather than added, so the counter reports the last login alone. It is read
        // before the manager is destroyed, so teardown cannot affect it.
        allocs = g_allocs.load(std::memory_order_relaxed) - before;
        // Removes this manager before the next iteration creates another under the same name.
        eng::DestroyImmediate(um->gameObject());
        state.ResumeTiming();
    }
    state.counters["allocs_per_login"] = static_cast<double>(allocs);
    state.counters["batch_bytes"] = static_cast<double>(bytes);
    state.counters["frames"] = static_cast<double>(batch.size());
    testkit::ResetEngine();
    eng::PlayerPrefs::DeleteAll();
}

// Both variants run the same function and differ only in the sizes handed to FillTables and
// Frames.
BENCHMARK_CAPTURE(BM_LoginApply, maximum, loginbatch::kMaximum)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoginApply, realistic, loginbatch::kRealistic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
