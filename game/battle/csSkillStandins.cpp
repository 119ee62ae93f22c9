/*
 * Keeps the arguments of a passive's set-up call and counts reported kills, so they can be read
 * back from the component.
 */
#include "game/battle/csSkillStandins.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"

void csSkillstandin::Record(const char* call, std::shared_ptr<const jsOperatorskill> k, csHero* h,
                            eng::Transform* t, std::initializer_list<float> values,
                            const csEquipactlist* effects) {
    m_strInit = call;
    m_lpSkill = std::move(k);
    m_lpHero = h;
    m_tfPassive = t;
    // Replaces the earlier list, so after a repeated set-up only the latest numbers remain.
    m_arrValues.assign(values);
    m_bEffects = effects != nullptr;
}

void csSkillstandin::CountDead(csCharacter* unit, csCharacter* killer) {
    ++m_iDeadmonsters;
    m_lpLastdead = unit;
    m_lpLastkiller = killer;
}
