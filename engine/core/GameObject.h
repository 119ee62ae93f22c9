#pragma once
// Scene objects: a named node of the world's tree with a transform and components.
//
// Objects are owned by the world: create them with GameObject::Create and end
// them with Destroy (deferred to the end of the frame, optionally after a delay
// in scaled seconds) or DestroyImmediate (tests and teardown). Hold them across
// frames as Ref<GameObject>, which reads none once the object is gone.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LookState.h"
#include "engine/core/Ref.h"
#include "engine/core/Tag.h"
#include "engine/core/Transform.h"

namespace eng {

class ObjectTemplate;
class RectTransform;

class GameObject : public Object {
    struct Key {};

public:
    // A new active object, a root of the active scene when parent is none,
    // else appended last under parent (local position zero).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The same with a RectTransform, for screen objects.
    static GameObject* CreateUI(std::string name, GameObject* parent = nullptr);

    // The first object active in the hierarchy with this name, depth first over
    // the roots in creation order; a slash path ("Canvas/Popup") starts at a root.
    static GameObject* Find(std::string_view nameOrPath);
    // The first active object with this tag.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject(Key, std::string name);
    ~GameObject() override;

    const std::string& name() const noexcept { return m_name; }
    // A screen object renamed is looked at again: the look's rules read names.
    void SetName(std::string name);
    const std::string& tag() const noexcept { return m_tag; }
    void SetTag(std::string tag) {
        m_tagId = Tag(tag);
        m_tag = std::move(tag);
    }
    bool CompareTag(std::string_view tag) const noexcept { return m_tag == tag; }
    // The interned tag: an integer compare for code that tests tags every step.
    Tag tagId() const noexcept { return m_tagId; }
    bool CompareTag(Tag tag) const noexcept { return m_tagId == tag; }
    int layer() const noexcept { return m_layer; }
    void SetLayer(int layer) noexcept { m_layer = layer; }

    bool activeSelf() const noexcept { return m_activeSelf; }
    bool activeInHierarchy() const noexcept { return m_activeInHierarchy; }
    // Deactivating calls OnDisable on the live components below and stops their tasks.
    void SetActive(bool value);

    Transform* transform() const noexcept { return m_transform; }
    RectTransform* rectTransform() const noexcept;  // nullptr for a plain transform

    // ---- hierarchy ----
    GameObject* parent() const noexcept { return m_parent; }
    GameObject* root() noexcept;
    // Appends last under parent (nullptr: a root of this object's scene).
    void SetParent(GameObject* parent, bool keepWorld = true);
    int childCount() const noexcept { return static_cast<int>(m_children.size()); }
    GameObject* GetChild(int index) const noexcept;  // nullptr when out of range
    // A child by name or a descendant by slash path, inactive ones included.
    GameObject* FindChild(std::string_view path) const;
    int GetSiblingIndex() const noexcept;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const GameObject* ancestor) const noexcept;  // true for itself too

    // Scene handle of the root this object sits under.
    int sceneHandle() const noexcept;
    // The template this object was instantiated from, if any.
    const ObjectTemplate* sourceTemplate() const noexcept { return m_template; }

    // ---- components ----
    // Constructs T, calls Awake at once, then OnEnable when active; Start comes later.
    // Adding RectTransform replaces the plain transform (keeping its local values).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents<T>(out);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = true) const;
    // This object first, then descendants depth first; objects inactive in the
    // hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    int componentCount() const noexcept { return static_cast<int>(m_components.size()); }
    Component* GetComponentAt(int index) const noexcept;

    // Where the look pass placed this screen object (presentation only; see engine/ui/Look.h).
    LookState& look() noexcept { return m_look; }
    const LookState& look() const noexcept { return m_look; }

    void SendMessage(std::string_view name, const MessageArg& arg = {}) { eng::SendMessage(this, name, arg); }
    void BroadcastMessage(std::string_view name, const MessageArg& arg = {}) {
        eng::BroadcastMessage(this, name, arg);
    }

private:
    friend struct detail::CoreAccess;
    friend void Destroy(GameObject*, float);
    friend void Destroy(Component*, float);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);
    friend class Component;
    friend class Transform;

    Component* AttachComponent(std::unique_ptr<Component> c);
    RectTransform* MakeRectTransform();

    std::string m_name;
    std::string m_tag = "Untagged";
    Tag m_tagId;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyQueued = false;
    bool m_destroying = false;
    int m_scene = 0;
    GameObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    const ObjectTemplate* m_template = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;  // [0] is the transform
    LookState m_look;
};

// ---- destruction ----
// Deferred to the end of the frame (after LateUpdate), or to the first frame end
// at least `delay` scaled seconds later. A second call is ignored.
void Destroy(GameObject* obj, float delay = 0.f);
void Destroy(Component* component, float delay = 0.f);
// At once: OnDisable (if live) and OnDestroy on every component below, children
// included, then freed. The transform cannot be removed on its own.
void DestroyImmediate(GameObject* obj);
void DestroyImmediate(Component* component);
template <class T>
void Destroy(const Ref<T>& r, float delay = 0.f) {
    if (T* p = r.get()) Destroy(p, delay);
}
template <class T>
void DestroyImmediate(const Ref<T>& r) {
    if (T* p = r.get()) DestroyImmediate(p);
}

// ---- template definitions ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_same_v<T, RectTransform>) {
        static_assert(sizeof...(Args) == 0);
        return MakeRectTransform();
    } else {
        static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (c->m_destroying) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components) {
        if (c->m_destroying) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->m_parent) {
        if (!includeInactive && !o->m_activeInHierarchy) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : m_children) {
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    GetComponents<T>(out);
    for (const auto& ch : m_children) ch->GetComponentsInChildren<T>(out, includeInactive);
}

// Component's forwarding helpers.
template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T, class... Args>
T* Component::AddComponent(Args&&... args) {
    return m_gameObject->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace eng
