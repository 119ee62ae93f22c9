/*
 * Keeps lists of the threats inside one trigger zone, by kind, and turns them into a single danger
 * number for that direction. Enter events sort a contact by its tag, turn away units and missiles
 * of the owner's team and file the rest; exit events take them out again, and GetScore weighs what
 * is left by kind and by distance from the owner. InitAiDirection has to set the owner first:
 * without one nothing is filed and the score is 0. Listed objects may be destroyed meanwhile, so
 * GetScore skips dead entries and Add purges them.
 */
#include "game/battle/csAiDirection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMissile.h"

namespace {

constexpr size_t kListReserve = 8;  // a crowded zone still adds without allocating

// The unit sits exactly two levels above its zone's object. A shorter parent chain, or a
// grandparent without a csCharacter, gives null, which both trigger handlers accept.
csCharacter* UnitOfZone(const eng::Collider2D* zone) {
    eng::GameObject* p = zone->gameObject()->parent();
    eng::GameObject* gp = p ? p->parent() : nullptr;
    return gp ? gp->GetComponent<csCharacter>() : nullptr;
}

bool Listed(const std::vector<eng::Ref<eng::Component>>& list, const eng::Component* c) {
    return std::any_of(list.begin(), list.end(), [c](const eng::Ref<eng::Component>& r) { return r == c; });
}

}  // namespace

void csAiDirection::Awake() {
    eng::GameObject* first = gameObject()->GetChild(0);
    CHECKPOS = first ? first->transform() : nullptr;
    for (auto& list : m_arrContacts) {
        list.clear();
        list.reserve(kListReserve);
    }
}

// Clearing keeps the capacity reserved in Awake. Contacts already inside are forgotten too and are
// filed again only by a new enter event.
void csAiDirection::InitAiDirection(csCharacter* owner) {
    m_lpOwner = owner;
    for (auto& list : m_arrContacts) list.clear();
}

// Any other number, such as 0 or 6, falls to the plain list. Enter and exit both ask here, so they
// agree on the list for a given kind.
int csAiDirection::MissileList(int32_t missiletype) {
    if (missiletype == 1 || missiletype == 2) return kBeamMissiles;
    if (missiletype == 3) return kAreaMissiles;
    return kMissiles;
}

void csAiDirection::Add(std::vector<eng::Ref<eng::Component>>& list, eng::Component* c) {
    // Entries whose object is gone are dropped here: a destroyed unit or
    // missile cannot be found again on its way out.
    std::erase_if(list, [](const eng::Ref<eng::Component>& r) { return !r; });
    list.emplace_back(c);
}

void csAiDirection::Remove(std::vector<eng::Ref<eng::Component>>& list, const eng::Component* c) {
    if (!c) return;
    auto it =
        std::find_if(list.begin(), list.end(), [c](const eng::Ref<eng::Component>& r) { return r == c; });
    if (it != list.end()) list.erase(it);
}

void csAiDirection::OnTriggerEnter2D(eng::Collider2D* other) {
    const csCharacter* owner = m_lpOwner.get();
    if (!other || !owner) return;
    const csGameManager* gm = csGameManager::INSTANCE.get();
    // Nothing is filed unless the owner reports ISCOPY or autopilot is on. The exit handler has no
    // such gate, so contacts filed earlier still leave after this turns false.
    if (!owner->ISCOPY() && !(gm && gm->ISAUTOPILOT())) return;
    const int32_t team = owner->TEAMNUMBER();
    if (other->CompareTag("ENEMY") || other->CompareTag("HERO")) {
        const bool enemy = other->CompareTag("ENEMY");
        auto& list = m_arrContacts[enemy ? kEnemies : kHeroes];
        csCharacter* unit = UnitOfZone(other);
        if (!unit || Listed(list, unit) || unit->TEAMNUMBER() == team || unit->DEAD()) return;
        // OUT bars only units tagged ENEMY; a HERO unit that is OUT is still filed.
        if (enemy && unit->OUT()) return;
        Add(list, unit);
    } else if (other->CompareTag("WARNING")) {
        if (!Listed(m_arrContacts[kWarnings], other)) Add(m_arrContacts[kWarnings], other);
    } else if (other->CompareTag("MISSILE")) {
        csMissile* missile = other->GetComponent<csMissile>();
        if (!missile || missile->SHOOTCHARACTERTEAMNUMBER() == team) return;
        auto& list = m_arrContacts[MissileList(missile->MISSILETYPE())];
        if (!Listed(list, missile)) Add(list, missile);
    }
}

void csAiDirection::OnTriggerExit2D(eng::Collider2D* other) {
    if (!other) return;
    if (other->CompareTag("ENEMY")) {
        Remove(m_arrContacts[kEnemies], UnitOfZone(other));
    } else if (other->CompareTag("HERO")) {
        Remove(m_arrContacts[kHeroes], UnitOfZone(other));
    } else if (other->CompareTag("WARNING")) {
        Remove(m_arrContacts[kWarnings], other);
    } else if (other->CompareTag("MISSILE")) {
        const csMissile* missile = other->GetComponent<csMissile>();
        const csCharacter* owner = m_lpOwner.get();
        if (!missile || (owner && missile->SHOOTCHARACTERTEAMNUMBER() == owner->TEAMNUMBER())) return;
        Remove(m_arrContacts[MissileList(missile->MISSILETYPE())], missile);
    }
}

bool csAiDirection::IsContain(const csCharacter* unit) const {
    return unit && Listed(m_arrContacts[kEnemies], unit);
}

int32_t csAiDirection::GetScore(const csCharacter* skipunit, const csMissile* skipmissile) const {
    static constexpr std::array<int32_t, 6> kWeights{10, 10, 10, 45, 40, 20};
    const csCharacter* owner = m_lpOwner.get();
    if (!owner) return 0;
    const eng::Vector3 from = owner->transform()->position();
    int32_t score = 0;
    for (int i = 0; i < 6; ++i) {
        const bool units = i == kHeroes || i == kEnemies;
        for (const auto& ref : m_arrContacts[static_cast<size_t>(i)]) {
            const eng::Component* entry = ref.get();
            if (!entry) continue;
            if (units && entry == skipunit) continue;
            if (!units && i != kWarnings && entry == skipmissile) continue;
            const float dist = eng::Vector3::Distance(from, entry->transform()->position());
            // Cut to whole units, and zero from 30 units on: at distance 10 a plain enemy gives 20
            // * 10 = 200 and a boss 20 * 60 = 1200, while at 29.5 the remaining 0.5 becomes 0.
            const auto closeness = static_cast<int32_t>(30.f - std::min(dist, 30.f));
            int32_t weight = kWeights[static_cast<size_t>(i)];
            // The cast holds because the enter handler files only csCharacter pointers in the two
            // unit lists.
            if (units && static_cast<const csCharacter*>(entry)->ISBOSS()) weight = 60;
            score += closeness * weight;
        }
    }
    return score;
}

eng::Vector3 csAiDirection::CheckPosition() const {
    const eng::Transform* cp = CHECKPOS.get();
    return cp ? cp->position() : transform()->position();
}
