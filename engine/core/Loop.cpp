#include "engine/core/Loop.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/CoreAccess.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Look.h"

namespace eng {

using detail::CoreAccess;

namespace {
struct Hooks {
    std::function<void()> physics;
    struct FrameEnd {
        int id;
        bool removed;
        FrameEndHookOptions options;
        std::function<void()> fn;
    };
    // Sorted by rank, stably, except while hooks run: then additions go to the
    // back (stable elements, the running hook is not moved) and wait for Settle.
    std::deque<FrameEnd> frameEnd;
    int nextId = 0;
    int running = 0;
    bool removed = false;
    bool unsorted = false;
};
Hooks& H() {
    static Hooks* h = new Hooks;
    return *h;
}

// Drops removed hooks and restores the rank order, once no hook runs.
void Settle(Hooks& h) {
    if (h.running != 0) return;
    if (h.removed) {
        std::erase_if(h.frameEnd, [](const auto& e) { return e.removed; });
        h.removed = false;
    }
    if (h.unsorted) {
        std::stable_sort(h.frameEnd.begin(), h.frameEnd.end(),
                         [](const auto& a, const auto& b) { return a.options.rank < b.options.rank; });
        h.unsorted = false;
    }
}
}  // namespace

void Loop::SetPhysicsStep(std::function<void()> fn) { H().physics = std::move(fn); }

int Loop::AddFrameEndHook(std::function<void()> fn, FrameEndHookOptions options) {
    auto& h = H();
    h.frameEnd.push_back({++h.nextId, false, options, std::move(fn)});
    h.unsorted = true;
    Settle(h);
    return h.nextId;
}

void Loop::RemoveFrameEndHook(int id) {
    auto& h = H();
    // Only marked while hooks run: a hook may remove itself.
    for (auto& e : h.frameEnd) {
        if (e.id == id) {
            e.removed = true;
            h.removed = true;
        }
    }
    Settle(h);
}

void Loop::ResetHooks() {
    auto& h = H();
    h.physics = nullptr;
    for (auto& e : h.frameEnd) {
        if (!e.options.keep) {
            e.removed = true;
            h.removed = true;
        }
    }
    Settle(h);
}

void Loop::Tick(float dt) {
    if (!(dt >= 0.f) || !std::isfinite(dt)) dt = 0.f;
    struct TickFlag {
        bool prev = CoreAccess::inTick;
        TickFlag() { CoreAccess::inTick = true; }
        ~TickFlag() { CoreAccess::inTick = prev; }
    } tickFlag;
    CoreAccess::CompactUpdatables();
    CoreAccess::CompactTasks();

    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    Time::eng_unscaledTime += dt;
    Time::unscaledTime = static_cast<float>(Time::eng_unscaledTime);
    Time::realtimeSinceStartup = Time::unscaledTime;

    const float scale = Time::timeScale > 0.f ? Time::timeScale : 0.f;
    const double scaled = static_cast<double>(dt) * static_cast<double>(scale);
    const float frameDelta = static_cast<float>(scaled);
    const double frameStart = Time::eng_time;
    Time::eng_time += scaled;

    // 1. Fixed steps owed by the scaled time.
    const float fdt = Time::fixedDeltaTime;
    bool stepped = !(fdt > 0.f && scaled > 0.0);  // no step could run: input need not wait for one
    if (fdt > 0.f && scaled > 0.0) {
        double credit = scaled;
        if (Time::maximumDeltaTime > 0.f)
            credit = std::min(credit, static_cast<double>(Time::maximumDeltaTime));
        Time::eng_fixedAccumulator += credit;
        const double step = fdt;
        const double eps = step * 1e-6;
        double fixedTime =
            std::max(static_cast<double>(Time::fixedTime), frameStart - Time::eng_fixedAccumulator);
        while (Time::eng_fixedAccumulator + eps >= step) {
            Time::eng_fixedAccumulator = std::max(0.0, Time::eng_fixedAccumulator - step);
            fixedTime += step;
            Time::fixedTime = static_cast<float>(fixedTime);
            Time::time = Time::fixedTime;
            Time::deltaTime = fdt;
            stepped = true;
            CoreAccess::RunPass([](Component* c) WEX_NO_TYPE_CHECK { c->FixedUpdate(); });
            if (auto& phys = H().physics) phys();
            CoreAccess::ResumeTasks(true);
        }
    }
    Time::time = static_cast<float>(Time::eng_time);
    Time::deltaTime = frameDelta;

    // 2-5.
    CoreAccess::RunStarts();
    CoreAccess::RunPass([](Component* c) WEX_NO_TYPE_CHECK { c->Update(); });
    CoreAccess::ResumeTasks(false);
    CoreAccess::RunPass([](Component* c) WEX_NO_TYPE_CHECK { c->LateUpdate(); });

    // 6. Destructions, then the lists are tidied.
    CoreAccess::ProcessDestroys();
    if (CoreAccess::scenePump) CoreAccess::scenePump();
    CoreAccess::CompactUpdatables();
    CoreAccess::CompactTasks();

    // 7. Frame-end hooks by rank (added ones run from the next frame).
    auto& h = H();
    {
        ++h.running;
        const std::size_t n = h.frameEnd.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!h.frameEnd[i].removed && h.frameEnd[i].fn) h.frameEnd[i].fn();
        }
        --h.running;
    }
    Settle(h);
    Input::EndFrame(stepped);

    // 8. The look of what changed on the screens, before the frame is drawn.
    Look::Flush();
}

}  // namespace eng
