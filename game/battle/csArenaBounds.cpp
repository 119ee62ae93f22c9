/*
 * Derives the flyable circle from the red mask's position and x scale, and pulls points back into
 * it. KeepInside relies on Bounds and leaves the point alone when there is no arena.
 */
#include "game/battle/csArenaBounds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"

namespace arena {

bool Bounds(const csGameManager* gm, eng::Vector3& centre, float& radius) {
    const eng::GameObject* mask = gm ? gm->m_objRedmask.get() : nullptr;
    if (!mask || !mask->activeInHierarchy()) return false;
    centre = mask->transform()->position();
    radius = mask->transform()->localScale().x * csHero::kArenaLimit;
    return radius > 0.f;
}

bool KeepInside(const csGameManager* gm, eng::Vector3& point) {
    eng::Vector3 centre{};
    float radius = 0.f;
    if (!Bounds(gm, centre, radius)) return false;
    // With radius 8, a point 9 units out moves to 7; a radius under 1 pulls everything to the
    // centre.
    const float inner = std::max(0.f, radius - kPickupMargin);
    const eng::Vector3 flat{point.x - centre.x, point.y - centre.y, 0.f};
    const float dist = flat.magnitude();
    if (dist <= inner) return false;
    // Avoids dividing by a distance near zero.
    const eng::Vector3 onrim = dist > 0.00001f ? flat * (inner / dist) : eng::Vector3{};
    point = {centre.x + onrim.x, centre.y + onrim.y, point.z};
    return true;
}

}  // namespace arena
