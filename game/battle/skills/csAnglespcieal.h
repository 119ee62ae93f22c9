#pragma once
// ANGLESPECIAL: a main-weapon shot aimed from behind a close target is marked,
// and when it hits that very target the hit is critical; also raises the
// hero's critical damage.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/skills/csSkillmissile.h"

class csAnglespcieal : public csPassivecomponent {
public:
    float m_fAddcriticaldamage = 0;
    float m_fDist = 0;
    // Marked missile -> the unit it was aimed at.
    std::vector<std::pair<eng::Ref<csMissile>, eng::Ref<csCharacter>>> m_hashTargets;

    void InitAnglespecial(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                          float addcriticaldamage, const csSkillvalues::Acts* acts);
    float ANGLE() const { return DATA1(); }
    float DIST() const { return m_fDist; }
    float ADDCRITICALDAMAGE() const { return m_fAddcriticaldamage; }
    void AddMissile(csMissile* missile, csCharacter* target);
    // True once for a marked missile hitting its own target.
    bool IsSpecial(const csMissile* missile, const csCharacter* target);
    void DestroyMissile(const csMissile* missile);
};
