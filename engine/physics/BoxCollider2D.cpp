/*
 * Maps the offset box's centre and corners through the given transform, so turn, uneven scale and
 * shear all show in the resulting quad.
 */
#include "engine/physics/BoxCollider2D.h"

#include <utility>

namespace eng {

Shape2D BoxCollider2D::ShapeIn(const Affine2& m) const {
    const Vector2 o = offset();
    const float hx = size().x * 0.5f, hy = size().y * 0.5f;
    Shape2D s;
    s.kind = Shape2D::Kind::Box;
    s.center = m.Apply(o);
    // Before the map, size {2, 2} at offset {0, 0} gives (-1,-1), (1,-1), (1,1), (-1,1).
    s.corners[0] = m.Apply({o.x - hx, o.y - hy});
    s.corners[1] = m.Apply({o.x + hx, o.y - hy});
    s.corners[2] = m.Apply({o.x + hx, o.y + hy});
    s.corners[3] = m.Apply({o.x - hx, o.y + hy});
    // A mirror flips the winding; keep it counter-clockwise.
    if (m.Det() < 0.f) std::swap(s.corners[1], s.corners[3]);
    return s;
}

}  // namespace eng
