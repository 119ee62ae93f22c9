/*
 * Damages foes that enter the zone and, when m_bCapture is set, stops the survivors and hangs them
 * under the zone's first child. m_arrCaptured lists the units held, and OnDestroy uses it to
 * release or kill them. Start must have found the child first; until then OnTriggerEnter2D ignores
 * contacts.
 */
#include "game/battle/skills/csCollisionmagnet.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"

void csCollisionmagnet::InitCollisionmaget(std::shared_ptr<const jsOperatorskill> skill, csCharacter* owner,
                                           float damage, bool capture) {
    m_lpSkill = std::move(skill);
    m_lpOwner = owner;
    m_fDamage = damage;
    m_bCapture = capture;
}

void csCollisionmagnet::Start() { m_objCapture = gameObject()->GetChild(0); }

void csCollisionmagnet::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!m_objCapture || !other || !(other->CompareTag("ENEMY") || other->CompareTag("HERO"))) return;
    csCharacter* unit = csSkillvalues::UnitOfCollider(other);
    csCharacter* owner = m_lpOwner.get();
    if (!unit || !csSkillvalues::IsFoe(owner, unit)) return;
    if (unit->ISDANGLE() && !unit->ISHEAD()) return;
    // A unit already held may trigger again; a second pass would hurt it and add the turn slow
    // twice.
    if (std::any_of(m_arrCaptured.begin(), m_arrCaptured.end(),
                    [unit](const auto& r) { return r.get() == unit; }))
        return;
    const bool killed = unit->Damage(-1, nullptr, owner, m_fDamage, false, 0.f, 0.f, 0.f, false,
                                     csSkillvalues::ATTACK_SKILL, false);
    if (killed || !m_bCapture) return;
    // Speed is set outright, while the turn slow is added: with ATTACKDATA2 = 0.3 it is 0.7, and
    // the release subtracts the same 0.7.
    unit->SPEEDDOWN(1.f);
    unit->ROTATEDOWN(unit->ROTATEDOWN() + Turnslow());
    m_arrCaptured.emplace_back(unit);
    unit->gameObject()->SetParent(m_objCapture.get(), true);
}

void csCollisionmagnet::OnDestroy() {
    csGameManager* gm = csGameManager::INSTANCE.get();
    for (eng::Ref<csCharacter>& r : m_arrCaptured) {
        csCharacter* unit = r.get();
        if (!unit || unit->DEAD()) continue;
        if (gm && gm->ISGAMETIMING()) {
            unit->SPEEDDOWN(0.f);
            unit->ROTATEDOWN(unit->ROTATEDOWN() - Turnslow());
            // Survivors move back under the enemy manager so that they no longer belong to the
            // zone being destroyed.
            unit->gameObject()->SetParent(gm->m_EnemyManager.get(), true);
        } else {
            unit->DeadMonster(false, m_lpOwner.get());
        }
    }
    m_arrCaptured.clear();
    csSkillcomponent::OnDestroy();
}
