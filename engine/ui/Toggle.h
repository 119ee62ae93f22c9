#pragma once
// An on/off switch. Setting isOn to a new value runs onValueChanged(isOn);
// SetIsOnWithoutNotify does not. In a group, switching one on switches the
// others off (each of them notifying), and, unless the group allows all off,
// a click does not switch off the toggle that is on.

#include "engine/input/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Signal<bool> onValueChanged;

    bool isOn() const noexcept { return m_isOn; }
    void SetIsOn(bool v);
    void SetIsOnWithoutNotify(bool v);

    ToggleGroup* group() const noexcept { return m_group.get(); }
    // Leaves the old group, joins the new one (nullptr: none).
    void SetGroup(ToggleGroup* g);

    // Shown while on (its object's activity is not touched; its alpha reads 1 on, 0 off).
    Graphic* graphic() const noexcept { return m_graphic.get(); }
    void SetGraphic(Graphic* g);

    // A user click: flips the value (see the group rule above) when
    // IsInteractable(). Returns whether the value changed.
    bool Click();
    void OnPointerClick(const PointerEventData& e) override;

    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    void ShowGraphic();

    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
    bool m_isOn = false;
};

}  // namespace eng
