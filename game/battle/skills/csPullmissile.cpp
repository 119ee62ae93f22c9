/*
 * A touch enters a monster in m_hashPulled with a random anchor up to 2 units from the field and
 * raises its SPEEDDOWN by 1. FixedUpdate then draws the listed monsters to their anchors, and
 * OnDestroy lowers the value again. An entry therefore stands for a slow-down still owed back, so
 * the two must be made and undone together.
 */
#include "game/battle/skills/csPullmissile.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/util/Random.h"
#include "game/battle/csCharacter.h"
#include "game/battle/skills/csSkillvalues.h"

void csPullmissile::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->CompareTag("ENEMY")) return;
    csCharacter* unit = csSkillvalues::UnitOfCollider(other, true);
    if (!unit || unit->DEAD() || unit->OUT()) return;
    // A monster can touch the field again; a second entry would slow it twice and tug it towards
    // two anchors.
    if (std::any_of(m_hashPulled.begin(), m_hashPulled.end(),
                    [unit](const auto& e) { return e.first.get() == unit; }))
        return;
    // Added to the present value instead of set, so other slow-downs survive and overlapping
    // fields each take back their own 1.
    unit->SPEEDDOWN(unit->SPEEDDOWN() + 1.f);
    const float x = eng::Random::Range(-1.f, 1.f);
    const float y = eng::Random::Range(-1.f, 1.f);
    const eng::Vector3 dir = eng::Vector3{x, y, 0.f}.normalized();
    const float dist = eng::Random::Range(0.f, 2.f);
    m_hashPulled.emplace_back(unit, transform()->position() + dir * dist);
}

void csPullmissile::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime;
    for (auto& [ref, anchor] : m_hashPulled)
        if (csCharacter* unit = ref.get()) {
            const eng::Vector3 p = unit->transform()->position();
            const eng::Vector3 to = anchor - p;
            // Covers the fraction dt of what is left, so the pull weakens near the anchor: with a
            // step of 0.02 s, a monster 10 units away moves 0.2, then 0.196.
            unit->transform()->SetPosition(p + to.normalized() * (to.magnitude() * dt));
        }
}

void csPullmissile::OnDestroy() {
    for (auto& [ref, anchor] : m_hashPulled)
        if (csCharacter* unit = ref.get()) unit->SPEEDDOWN(unit->SPEEDDOWN() - 1.f);
    m_hashPulled.clear();
}
