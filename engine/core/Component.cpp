/*
 * Forwards a component's identity and message calls to its GameObject and keeps the world's update
 * list and live state right as the component is disabled or freed.
 */
#include "engine/core/Component.h"

#include "engine/core/CoreAccess.h"
#include "engine/debug/Debug.h"

namespace eng {

using detail::CoreAccess;

Component::~Component() {
    if (m_taskCount > 0) CoreAccess::KillTasksOf(this);
    if (m_updatable && m_gameObject) {
        auto& w = detail::WorldData();
        // The slot is cleared rather than erased because a pass may be walking the list by index;
        // CompactUpdatables closes the gap later.
        if (m_slot < w.updatables.size() && w.updatables[m_slot] == this) {
            w.updatables[m_slot] = nullptr;
            w.holes = true;
        }
    }
}

Transform* Component::transform() const noexcept { return m_gameObject->transform(); }
const std::string& Component::name() const noexcept { return m_gameObject->name(); }
const std::string& Component::tag() const noexcept { return m_gameObject->tag(); }
bool Component::CompareTag(std::string_view t) const noexcept { return m_gameObject->CompareTag(t); }
bool Component::CompareTag(Tag t) const noexcept { return m_gameObject->CompareTag(t); }

void Component::SetEnabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    // Before the component is attached only the flag changes; AttachComponent calls UpdateLive
    // after Awake and picks it up then.
    if (m_gameObject && m_updatable) CoreAccess::UpdateLive(this);
}

bool Component::isActiveAndEnabled() const noexcept { return m_live; }

void Component::SendMessage(std::string_view n, const MessageArg& arg) const {
    eng::SendMessage(m_gameObject, n, arg);
}
void Component::BroadcastMessage(std::string_view n, const MessageArg& arg) const {
    eng::BroadcastMessage(m_gameObject, n, arg);
}

}  // namespace eng
