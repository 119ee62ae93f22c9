#pragma once
// An active-skill slot of the hero. A skeleton: the slot's skill record, which
// the projectile factory reads; the skill effects come later.
#include <memory>

#include "engine/core/Component.h"
#include "game/data/jsUnitrecords.h"

class csActiveskill : public eng::Component {
public:
    std::shared_ptr<const jsOperatorskill> m_Activeskill;
};
