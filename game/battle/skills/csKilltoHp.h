/*
 * DeadMonster adds to m_iKill and heals when it reaches a multiple of m_iNeedkill. InitKilltoHp
 * must set that first, as 0 gives no heal.
 */
#pragma once
// KILLTOHP: a heal every so many counted kills.
#include <cstdint>
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csKilltoHp : public csPassivecomponent {
public:
    float m_fHealcap = 0;
    int32_t m_iKill = 0;
    int32_t m_iNeedkill = 0;

    void InitKilltoHp(csHero* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                      float power, float coefficient, const csSkillvalues::Acts* acts);
    void DeadMonster(const csCharacter* unit);
};
