#pragma once
// Base of the controls a user operates (button, toggle, slider, input field,
// dropdown): interactability and the graphic that shows the control.

#include "engine/core/Component.h"

namespace eng {

class Graphic;

class Selectable : public Component {
public:
    bool interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool v) noexcept { m_interactable = v; }
    // Interactable, enabled, active in the hierarchy, and allowed by every
    // canvas group above it.
    bool IsInteractable() const;

    Graphic* targetGraphic() const noexcept { return m_target.get(); }
    void SetTargetGraphic(Graphic* g) noexcept;

private:
    Ref<Graphic> m_target;
    bool m_interactable = true;
};

}  // namespace eng
