#include "engine/physics/Shape2D.h"

#include "engine/core/Transform.h"

namespace eng {

Affine2 WorldAffine(const Transform* t) {
    Affine2 m;
    for (; t; t = t->parent()) {
        const Quaternion q = t->localRotation();
        const Vector3 s = t->localScale();
        const Vector3 p = t->localPosition();
        // Top-left of the rotation matrix times the scale: the local map in the plane.
        const float r00 = 1.f - 2.f * (q.y * q.y + q.z * q.z), r01 = 2.f * (q.x * q.y - q.w * q.z);
        const float r10 = 2.f * (q.x * q.y + q.w * q.z), r11 = 1.f - 2.f * (q.x * q.x + q.z * q.z);
        const Vector2 lx{r00 * s.x, r10 * s.x}, ly{r01 * s.y, r11 * s.y};
        Affine2 n;
        n.ex = {lx.x * m.ex.x + ly.x * m.ex.y, lx.y * m.ex.x + ly.y * m.ex.y};
        n.ey = {lx.x * m.ey.x + ly.x * m.ey.y, lx.y * m.ey.x + ly.y * m.ey.y};
        n.t = {lx.x * m.t.x + ly.x * m.t.y + p.x, lx.y * m.t.x + ly.y * m.t.y + p.y};
        m = n;
    }
    return m;
}

}  // namespace eng
