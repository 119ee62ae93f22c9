/*
 * Adds a share of weapon power when the bar fills and takes it off again later, with m_bActive
 * keeping repeated calls from stacking it.
 */
#include "game/battle/skills/csApchecker.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/battle/csCharacter.h"

void csApchecker::InitApchecker(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner) {
    if (m_objEffect) eng::Destroy(m_objEffect.get());
    m_objEffect = nullptr;
    Keep(std::move(row), owner, nullptr, nullptr);
}

void csApchecker::OnApFull(bool full) {
    csCharacter* owner = m_lpOwner.get();
    if (full && !m_bActive) {
        if (!owner) return;
        // The amount is stored so that the same one comes off later: power 100 at rate 0.2 gains
        // 20 and loses 20, even if the power changed in between.
        m_fBonus = owner->WEAPONPOWER() * Data1();
        owner->WEAPONPOWER(owner->WEAPONPOWER() + m_fBonus);
        m_bActive = true;
        m_objEffect = ShowEffect(Data3(), owner->gameObject(), -1.f);  // kept while the bar is full
    } else if (!full && m_bActive) {
        if (owner) owner->WEAPONPOWER(owner->WEAPONPOWER() - m_fBonus);
        m_bActive = false;
        if (m_objEffect) eng::Destroy(m_objEffect.get());
        m_objEffect = nullptr;
    }
}
