#pragma once
// The shield slider under a unit's HUD bar: holds the strength of the unit's
// current shield and absorbs whole hits until it is used up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

class csCharacter;

class csShieldbar : public eng::Component {
public:
    eng::Ref<eng::Slider> m_sldHPBar;  // shield fraction, maximum 1
    eng::Ref<csCharacter> m_lpOwner;
    double m_dTotalshield = 0;  // strength when raised
    double m_dShield = 0;       // strength left

    // Raises a shield of the given strength for the owner.
    void InitEnergyUI(csCharacter* owner, double amount);
    // Takes a hit whole; returns the strength left (0 or below breaks the shield).
    double Damage(double amount);
};
