/*
 * Gathers foes inside its trigger circle during an arming time, then sends its parent object after
 * a target. The trigger handlers add and remove units in m_arrUnits until m_bChasing is set; from
 * then on the list is left alone, FixedUpdate does nothing, and CoChase does the moving.
 */
#include "game/battle/skills/csChase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/csCharacter.h"
#include "game/battle/skills/csSkillvalues.h"

void csChase::InitChase(float armtime, float speed, float radius, csCharacter* owner) {
    m_fArmtime = armtime;
    m_fSpeed = speed;
    m_lpOwner = owner;
    m_fElapsed = 0;
    m_bChasing = false;
    if (auto* circle = GetComponent<eng::CircleCollider2D>()) circle->SetRadius(radius);
}

void csChase::OnTriggerEnter2D(eng::Collider2D* other) {
    if (m_bChasing || !m_lpOwner || !other || !(other->CompareTag("ENEMY") || other->CompareTag("HERO")))
        return;
    csCharacter* unit = csSkillvalues::UnitOfCollider(other);
    if (!csSkillvalues::IsFoe(m_lpOwner.get(), unit) || unit->DEAD()) return;
    // Without this check a unit entering with more than one collider would be listed twice.
    if (std::any_of(m_arrUnits.begin(), m_arrUnits.end(), [unit](const auto& r) { return r.get() == unit; }))
        return;
    m_arrUnits.emplace_back(unit);
}

void csChase::OnTriggerExit2D(eng::Collider2D* other) {
    if (m_bChasing || !other || !(other->CompareTag("ENEMY") || other->CompareTag("HERO"))) return;
    csCharacter* unit = csSkillvalues::UnitOfCollider(other, true);
    std::erase_if(m_arrUnits, [unit](const auto& r) { return r.get() == unit; });
}

void csChase::FixedUpdate() {
    if (m_bChasing) return;
    m_fElapsed += eng::Time::fixedDeltaTime;
    // Once armed, the list is looked through at every step. If no unit fits, m_bChasing stays
    // false, so a foe that enters later can still start the chase.
    if (m_fElapsed < m_fArmtime) return;
    for (const eng::Ref<csCharacter>& r : m_arrUnits) {
        csCharacter* unit = r.get();
        if (!unit || unit->DEAD() || unit->APPEAR()) continue;
        m_bChasing = true;
        StartCoroutine(CoChase(r), "CoChase");
    }
}

eng::Task csChase::CoChase(eng::Ref<csCharacter> target) {
    // The target is checked again each frame, and the chase ends when it is gone or its object is
    // inactive.
    while (target && target->gameObject()->activeInHierarchy()) {
        if (eng::Transform* mine = transform()->parent()) {
            const eng::Vector3 p = mine->position();
            const eng::Vector3 to = target->transform()->position() - p;
            const float step = m_fSpeed * eng::Time::deltaTime;
            // Within one step the parent lands exactly on the target and doesn't overshoot: speed
            // 10 and a 0.02 s frame give a step of 0.2, which closes a gap of 0.15 at once.
            mine->SetPosition(to.magnitude() <= step ? target->transform()->position()
                                                     : p + to.normalized() * step);
        }
        co_await eng::NextFrame();
    }
}
