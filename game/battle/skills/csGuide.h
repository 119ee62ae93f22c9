#pragma once
// Turns its object toward a target at 30 degrees a second, the short way round.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class csGuide : public eng::Component {
public:
    static constexpr float kTurnrate = 30.f;
    eng::Ref<eng::Transform> m_tfTarget;

    void InitGuide(eng::Transform* target) { m_tfTarget = target; }
    void FixedUpdate() override;
    // The turn of one step toward the target angle (degrees) at `rate` a second.
    static float Turn(eng::Transform* self, eng::Transform* target, float rate, float dt);
};
