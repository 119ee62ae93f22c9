#pragma once
// The circle the hero ship may fly in while the red mask is up. Pickups are kept inside it,
// a little short of the rim, so the ship can always touch them.
#include "engine/core/Vector.h"

class csGameManager;

namespace arena {

inline constexpr float kPickupMargin = 1.f;  // kept clear of the rim the ship stops at

// False when no red mask is active (the field is then bounded by the screen only).
bool Bounds(const csGameManager* gm, eng::Vector3& centre, float& radius);

// `point` moved onto the circle's inner margin when it lies beyond it; unchanged otherwise.
// Returns whether it was moved.
bool KeepInside(const csGameManager* gm, eng::Vector3& point);

}  // namespace arena
