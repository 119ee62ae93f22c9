/*
 * Keeps the skill record and anchor and stores the sum of two quantities, so 10 and 5 give 15.
 */
#include "game/battle/skills/csActivepowerUp.h"

#include <utility>

void csActivepowerUp::InitActivepowerUp(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                                        float a, float b) {
    m_lpSkill = std::move(skill);
    m_tfAnchor = anchor;
    m_fPower = a + b;
}
