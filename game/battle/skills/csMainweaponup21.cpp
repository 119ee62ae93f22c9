/*
 * Adds two values into one power at set-up and pays it out only while the target's HP ratio is low
 * enough.
 */
#include "game/battle/skills/csMainweaponup21.h"

#include <utility>

#include "game/battle/csHero.h"

void csMainweaponup21::InitMainweaponup(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                                        eng::Transform* anchor, float a, float b) {
    Keep(owner, std::move(skill), anchor);
    m_fAddpower = a + b;
}

float csMainweaponup21::ADDPOWER(float hpratio, float weaponpower) const {
    // A ratio equal to DATA1() still pays.
    if (hpratio > DATA1()) return 0;
    return ADDPOWEROF(m_fAddpower) + m_fAddpower * weaponpower;
}
