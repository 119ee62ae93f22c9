/*
 * Runs a timer through three states: waiting, healing, resting and back to waiting. RecoverUpdate
 * adds the step time, and each change of state zeroes the timer, so every state measures its own
 * length. Damaged touches the timer only while waiting, so a hit doesn't break off healing or
 * rest.
 */
#include "game/battle/skills/csAutoRecover.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/csHero.h"

void csAutoRecover::InitAutoRecover(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                                    eng::Transform* anchor, float heal, const csSkillvalues::Acts* acts) {
    Keep(owner, std::move(skill), anchor);
    m_fHeal = heal;
    m_fTimer = 0;
    m_iState = kWaiting;
    m_iTick = 0;
    const jsAttackMissile* m = MT0();
    m_fResttime = csSkillvalues::ApplyActs(acts, "MISSILETYPE[0].TIME", m ? m->TIME : 0.f);
    m_fWaittime = csSkillvalues::ApplyActs(acts, "SKILLDELTATIME1.CHANGE", DATA1());
    // The effect is created once, hidden, and later only switched on and off. Without an anchor or
    // a template, healing runs with no effect.
    if (const eng::ObjectTemplate* tmpl = anchor ? csSkillmissile::Template(m_lpSkill->ATTACKDATA3) : nullptr)
        if (eng::GameObject* fx = eng::Instantiate(tmpl, anchor->gameObject(), anchor->position(), {})) {
            fx->SetActive(false);
            m_objEffect = fx;
            OwnSpawned(fx);
        }
}

void csAutoRecover::ShowEffect(bool on) {
    if (eng::GameObject* fx = m_objEffect.get()) fx->SetActive(on);
}

void csAutoRecover::RecoverUpdate() {
    m_fTimer += eng::Time::deltaTime;
    switch (m_iState) {
        case kWaiting:
            if (m_fTimer < m_fWaittime) return;
            m_fTimer = 0;
            m_iState = kHealing;
            ShowEffect(true);
            return;
        case kHealing: {
            // The first tick comes a full second after healing starts: a SHOOTCOUNT of 3 heals at
            // 1, 2 and 3 seconds, then the rest begins.
            if (m_fTimer < 1.f) return;
            if (csHero* h = HERO()) h->Heal(m_fHeal);
            m_fTimer = 0;
            ++m_iTick;
            const jsAttackMissile* m = MT0();
            // With no row the count is 0, so healing ends after its first tick.
            if (m_iTick < (m ? m->SHOOTCOUNT : 0)) return;
            m_iState = kResting;
            m_iTick = 0;
            ShowEffect(false);
            return;
        }
        default:
            if (m_fTimer < m_fResttime) return;
            m_fTimer = 0;
            m_iState = kWaiting;
    }
}

void csAutoRecover::Damaged() {
    if (m_iState == kWaiting) m_fTimer = 0;
}
