#pragma once
// A push button. A pointer click, or Click() from code and tests, runs the
// onClick listeners only while the button IsInteractable() (interactable,
// enabled, active, and not under a non-interactable canvas group).

#include "engine/input/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    // Returns whether the listeners ran.
    bool Click();

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace eng
