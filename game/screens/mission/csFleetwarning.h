#pragma once
// The fleet-energy warning boxes that the briefing and the auto-repeat panel show for the two
// fleet energies: which boxes, in which colour, with which popup text.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/Color.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng

namespace fleetwarning {

struct Box {
    eng::Color color;
    std::string_view key;  // popup text key
};

// The boxes for energies A and B: none when both are left, one when one runs out, and the two
// given red ones (the screens differ in them) when both are out.
std::vector<Box> Boxes(int32_t energyA, int32_t energyB, std::string_view bothOut1,
                       std::string_view bothOut2);

// Destroys the parent's boxes and makes the given ones from the template (scale one, position
// zero): the image takes the colour, the label on child 1 the popup text (empty when missing).
void Build(eng::GameObject* parent, const eng::ObjectTemplate* tmpl, const std::vector<Box>& boxes);

}  // namespace fleetwarning
