#pragma once
// Rides on projectiles that heal their shooter when they hit. A skeleton: the
// hook a hit calls.
#include "engine/core/Component.h"

class csCharacter;

class csAddHp : public eng::Component {
public:
    virtual void AddHp(csCharacter* /*shooter*/, float /*amount*/) {}
};
