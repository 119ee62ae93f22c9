#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/TriggerPass.h"

namespace eng {

Vector2 Rigidbody2D::position() const { return Vector2(transform()->position()); }

void Rigidbody2D::MovePosition(Vector2 p) {
    const Vector3 cur = transform()->position();
    transform()->SetPosition({p.x, p.y, cur.z});
}

float Rigidbody2D::rotation() const { return transform()->eulerAngles().z; }

void Rigidbody2D::MoveRotation(float degrees) { transform()->SetEulerAngles({0.f, 0.f, degrees}); }

// Colliders look their body up again after any body comes or goes.
void Rigidbody2D::OnEnable() { detail::TriggerPass::BodyEnabled(this); }
void Rigidbody2D::OnDisable() { detail::TriggerPass::BodyDisabled(this); }

}  // namespace eng
