#pragma once
// The mode manager: the wave-manager component of the battle's mode layer.
// A skeleton holding what the battle manager reads; the mode layers fill it in.
#include <cstdint>

#include "engine/core/Component.h"

class csWaveManager : public eng::Component {
public:
    // 1 mission, 2 moi war, 3 decoy, 4 PvP solo, 5 PvP three-on-three,
    // 6 tutorial, 7 abyss, 8 debris war.
    int32_t m_iBattletype = 0;

    int32_t BATTLETYPE() const { return m_iBattletype; }
    // Counts gold collected on a gold-way bonus stage.
    virtual void Goldwayup(int32_t /*gold*/) {}
    // Counts one active-skill use of a mission battle.
    virtual void PlusActivecount() {}
    // Adds to the mode's total of damage taken by heroes.
    virtual void HeroDamage(float /*amount*/) {}
};
