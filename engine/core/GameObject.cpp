/*
 * Runs the object world: a tree in which a parent owns its children, the world state owns the
 * roots and an object owns its components, with the transform at index 0. Activation flows down
 * through PropagateActive and ends in UpdateLive, which turns changes into OnEnable and OnDisable.
 * Delayed destruction is queued, picked up by ProcessDestroys once due and handed to
 * DestroyImmediate, which marks, disables, notifies, detaches and frees in that order. Hooks may
 * change the same lists, so the walks that call them go by index, hold Ref guards or put nested
 * destruction off.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/CoreAccess.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"

namespace eng {

namespace detail {

WorldState& WorldData() noexcept {
    // Never destroyed: objects freed during static teardown still find it.
    static WorldState* w = new WorldState;
    return *w;
}

// Compares the wanted live state with the stored one and calls a hook only on a difference, so
// repeated calls are harmless. A component that is being destroyed can never come live again here.
void CoreAccess::UpdateLive(Component* c) {
    const bool want = c->m_awoken && c->m_enabled && !c->m_destroying && c->m_gameObject->m_activeInHierarchy;
    if (want == c->m_live) return;
    // Stored before the hook runs, so a nested call from OnEnable or OnDisable sees the new state
    // and does not fire the same hook twice.
    c->m_live = want;
    // A component may have waited in pendingStart while disabled or inactive; this makes RunStarts
    // look at the queue again.
    if (want) WorldData().startsDue = true;
    if (!c->m_updatable) return;
    if (want)
        c->OnEnable();
    else
        c->OnDisable();
}

// Stops at an object whose state already matches, which leaves its whole subtree untouched. The
// flag is set before any hook runs, so hooks see the object in its new state.
void CoreAccess::PropagateActive(GameObject* g, bool active) {
    if (g->m_activeInHierarchy == active) return;
    g->m_activeInHierarchy = active;
    // A screen object shown or hidden through a plain parent (a scene's root) is laid out again.
    if (g->rectTransform()) MarkLookDirty();
    // A hook may destroy this object, after which g and its lists are gone; the guard is tested
    // after each call that can run hooks.
    Ref<GameObject> guard(g);
    for (std::size_t i = 0; i < g->m_components.size(); ++i) {
        Component* c = g->m_components[i].get();
        // Deactivating an object ends its components' tasks, before OnDisable runs. Disabling a
        // single component through SetEnabled does not do this.
        if (!active) KillTasksOf(c);
        UpdateLive(c);
        if (!guard) return;
    }
    for (std::size_t i = 0; i < g->m_children.size(); ++i) {
        GameObject* ch = g->m_children[i].get();
        // A child that was switched off itself stays inactive when its parent comes back.
        PropagateActive(ch, active && ch->m_activeSelf);
        if (!guard) return;
    }
}

std::vector<std::unique_ptr<GameObject>>& CoreAccess::OwnerList(GameObject* g) {
    return g->m_parent ? g->m_parent->m_children : WorldData().roots;
}

// Takes the object out of its owner's list and hands the ownership to the caller; null means it
// was not in that list. m_parent is left as it was, so the caller must set it if the object lives
// on.
std::unique_ptr<GameObject> CoreAccess::Detach(GameObject* g) {
    if (g->rectTransform()) MarkLookDirty();
    auto& list = OwnerList(g);
    auto it = std::find_if(list.begin(), list.end(), [g](const auto& p) { return p.get() == g; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

// Marks the whole tree before any hook runs. From then on UpdateLive cannot enable these
// components, and Destroy or DestroyImmediate on any of them returns at once.
void CoreAccess::MarkDestroying(GameObject* g) {
    g->m_destroying = true;
    for (auto& c : g->m_components) c->m_destroying = true;
    for (auto& ch : g->m_children) MarkDestroying(ch.get());
}

// Clears m_live before calling OnDisable, so a component that another hook has already disabled is
// skipped and none gets the call twice.
void CoreAccess::DisableTree(GameObject* g) {
    for (std::size_t i = 0; i < g->m_components.size(); ++i) {
        Component* c = g->m_components[i].get();
        KillTasksOf(c);
        if (c->m_live) {
            c->m_live = false;
            if (c->m_updatable) c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < g->m_children.size(); ++i) DisableTree(g->m_children[i].get());
}

void CoreAccess::DestroyHooksTree(GameObject* g) {
    for (std::size_t i = 0; i < g->m_components.size(); ++i) {
        Component* c = g->m_components[i].get();
        // Transforms take no hooks, and a component that never reached Awake gets no OnDestroy.
        if (c->m_updatable && c->m_awoken) c->OnDestroy();
        KillTasksOf(c);  // tasks started from OnDestroy die too
    }
    for (std::size_t i = 0; i < g->m_children.size(); ++i) DestroyHooksTree(g->m_children[i].get());
}

// Closes the holes in place and keeps the order: with a, null, b the result is a, b, and b's slot
// goes from 2 to 1. It does nothing while a pass is running, since that pass holds indices into
// the list.
void CoreAccess::CompactUpdatables() {
    WorldState& w = WorldData();
    if (!w.holes || w.passDepth > 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < w.updatables.size(); ++i) {
        Component* c = w.updatables[i];
        if (!c) continue;
        // The slot must follow the move, because the component's destructor uses it to find its
        // own entry.
        c->m_slot = out;
        w.updatables[out++] = c;
    }
    w.updatables.resize(out);
    w.holes = false;
}

WEX_NO_TYPE_CHECK void CoreAccess::RunStarts() {
    WorldState& w = WorldData();
    if (!w.startsDue) return;
    // Cleared before the walk, so a component that is queued or comes live inside a Start raises
    // it again for the next pass.
    w.startsDue = false;
    {
        PassGuard guard(w.passDepth);
        // The size is read again each time round, so components queued by a Start are reached in
        // this same pass if they are live.
        for (std::size_t i = 0; i < w.pendingStart.size(); ++i) {
            Component* c = w.pendingStart[i].get();
            // Components that are not live keep their place in the queue and start in a later
            // pass.
            if (!c || c->m_started || !c->m_live) continue;
            // Set before the call, and c is not touched after it, because Start may destroy its
            // own component.
            c->m_started = true;
            c->m_startQueued = false;
            c->Start();
        }
    }
    std::erase_if(w.pendingStart, [](const Ref<Component>& r) {
        Component* c = r.get();
        return !c || c->m_started;
    });
}

void CoreAccess::ProcessDestroys() {
    WorldState& w = WorldData();
    // With an entry due at 1.0 and a clock at 0.9999995, now is 1.0000005 and the entry runs in
    // this frame instead of the next.
    const double now = Time::eng_time + 1e-6;  // slack for float frame times
    bool any = false;
    for (std::size_t i = 0; i < w.pendingDestroy.size(); ++i) {
        PendingDestroy& e = w.pendingDestroy[i];
        if (e.done || e.due > now) continue;
        // Marked rather than erased, so indices stay valid during the walk. QueueDestroy also
        // skips entries that are done.
        e.done = true;
        any = true;
        // The list may grow (and move) while destroying: copy the handles out first.
        Ref<GameObject> obj = e.object;
        Ref<Component> comp = e.component;
        if (GameObject* g = obj.get())
            DestroyImmediate(g);
        else if (Component* c = comp.get())
            DestroyImmediate(c);
    }
    // Also drops entries whose target was freed some other way before its time came.
    if (any) {
        std::erase_if(w.pendingDestroy,
                      [](const PendingDestroy& e) { return e.done || (!e.object && !e.component); });
    }
}

}  // namespace detail

using detail::CoreAccess;
using detail::WorldData;

// ---- GameObject ----

GameObject::GameObject(Key, std::string name) : m_name(std::move(name)) { ++WorldData().objectCount; }

// Popping from the back frees the transform at index 0 last, so the other components can still
// reach it from their destructors.
GameObject::~GameObject() {
    // Children first, then components (the transform last).
    m_children.clear();
    while (!m_components.empty()) m_components.pop_back();
    --WorldData().objectCount;
}

// Builds the object with its transform and gives it to the parent, or to the world's roots when
// parent is null. The returned pointer does not own the object.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto& w = WorldData();
    auto owned = std::make_unique<GameObject>(Key{}, std::move(name));
    GameObject* g = owned.get();
    auto t = std::make_unique<Transform>();
    t->m_gameObject = g;
    // A transform takes no hooks and never enters the update list. It is set awoken and live by
    // hand because it does not go through AttachComponent.
    t->m_updatable = false;
    t->m_awoken = true;
    t->m_live = true;
    g->m_transform = t.get();
    g->m_components.push_back(std::move(t));
    if (parent) {
        g->m_parent = parent;
        // Taken straight from the parent without any hooks, as the new object has no hooked
        // components yet.
        g->m_activeInHierarchy = parent->m_activeInHierarchy;
        parent->m_children.push_back(std::move(owned));
    } else {
        // Only the scene handle of a root counts; sceneHandle() climbs to the root to read it.
        g->m_scene = w.activeScene;
        w.roots.push_back(std::move(owned));
    }
    return g;
}

GameObject* GameObject::CreateUI(std::string name, GameObject* parent) {
    GameObject* g = Create(std::move(name), parent);
    g->MakeRectTransform();
    return g;
}

// Swaps the plain transform for a RectTransform and keeps its local position, rotation and scale.
// The old transform is freed, so plain pointers to it must not be used afterwards. Calling it
// again returns the existing one.
RectTransform* GameObject::MakeRectTransform() {
    if (auto* r = dynamic_cast<RectTransform*>(m_transform)) return r;
    detail::MarkLookDirty();
    auto r = std::make_unique<RectTransform>();
    r->m_gameObject = this;
    r->m_updatable = false;
    r->m_awoken = true;
    r->m_live = true;
    r->SetLocalPosition(m_transform->localPosition());
    r->SetLocalRotation(m_transform->localRotation());
    r->SetLocalScale(m_transform->localScale());
    RectTransform* raw = r.get();
    // The local values must be copied before this line, which frees the transform they are read
    // from.
    m_components[0] = std::move(r);
    m_transform = raw;
    raw->StaleTree(true);  // what the children kept was reached through the old transform
    return raw;
}

void GameObject::SetName(std::string name) {
    m_name = std::move(name);
    m_look.rolePass = 0;
    if (rectTransform()) detail::MarkLookDirty();
}

RectTransform* GameObject::rectTransform() const noexcept {
    return dynamic_cast<RectTransform*>(m_transform);
}

// Takes ownership, then runs Awake, OnEnable if the component may be live, and queues Start.
// Returns null when one of those hooks destroyed the component, so callers must check the result.
Component* GameObject::AttachComponent(std::unique_ptr<Component> owned) {
    auto& w = WorldData();
    Component* c = owned.get();
    c->m_gameObject = this;
    if (rectTransform()) detail::MarkLookDirty();
    m_components.push_back(std::move(owned));
    c->m_slot = w.updatables.size();
    // RunPass and ForEachLive fix their count at the beginning, so a component added during a pass
    // is first visited by the next one.
    w.updatables.push_back(c);
    Ref<Component> guard(c);
    c->m_awoken = true;
    c->Awake();
    if (!guard) return nullptr;
    CoreAccess::UpdateLive(c);
    if (!guard) return nullptr;
    // The component is queued even when inactive or disabled; RunStarts leaves it waiting until it
    // is live.
    if (!c->m_started && !c->m_startQueued && !c->m_destroying) {
        c->m_startQueued = true;
        w.pendingStart.push_back(guard);
        w.startsDue = true;
    }
    return c;
}

Component* GameObject::GetComponentAt(int index) const noexcept {
    if (index < 0 || index >= static_cast<int>(m_components.size())) return nullptr;
    return m_components[static_cast<std::size_t>(index)].get();
}

void GameObject::SetActive(bool value) {
    if (m_activeSelf == value) return;
    m_activeSelf = value;
    if (rectTransform()) detail::MarkLookDirty();
    // An object under destruction only has its flag updated; passing the change on would run hooks
    // in the middle of the teardown.
    if (m_destroying) {
        m_activeInHierarchy = value && (!m_parent || m_parent->m_activeInHierarchy);
        return;
    }
    CoreAccess::PropagateActive(this, value && (!m_parent || m_parent->m_activeInHierarchy));
}

GameObject* GameObject::root() noexcept {
    GameObject* g = this;
    while (g->m_parent) g = g->m_parent;
    return g;
}

int GameObject::sceneHandle() const noexcept {
    const GameObject* g = this;
    while (g->m_parent) g = g->m_parent;
    return g->m_scene;
}

// An object counts as its own ancestor here, which is how SetParent also refuses to place an
// object under itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const noexcept {
    for (const GameObject* g = this; g; g = g->m_parent)
        if (g == ancestor) return true;
    return false;
}

// Moves the object to the end of the new parent's children, or of the roots for null. With
// keepWorld the world position, rotation and scale are read before the move and turned back into
// local values after it.
void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == m_parent) return;
    if (rectTransform()) detail::MarkLookDirty();
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: '{}' cannot be placed under its own descendant '{}'", m_name,
                        parent->m_name);
        return;
    }
    Vector3 pos, scale;
    Quaternion rot;
    if (keepWorld) {
        pos = m_transform->position();
        rot = m_transform->rotation();
        scale = m_transform->lossyScale();
    }
    // Read while the old chain is still linked, so an object that becomes a root stays in the
    // scene it was in.
    const int scene = sceneHandle();
    // Must come before m_parent changes, since Detach finds the owning list through it.
    std::unique_ptr<GameObject> owned = CoreAccess::Detach(this);
    if (!owned) return;
    m_parent = parent;
    ++WorldData().hierarchyEpoch;
    m_transform->StaleTree(true);  // a new chain above: nothing kept below holds
    if (parent) {
        parent->m_children.push_back(std::move(owned));
    } else {
        m_scene = scene;
        WorldData().roots.push_back(std::move(owned));
    }
    if (keepWorld) {
        m_transform->SetPosition(pos);
        m_transform->SetRotation(rot);
        Vector3 ps = parent ? parent->m_transform->lossyScale() : Vector3::one();
        // The local scale is the world scale divided by the parent's: 2 under a parent scaled 4
        // gives 0.5. A zero parent scale gives 0 rather than a division by zero.
        auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
        m_transform->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    // Worked out last, so OnEnable and OnDisable run with the object already in its new place.
    const bool active = m_activeSelf && (!parent || parent->m_activeInHierarchy);
    if (m_destroying)
        m_activeInHierarchy = active;
    else
        CoreAccess::PropagateActive(this, active);
}

GameObject* GameObject::GetChild(int index) const noexcept {
    if (index < 0 || index >= static_cast<int>(m_children.size())) return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

// Follows a path such as "A/B" one level at a time and takes the first child that matches at each
// level. It does not go back to try a second child named A when the first has no B. Inactive
// children are found too.
GameObject* GameObject::FindChild(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* cur = this;
    while (cur) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& ch : cur->m_children) {
            if (ch->m_name == part) {
                next = ch.get();
                break;
            }
        }
        if (!next || slash == std::string_view::npos) return const_cast<GameObject*>(next);
        cur = next;
        path = path.substr(slash + 1);
    }
    return nullptr;
}

int GameObject::GetSiblingIndex() const noexcept {
    auto& list = CoreAccess::OwnerList(const_cast<GameObject*>(this));
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = CoreAccess::OwnerList(this);
    const int cur = GetSiblingIndex();
    const int last = static_cast<int>(list.size()) - 1;
    // Out-of-range indices are pulled to the nearest end: in a list of three, -1 becomes 0 and 9
    // becomes 2.
    index = std::clamp(index, 0, std::max(last, 0));
    if (index == cur) return;
    if (rectTransform()) detail::MarkLookDirty();
    // Rotating moves the one entry and keeps the others in order. In A, B, C, moving index 2 to 0
    // gives C, A, B, and moving 0 to 2 gives B, C, A.
    auto first = list.begin();
    if (index < cur)
        std::rotate(first + index, first + cur, first + cur + 1);
    else
        std::rotate(first + cur, first + cur + 1, first + index + 1);
}

// Searches depth first, an object before its children. An inactive object ends the search of its
// subtree, because nothing below it can be active.
static GameObject* FindActiveByName(GameObject* g, std::string_view name) {
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name() == name) return g;
    for (int i = 0; i < g->childCount(); ++i)
        if (GameObject* r = FindActiveByName(g->GetChild(i), name)) return r;
    return nullptr;
}

// A bare name is searched at any depth. A leading or inner slash ties the first part to a root:
// "/A" matches only roots, and "A/B" looks for B directly under a root A. Only active objects are
// returned.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto& roots = WorldData().roots;
    if (nameOrPath.empty()) return nullptr;
    const bool rootOnly = nameOrPath.front() == '/';
    if (rootOnly) nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos && !rootOnly) {
        for (auto& r : roots)
            if (GameObject* g = FindActiveByName(r.get(), nameOrPath)) return g;
        return nullptr;
    }
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (auto& r : roots) {
        if (r->m_name != first || !r->m_activeInHierarchy) continue;
        if (rest.empty()) return r.get();
        GameObject* g = r->FindChild(rest);
        // With several roots of the same name, a miss under one moves on to the next.
        if (g && g->m_activeInHierarchy) return g;
    }
    return nullptr;
}

// Adds matches in depth-first order and skips inactive subtrees. With firstOnly it stops at the
// first match, which relies on out being empty at the start.
static void CollectTagged(GameObject* g, std::string_view tag, std::vector<GameObject*>& out,
                          bool firstOnly) {
    if (!g->activeInHierarchy()) return;
    if (g->CompareTag(tag)) {
        out.push_back(g);
        if (firstOnly) return;
    }
    for (int i = 0; i < g->childCount(); ++i) {
        CollectTagged(g->GetChild(i), tag, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& r : WorldData().roots) {
        CollectTagged(r.get(), tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& r : WorldData().roots) CollectTagged(r.get(), tag, out, false);
    return out;
}

// ---- destruction ----

static void QueueDestroy(GameObject* g, Component* c, float delay) {
    auto& w = WorldData();
    // Zero and negative delays are due now, so the next ProcessDestroys takes them.
    const double due = Time::eng_time + (delay > 0.f ? static_cast<double>(delay) : 0.0);
    for (auto& e : w.pendingDestroy) {
        if (!e.done && ((g && e.object.get() == g) || (c && e.component.get() == c))) {
            // A second request can only bring the time forward: at time 10, a delay of 5 followed
            // by one of 1 moves the due time from 15 to 11.
            e.due = std::min(e.due, due);
            return;
        }
    }
    w.pendingDestroy.push_back({Ref<GameObject>(g), Ref<Component>(c), due, false});
}

void Destroy(GameObject* obj, float delay) {
    if (!obj || obj->m_destroying) return;
    obj->m_destroyQueued = true;
    QueueDestroy(obj, nullptr, delay);
}

void Destroy(Component* component, float delay) {
    if (!component || component->m_destroying) return;
    if (!component->m_updatable) {
        Debug::LogError("Destroy: the transform of '{}' cannot be removed; destroy the object instead",
                        component->gameObject()->name());
        return;
    }
    component->m_destroyQueued = true;
    QueueDestroy(nullptr, component, delay);
}

static void RunDeferredImmediate() {
    auto& w = WorldData();
    while (!w.deferredImmediate.empty()) {
        Ref<Object> r = w.deferredImmediate.front();
        // Removed before it is handled, because the DestroyImmediate below drains this same list
        // again when it ends. A target that is already gone fails both casts and is dropped.
        w.deferredImmediate.erase(w.deferredImmediate.begin());
        if (auto* g = dynamic_cast<GameObject*>(r.get()))
            DestroyImmediate(g);
        else if (auto* c = dynamic_cast<Component*>(r.get()))
            DestroyImmediate(c);
    }
}

void DestroyImmediate(GameObject* obj) {
    if (!obj || obj->m_destroying) return;
    auto& w = WorldData();
    if (w.destroyDepth > 0) {
        // Asked for from a hook of another destruction: run once that one is done,
        // so no tree is freed while it is being walked.
        w.deferredImmediate.emplace_back(obj);
        return;
    }
    {
        detail::PassGuard depth(w.destroyDepth);
        // Each step covers the whole tree before the next begins, so every OnDisable pass is over
        // before the first OnDestroy, and nothing is freed until the hooks are done.
        CoreAccess::MarkDestroying(obj);
        CoreAccess::DisableTree(obj);
        CoreAccess::DestroyHooksTree(obj);
        std::unique_ptr<GameObject> owned = CoreAccess::Detach(obj);
        // Freed while destroyDepth is still raised, so a DestroyImmediate called from a destructor
        // is deferred as well.
        owned.reset();
    }
    RunDeferredImmediate();
}

void DestroyImmediate(Component* c) {
    if (!c || c->m_destroying) return;
    if (!c->m_updatable) {
        Debug::LogError(
            "DestroyImmediate: the transform of '{}' cannot be removed; destroy the object instead",
            c->gameObject()->name());
        return;
    }
    auto& w = WorldData();
    if (w.destroyDepth > 0) {
        w.deferredImmediate.emplace_back(c);
        return;
    }
    {
        detail::PassGuard depth(w.destroyDepth);
        c->m_destroying = true;
        CoreAccess::KillTasksOf(c);
        if (c->m_live) {
            c->m_live = false;
            c->OnDisable();
        }
        if (c->m_awoken) c->OnDestroy();
        // OnDestroy may have started tasks; they must end before the component is freed.
        CoreAccess::KillTasksOf(c);
        auto& list = c->m_gameObject->m_components;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
        }
    }
    RunDeferredImmediate();
}

// ---- World ----

void World::Reset() {
    auto& w = WorldData();
    CoreAccess::KillAllTasks();
    w.pendingDestroy.clear();
    w.deferredImmediate.clear();
    // OnDestroy may create objects; a few rounds clear those too.
    for (int round = 0; round < 8 && !w.roots.empty(); ++round) {
        // Refs are used because destroying one root may free others, whose entries then read as
        // null. Roots go in reverse order, last in the list first.
        std::vector<Ref<GameObject>> snapshot;
        snapshot.reserve(w.roots.size());
        for (auto& r : w.roots) snapshot.emplace_back(r.get());
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) DestroyImmediate(it->get());
        CoreAccess::KillAllTasks();
    }
    if (!w.roots.empty()) {
        Debug::LogError(
            "World::Reset: objects kept being created during teardown; freeing them without hooks");
        w.roots.clear();
    }
    CoreAccess::KillAllTasks();
    w.pendingStart.clear();
    w.startsDue = false;
    w.pendingDestroy.clear();
    w.deferredImmediate.clear();
    // CompactUpdatables returns early during a pass or without holes, so the depth is zeroed and
    // holes is set to make it run.
    w.passDepth = 0;
    w.destroyDepth = 0;
    w.holes = true;
    CoreAccess::CompactUpdatables();
    if (w.triggers) ClearTriggerWorld(*w.triggers);
    w.activeScene = 0;
}

std::vector<GameObject*> World::Roots() {
    std::vector<GameObject*> out;
    for (auto& r : WorldData().roots) out.push_back(r.get());
    return out;
}

std::size_t World::objectCount() noexcept { return WorldData().objectCount; }
int World::activeSceneHandle() noexcept { return WorldData().activeScene; }
void World::SetActiveSceneHandle(int handle) noexcept { WorldData().activeScene = handle; }

}  // namespace eng
