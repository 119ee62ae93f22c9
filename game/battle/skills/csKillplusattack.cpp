/*
 * DeadMonster raises the stack and opens the window, and FixedUpdate closes it, clearing stack,
 * marker and flag together. InitKillplusattack has to run first, since kills are ignored until a
 * skill record is kept.
 */
#include "game/battle/skills/csKillplusattack.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "game/battle/csCharacter.h"

void csKillplusattack::InitKillplusattack(std::shared_ptr<const jsOperatorskill> skill,
                                          eng::Transform* anchor, float a, float b) {
    Keep(nullptr, std::move(skill), anchor);
    m_fAdddamage = a + b;
    // The marker is optional: each early return below leaves m_objMarker empty, and stacking still
    // works because the record and bonus are already set.
    eng::GameObject* atk = gameObject()->FindChild("Atk");
    if (!atk) {
        eng::Debug::LogError("kill-stack passive: its object has no \"Atk\" child, no marker");
        return;
    }
    const eng::ObjectTemplate* tmpl = csSkillmissile::Template(m_lpSkill->ATTACKDATA3);
    if (!tmpl) return;
    eng::GameObject* marker = eng::Instantiate(tmpl, atk, atk->transform()->position(), {});
    if (!marker) return;
    marker->transform()->SetLocalScale({1.f, 1.f, 1.f});
    marker->SetActive(false);
    m_objMarker = marker;
    OwnSpawned(marker);
}

void csKillplusattack::ShowMarker(bool on) {
    if (eng::GameObject* m = m_objMarker.get()) m->SetActive(on);
}

void csKillplusattack::DeadMonster(const csCharacter* unit) {
    if (!unit || !m_lpSkill) return;
    if (eng::Vector3::Distance(unit->transform()->position(), transform()->position()) > DATA1()) return;
    ShowMarker(true);
    const jsAttackMissile* m = MT0();
    // SHOOTCOUNT caps the stack: at 2, a third kill gives min(3, 2) = 2. Without a missile row the
    // cap is 0.
    m_iStack = std::min(m_iStack + 1, m ? m->SHOOTCOUNT : 0);
    // Later kills add to the stack but do not restart the timer.
    if (!m_bActive) {
        m_fTimer = 0;
        m_bActive = true;
    }
}

void csKillplusattack::FixedUpdate() {
    if (!m_bActive) return;
    m_fTimer += eng::Time::deltaTime;
    const jsAttackMissile* m = MT0();
    if (m_fTimer < (m ? m->TIME : 0.f)) return;
    m_iStack = 0;
    ShowMarker(false);
    m_bActive = false;
}
