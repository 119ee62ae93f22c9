#pragma once

#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"

namespace eng {

// A box centred on the offset; turns and scales with its transform chain.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const noexcept { return m_size; }
    // Negative extents count as 0.
    void SetSize(Vector2 s) noexcept { m_size = {s.x > 0.f ? s.x : 0.f, s.y > 0.f ? s.y : 0.f}; }

    Shape2D ShapeIn(const Affine2& world) const override;

private:
    Vector2 m_size{1.f, 1.f};
};

}  // namespace eng
