#pragma once
// The hero ship. A skeleton: the damage entry the debris calls.
#include "game/battle/csUserAI3.h"

class csHero : public csUserAI3 {
public:
    using csCharacter::Damage;
    virtual void Damage(double /*amount*/, bool /*special*/, bool /*critical*/, bool /*flag*/,
                        csCharacter* /*attacker*/) {}
};
