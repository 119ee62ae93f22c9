#pragma once
// RELOADBUFF: every reload gives a timed speed, damage-reduction and
// passive-damage buff; a reload during the buff starts it over.
#include <memory>

#include "engine/core/Task.h"
#include "game/battle/skills/csSkillmissile.h"

class csReloadbuff : public csPassivecomponent {
public:
    static constexpr const char* kBuffTask = "CoBuff";

    float m_fPassiveadd = 0;  // raise of the hero's PASSIVEADDPER
    bool m_bActive = false;
    float m_fDamagereduce = 0;  // raise of the hero's DAMAGEREDUCEUPVALUE

    void InitReloadbuff(csHero* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                        float basepower, float coefficient, float rate);
    void ReloadBullet();

private:
    eng::Task CoBuff();
    void Raise(float sign);
};
