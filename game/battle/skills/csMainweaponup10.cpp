/*
 * Turns two factors into a share of power in whole hundredths.
 */
#include "game/battle/skills/csMainweaponup10.h"

#include <cmath>
#include <utility>

void csMainweaponup10::InitMainweaponup(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                                        float a, float b) {
    Keep(nullptr, std::move(skill), anchor);
    // Rounds up before scaling, so 0.5 x 3 gives 2 and then 0.02.
    m_fAddpower = std::ceil(a * b) * 0.01f;
}
