#pragma once
// The clock of a floating number of the battle manager's pool: once its time is up the
// number goes back to the pool instead of being destroyed.
#include "engine/core/Component.h"

class csGainnumber : public eng::Component {
public:
    float m_fLeft = -1.f;  // game seconds left; below 0: no clock running

    void Update() override;
};
