#pragma once

#include "engine/core/Component.h"

// Lets a button take touches only where its image is opaque enough.
class csButtonClickmask : public eng::Component {
public:
    float m_fAlphaLevel = 1.f;
    void Start() override;
};
