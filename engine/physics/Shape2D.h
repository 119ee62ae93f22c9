#pragma once
// A collider's shape in world space, free of the broadphase's types.

#include "engine/core/Vector.h"

namespace eng {

class Transform;

struct Affine2 {
    // Columns of the 2x2 part, then the translation.
    Vector2 ex{1.f, 0.f}, ey{0.f, 1.f}, t{};
    Vector2 Apply(Vector2 p) const { return {ex.x * p.x + ey.x * p.y + t.x, ex.y * p.x + ey.y * p.y + t.y}; }
    float Det() const { return ex.x * ey.y - ey.x * ex.y; }
    // This map after `inner` (this * inner).
    Affine2 Then(const Affine2& inner) const {
        return {{ex.x * inner.ex.x + ey.x * inner.ex.y, ex.y * inner.ex.x + ey.y * inner.ex.y},
                {ex.x * inner.ey.x + ey.x * inner.ey.y, ex.y * inner.ey.x + ey.y * inner.ey.y},
                Apply(inner.t)};
    }
};

// One transform's own plane map: position, the in-plane part of the rotation, and scale.
Affine2 LocalAffine(const Transform* t);
// The transform chain folded into one plane map, composed from the root down
// (no quaternion products); the trigger pass composes in the same order.
Affine2 WorldAffine(const Transform* t);

struct Shape2D {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vector2 center{};
    float radius = 0.f;    // circle
    Vector2 corners[4]{};  // box, counter-clockwise
};

}  // namespace eng
