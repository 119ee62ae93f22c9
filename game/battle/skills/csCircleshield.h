#pragma once
// CIRCLESHIELD: a ring of shield drones around the passive object, turning.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/skills/csSkillmissile.h"

class csShielddron;

class csCircleshield : public csPassivecomponent {
public:
    std::vector<eng::Ref<csShielddron>> m_arrDrones;
    float m_fTurnrate = 0;  // degrees per second

    void InitCircleshield(std::shared_ptr<const jsOperatorskill> skill, csHero* owner, int32_t drones,
                          float rate, const csSkillvalues::Acts* acts);
    void FixedUpdate() override;
};
