/*
 * Keeps a list of missiles with their generation. IsRelaunch reads it to answer which generation a
 * follow-up would get, AddRelaunch enters the follow-up under that number, and FixedUpdate clears
 * out missiles that are gone.
 */
#include "game/battle/skills/csRelaunch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/battle/csMissile.h"

void csRelaunch::InitRelaunch(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor, float a,
                              float b, const csSkillvalues::Acts* acts) {
    Keep(nullptr, std::move(skill), anchor);
    m_fAddpower = std::ceil(a * b);
    m_fAngle = DATA2();
    m_iMaxrelaunch = csSkillmissile::Trunc(csSkillvalues::ApplyActs(acts, "SKILLCOUNT1.CHANGE", DATA1()));
}

int32_t csRelaunch::IsRelaunch(csMissile* missile) {
    if (!missile) return 0;
    for (const auto& [m, g] : m_hashRelaunch)
        if (m.get() == missile) return g < m_iMaxrelaunch ? g + 1 : 0;
    m_hashRelaunch.emplace_back(missile, 1);
    return 1;
}

void csRelaunch::AddRelaunch(csMissile* missile, int32_t generation) {
    if (missile) m_hashRelaunch.emplace_back(missile, generation);
}

void csRelaunch::FixedUpdate() {
    // One gone missile a step keeps the scan short.
    const auto it = std::find_if(m_hashRelaunch.begin(), m_hashRelaunch.end(),
                                 [](const auto& e) { return !e.first || e.first->m_bDestroyed; });
    if (it != m_hashRelaunch.end()) m_hashRelaunch.erase(it);
}
