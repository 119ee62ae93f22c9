#include "game/battle/csShieldbar.h"

#include <algorithm>

#include "game/battle/csCharacter.h"

void csShieldbar::InitEnergyUI(csCharacter* owner, double amount) {
    m_lpOwner = owner;
    if (eng::Slider* s = m_sldHPBar.get()) {
        s->SetMaxValue(1);
        s->SetValue(1);
    }
    m_dTotalshield = m_dShield = amount;
}

double csShieldbar::Damage(double amount) {
    // What is left of the shield takes the rest of a bigger hit: nothing passes through.
    if (m_dShield < amount) amount = m_dShield;
    m_dShield -= amount;
    if (eng::Slider* s = m_sldHPBar.get())
        s->SetValue(static_cast<float>(std::max(m_dShield / m_dTotalshield, 0.0)));
    return m_dShield;
}
