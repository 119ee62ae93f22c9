/*
 * Ties the passive to its skill record and anchor, without an owner, and stores the maximum
 * energy.
 */
#include "game/battle/skills/csMainweaponup.h"

#include <utility>

void csMainweaponup::InitMainweaponup(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                                      float /*a*/, float /*b*/, float maxenergy) {
    Keep(nullptr, std::move(skill), anchor);
    m_fMaxenergy = maxenergy;
}
