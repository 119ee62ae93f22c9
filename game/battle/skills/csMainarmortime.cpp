/*
 * ShowStriker starts a one-second counter, CoArmortimer grants the armour when the count is
 * reached, and OnDamageHero takes it back and starts the count again. HideStriker ends both.
 * m_bActive records whether the raise is on the hero, so that it is taken back once per grant.
 */
#include "game/battle/skills/csMainarmortime.h"

#include <utility>

#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csStriker.h"

void csMainarmortime::InitMainarmortime(std::shared_ptr<const jsStrikerskill> row, csStriker* striker,
                                        csHero* hero) {
    Keep(std::move(row), striker, striker, hero);
}

void csMainarmortime::HeroEffect(const jsText& name) const {
    csHero* h = m_lpHero.get();
    if (h && name) ShowEffect(*name, h->gameObject(), MT0Time());
}

void csMainarmortime::ShowStriker() {
    m_bActive = false;
    if (m_lpStrikerskill) HeroEffect(m_lpStrikerskill->ATTACKDATA3);
    // Stopping the old timer before starting another keeps two counts from running side by side.
    StopCoroutine(kTimerTask);
    if (CanRun()) StartCoroutine(CoArmortimer(), kTimerTask);
}

eng::Task csMainarmortime::CoArmortimer() {
    int32_t count = 0;
    for (;;) {
        co_await eng::WaitSeconds(1.f);
        const csGameManager* gm = csGameManager::INSTANCE.get();
        // Seconds outside battle time pass without being counted.
        if (gm && gm->ISGAMETIMING()) ++count;
        // Data2 is cut to whole seconds: 5.9 needs 5 counted ones.
        if (!m_bActive && count >= static_cast<int32_t>(Data2())) {
            csHero* h = m_lpHero.get();
            if (!h) co_return;
            m_bActive = true;
            h->ARMORUPVALUE(h->ARMORUPVALUE() + Data1());
            if (const jsAttackMissile* m = MT0()) HeroEffect(m->ATTACKANINAME);
            // The timer ends once the armour is given; the next hit starts a new one.
            co_return;
        }
    }
}

void csMainarmortime::OnDamageHero() {
    if (m_bActive) {
        if (csHero* h = m_lpHero.get()) h->ARMORUPVALUE(h->ARMORUPVALUE() - Data1());
        if (const jsAttackMissile* m = MT0()) HeroEffect(m->AXISNAME);
    }
    m_bActive = false;
    StopCoroutine(kTimerTask);
    if (CanRun()) StartCoroutine(CoArmortimer(), kTimerTask);
}

void csMainarmortime::HideStriker() {
    StopCoroutine(kTimerTask);
    if (m_bActive)
        if (csHero* h = m_lpHero.get()) h->ARMORUPVALUE(h->ARMORUPVALUE() - Data1());
    // Taken back once: a hit after the leave must not take it back again.
    m_bActive = false;
}
