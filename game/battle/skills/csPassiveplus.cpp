/*
 * Rounds the product up before adding the extra, which keeps its fraction: 1.5 x 3 with an extra
 * of 0.5 gives 5 + 0.5 = 5.5.
 */
#include "game/battle/skills/csPassiveplus.h"

#include <cmath>
#include <utility>

#include "game/battle/csHero.h"

void csPassiveplus::InitPassiveplus(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                                    eng::Transform* anchor, float a, float b, float extra) {
    Keep(owner, std::move(skill), anchor);
    m_fPassiveplus = std::ceil(a * b) + extra;
}
