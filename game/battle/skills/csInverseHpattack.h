#pragma once
// INVERSEHPATTACK: main-weapon shots grow stronger the more HP the hero lost.
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csInverseHpattack : public csPassivecomponent {
public:
    float m_fAdddamage = 0;

    void InitInverseHpattack(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                             eng::Transform* anchor, float a, float b);
    float ADDDAMAGE() const { return m_fAdddamage; }
    // The HP fraction lost per step of the bonus.
    float INCREASEPER() const { return DATA1(); }
    // The bonus of a shot of that power at that HP fraction: whole steps of lost HP
    // x power x ADDDAMAGE %. A step of 0 or less gives none.
    float Bonus(double hpfraction, float power) const;
};
