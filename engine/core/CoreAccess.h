#pragma once
// Engine-internal state of the object world and the task scheduler.
// Only engine/ sources include this.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

// The sanitizers' dynamic type check (-fsanitize=vptr) left out of a function.
#if defined(__GNUC__) || defined(__clang__)
#define WEX_NO_TYPE_CHECK __attribute__((no_sanitize("vptr")))
#else
#define WEX_NO_TYPE_CHECK
#endif

namespace eng::detail {

struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due = 0.0;
    bool done = false;
};

// The trigger pass's colliders, pairs and step times (engine/physics): the
// world owns them, the first collider makes them and World::Reset empties them.
struct TriggerWorld;
struct TriggerWorldDelete {
    void operator()(TriggerWorld* w) const noexcept;
};
void ClearTriggerWorld(TriggerWorld& w);

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> updatables;  // every hooked component; null holes until compacted
    bool holes = false;
    int passDepth = 0;
    std::vector<Ref<Component>> pendingStart;
    // A component was queued for its start or came live since the start pass last looked: until
    // then, what waits in the queue is not live and the pass would find nothing to start.
    bool startsDue = false;
    std::vector<PendingDestroy> pendingDestroy;
    int destroyDepth = 0;
    std::vector<Ref<Object>> deferredImmediate;  // DestroyImmediate asked for inside a destruction
    int activeScene = 0;
    std::size_t objectCount = 0;
    // Moves on whenever an object changes parent: caches of who sits under whom check it.
    std::uint32_t hierarchyEpoch = 0;
    std::unique_ptr<TriggerWorld, TriggerWorldDelete> triggers;
};

struct TaskState {
    std::vector<PromiseBase*> tasks;  // roots; null holes until compacted
    bool holes = false;
    int passDepth = 0;
    std::uint64_t nextId = 0;
};

WorldState& WorldData() noexcept;
TaskState& TaskData() noexcept;

// RAII counter for passes that must not see their lists compacted.
struct PassGuard {
    int& depth;
    explicit PassGuard(int& d) : depth(d) { ++depth; }
    ~PassGuard() { --depth; }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;
};

struct CoreAccess {
    // Set while Loop::Tick runs; scene loads asked for then wait for the frame end.
    static inline bool inTick = false;
    // Frame-end work of the scene manager (set by it on first use).
    static inline void (*scenePump)() = nullptr;

    // Objects
    static void UpdateLive(Component* c);
    static void PropagateActive(GameObject* g, bool active);
    static std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject* g);
    static std::unique_ptr<GameObject> Detach(GameObject* g);
    static void DisableTree(GameObject* g);
    static void DestroyHooksTree(GameObject* g);
    static void MarkDestroying(GameObject* g);
    static void SetTemplate(GameObject* g, const ObjectTemplate* t) { g->m_template = t; }
    static void SetSceneHandle(GameObject* root, int handle) { root->m_scene = handle; }
    static bool IsDestroying(const GameObject* g) { return g->m_destroying || g->m_destroyQueued; }

    // Loop passes. They visit every component of the world each frame; the sanitizers' type check
    // of each visit is left out there (a freed component is still caught at the read of its flags).
    static void CompactUpdatables();
    WEX_NO_TYPE_CHECK static void RunStarts();
    template <class F>
    WEX_NO_TYPE_CHECK static void RunPass(F&& hook) {
        WorldState& w = WorldData();
        PassGuard guard(w.passDepth);
        const std::size_t n = w.updatables.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = w.updatables[i];
            if (c && c->m_live && c->m_started) hook(c);
        }
    }
    // Live components, started or not (application events).
    template <class F>
    static void ForEachLive(F&& fn) {
        WorldState& w = WorldData();
        PassGuard guard(w.passDepth);
        const std::size_t n = w.updatables.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = w.updatables[i];
            if (c && c->m_live) fn(c);
        }
    }
    static void ProcessDestroys();

    // Tasks
    static void KillTasksOf(Component* c);
    static void KillRoot(PromiseBase* root);
    static void Unlink(PromiseBase* root);
    static void RunRoot(PromiseBase* root);
    static void ResumeTasks(bool fixedStep);
    static void CompactTasks();
    static void KillAllTasks();
};

}  // namespace eng::detail
