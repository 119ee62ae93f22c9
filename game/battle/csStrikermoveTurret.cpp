/*
 * InitMove places the striker through InitPosition, which can be called again to place it beside
 * the owner's current position. With no owner or no record the striker stays where it is.
 */
#include "game/battle/csStrikermoveTurret.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void csStrikermoveTurret::InitMove(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record) {
    m_objOwner = owner;
    m_lpMovedata = std::move(record);
    InitPosition();
}

void csStrikermoveTurret::InitPosition() {
    const eng::GameObject* owner = m_objOwner.get();
    const jsStrikermovedata* record = m_lpMovedata.get();
    if (!owner || !record) return;
    const eng::Vector3 o = owner->transform()->position();
    transform()->SetPosition({o.x + record->DIST, o.y, 0.f});
}
