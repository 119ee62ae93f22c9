/*
 * Slows the movement and turning of an ENEMY unit that touches the trigger, unless it is dead or
 * out. A rate of 0 or less leaves that slow out.
 */
#include "game/battle/csKnockbackStrike.h"

#include "engine/physics/Collider2D.h"
#include "game/battle/csCharacter.h"
#include "game/battle/skills/csSkillvalues.h"

void csKnockbackStrike::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->CompareTag("ENEMY")) return;
    csCharacter* unit = csSkillvalues::UnitOfCollider(other, true);
    if (!unit || unit->DEAD() || unit->OUT()) return;
    if (m_fSpeeddownrate > 0.f) unit->StartSpeeddown(m_fSpeeddownrate, m_fSpeeddowntime);
    if (m_fRotatedownrate > 0.f) unit->StartRotatedown(m_fRotatedownrate, m_fRotatedowntime);
}
