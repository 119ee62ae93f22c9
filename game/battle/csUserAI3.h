#pragma once
// Base of the player's ships (hero ship and strikers). A skeleton with the
// fields the range sensor reads; the steering and weapons come later.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "game/battle/csCharacter.h"
#include "game/data/jsUnitrecords.h"

class csCollisionManager;

class csUserAI3 : public csCharacter {
public:
    bool m_bIscopy = false;
    bool m_bIsdecoy = false;
    eng::Ref<csCollisionManager> m_lpMygamemanager;  // the ship's range sensor
    std::shared_ptr<const jsOperatorskill> m_lpBasicskill;

    bool ISCOPY() const override { return m_bIscopy; }
    void ISCOPY(bool value) override { m_bIscopy = value; }
    bool ISDECOY() const { return m_bIsdecoy; }
    csCollisionManager* MYGAMEMANAGER() const { return m_lpMygamemanager.get(); }

    // The ship's own part of shrinking or restoring its shooting range.
    virtual void ZeroRange() {}
    virtual void RollbackRange(int32_t /*a*/, int32_t /*b*/) {}
};
