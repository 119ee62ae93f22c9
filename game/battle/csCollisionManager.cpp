/*
 * Keeps the list of enemy collider transforms inside a unit's trigger circle and answers which are
 * in range and which is closest. Trigger enter and exit events fill and empty the list, while the
 * queries check each entry again, since a listed unit may have died or gone since it entered. The
 * range functions set the circle's radius from the weapon tables or shrink it to zero, each
 * together with the matching call on the unit itself.
 */
#include "game/battle/csCollisionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csHero.h"
#include "game/battle/csMonster.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csWorm.h"
#include "game/data/csJsondatas.h"

namespace {

// Colliders sit two levels below their unit, so this is the step from a collider to the object
// holding the unit. Gives null if either level is absent.
eng::GameObject* Grandparent(const eng::GameObject* obj) {
    eng::GameObject* p = obj ? obj->parent() : nullptr;
    return p ? p->parent() : nullptr;
}

void SetSensorRadius(csCollisionManager* sensor, float radius) {
    if (!sensor) return;
    if (auto* circle = sensor->GetComponent<eng::CircleCollider2D>()) circle->SetRadius(radius);
}

}  // namespace

void csCollisionManager::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !(other->CompareTag("ENEMY") || other->CompareTag("HERO"))) return;
    csCharacter* unit = nullptr;
    if (eng::GameObject* gp = Grandparent(other->gameObject())) unit = gp->GetComponent<csCharacter>();
    // Else the unit on the parent: any chained monster (csWorm, the base of csMonster), so the
    // pieces of an image worm, which are no csMonster, are targets too.
    if (!unit) {
        if (eng::GameObject* p = other->gameObject()->parent()) unit = p->GetComponent<csWorm>();
    }
    csOne* owner = m_lpOne.get();
    // Entries are collider transforms, not units, so this check stops the same collider from being
    // listed twice but lets a unit with several colliders have several entries.
    if (!unit || !owner || IsListed(other->transform())) return;
    if (unit->TEAMNUMBER() == owner->TEAMNUMBER() || unit->DEAD() || unit->OUT()) return;
    m_listInrange.emplace_back(other->transform());
}

void csCollisionManager::OnTriggerExit2D(eng::Collider2D* other) {
    if (other) DeadMonsterforCheckcollision(other->transform());
}

void csCollisionManager::DeadMonsterforCheckcollision(eng::Transform* tf) {
    auto it = std::find_if(m_listInrange.begin(), m_listInrange.end(),
                           [tf](const eng::Ref<eng::Transform>& r) { return r.get() == tf; });
    // The test of tf matters: an entry whose transform is gone reads as null, so a null argument
    // would match it and erase it.
    if (tf && it != m_listInrange.end()) m_listInrange.erase(it);
}

bool csCollisionManager::IsListed(const eng::Transform* tf) const {
    if (!tf) return false;
    return std::any_of(m_listInrange.begin(), m_listInrange.end(),
                       [tf](const eng::Ref<eng::Transform>& r) { return r.get() == tf; });
}

bool csCollisionManager::IsShootingRange(const csCharacter* unit) const {
    // The zone listed is the figure's: a ship's first collider is its steering ring, not its hull.
    return unit && (IsListed(unit->SPINE()) || IsListed(unit->BODYTRANSFORM()));
}

// Looks from the unit's own position and accepts nothing at 100 units or farther.
csCharacter* csCollisionManager::GetCloseEnemy(const csCharacter* unit) const {
    if (!unit) return nullptr;
    return GetClosestInRange(unit->transform()->position(), 100.f);
}

// The death check is made at query time because a unit that dies inside the circle can still be
// listed.
csCharacter* csCollisionManager::LivingUnitOf(const eng::Transform* tf) {
    if (!tf) return nullptr;
    eng::GameObject* gp = Grandparent(tf->gameObject());
    csCharacter* unit = gp ? gp->GetComponent<csCharacter>() : nullptr;
    return unit && !unit->DEAD() ? unit : nullptr;
}

