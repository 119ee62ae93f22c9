/*
 * Raises three stats of the hero on each reload and takes the same amounts off when the timer
 * ends. m_bActive tells whether a raise is still on the hero.
 */
#include "game/battle/skills/csReloadbuff.h"

#include <utility>

#include "game/battle/csHero.h"

void csReloadbuff::InitReloadbuff(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                                  eng::Transform* anchor, float basepower, float coefficient, float rate) {
    Keep(owner, std::move(skill), anchor);
    m_fPassiveadd = basepower + coefficient * 0.01f;
    m_fDamagereduce = DATA2() * rate;
}

void csReloadbuff::ReloadBullet() {
    StopCoroutine(kBuffTask);
    StartCoroutine(CoBuff(), kBuffTask);
}

void csReloadbuff::Raise(float sign) {
    csHero* h = HERO();
    if (!h) return;
    h->SPEED(h->SPEED() + sign * DATA1());
    h->DAMAGEREDUCEUPVALUE(h->DAMAGEREDUCEUPVALUE() + sign * m_fDamagereduce);
    h->PASSIVEADDPER(h->PASSIVEADDPER() + sign * m_fPassiveadd);
}

eng::Task csReloadbuff::CoBuff() {
    // A restart stops the old coroutine before it reaches its own lowering, so the raise it left
    // is taken off here first.
    if (m_bActive) Raise(-1.f);
    m_bActive = true;
    Raise(1.f);
    const jsAttackMissile* m = MT0();
    co_await eng::WaitSeconds(m ? m->TIME : 0.f);
    Raise(-1.f);
    m_bActive = false;
}
