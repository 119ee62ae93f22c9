#pragma once
// MAINWEAPONUP11: the hero's HP is capped, its main weapon stronger.
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csMainweaponup : public csPassivecomponent {
public:
    float m_fMaxenergy = 0;

    void InitMainweaponup(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor, float a,
                          float b, float maxenergy);
    // The HP the hero is held to.
    float MAXENERGY() const { return m_fMaxenergy; }
};
