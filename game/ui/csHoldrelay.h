#pragma once
// Press and release of a control that acts while held (repeating buttons, held arrows): the
// template binds the two signals to the screen's handlers.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Signal.h"

class csHoldrelay : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    eng::Signal<> onDown;
    eng::Signal<> onUp;
    void OnPointerDown(const eng::PointerEventData&) override { onDown.Invoke(); }
    void OnPointerUp(const eng::PointerEventData&) override { onUp.Invoke(); }
};
