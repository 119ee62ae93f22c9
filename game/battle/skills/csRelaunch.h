#pragma once
// RELAUNCH: a main-weapon hit sends a follow-up missile on, up to a number of
// generations.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/skills/csSkillmissile.h"

class csRelaunch : public csPassivecomponent {
public:
    // m_fAddpower (the base's): power added per generation.
    float m_fAngle = 0;  // degrees
    int32_t m_iMaxrelaunch = 0;
    std::vector<std::pair<eng::Ref<csMissile>, int32_t>> m_hashRelaunch;  // missile -> generation

    void InitRelaunch(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor, float a, float b,
                      const csSkillvalues::Acts* acts);
    // The generation a relaunch of this missile gets; 0 for none.
    int32_t IsRelaunch(csMissile* missile);
    void AddRelaunch(csMissile* missile, int32_t generation);
    float ANGLE() const { return m_fAngle; }
    float ADDPOWER() const { return m_fAddpower; }
    void FixedUpdate() override;
};
