/*
 * Drives two collider radii from the weapon row's DIST. Init caches the missile row, ShowStriker
 * widens both circles and opens the window, and HideStriker, which CloseWindow also calls, writes
 * the plain range back.
 */
#include "game/battle/skills/csTimelimitWeapondist.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csStriker.h"

namespace {
constexpr float kBodyMelee = 0.6f, kBodyRange = 0.35f;  // body radius per sensor radius
}

void csTimelimitWeapondist::InitTimelimitWeapondist(std::shared_ptr<const jsStrikerskill> row,
                                                    csStriker* striker) {
    Keep(std::move(row), striker, striker, nullptr);
    const jsAttackMissile* m = MT0();
    m_lpMissiledata = m ? MissileRow(m->UNIQINDEX) : nullptr;
}

const jsStrikerWeapondata* csTimelimitWeapondist::WeaponRow() const {
    const csStriker* s = m_lpStriker.get();
    if (!s) return nullptr;
    if (const csJsondatas* data = csJsondatas::INSTANCE.get()) {
        const auto it = data->m_hashStrikerWeapons.find(s->UNIQINDEX());
        if (it != data->m_hashStrikerWeapons.end() && it->second) return it->second.get();
    }
    return s->WEAPONDATA();
}

void csTimelimitWeapondist::SetReach(float dist) {
    csStriker* s = m_lpStriker.get();
    if (!s) return;
    if (csCollisionManager* sensor = s->MYGAMEMANAGER())
        if (auto* circle = sensor->GetComponent<eng::CircleCollider2D>()) circle->SetRadius(dist);
    if (eng::Transform* axis = s->m_tfAxis.get())
        if (auto* body = axis->GetComponent<eng::CircleCollider2D>())
            body->SetRadius(dist * (s->RANGETYPE() == 0 ? kBodyMelee : kBodyRange));
}

void csTimelimitWeapondist::ShowStriker() {
    // Starts from the row's DIST, not the current radius, so repeated call-outs do not add up.
    if (const jsStrikerWeapondata* w = WeaponRow()) SetReach(w->DIST + Data1());
    OpenWindow(MT0Time());
}

void csTimelimitWeapondist::HideStriker() {
    // With the window already closed the colliders are left alone, so a second call changes
    // nothing.
    if (!m_bWindow) return;
    if (const jsStrikerWeapondata* w = WeaponRow()) SetReach(w->DIST);
    m_bWindow = false;
}
