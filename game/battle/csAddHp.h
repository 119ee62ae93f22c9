#pragma once
// Rides on projectiles that heal their shooter when they hit: a hero ship
// shooter gets back the rate times the hit's amount.
#include "engine/core/Component.h"

class csCharacter;

class csAddHp : public eng::Component {
public:
    float m_fRate = 0;

    void InitAddHp(float rate) { m_fRate = rate; }
    virtual void AddHp(csCharacter* shooter, float amount);
};
