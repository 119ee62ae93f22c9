/*
 * Adds speed and turn rate to the hero on show and removes them on hide, with m_bActive keeping
 * repeated events from stacking.
 */
#include "game/battle/skills/csStrikerMoveup2.h"

#include <utility>

#include "game/battle/csHero.h"
#include "game/battle/csStriker.h"

void csStrikerMoveup2::InitStrikerMoveup(std::shared_ptr<const jsStrikerskill> row, csStriker* striker,
                                         csHero* hero) {
    Keep(std::move(row), striker, striker, hero);
}

void csStrikerMoveup2::ShowStriker() {
    csHero* h = m_lpHero.get();
    if (m_bActive || !h) return;
    h->SPEEDUPVALUE(h->SPEEDUPVALUE() + Data1());
    // Kept for the leave: 100 x 0.2 adds 20, but computing it again from 120 would remove 24.
    m_fTurnbonus = h->TURNING() * Data2();
    h->TURNING(h->TURNING() + m_fTurnbonus);
    m_bActive = true;
}

void csStrikerMoveup2::HideStriker() {
    if (m_bActive)
        if (csHero* h = m_lpHero.get()) {
            h->SPEEDUPVALUE(h->SPEEDUPVALUE() - Data1());
            h->TURNING(h->TURNING() - m_fTurnbonus);
        }
    m_bActive = false;
}
