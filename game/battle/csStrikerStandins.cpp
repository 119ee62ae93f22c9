// The stand-ins' calls that keep handles to units, projectiles and transforms.
#include "game/battle/csStrikerStandins.h"

#include <utility>

#include "engine/core/Transform.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/csStriker.h"

void csBoomerang::InitBoomerang(csStriker* striker, std::shared_ptr<const jsMissiledata> missile, float speed,
                                float data1, float dist, float one, float power, float ndamagetime,
                                float time, float data2, float zero, const std::vector<csWeirdtag>& weirds) {
    m_lpStriker = striker;
    m_lpMissiledata = std::move(missile);
    m_fSpeed = speed;
    m_fData1 = data1;
    m_fDist = dist;
    m_fOne = one;
    m_fPower = power;
    m_fNdamagetime = ndamagetime;
    m_fTime = time;
    m_fData2 = data2;
    m_fZero = zero;
    m_arrWeirdtags = weirds;
}
