/*
 * InitKnockback stores the wave's values and its starting point, FixedUpdate carries it forward
 * until its reach is used up, and the trigger handler applies damage, effect, slows and push to a
 * foe, in that order.
 */
#include "game/battle/skills/csKnockback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/data/jsBattlerecords.h"

void csKnockback::InitKnockback(csCharacter* owner, const jsMissiledata* data, float speed, float push,
                                float reach, float coefficient, float power, float slow, float turnslow,
                                float slowtime, float addpower) {
    m_lpOwner = owner;
    m_strEffect = data ? data->EFFECTRES : std::nullopt;
    m_fSpeed = speed;
    m_fPush = push;
    m_fReach = reach;
    m_fCoefficient = coefficient;
    m_fPower = power;
    m_fSlow = slow;
    m_fTurnslow = turnslow;
    m_fSlowtime = slowtime;
    m_fAddpower = addpower;
    // Reach is measured from here, so the object must be in its place before this call.
    m_vStart = transform()->position();
}

void csKnockback::FixedUpdate() {
    eng::Transform* t = transform();
    // Moves along the object's own up axis: at speed 10 and a 0.02 s step that is 0.2 per step, so
    // a reach of 5 takes about 25 steps.
    t->Translate(t->up() * (m_fSpeed * eng::Time::fixedDeltaTime), eng::Space::World);
    // The wave may ride on a child of the object the skill spawned: that object goes.
    if ((t->position() - m_vStart).magnitude() >= m_fReach) eng::Destroy(t->root()->gameObject());
}

void csKnockback::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !(other->CompareTag("ENEMY") || other->CompareTag("HERO"))) return;
    csCharacter* owner = m_lpOwner.get();
    csCharacter* unit = csSkillvalues::UnitOfCollider(other);
    // Units still appearing, already dead or out are passed over, so they get neither damage nor
    // push.
    if (!csSkillvalues::IsFoe(owner, unit) || unit->APPEAR() || unit->DEAD() || unit->OUT()) return;
    unit->Damage(-1, nullptr, owner, SKILLPOWER(), false, 0.f, 0.f, 0.f, false, csSkillvalues::ATTACK_SKILL,
                 false);
    if (m_strEffect)
        if (csGameManager* gm = csGameManager::INSTANCE.get())
            gm->CreateEffect(*m_strEffect, other->transform()->position(), 1.f);
    unit->StartSpeeddown(m_fSlow, m_fSlowtime);
    unit->StartRotatedown(m_fTurnslow, m_fSlowtime);
    eng::Vector3 dir = unit->transform()->position() - transform()->position();
    // The push points away from the wave's position rather than along its flight, and dropping z
    // before normalizing keeps its full strength in the plane.
    dir.z = 0.f;
    unit->StartKnockback(dir.normalized(), m_fPush);
}
