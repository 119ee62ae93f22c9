#pragma once
// The mode manager: the wave-manager component of the battle's mode layer.
// A skeleton holding what the battle manager reads; the mode layers fill it in.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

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
    // Pays out a goblin's gold for the share of HP it has lost (the mission layer's).
    virtual void CreateGoblingold(float /*step*/, int32_t /*maximum*/, float /*percentlost*/,
                                  eng::Vector3 /*position*/, bool /*killed*/) {}
    // The decoy battle's call-boss request: empties its pending list.
    virtual void MosungCallBoss() {}
};
