/*
 * Turns a transform's 3D rotation, scale and position into a plane map, recursing through its
 * parents for the world map.
 */
#include "engine/physics/Shape2D.h"

#include "engine/core/Transform.h"

namespace eng {

Affine2 LocalAffine(const Transform* t) {
    const Quaternion q = t->localRotation();
    const Vector3 s = t->localScale();
    const Vector3 p = t->localPosition();
    // Top-left of the rotation matrix times the scale.
    const float r00 = 1.f - 2.f * (q.y * q.y + q.z * q.z), r01 = 2.f * (q.x * q.y - q.w * q.z);
    const float r10 = 2.f * (q.x * q.y + q.w * q.z), r11 = 1.f - 2.f * (q.x * q.x + q.z * q.z);
    // Scale multiplies whole columns, so it acts before rotation: a quarter turn about z with
    // scale (2, 1) gives ex = (0, 2), ey = (-1, 0).
    return {{r00 * s.x, r10 * s.x}, {r01 * s.y, r11 * s.y}, {p.x, p.y}};
}

Affine2 WorldAffine(const Transform* t) {
    // Null gives the identity map.
    if (!t) return {};
    const Transform* up = t->parent();
    return up ? WorldAffine(up).Then(LocalAffine(t)) : LocalAffine(t);
}

}  // namespace eng
