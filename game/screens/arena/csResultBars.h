#pragma once
// The comparison bars of the battle-end screens: range, value and the whole number shown.

#include "engine/core/Ref.h"

namespace eng {
class Slider;
}

namespace resultbars {

// The bar takes [low, high] and the value; its child "Name" shows the value's floor, "N0".
void Fill(const eng::Ref<eng::Slider>& bar, float low, float high, float value);

}  // namespace resultbars
