#pragma once
// The shield bar under a unit's HUD bar: holds the shield's strength left.
#include "engine/core/Component.h"

class csCharacter;

class csShieldbar : public eng::Component {
public:
    float m_fShield = 0;
    float m_fTotalshield = 0;

    void InitShieldbar(csCharacter* /*unit*/, float strength) { m_fShield = m_fTotalshield = strength; }
    // Takes a hit; returns the strength left (0 or below breaks the shield).
    float Damage(double amount) {
        m_fShield = static_cast<float>(m_fShield - amount);
        return m_fShield;
    }
};
