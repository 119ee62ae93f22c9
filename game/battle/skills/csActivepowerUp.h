#pragma once
// A passive that raises the added power of the hero's active skills.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/jsUnitrecords.h"

class csActivepowerUp : public eng::Component {
public:
    std::shared_ptr<const jsOperatorskill> m_lpSkill;
    eng::Ref<eng::Transform> m_tfAnchor;
    float m_fPower = 0;  // ADDPOWER

    // ADDPOWER = a + b, the passive set-up's two quantities.
    void InitActivepowerUp(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor, float a,
                           float b);
    float ADDPOWER() const { return m_fPower; }
};
