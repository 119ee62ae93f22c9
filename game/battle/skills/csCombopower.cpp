/*
 * Counts hits into m_iCombo and turns the count into bonus power. OnDamageMonster raises the count
 * and restarts the timer, ADDPOWER reads the result, and FixedUpdate drops the whole combo once
 * m_fWindow passes without a hit.
 */
#include "game/battle/skills/csCombopower.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "game/battle/csHero.h"

void csCombopower::InitCombopower(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                                  eng::Transform* anchor, float a, float b, const csSkillvalues::Acts* acts) {
    Keep(owner, std::move(skill), anchor);
    m_fStackpower = a * b;
    m_iMaxstack = csSkillmissile::Trunc(csSkillvalues::ApplyActs(acts, "SUPERPOSITION2.POWER", DATA2()));
    const jsAttackMissile* m = MT0();
    m_fWindow = csSkillvalues::ApplyActs(acts, "MISSILETYPE[0].TIME", m ? m->TIME : 0.f);
}

void csCombopower::OnDamageMonster() {
    const int32_t t = Threshold();
    m_fTimer = 0;
    // The cap lets the bonus reach exactly m_iMaxstack stacks: with a threshold of 3 and 4 stacks
    // the count stops at 6, and ADDPOWER gets 6 - 3 + 1 = 4.
    m_iCombo = std::max(0, std::min(m_iCombo + 1, m_iMaxstack + t - 1));
    // The log line is built in place: hits come often.
    char line[32] = "COMBO: ";
    // Writing starts right after the seven characters of the prefix; the 25 left hold any int32_t.
    const auto [end, ec] = std::to_chars(line + 7, line + sizeof line, m_iCombo);
    if (ec == std::errc()) eng::Debug::Log(std::string_view(line, static_cast<size_t>(end - line)));
    if (m_iCombo >= t) m_bActive = true;
}

float csCombopower::ADDPOWER(float x) const {
    if (!m_bActive) return 0;
    const float a = m_fStackpower * static_cast<float>(m_iCombo - Threshold() + 1);
    return std::ceil((a + ADDPOWEROF(a)) * x);
}

void csCombopower::FixedUpdate() {
    m_fTimer += eng::Time::deltaTime;
    if (m_fTimer < m_fWindow) return;
    m_bActive = false;
    m_iCombo = 0;
    m_fTimer = 0;
}
