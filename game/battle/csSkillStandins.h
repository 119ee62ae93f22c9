#pragma once
// Stand-ins for the hero's passive skill components until the skills are built:
// each keeps the set-up call it got and answers what the hero asks of it with
// the set-up values (or a value a test sets). The skills work replaces each
// class with its own file and registers its factory under the same keyword.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/jsShiprecords.h"
#include "game/data/jsUnitrecords.h"
// The mines and the moving turret are built; the hero reaches them through here.
#include "game/battle/skills/csActivepowerUp.h"
#include "game/battle/skills/csCircleknife.h"
#include "game/battle/skills/csCircleshield.h"
#include "game/battle/skills/csLandmine.h"
#include "game/battle/skills/csMoveMine.h"
#include "game/battle/skills/csMoveTurret.h"

class csHero;
class csCharacter;
class csMissile;

using csEquipactlist = std::vector<jsOperatorequipSkillAct>;

// What one set-up call received.
class csSkillstandin : public eng::Component {
public:
    std::string m_strInit;  // "class::function" of the set-up call
    std::shared_ptr<const jsOperatorskill> m_lpSkill;
    eng::Ref<csHero> m_lpHero;
    eng::Ref<eng::Transform> m_tfPassive;
    std::vector<float> m_arrValues;  // the numeric arguments, in call order
    bool m_bEffects = false;         // an effect list was passed

    // ---- what the hero tells its passives of the battle: counted until the skills are built ----
    int32_t m_iStartwaves = 0;    // StartWave calls
    int32_t m_iDeadmonsters = 0;  // DeadMonster calls
    eng::Ref<csCharacter> m_lpLastdead;
    eng::Ref<csCharacter> m_lpLastkiller;

protected:
    void CountDead(csCharacter* unit, csCharacter* killer);
    void Record(const char* call, std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t,
                std::initializer_list<float> values, const csEquipactlist* effects = nullptr);
};
