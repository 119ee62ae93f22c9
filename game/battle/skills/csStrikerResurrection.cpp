/*
 * Keeps a count of wave starts that a fatal hit spends whole: the hero is revived only when the
 * count has reached the row's threshold, and the count then starts again from 0.
 */
#include "game/battle/skills/csStrikerResurrection.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/csHero.h"
#include "game/battle/csStriker.h"

void csStrikerResurrection::InitStrikerResurrection(std::shared_ptr<const jsStrikerskill> row,
                                                    csStriker* striker, csHero* hero) {
    Keep(std::move(row), striker, striker, hero);
    // Needed() reads the row, so Keep must come first. Starting full lets even a fatal hit before
    // the first call-out revive.
    m_iWaves = Needed();
}

void csStrikerResurrection::OnDamageHero(bool dead) {
    csHero* h = m_lpHero.get();
    if (!dead || !h || !m_lpStrikerskill || m_iWaves < Needed()) return;
    m_iWaves = 0;
    h->SetHP(h->TOTALHP() * Data1());
    h->ActiveShieldPer(kShieldPer, kShieldTime, kShieldEffect, false);
    ShowEffect(Data3(), h->gameObject(), kEffectLife);
}
