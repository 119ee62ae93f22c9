/*
 * Stores the dice's two bonus values and rolls against the record's rate; the roll includes both
 * ends, so a rate of 100 hits every time.
 */
#include "game/battle/skills/csCriticaldice.h"

#include <utility>

#include "engine/util/Random.h"

void csCriticaldice::InitCriticaldice(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                                      float addcriticaldamage, float dicepower) {
    Keep(nullptr, std::move(skill), anchor);
    m_fAddcriticaldamage = addcriticaldamage;
    m_fDicepower = dicepower;
}

bool csCriticaldice::IsCritical() const { return eng::Random::Range(0.f, 100.f) <= CRITICALRATE(); }
