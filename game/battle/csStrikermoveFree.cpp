/*
 * Starts the striker at ANGLE degrees on a circle of radius DIST about its owner, then on each
 * fixed step moves it only if it has left that circle.
 */
#include "game/battle/csStrikermoveFree.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kDegToRad = 0.017453292f;
}

void csStrikermoveFree::InitMove(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record) {
    m_objOwner = owner;
    m_lpMovedata = std::move(record);
    const jsStrikermovedata* r = m_lpMovedata.get();
    if (!owner || !r) return;
    const eng::Vector3 o = owner->transform()->position();
    const float a = r->ANGLE * kDegToRad;
    // ANGLE 90 and DIST 5 about an owner at (1, 1) give (1, 6).
    transform()->SetPosition({o.x + r->DIST * std::cos(a), o.y + r->DIST * std::sin(a), 0.f});
}

void csStrikermoveFree::FixedUpdate() {
    const eng::GameObject* owner = m_objOwner.get();
    const jsStrikermovedata* r = m_lpMovedata.get();
    if (!owner || !r) return;
    const eng::Vector3 o = owner->transform()->position();
    const eng::Vector3 p = transform()->position();
    // With DIST 5, a striker 4 away in x and y stays put at any depth.
    if (eng::Vector2::Distance({o.x, o.y}, {p.x, p.y}) > r->DIST)
        transform()->SetPosition(o + (p - o).normalized() * r->DIST);
}
