#pragma once
// The body that groups colliders. Kinematic only: the game moves its objects
// itself, so the body carries no velocity and takes no forces. Colliders on
// this object and on its children (down to the next body) belong to it; two
// colliders of one body never pair.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace eng {

class Rigidbody2D : public Component {
public:
    bool isKinematic() const noexcept { return true; }
    Vector2 position() const;
    // Moves the object at once (there is no interpolation to wait for).
    void MovePosition(Vector2 p);
    float rotation() const;  // degrees about z
    void MoveRotation(float degrees);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
