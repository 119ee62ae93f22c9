/*
 * Routes pointer clicks through Click(), so both entry points share one check.
 */
#include "engine/ui/Button.h"

namespace eng {

bool Button::Click() {
    if (!IsInteractable()) return false;
    // A listener may destroy this button, so no member may be touched after this call.
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace eng
