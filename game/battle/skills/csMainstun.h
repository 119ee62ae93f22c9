#pragma once
// MAINSTUN / ADDITIONALDAMAGE: a hit may stun its target, with bonus damage; a
// unit whose stun ended is guarded against another for a while.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/battle/skills/csSkillmissile.h"

class csMainstun : public csPassivecomponent {
public:
    static constexpr float kStunslow = 10.f;  // SPEEDDOWN and ROTATEDOWN raise of a stun

    const eng::ObjectTemplate* m_pfStuneffect = nullptr;
    // m_fAddpower (the base's) is the bonus of a stunning hit.
    std::vector<eng::Ref<csCharacter>> m_arrStunned;
    std::vector<eng::Ref<csCharacter>> m_arrGuarded;
    float m_fChance = 0;     // percent
    float m_fStuntime = 0;   // seconds
    float m_fGuardtime = 0;  // seconds

    void InitMainstun(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor, float a, float b,
                      const csSkillvalues::Acts* acts);
    // Rolls the stun on the unit; true when it stuns.
    bool IsStun(csCharacter* unit);
    float ADDPOWER() const { return m_fAddpower; }

private:
    eng::Task CoStun(eng::Ref<csCharacter> unit, float duration, eng::Ref<eng::GameObject> effect);
    eng::Task CoStunGuard(eng::Ref<csCharacter> unit, float seconds);
};
