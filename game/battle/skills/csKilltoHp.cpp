/*
 * Counts kills of units worth at least 1 AP and heals the hero on each multiple of the needed
 * count.
 */
#include "game/battle/skills/csKilltoHp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/battle/csHero.h"

void csKilltoHp::InitKilltoHp(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                              eng::Transform* anchor, float power, float coefficient,
                              const csSkillvalues::Acts* acts) {
    Keep(owner, std::move(skill), anchor);
    m_fHealcap = std::ceil(power * coefficient);
    // The act changes the count before the fraction is cut off.
    m_iNeedkill = csSkillmissile::Trunc(csSkillvalues::ApplyActs(acts, "SKILLNEEDCOUNT1.POWER", DATA1()));
}

void csKilltoHp::DeadMonster(const csCharacter* unit) {
    if (!unit || unit->AP() < 1) return;
    ++m_iKill;
    // A count below 1 would divide by zero: such a record never heals.
    if (m_iNeedkill < 1 || m_iKill % m_iNeedkill != 0) return;
    // DATA2 is a share of total HP: 0.01 of 1000 heals 10 under a cap of 45.
    if (csHero* h = HERO()) h->Heal(std::min(m_fHealcap, static_cast<float>(h->TOTALHP() * DATA2())));
}
