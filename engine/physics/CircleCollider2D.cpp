#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

Shape2D CircleCollider2D::WorldShape() const {
    const Affine2 m = WorldAffine(transform());
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = m.Apply(offset());
    const float sx = std::sqrt(m.ex.x * m.ex.x + m.ex.y * m.ex.y);
    const float sy = std::sqrt(m.ey.x * m.ey.x + m.ey.y * m.ey.y);
    s.radius = radius() * std::max(sx, sy);
    return s;
}

}  // namespace eng
