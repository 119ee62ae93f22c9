/*
 * Registers a collider with the trigger pass while it is enabled, and works out its body and point
 * containment afresh on each call.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerPass.h"

namespace eng {

Collider2D::Collider2D() : m_creationId(detail::TriggerPass::NextCreationId()) {}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        // A disabled body does not end the search; it goes on to the parent.
        if (auto* b = o->GetComponent<Rigidbody2D>(); b && b->enabled()) return b;
    }
    return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    const Shape2D s = WorldShape();
    if (s.kind == Shape2D::Kind::Circle) {
        const float dx = point.x - s.center.x, dy = point.y - s.center.y;
        return dx * dx + dy * dy <= s.radius * s.radius;
    }
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = s.corners[i], b = s.corners[(i + 1) % 4];
        // The inside lies left of each edge: for the edge (-1,-1) to (1,-1), point (0,-2) gives 2
        // * -1 = -2, so it is outside.
        if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < 0.f) return false;
    }
    return true;
}

void Collider2D::OnEnable() { detail::TriggerPass::Register(this); }
void Collider2D::OnDisable() { detail::TriggerPass::Unregister(this); }

}  // namespace eng
