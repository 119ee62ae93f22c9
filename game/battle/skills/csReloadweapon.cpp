/*
 * Works out the shot power and count once at init; WEAPONPOWER asks the owner for its passive
 * bonus on each call.
 */
#include "game/battle/skills/csReloadweapon.h"

#include <utility>

#include "game/battle/csHero.h"

void csReloadweapon::InitAddweapon(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                                   eng::Transform* anchor, float coefficient, float /*rate*/,
                                   float /*levelquotient*/, float weaponpower,
                                   const csSkillvalues::Acts* acts) {
    Keep(owner, std::move(skill), anchor);
    const jsAttackMissile* m = MT0();
    // Without a first missile row the power is 0, and the coefficients change nothing.
    m_fPower = (m ? m->POWER : 0.f) * coefficient * weaponpower;
    m_iShootcount = csSkillvalues::AddCount(acts, "MISSILECOUNT1.CHANGE", csSkillmissile::Trunc(DATA1()));
}

float csReloadweapon::WEAPONPOWER() const { return m_fPower + ADDPOWEROF(m_fPower); }
