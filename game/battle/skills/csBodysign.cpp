/*
 * Fixes the ramming power at set-up and counts rams in a row on one unit, healing the hero and
 * starting over once the count reaches kHealrams.
 */
#include "game/battle/skills/csBodysign.h"

#include <cmath>
#include <utility>

#include "game/battle/csHero.h"

namespace {
constexpr int32_t kHealrams = 3;
}

void csBodysign::InitBodysign(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                              eng::Transform* anchor, float power, float coefficient) {
    Keep(owner, std::move(skill), anchor);
    m_fBodypower = std::ceil(power * coefficient);
}

int32_t csBodysign::CrashEnemy(csCharacter* unit) {
    if (!unit) return 0;
    if (m_lpLastenemy.get() != unit) {
        m_lpLastenemy = unit;
        m_iCrash = 1;
        return m_iCrash;
    }
    // The count is copied before the reset below, so the third ram returns 3, not 0.
    const int32_t count = ++m_iCrash;
    if (count >= kHealrams) {
        if (csHero* h = HERO()) h->Heal(BODYDAMAGE() * DATA2());
        m_lpLastenemy = nullptr;
        m_iCrash = 0;
    }
    return count;
}
