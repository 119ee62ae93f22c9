#pragma once

#include "engine/core/Component.h"

// Fades the image on its own object out and in, one second each way,
// starting by fading out.
class csGlow : public eng::Component {
public:
    bool m_bGlowup = false;
    void Update() override;
};
