#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

Shape2D CircleCollider2D::ShapeIn(const Affine2& m) const {
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = m.Apply(offset());
    // The longer axis: one root of the larger square is the larger root.
    const float sx2 = m.ex.x * m.ex.x + m.ex.y * m.ex.y;
    const float sy2 = m.ey.x * m.ey.x + m.ey.y * m.ey.y;
    s.radius = radius() * std::sqrt(std::max(sx2, sy2));
    return s;
}

}  // namespace eng