csCharacter* csCollisionManager::GetClosestInRange(eng::Vector3 point, float maxDistance) const {
    csCharacter* best = nullptr;
    float bestDist = maxDistance;
    for (const auto& ref : m_listInrange) {
        eng::Transform* tf = ref.get();
        csCharacter* unit = LivingUnitOf(tf);
        if (!unit) continue;
        // Measured to the listed collider, not to the unit's origin, so a large unit counts from
        // the part that is in range.
        float d = eng::Vector3::Distance(tf->position(), point);
        if (d < bestDist) {  // strictly closer: the first found keeps a tie
            bestDist = d;
            best = unit;
        }
    }
    return best;
}

// Empties the list but keeps the first boss found, alive or not; with clearAll the boss goes too.
void csCollisionManager::KeepBossTarget(bool clearAll) {
    // Holds its own reference, because clear() destroys the entries and one pointing into the list
    // would dangle.
    eng::Ref<eng::Transform> boss;
    if (!clearAll) {
        for (const auto& ref : m_listInrange) {
            eng::GameObject* gp = ref.get() ? Grandparent(ref->gameObject()) : nullptr;
            csCharacter* unit = gp ? gp->GetComponent<csCharacter>() : nullptr;
            if (unit && unit->ISBOSS()) {
                boss = ref;
                break;
            }
        }
    }
    m_listInrange.clear();
    if (boss) m_listInrange.push_back(boss);
}

void csCollisionManager::RollbackRange(csNewstriker* striker) {
    if (!striker) return;
    csJsondatas* data = csJsondatas::INSTANCE.get();
    bool found = false;
    if (data) {
        auto row = data->m_hashStrikerWeapons.find(striker->UNIQINDEX());
        if (row != data->m_hashStrikerWeapons.end() && row->second) {
            // Despite its name, MYGAMEMANAGER returns the unit's range sensor.
            SetSensorRadius(striker->MYGAMEMANAGER(), row->second->DIST);
            found = true;
        }
    }
    if (!found) eng::Debug::LogWarning(fmt::format("no striker weapon row {}", striker->UNIQINDEX()));
    // Runs even when no weapon row was found: the sensor then keeps its current radius and only a
    // warning is logged.
    striker->RollbackRange(0.f, true);
}

void csCollisionManager::RollbackRange(csHero* hero) {
    if (!hero) return;
    csJsondatas* data = csJsondatas::INSTANCE.get();
    const auto& skill = hero->m_lpBasicskill;
    // The weapon index is the skill's float truncated, as the table stores it.
    const auto index = skill ? static_cast<int32_t>(std::trunc(skill->ATTACKDATA1)) : 0;
    bool found = false;
    if (data && skill) {
        auto row = data->m_hashWeapons.find(index);
        if (row != data->m_hashWeapons.end() && row->second) {
            // The ship's circle is a tenth smaller than the weapon's reach, so DIST 10 gives
            // radius 9; strikers use the full DIST.
            SetSensorRadius(hero->MYGAMEMANAGER(), row->second->DIST * 0.9f);
            found = true;
        }
    }
    if (!found) eng::Debug::LogWarning(fmt::format("no weapon row {} for the ship's range", index));
    hero->RollbackRange(0.f, false);
}

namespace {

// Shared by ships and strikers through their common base. The list is cleared by hand so that no
// target remains, whether or not the shrunken circle reports exits.
void ZeroSensor(csUserAI3* unit) {
    unit->ZeroRange();
    if (csCollisionManager* sensor = unit->MYGAMEMANAGER()) {
        SetSensorRadius(sensor, 0.f);
        sensor->m_listInrange.clear();
    }
}

}  // namespace

void csCollisionManager::ZeroRange(csHero* hero) {
    if (hero) ZeroSensor(hero);
}

void csCollisionManager::ZeroRange(csNewstriker* striker) {
    if (striker) ZeroSensor(striker);
}
