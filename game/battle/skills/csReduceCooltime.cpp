/*
 * Lends weapon power to the striker that follows and shortens cooldowns on a call-out. ShowStriker
 * and HideStriker both begin with DropPartner, so at most one loan is open, held in m_lpPartner
 * and m_fBoost.
 */
#include "game/battle/skills/csReduceCooltime.h"

#include <utility>

#include "game/battle/csHero.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csStriker.h"

void csReduceCooltime::InitReduceCooltime(std::shared_ptr<const jsStrikerskill> row, csStriker* striker,
                                          csHero* hero) {
    Keep(std::move(row), striker, striker, hero);
}

void csReduceCooltime::DropPartner() {
    // Takes back the stored amount instead of working it out again, since the partner's power may
    // have changed meanwhile.
    if (csStriker* p = m_lpPartner.get()) p->WEAPONPOWER(p->WEAPONPOWER() - m_fBoost);
    m_lpPartner = nullptr;
    m_fBoost = 0.f;
}

void csReduceCooltime::ShowStriker() {
    DropPartner();
    csHero* h = m_lpHero.get();
    if (!h) return;
    // The cut is a share of what remains: with 0.25, 8 s become 6 s.
    for (size_t i = 0; i < h->m_objStrikers.size(); ++i)
        if (h->m_objStrikers[i]) h->m_fStrikercooltime[i] -= h->m_fStrikercooltime[i] * Data1();
}

void csReduceCooltime::HideStriker(csStriker* next) {
    DropPartner();
    const jsAttackMissile* m = MT0();
    if (!next || !m || !next->STRIKERDATA() || next->STRIKERDATA()->ELEMENT != static_cast<int32_t>(Data2()))
        return;
    // Reckoned after DropPartner, so a striker boosted twice running does not get a boost on its
    // old boost.
    m_fBoost = next->WEAPONPOWER() * m->POWER;
    next->WEAPONPOWER(next->WEAPONPOWER() + m_fBoost);
    m_lpPartner = next;
}
