#pragma once
// RELOADWEAPON: extra main-weapon shots whenever the magazine runs empty; the
// hero fires them.
#include <cstdint>
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csReloadweapon : public csPassivecomponent {
public:
    int32_t m_iShootcount = 0;

    void InitAddweapon(csHero* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                       float coefficient, float rate, float levelquotient, float weaponpower,
                       const csSkillvalues::Acts* acts);
    // The power of each extra shot.
    float WEAPONPOWER() const;
    int32_t SHOOTCOUNT() const { return m_iShootcount; }
};
