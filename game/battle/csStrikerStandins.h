#pragma once
// Stand-in for the boomerang body of the striker's BOOMERANG skill until it is
// built: it keeps what it was set up with.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/csWeirdtag.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsBattlerecords.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class Transform;
}
class csCharacter;
class csHero;
class csMissile;
class csStriker;

// ---- made by an active skill ----

// One boomerang body; it flies and hits by itself once set up.
class csBoomerang : public eng::Component {
public:
    eng::Ref<csStriker> m_lpStriker;
    std::shared_ptr<const jsMissiledata> m_lpMissiledata;
    float m_fSpeed = 0, m_fData1 = 0, m_fDist = 0, m_fOne = 0, m_fPower = 0, m_fNdamagetime = 0, m_fTime = 0,
          m_fData2 = 0, m_fZero = 0;
    std::vector<csWeirdtag> m_arrWeirdtags;

    virtual void InitBoomerang(csStriker* striker, std::shared_ptr<const jsMissiledata> missile, float speed,
                               float data1, float dist, float one, float power, float ndamagetime, float time,
                               float data2, float zero, const std::vector<csWeirdtag>& weirds);
};
