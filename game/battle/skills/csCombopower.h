#pragma once
// COMBOPOWER: a run of main-weapon hits inside a window stacks bonus power.
#include <cstdint>
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csCombopower : public csPassivecomponent {
public:
    float m_fStackpower = 0;
    int32_t m_iCombo = 0;
    bool m_bActive = false;
    float m_fTimer = 0;
    int32_t m_iMaxstack = 0;
    float m_fWindow = 0;  // seconds

    void InitCombopower(csHero* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                        float a, float b, const csSkillvalues::Acts* acts);
    // One main-weapon hit.
    void OnDamageMonster();
    // The bonus of a hit of that power; 0 while the combo is short.
    float ADDPOWER(float x) const;
    void FixedUpdate() override;

private:
    int32_t Threshold() const { return csSkillmissile::Trunc(DATA1()); }
};
