#pragma once
// A debris obstacle: hurts the hero ship that touches it.
#include "engine/core/Component.h"

class csDebri : public eng::Component {
public:
    void OnTriggerEnter2D(eng::Collider2D* other) override;
};
