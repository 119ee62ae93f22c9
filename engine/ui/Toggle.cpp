/*
 * Keeps the flag, the graphic's alpha and the group in step by sending setters, clicks and the
 * group's own switching through Set, which updates the graphic, then the group, then the
 * listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::SetIsOn(bool v) { Set(v, true); }
void Toggle::SetIsOnWithoutNotify(bool v) { Set(v, false); }

void Toggle::Set(bool v, bool notify) {
    if (m_isOn == v) return;
    m_isOn = v;
    ShowGraphic();
    // The group switches the others off before this one reports, so listeners
    // of this toggle see a consistent group.
    if (v) {
        // Only switching on reaches the group, so the Set(false) calls it makes on other members
        // do not come back here.
        if (ToggleGroup* g = m_group.get()) g->NotifyToggleOn(this, notify);
    }
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = m_group.get()) old->UnregisterToggle(this);
    m_group = g;
    if (g) {
        g->RegisterToggle(this);
        // A toggle that joins while on wins over the members already on, which go off without
        // events.
        if (m_isOn) g->NotifyToggleOn(this, false);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    m_graphic = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = m_graphic.get()) g->SetAlpha(m_isOn ? 1.f : 0.f);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    if (m_isOn) {
        const ToggleGroup* g = m_group.get();
        // Only clicks are held back; SetIsOn(false) can still leave the group with none on.
        if (g && !g->allowSwitchOff()) return false;
    }
    SetIsOn(!m_isOn);
    return true;
}

void Toggle::OnPointerClick(const PointerEventData&) { Click(); }

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.get()) g->UnregisterToggle(this);
}

}  // namespace eng
