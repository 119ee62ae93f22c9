// The striker's passive set-up: its skills attach by keyword.
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/csStriker.h"
#include "game/battle/skills/csStrikerskillTable.h"

void csStriker::InitPassiveskill(std::shared_ptr<const jsStrikerskill> skill,
                                 std::shared_ptr<const jsStrikerdata> /*striker*/,
                                 const ZGS_MYSTRIKER& /*owned*/, float power, csHero* hero) {
    if (!skill || !skill->ATTACKTYPE) return;
    const csStrikerskillfactory* factory = csStrikerskillTable::Find(*skill->ATTACKTYPE);
    const auto slot = static_cast<size_t>(m_iPassiveskillcount);
    if (!factory || slot >= m_tfPassiveskills.size()) return;
    // The weapon object is the anchor: its children are the launch points.
    eng::Transform* anchor = m_tfWeapon ? m_tfWeapon.get() : transform();
    csStrikerskillsetup s;
    s.skill = skill;
    s.striker = this;
    s.hero = hero ? hero : m_lpOwnerhero.get();
    s.anchor = anchor;
    s.power = power > 0.f ? power : m_fWeaponpower;
    if (!(*factory)(s)) return;
    m_tfPassiveskills[slot] = anchor;
    m_lpPassiveskills[slot] = std::move(skill);
    ++m_iPassiveskillcount;
}
