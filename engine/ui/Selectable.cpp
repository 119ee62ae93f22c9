/*
 * Answers whether a control can be used now, reading its flag, active state and canvas groups on
 * each call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

bool Selectable::IsInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) noexcept { m_target = g; }

}  // namespace eng
