#pragma once
// The hero ship. A skeleton: the damage entry the debris calls.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csUserAI3.h"

class csMissile;
class csNewstriker;

class csHero : public csUserAI3 {
public:
    using csCharacter::Damage;

    std::array<eng::Ref<csActiveskill>, 4> m_arrActiveskill;  // the active-skill slots
    const std::array<eng::Ref<csActiveskill>, 4>& ACTIVESKILL() const { return m_arrActiveskill; }
    bool m_bShowactive = false;  // a skill cut-in shows: the battle holds still
    bool SHOWACTIVE() const { return m_bShowactive; }

    virtual void Damage(double /*amount*/, bool /*special*/, bool /*critical*/, bool /*flag*/,
                        csCharacter* /*attacker*/) {}
    // The armour stage of a hit, which projectiles call directly: true when it killed the hero.
    virtual bool Damage(int32_t /*kind*/, eng::Transform* /*source*/, csCharacter* /*attacker*/,
                        float /*power*/, bool /*body*/, float /*gloveIgnore*/, float /*longIgnore*/,
                        float /*crashIgnore*/, bool /*critical*/, bool /*altNumber*/) {
        return false;
    }
    // Slow-down areas the hero enters and leaves; only the strongest counts.
    virtual void AddSpeedownarea(csMissile* /*area*/) {}
    virtual void DelSpeedownarea(csMissile* /*area*/) {}
    // A projectile is going; the hero and its skills forget it.
    virtual void DestroyMissile(csMissile* /*missile*/) {}

    // Pickups and targeting; neutral until the hero's own code fills them in.
    bool m_bHold = false;  // manual pickup: while set, drops are not pulled to the ship
    virtual void GoldUp(int32_t /*amount*/) {}
    virtual void ApUp(int32_t /*amount*/) {}
    virtual void Heal(float /*amount*/) {}
    virtual csCharacter* TARGETMONSTER() const { return nullptr; }

    // What the strikers read and change of their hero.
    float m_fArmorup = 0;
    float ARMORUP() const { return m_fArmorup; }
    void ARMORUP(float v) { m_fArmorup = v; }
    // Children of the aim node that keep their world orientation, each with the parent it returns to.
    std::vector<std::pair<eng::Ref<eng::GameObject>, eng::Ref<eng::Transform>>> m_hashOutobjects;
    std::array<eng::Ref<csNewstriker>, 2> m_objStrikers;  // the two striker slots
    std::array<float, 2> m_fStrikercooltime{0, 0};
};
