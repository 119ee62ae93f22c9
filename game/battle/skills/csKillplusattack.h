#pragma once
// KILLPLUSATTACK: kills close to the hero stack a main-weapon bonus for a window
// that runs from the first kill of a chain.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/skills/csSkillmissile.h"

class csKillplusattack : public csPassivecomponent {
public:
    float m_fAdddamage = 0;  // bonus per stack
    float m_fTimer = 0;
    int32_t m_iStack = 0;
    bool m_bActive = false;
    eng::Ref<eng::GameObject> m_objMarker;

    void InitKillplusattack(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor, float a,
                            float b);
    void DeadMonster(const csCharacter* unit);
    float ADDDAMAGE(float x) const { return m_fAdddamage * static_cast<float>(m_iStack) * x; }
    void FixedUpdate() override;

private:
    void ShowMarker(bool on);
};
