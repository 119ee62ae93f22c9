#pragma once
// PASSIVEPLUS: the main weapon stays silent, every passive hits harder.
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csPassiveplus : public csPassivecomponent {
public:
    float m_fPassiveplus = 0;

    void InitPassiveplus(csHero* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                         float a, float b, float extra);
    float PASSIVEPLUSPOWER() const { return m_fPassiveplus; }
};
