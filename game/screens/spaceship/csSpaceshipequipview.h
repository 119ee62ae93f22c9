#pragma once

#include "engine/core/Component.h"

// A part of the equipment templates with no behaviour of its own.
class csSpaceshipequipview : public eng::Component {
public:
    void Start() override {}
    void Update() override {}
};
