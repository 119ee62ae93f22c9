#pragma once
// A buff pickup lying in the battle. Only the type the hero hands to the battle
// manager is here yet; the pickups fill it in.
#include "engine/core/Component.h"

class csBuffIcon : public eng::Component {};
