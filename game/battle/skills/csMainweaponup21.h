#pragma once
// MAINWEAPONUP21: bonus power against targets at low HP.
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csMainweaponup21 : public csPassivecomponent {
public:
    // m_fAddpower (the base's): coefficient + base power.
    void InitMainweaponup(csHero* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                          float a, float b);
    // 0 above ATTACKDATA1 of the target's HP; else the added power plus that much per weapon power.
    float ADDPOWER(float hpratio, float weaponpower) const;
};
