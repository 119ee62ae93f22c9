/*
 * Sets the striker DIST to the left of its owner once, then corrects its position on each fixed
 * step from the two current world positions. With no owner or no record, neither method moves it.
 */
#include "game/battle/csStrikermoveDangle.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void csStrikermoveDangle::InitMove(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record) {
    m_objOwner = owner;
    m_lpMovedata = std::move(record);
    const jsStrikermovedata* r = m_lpMovedata.get();
    if (!owner || !r) return;
    const eng::Vector3 o = owner->transform()->position();
    transform()->SetPosition({o.x - r->DIST, o.y, o.z});
}

void csStrikermoveDangle::FixedUpdate() {
    const eng::GameObject* owner = m_objOwner.get();
    const jsStrikermovedata* r = m_lpMovedata.get();
    if (!owner || !r) return;
    const eng::Vector3 o = owner->transform()->position();
    const eng::Vector3 p = transform()->position();
    const eng::Vector3 v = o - p;
    if (r->SPEED != 0.f) {
        // Depth counts neither in the test nor in the pull: with DIST 2, SPEED 1 and an owner 4
        // units away, the step is 4 * deltaTime.
        if (eng::Vector2(v.x, v.y).magnitude() > r->DIST)
            transform()->Translate(eng::Vector3{v.x, v.y, 0.f} * (eng::Time::deltaTime * r->SPEED));
    } else {
        transform()->SetPosition(o - v.normalized() * r->DIST);
    }
}
