#pragma once
// Keeps at most one of its toggles on.

#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const noexcept { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool v) noexcept { m_allowSwitchOff = v; }

    bool AnyTogglesOn() const;
    // The toggles of the group that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle off, notifying each that changes.
    void SetAllTogglesOff(bool sendCallback = true);

    // Called by toggles.
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);

    void OnDestroy() override;

private:
    std::vector<Ref<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

}  // namespace eng
