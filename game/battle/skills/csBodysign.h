#pragma once
// BODYSIGN: ramming damage, crash armour, and a heal on the third ram in a row
// of the same unit.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "game/battle/skills/csSkillmissile.h"

class csBodysign : public csPassivecomponent {
public:
    float m_fBodypower = 0;
    eng::Ref<csCharacter> m_lpLastenemy;
    int32_t m_iCrash = 0;

    void InitBodysign(csHero* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                      float power, float coefficient);
    float BODYDAMAGE() const { return m_fBodypower + ADDPOWEROF(m_fBodypower); }
    // The crash-armour raise rate.
    float ADDBODYARMORUP() const { return DATA1(); }
    // Counts a ram of the unit; the count so far.
    int32_t CrashEnemy(csCharacter* unit);
};
