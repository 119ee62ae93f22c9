#pragma once
// DISTCRITICAL: a higher critical rate and bonus damage at close range.
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csDistcritical : public csPassivecomponent {
public:
    float m_fAdddamage = 0;

    void InitDistcritical(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor, float a,
                          float b);
    // ATTACKDATA2 within ATTACKDATA1 of the target, else 0.
    float AddCriticalRate(float distance) const { return distance <= DATA1() ? DATA2() : 0.f; }
    float ADDDAMAGE() const { return m_fAdddamage; }
};
