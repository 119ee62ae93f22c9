/*
 * Raises the striker's weapon power at setup when mission and element fit, and shifts the hero's
 * speed on the first show or hide only.
 */
#include "game/battle/skills/csStrikerMoveup.h"

#include <utility>

#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csStriker.h"

void csStrikerMoveup::InitStrikerMoveup(std::shared_ptr<const jsStrikerskill> row, csStriker* striker,
                                        csHero* hero) {
    Keep(std::move(row), striker, striker, hero);
    const csGameManager* gm = csGameManager::INSTANCE.get();
    // Data2 loses its fraction, so 2.9 fits element 2. A POWER of 0.2 turns 50 into 60.
    if (striker && gm && gm->BATTLETYPE() == kMission && gm->ELEMENT() == static_cast<int32_t>(Data2()))
        striker->WEAPONPOWER(striker->WEAPONPOWER() + striker->WEAPONPOWER() * POWERUP());
}

float csStrikerMoveup::POWERUP() const {
    const jsAttackMissile* m = MT0();
    return m ? m->POWER : 0.f;
}

void csStrikerMoveup::Once(float change) {
    if (m_bDone) return;
    m_bDone = true;
    if (csHero* h = m_lpHero.get()) h->SPEEDUPVALUE(h->SPEEDUPVALUE() + change);
}
