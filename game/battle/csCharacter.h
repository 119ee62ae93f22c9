#pragma once
// Base of every battle unit that can be hit. A skeleton: the flags the range
// sensor and the debris read; the unit code that drives them comes later.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/csOne.h"

class csCharacter : public csOne {
public:
    double m_dHP = 0;
    double m_dTotalHP = 0;
    bool m_bDead = false;
    bool m_bOut = false;
    bool m_bIsboss = false;
    // The transform the unit's body collider sits on; set by the unit template.
    eng::Ref<eng::Transform> m_tfBody;

    double HP() const { return m_dHP; }
    double TOTALHP() const { return m_dTotalHP; }
    virtual bool DEAD() const { return m_bDead; }
    virtual bool OUT() const { return m_bOut; }
    virtual bool ISBOSS() const { return m_bIsboss; }

    // The body transform, else the transform of the first collider below.
    eng::Transform* BODYTRANSFORM() const {
        if (eng::Transform* t = m_tfBody.get()) return t;
        auto* c = GetComponentInChildren<eng::Collider2D>(true);
        return c ? c->transform() : nullptr;
    }
};
