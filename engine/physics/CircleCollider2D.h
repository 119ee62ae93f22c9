#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

// A circle; under a non-uniform scale it takes the larger of |x| and |y|.
class CircleCollider2D : public Collider2D {
public:
    float radius() const noexcept { return m_radius; }
    // May change at any time; the next pass uses it. Negative counts as 0.
    void SetRadius(float r) noexcept { m_radius = r > 0.f ? r : 0.f; }

    Shape2D ShapeIn(const Affine2& world) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace eng
