#pragma once
// A passive-weapon missile of the given missile data that hits a monster splits
// into two of the striker's shots, 30 degrees either side, that spare the unit
// hit and never split again.
#include <memory>

#include "engine/core/Vector.h"
#include "game/battle/skills/csStrikerskill.h"

namespace eng {
class ObjectTemplate;
}
class csMissile;

class csStrikerRelaunch : public csStrikerskill {
public:
    static constexpr float kSpread = 30.f;

    csShared<jsMissiledata> m_lpMissiledata;  // the data whose hits relaunch
    const eng::ObjectTemplate* m_pfMissile = nullptr;

    void InitStrikerRelaunch(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero,
                             csShared<jsMissiledata> missiledata);
    void OnHitMonster(csMissile* missile, const jsMissiledata* data, eng::Vector3 hit, eng::Vector3 angles,
                      csCharacter* unit, bool main, bool relaunched);
};
