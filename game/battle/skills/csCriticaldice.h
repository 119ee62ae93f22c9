#pragma once
// CRITICALDICE: a fixed critical rate and extra critical damage.
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csCriticaldice : public csPassivecomponent {
public:
    float m_fAddcriticaldamage = 0;
    float m_fDicepower = 0;

    void InitCriticaldice(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                          float addcriticaldamage, float dicepower);
    float CRITICALRATE() const { return DATA1(); }
    // A roll in [0, 100] at most the rate.
    bool IsCritical() const;
    float ADDCRITICALDAMAGE() const { return m_fAddcriticaldamage; }
    float CRITICALDICE0() const { return m_fDicepower; }
};
