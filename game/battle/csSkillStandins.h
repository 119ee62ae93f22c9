#pragma once
// Stand-ins for the skill components that the hero and the strikers both use,
// until the skills are built: each answers what its users ask of it with a
// value a test (or a later skill) sets, and keeps the calls it gets.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class Transform;
}
class csCharacter;
class csMissile;

class csCriticaldice : public eng::Component {
public:
    float m_fCriticaldamage = 0;  // what it adds to the critical damage
};

class csAnglespcieal : public eng::Component {
public:
    float m_fDistance = 0;  // its reach
    float m_fAngle = 0;     // ANGLE: the skill record's ATTACKDATA1
    std::vector<std::pair<eng::Ref<csMissile>, eng::Ref<csCharacter>>> m_arrMissiles;
    virtual float ANGLE() const { return m_fAngle; }
    virtual void AddMissile(csMissile* missile, csCharacter* target);
};

class csGuidedmissile : public eng::Component {
public:
    jsAttackMissile m_Attackmissile;  // SHOOTCOUNT and SHOOTDELTATIME pace the launches
    std::vector<eng::Ref<eng::Transform>> m_arrShots;
    const jsAttackMissile& ATTACKMISSILE() const { return m_Attackmissile; }
    virtual void ShootMissile(eng::Transform* from, int32_t slot);
};

class csRelaunch : public eng::Component {};
