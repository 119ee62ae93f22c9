#include "game/battle/csRedzonemask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"

namespace {

// The unit of a figure zone of the listed tags: the zone sits two levels below it.
csCharacter* UnitOf(const eng::Collider2D* zone) {
    const eng::GameObject* obj = zone ? zone->gameObject() : nullptr;
    if (obj == nullptr) return nullptr;
    const std::string& tag = obj->tag();
    if (tag != "ENEMY" && tag != "HERO") return nullptr;
    const eng::GameObject* parent = obj->parent();
    eng::GameObject* grandparent = parent ? parent->parent() : nullptr;
    return grandparent ? grandparent->GetComponent<csCharacter>() : nullptr;
}

}  // namespace

void csRedzonemask::OnTriggerEnter2D(eng::Collider2D* other) {
    csCharacter* unit = UnitOf(other);
    if (unit == nullptr) return;
    unit->ISREDZONE(false);
    // Units destroyed while the clock stood still left no exit behind.
    std::erase_if(m_lstUnits, [](const eng::Ref<csCharacter>& r) { return !r; });
    m_lstUnits.emplace_back(unit);
}

void csRedzonemask::OnTriggerExit2D(eng::Collider2D* other) {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (gm == nullptr || !gm->ISGAMETIMING()) return;
    csCharacter* unit = UnitOf(other);
    if (unit == nullptr) return;
    auto it = std::find_if(m_lstUnits.begin(), m_lstUnits.end(),
                           [unit](const eng::Ref<csCharacter>& r) { return r.get() == unit; });
    if (it == m_lstUnits.end()) return;
    m_lstUnits.erase(it);
    unit->ISREDZONE(true);
}
