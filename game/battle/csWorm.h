#pragma once
// Base of every enemy unit (a chain of segments). A skeleton until the
// monster classes are built.
#include "game/battle/csCharacter.h"

class csWorm : public csCharacter {
public:
    // Holds the unit still for some seconds; the monster class does it.
    virtual void Stun(float /*seconds*/) {}
};
