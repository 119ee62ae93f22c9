/*
 * Keeps a table pairing missiles in flight with the unit each was aimed at, and answers once per
 * pair whether a hit landed on that unit. AddMissile makes or updates a pair, IsSpecial uses it
 * up, and DestroyMissile drops it unused.
 */
#include "game/battle/skills/csAnglespcieal.h"

#include <algorithm>
#include <utility>

#include "game/battle/csCharacter.h"
#include "game/battle/csMissile.h"

void csAnglespcieal::InitAnglespecial(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                                      float addcriticaldamage, const csSkillvalues::Acts* acts) {
    Keep(nullptr, std::move(skill), anchor);
    m_fAddcriticaldamage = addcriticaldamage;
    const jsAttackMissile* m = MT0();
    // The act can replace the row's reach; with no row the base is 0.
    m_fDist = csSkillvalues::ApplyActs(acts, "MISSILETYPE[0].DIST", m ? m->DIST : 0.f);
}

void csAnglespcieal::AddMissile(csMissile* missile, csCharacter* target) {
    if (!missile) return;
    // Entries of missiles already gone go first, so the table stays as long as the shots in flight.
    std::erase_if(m_hashTargets, [](const auto& e) { return !e.first; });
    // A missile has one entry at most, so marking it again only changes its target.
    for (auto& e : m_hashTargets)
        if (e.first.get() == missile) {
            e.second = target;
            return;
        }
    m_hashTargets.emplace_back(missile, target);
}

bool csAnglespcieal::IsSpecial(const csMissile* missile, const csCharacter* target) {
    if (!missile || !target) return false;
    const auto it = std::find_if(m_hashTargets.begin(), m_hashTargets.end(),
                                 [missile](const auto& e) { return e.first.get() == missile; });
    // A hit on another unit keeps the entry, so the same missile can still count when it reaches
    // its own target.
    if (it == m_hashTargets.end() || it->second.get() != target) return false;
    m_hashTargets.erase(it);
    return true;
}

void csAnglespcieal::DestroyMissile(const csMissile* missile) {
    std::erase_if(m_hashTargets, [missile](const auto& e) { return !e.first || e.first.get() == missile; });
}
