/*
 * InitMove creates a pivot under the owner and parents the striker to it at RADIUS, so turning the
 * pivot carries the striker round. The pivot is also listed in the hero's m_hashOutobjects, and
 * DropPivot removes that entry together with the pivot, both on a new set-up and on destruction.
 */
#include "game/battle/csStrikermoveSatellite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"

namespace {
constexpr float kDegToRad = 0.017453292f;

// Null when the owner is gone or carries no hero; callers then skip the table.
csHero* HeroOn(const eng::Ref<eng::GameObject>& owner) {
    eng::GameObject* o = owner.get();
    return o ? o->GetComponent<csHero>() : nullptr;
}
}  // namespace

void csStrikermoveSatellite::InitMove(eng::GameObject* owner,
                                      std::shared_ptr<const jsStrikermovedata> record) {
    m_objOwner = owner;
    m_lpMovedata = std::move(record);
    const jsStrikermovedata* r = m_lpMovedata.get();
    if (!owner || !r) {
        eng::Debug::LogWarning("striker satellite mover: no owner or no move record");
        return;
    }
    // A second set-up replaces the pivot rather than leaving the first behind.
    DropPivot(true);
    const float a = r->ANGLE * kDegToRad;
    eng::GameObject* pivot = eng::GameObject::Create("satellite", owner);
    pivot->transform()->SetLocalPosition({r->DIST * std::cos(a), r->DIST * std::sin(a), 0.f});
    m_objPivot = pivot;
    transform()->SetParent(pivot->transform(), true);
    // With DIST 2, ANGLE 90 and RADIUS 3, an owner at (1, 0) puts the pivot at (1, 2) and the
    // striker at (4, 2).
    transform()->SetLocalPosition({r->RADIUS, 0.f, 0.f});
    if (csHero* hero = HeroOn(m_objOwner)) hero->m_hashOutobjects.emplace_back(pivot, owner->transform());
}

void csStrikermoveSatellite::FixedUpdate() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* pivot = m_objPivot.get();
    const jsStrikermovedata* r = m_lpMovedata.get();
    if (!gm || !gm->ISWAVING() || !m_objOwner || !pivot || !r) return;
    // Read before the pivot turns, because the striker is its child and would turn with it.
    const eng::Quaternion keep = transform()->rotation();
    pivot->transform()->Rotate(0.f, 0.f, r->SPEED * eng::Time::deltaTime);
    transform()->SetRotation(keep);
}

void csStrikermoveSatellite::OnDestroy() { DropPivot(false); }

// keepStriker unparents the striker first, so that destroying the pivot does not take it along
// when a new pivot is to follow.
void csStrikermoveSatellite::DropPivot(bool keepStriker) {
    eng::GameObject* pivot = m_objPivot.get();
    if (!pivot) return;
    // The entry goes before the pivot does, so the table keeps no reference to a destroyed object.
    if (csHero* hero = HeroOn(m_objOwner))
        std::erase_if(hero->m_hashOutobjects, [pivot](const auto& e) { return e.first == pivot; });
    if (keepStriker && transform()->parent() == pivot->transform()) transform()->SetParent(nullptr, true);
    eng::Destroy(pivot);
    m_objPivot = nullptr;
}
