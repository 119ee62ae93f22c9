/*
 * Holds the member list in joining order and, when a toggle reports that it went on, switches the
 * other members off through Toggle::Set, which raises events only for those that change.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_toggles)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Copy: listeners may change membership.
    const std::vector<Ref<Toggle>> members = m_toggles;
    for (const Ref<Toggle>& t : members)
        if (t) t->Set(false, sendCallback);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    for (const Ref<Toggle>& r : m_toggles)
        if (r.get() == t) return;
    m_toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Empty references are dropped along with the leaving toggle.
    std::erase_if(m_toggles, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // Set may run listeners that join or leave the group; iterating over a copy keeps such changes
    // from invalidating the loop.
    const std::vector<Ref<Toggle>> members = m_toggles;
    for (const Ref<Toggle>& t : members)
        if (t && t.get() != on) t->Set(false, sendCallback);
}

void ToggleGroup::OnDestroy() {
    // A member is detached only if it still points to this group.
    for (const Ref<Toggle>& t : m_toggles)
        if (t && t->m_group.get() == this) t->m_group = nullptr;
    m_toggles.clear();
}

}  // namespace eng
