/*
 * InitInverseHpattack rounds a * b up to a whole percentage, and Bonus multiplies it by the steps
 * of lost HP.
 */
#include "game/battle/skills/csInverseHpattack.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/battle/csHero.h"

void csInverseHpattack::InitInverseHpattack(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                                            eng::Transform* anchor, float a, float b) {
    Keep(owner, std::move(skill), anchor);
    m_fAdddamage = std::ceil(a * b);
}

float csInverseHpattack::Bonus(double hpfraction, float power) const {
    const float per = INCREASEPER();
    // A step of 0 would be infinitely many steps.
    if (!(per > 0.f) || !std::isfinite(hpfraction)) return 0.f;
    // With 0.45 HP left and a step of 0.125, 0.55 / 0.125 = 4.4 gives 4 steps. HP above full gives
    // 0.
    const double steps = std::clamp(std::trunc((1.0 - hpfraction) / per), 0.0, 1e6);
    return static_cast<float>(steps) * power * m_fAdddamage * 0.01f;
}
