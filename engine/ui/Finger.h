#pragma once
// Presses as a finger does: finds where the look drew the control (scrolling its screen to it if
// it lies beyond the edge), checks that a tap at the centre of what shows of it reaches that very
// control through the UI ray cast, then taps there. What went wrong, when it did, is said in `why`
// (naming the object the tap would have reached instead).

#include <string>

namespace eng {

class GameObject;

// True once the control took the tap; false with the reason otherwise.
bool TapControl(GameObject& control, std::string& why);
// The same checks without the tap: a tap at the centre of what shows of the control would reach it.
bool ReachedByTap(GameObject& control, std::string& why);

}  // namespace eng
