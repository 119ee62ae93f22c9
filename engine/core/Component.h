#pragma once
// Components: behaviour attached to a GameObject.
//
// Hook order, which the game relies on:
//   Awake       - at once inside AddComponent (so the caller's set-up runs after it)
//   OnEnable    - right after Awake when the component is enabled and its object
//                 active in the hierarchy; again whenever it becomes so
//   Start       - once, in the next frame's start pass, before the component's
//                 first Update/FixedUpdate/LateUpdate (also for components added
//                 mid-frame); deferred while inactive or disabled
//   FixedUpdate / Update / LateUpdate - each frame while enabled and active
//   OnDisable   - when it stops being enabled-and-active, including on destroy
//   OnDestroy   - once, when it (or its object) is actually destroyed
// Components are created only through AddComponent; the GameObject owns them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Tag.h"
#include "engine/core/Task.h"

namespace eng {

class GameObject;
class Transform;
class RectTransform;
class Collider2D;
namespace detail {
struct CoreAccess;
}

class Component : public Object {
public:
    // Root of the by-name message tables (see Messages.h).
    using eng_MsgSelf = Component;
    static const detail::MessageTable* eng_MsgTable() { return nullptr; }
    virtual const detail::MessageTable* eng_messages() const { return nullptr; }

    Component() = default;

    // ---- hooks ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // ---- state ----
    GameObject* gameObject() const noexcept { return m_gameObject; }
    Transform* transform() const noexcept;
    const std::string& name() const noexcept;
    const std::string& tag() const noexcept;
    bool CompareTag(std::string_view tag) const noexcept;
    bool CompareTag(Tag tag) const noexcept;

    bool enabled() const noexcept { return m_enabled; }
    // Calls OnEnable/OnDisable when the enabled-and-active state changes.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const noexcept;

    // ---- components of the same object ----
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = true) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // ---- messages ----
    void SendMessage(std::string_view name, const MessageArg& arg = {}) const;
    void BroadcastMessage(std::string_view name, const MessageArg& arg = {}) const;

    // ---- tasks ----
    // Runs the task at once up to its first wait and keeps it running on this
    // component. Refused (empty handle, task freed) while the object is inactive
    // in the hierarchy or the component is being destroyed.
    Coroutine StartCoroutine(Task task, std::string_view name = {});
    void StopCoroutine(const Coroutine& handle);
    // Stops every task of this component started under `name`.
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    ~Component() override;

private:
    friend class GameObject;
    friend struct detail::CoreAccess;
    friend void Destroy(GameObject*, float);
    friend void Destroy(Component*, float);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);

    GameObject* m_gameObject = nullptr;
    std::size_t m_slot = 0;         // index in the world's update list
    std::uint32_t m_taskCount = 0;  // running tasks started on this component
    bool m_enabled = true;
    bool m_live = false;  // OnEnable called and not yet matched by OnDisable
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroyQueued = false;
    bool m_destroying = false;
    bool m_updatable = true;  // false for transforms, which take no hooks
};

}  // namespace eng

#include "engine/core/GameObject.h"
