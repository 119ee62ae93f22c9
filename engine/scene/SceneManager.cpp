/*
 * Keeps the list of loaded scenes and swaps their objects in and out. Scenes are entries with a
 * handle, and a root object belongs to the scene whose handle it carries, so unloading means
 * destroying the roots with that handle. Requests made outside a frame run at once through RunLoad
 * or RunUnload; those made during a tick or while the queue is being worked, and the async ones,
 * go into one pending queue that Pump drains in order. The state sits in a single SceneState,
 * while the active handle is held by World.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/CoreAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"

namespace eng {

using detail::CoreAccess;

namespace {

// Handle values in use: -1 for the kept scene, 0 for the start scene, 1 and up for loaded ones;
// Scene uses -2 for "none".
constexpr int kKeptHandle = -1;
constexpr const char* kKeptName = "DontDestroyOnLoad";

struct Entry {
    int handle;
    std::string name;
};

// One queued request. Synchronous requests carry no op and are ready at the first pump; for Unload
// the mode is not read.
struct Pending {
    enum Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool async;
};

struct SceneState {
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<Entry> scenes{{0, ""}};  // the start scene, before any load
    int nextHandle = 1;
    std::vector<Pending> pending;
    std::vector<std::pair<int, SceneManager::LoadedHook>> hooks;
    int nextHookId = 0;
    bool pumping = false;
};

// Allocated once and not deleted, so it stays usable while other statics are destroyed at exit.
SceneState& Scenes() {
    static SceneState* s = new SceneState;
    return *s;
}

Scene MakeScene(const Entry& e) { return Scene{e.handle, e.name, true}; }

const Entry* FindHandle(int handle) {
    for (auto& e : Scenes().scenes)
        if (e.handle == handle) return &e;
    return nullptr;
}

// Gathers the roots before destroying the first one, so the walk over World::Roots() is finished
// when the set starts to change. The Refs track objects that go away in the meantime.
void DestroyRootsWhere(auto pred) {
    std::vector<Ref<GameObject>> doomed;
    for (GameObject* r : World::Roots())
        if (pred(r->sceneHandle())) doomed.emplace_back(r);
    for (auto& r : doomed) DestroyImmediate(r.get());
}

void RunLoad(const std::string& name, LoadSceneMode mode) {
    SceneState& s = Scenes();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) return;
    if (mode == LoadSceneMode::Single) {
        DestroyRootsWhere([](int h) { return h != kKeptHandle; });
        std::erase_if(s.scenes, [](const Entry& e) { return e.handle != kKeptHandle; });
    }
    // A local copy, because the builder or a hook may change s.scenes and move its elements.
    const Entry entry{s.nextHandle++, name};
    s.scenes.push_back(entry);
    // The new scene becomes active before its builder runs, so the roots it creates belong to it.
    // An additive load then gives the active role back, provided the earlier scene is still
    // listed.
    const int previous = World::activeSceneHandle();
    World::SetActiveSceneHandle(entry.handle);
    SceneManager::Builder builder = it->second;  // the builder may register scenes
    builder();
    if (mode == LoadSceneMode::Additive && FindHandle(previous)) World::SetActiveSceneHandle(previous);
    const Scene scene = MakeScene(entry);
    // Hooks run from a copy, so one of them may add or remove hooks; a hook removed during this
    // loop is still called for this load.
    auto hooks = s.hooks;
    for (auto& [id, fn] : hooks)
        if (fn) fn(scene, mode);
}

bool RunUnload(const std::string& name) {
    SceneState& s = Scenes();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const Entry& e) { return e.name == name; });
    if (it == s.scenes.end() || it->handle == kKeptHandle) return false;
    // Saved before the erase, which invalidates the iterator.
    const int handle = it->handle;
    s.scenes.erase(it);
    DestroyRootsWhere([handle](int h) { return h == handle; });
    if (World::activeSceneHandle() == handle) {
        // The earliest loaded scene that is left, other than the kept one, takes over as active;
        // with none left the handle falls back to 0.
        int next = 0;
        for (auto& e : s.scenes)
            if (e.handle != kKeptHandle) {
                next = e.handle;
                break;
            }
        World::SetActiveSceneHandle(next);
    }
    return true;
}

// The state is final before the callback runs, so completed sees progress 1 and isDone true.
void Finish(Pending& p) {
    if (!p.op) return;
    p.op->progress = 1.f;
    p.op->isDone = true;
    if (p.op->completed) p.op->completed(*p.op);
}

// Frame end: advance async loads, run the ones due, in order.
void Pump() {
    SceneState& s = Scenes();
    if (s.pumping || s.pending.empty()) return;
    s.pumping = true;
    std::size_t i = 0;
    bool blocked = false;
    while (i < s.pending.size()) {
        Pending& p = s.pending[i];
        // Runs for blocked entries too, so a load waiting behind a held one still reaches 0.9. An
        // unheld load gets 0.45 in its first pump, 0.9 in its second, and activates in that same
        // second pump.
        if (p.async && p.op && p.op->progress < 0.9f) p.op->progress = std::min(0.9f, p.op->progress + 0.45f);
        const bool ready = !p.async || (p.op->progress >= 0.9f && p.op->allowSceneActivation);
        if (blocked || !ready) {
            blocked = true;  // later loads wait behind a held one
            ++i;
            continue;
        }
        // Taken out of the queue before it runs: a builder or hook may queue more work, which can
        // reallocate pending and leave p dangling. The loop reads the size afresh, so such work
        // can still run in this pump.
        Pending done = std::move(p);
        s.pending.erase(s.pending.begin() + static_cast<std::ptrdiff_t>(i));
        if (done.kind == Pending::Load)
            RunLoad(done.name, done.mode);
        else
            RunUnload(done.name);
        Finish(done);
    }
    s.pumping = false;
}

// Hooks the queue into the core's frame loop. Repeating the assignment changes nothing, so the
// entry points that register or queue work simply call it first.
void EnsurePump() { CoreAccess::scenePump = &Pump; }

}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* r : World::Roots())
        if (r->sceneHandle() == handle) out.push_back(r);
    return out;
}

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, Builder builder) {
    EnsurePump();
    Scenes().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Scenes().builders.find(name) != Scenes().builders.end();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    EnsurePump();
    if (!IsRegistered(name)) {
        Debug::LogError("LoadScene: no scene named '{}' is registered", name);
        return false;
    }
    // Here true means the load was accepted; the scene itself appears when Pump runs.
    if (CoreAccess::inTick || Scenes().pumping) {
        Scenes().pending.push_back({Pending::Load, std::string(name), mode, nullptr, false});
    } else {
        RunLoad(std::string(name), mode);
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, bool additive) {
    EnsurePump();
    if (!IsRegistered(name)) {
        Debug::LogError("LoadSceneAsync: no scene named '{}' is registered", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Queued even outside a frame, so frames must be stepped before the scene appears.
    Scenes().pending.push_back({Pending::Load, std::string(name),
                                additive ? LoadSceneMode::Additive : LoadSceneMode::Single, op, true});
    return op;
}

bool SceneManager::UnloadScene(std::string_view name) {
    EnsurePump();
    // The kept scene cannot be unloaded by name.
    if (!GetSceneByName(name).IsValid() || name == kKeptName) return false;
    if (CoreAccess::inTick || Scenes().pumping) {
        Scenes().pending.push_back(
            {Pending::Unload, std::string(name), LoadSceneMode::Single, nullptr, false});
        return true;
    }
    return RunUnload(std::string(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    EnsurePump();
    if (!GetSceneByName(name).IsValid() || name == kKeptName) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    Scenes().pending.push_back({Pending::Unload, std::string(name), LoadSceneMode::Single, op, true});
    return op;
}

Scene SceneManager::GetActiveScene() {
    const Entry* e = FindHandle(World::activeSceneHandle());
    return e ? MakeScene(*e) : Scene{};
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    const Entry* e = FindHandle(scene.handle);
    if (!e || e->handle == kKeptHandle) return false;
    World::SetActiveSceneHandle(e->handle);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& e : Scenes().scenes)
        if (e.name == name) return MakeScene(e);
    return {};
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& e : Scenes().scenes)
        if (e.handle != kKeptHandle) ++n;
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (auto& e : Scenes().scenes) {
        if (e.handle == kKeptHandle) continue;
        // Counts in load order without the kept scene; a negative or too large index matches
        // nothing and gives an invalid Scene.
        if (n++ == index) return MakeScene(e);
    }
    return {};
}

Scene SceneManager::SceneOf(const GameObject* obj) {
    if (!obj) return {};
    const Entry* e = FindHandle(obj->sceneHandle());
    return e ? MakeScene(*e) : Scene{};
}

void SceneManager::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    SceneState& s = Scenes();
    // The kept entry is added on first use. Marking the root is what counts, since
    // DestroyRootsWhere looks at roots alone.
    if (!FindHandle(kKeptHandle)) s.scenes.push_back({kKeptHandle, kKeptName});
    CoreAccess::SetSceneHandle(obj->root(), kKeptHandle);
}

int SceneManager::AddSceneLoadedHook(LoadedHook fn) {
    Scenes().hooks.emplace_back(++Scenes().nextHookId, std::move(fn));
    return Scenes().nextHookId;
}

void SceneManager::RemoveSceneLoadedHook(int id) {
    std::erase_if(Scenes().hooks, [id](const auto& e) { return e.first == id; });
}

// nextHookId is left running, so an id from before the reset cannot remove a hook added after it.
void SceneManager::Reset() {
    SceneState& s = Scenes();
    s.builders.clear();
    s.scenes = {{0, ""}};
    s.nextHandle = 1;
    s.pending.clear();
    s.hooks.clear();
    s.pumping = false;
    World::SetActiveSceneHandle(0);
}

}  // namespace eng
