/*
 * Keeps the record and works out the close-range bonus damage once, rounded up to a whole number.
 */
#include "game/battle/skills/csDistcritical.h"

#include <cmath>
#include <utility>

void csDistcritical::InitDistcritical(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                                      float a, float b) {
    Keep(nullptr, std::move(skill), anchor);
    m_fAdddamage = std::ceil(a * b);
}
