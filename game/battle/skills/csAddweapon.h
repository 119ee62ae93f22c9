#pragma once
// ADDMAINWEAPON: an extra gun firing volleys from the passive object's named
// muzzles, one cycle after another while a wave runs.
#include <memory>

#include "engine/core/Task.h"
#include "game/battle/skills/csSkillmissile.h"

class csAddweapon : public csPassivecomponent {
public:
    static constexpr const char* kShootTask = "CoShoot";

    float m_fInterval = 0;  // seconds between volleys

    void InitAddweapon(csHero* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                       float coefficient, float power, const csSkillvalues::Acts* acts);
    void StartWave();

private:
    eng::Task CoShoot();
};
