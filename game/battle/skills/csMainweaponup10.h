#pragma once
// MAINWEAPONUP10 as a component: a share of added power. The hero raises its
// own main weapon for that keyword at set-up, so no keyword attaches this one.
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csMainweaponup10 : public csPassivecomponent {
public:
    // m_fAddpower (the base's): ceil(a x b) x 0.01.
    void InitMainweaponup(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor, float a,
                          float b);
    float ADDPOWER() const { return m_fAddpower; }
};
