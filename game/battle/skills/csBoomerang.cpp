/*
 * Flies a blade through three phases and damages foes on contact. InitBoomerang stores the values
 * and takes the current position as the start, so the object must be in place before the call.
 * FixedUpdate moves it by the rule of the current phase, and OnTriggerEnter2D works the same in
 * every phase: damage, effect, slow, then ailments.
 */
#include "game/battle/skills/csBoomerang.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/util/Random.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWeirdtag.h"
#include "game/data/jsBattlerecords.h"

void csBoomerang::InitBoomerang(csCharacter* owner, std::shared_ptr<const jsMissiledata> data, float speed,
                                float brake, float reach, float coefficient, float power, float slow,
                                float slowtime, float slowedbonus, float addpower,
                                const std::vector<csWeirdtag>* weirds) {
    m_lpOwner = owner;
    m_lpMissiledata = std::move(data);
    m_fSpeed = speed;
    m_fBrake = brake;
    m_fReach = reach;
    m_fCoefficient = coefficient;
    m_fPower = power;
    m_fSlow = slow;
    m_fSlowtime = slowtime;
    m_fSlowedbonus = slowedbonus;
    m_fAddpower = addpower;
    m_bWeirds = weirds != nullptr;
    m_arrWeirds.clear();
    if (weirds) m_arrWeirds = *weirds;
    m_vStart = transform()->position();
    m_iPhase = 0;
}

void csBoomerang::FixedUpdate() {
    csCharacter* owner = m_lpOwner.get();
    // With no owner left there is nothing to fly back to, so the blade goes in whatever phase it
    // is.
    if (!owner) {
        eng::Destroy(gameObject());
        return;
    }
    const float dt = eng::Time::fixedDeltaTime;
    eng::Transform* t = transform();
    if (m_iPhase == 0) {
        t->Translate(t->up() * (m_fSpeed * dt), eng::Space::World);
        if ((t->position() - m_vStart).magnitude() >= m_fReach) m_iPhase = 1;
    } else if (m_iPhase == 1) {
        // The brake comes off once per physics step and isn't scaled by dt: speed 10 with brake
        // 0.5 stops after 20 steps.
        m_fSpeed = std::max(0.f, m_fSpeed - m_fBrake);
        t->Translate(t->up() * (m_fSpeed * dt), eng::Space::World);
        if (m_fSpeed <= 0.f) m_iPhase = 2;
    } else {
        // The same value now speeds the blade up at each step, with no upper limit.
        m_fSpeed = std::max(0.f, m_fSpeed + m_fBrake);
        const eng::Vector3 e = t->eulerAngles();
        // The blade travels along its up axis, so it is turned anew at each step to follow an
        // owner who moves.
        t->SetEulerAngles(
            {e.x, e.y,
             Reduce360(csGameManager::GetAngle(t->position() - owner->transform()->position()) + 90.f)});
        t->Translate(t->up() * (m_fSpeed * dt), eng::Space::World);
        if ((t->position() - owner->transform()->position()).magnitude() < 1.f) eng::Destroy(gameObject());
    }
}

void csBoomerang::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !(other->CompareTag("ENEMY") || other->CompareTag("HERO"))) return;
    csCharacter* owner = m_lpOwner.get();
    csCharacter* unit = csSkillvalues::UnitOfCollider(other);
    if (!csSkillvalues::IsFoe(owner, unit) || unit->APPEAR() || unit->DEAD() || unit->OUT()) return;
    float d = SKILLPOWER();
    // Read before StartSpeeddown below, so this contact's own slow doesn't earn the bonus. With
    // power 100 and a bonus of 0.3, a foe already slowed takes 130.
    if (unit->SPEEDDOWN() > 0.f) d += d * m_fSlowedbonus;
    unit->Damage(0, transform(), owner, d, false, 0.f, 0.f, 0.f, false, csSkillvalues::ATTACK_SKILL, false);
    if (m_lpMissiledata && m_lpMissiledata->EFFECTRES)
        if (csGameManager* gm = csGameManager::INSTANCE.get())
            gm->CreateEffect(*m_lpMissiledata->EFFECTRES, other->transform()->position(), 1.f);
    unit->StartSpeeddown(m_fSlow, m_fSlowtime);
    // The damage above may have killed the unit, and a dead one gets no ailments.
    if (unit->DEAD() || !m_bWeirds) return;
    // The list is a reused member, so names from the last contact are cleared first; PutWeird then
    // sees only what this contact has applied so far.
    m_lstApplied.clear();
    for (const csWeirdtag& tag : m_arrWeirds) {
        if (!tag.Roll()) continue;
        if (unit->PutWeird(tag, tag.m_fPower * tag.m_fRate, tag.m_lpAttacker.get(), tag.m_iRangetype,
                           &m_lstApplied))
            m_lstApplied.push_back(*tag.TYPE);
    }
}
