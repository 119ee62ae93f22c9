#pragma once
// The older AI base for a player ship, kept beside csUserAI3: it steers by a
// summed escape vector instead of the steering ring, and fills its contact
// lists from nowhere (its trigger hooks are empty). No ship uses it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/battle/csCharacter.h"

namespace eng {
class Collider2D;
class Transform;
}  // namespace eng
class csCollisionManager;
class csMissile;

class csUserAI : public csCharacter {
public:
    csUserAI();

    bool m_bIspreview = false;                       // ISPREVIEW
    bool m_bAicontrol = false;                       // ISCOPY
    eng::Ref<csCollisionManager> m_lpMygamemanager;  // MYGAMEMANAGER
    eng::Ref<csCharacter> m_lpAitargetmonster;       // AITARGETMONSTER
    std::vector<eng::Ref<csCharacter>> m_arrZonemonsters;
    std::vector<eng::Ref<eng::Transform>> m_arrSensortargets;
    std::vector<eng::Ref<csMissile>> m_arrZonemissiles;
    std::vector<eng::Ref<eng::Collider2D>> m_arrWarningzones;
    bool m_bAvoid = false;
    bool m_bEvade = false;
    eng::Vector3 m_vAvoiddir{};
    eng::Vector3 m_vAvoidstart{};
    bool m_bIsredzone = false;  // ISREDZONE
    eng::Vector3 m_vMovedir{};
    bool m_bDash = false;
    int32_t m_iDashstep = 0;
    float m_fDashtime = 0;
    float m_fDashcharge = 0;
    std::array<float, 2> m_arrDashaccel{0.f, 0.f};
    eng::Vector3 m_vDashstart{};

    virtual void StartMissile(bool /*flag*/) {}
    virtual void EndMov(bool /*stop*/) {}
    virtual void StartWave();
    virtual csCharacter* GetCloseEnemy(float /*range*/) { return nullptr; }
    virtual void StartMov(eng::Vector3 dir, bool flag);
    virtual bool Dash() { return true; }
    virtual void DestroyMissile(csMissile* missile);

    // Whether the ship's magazine is reloading: its status bar's ISRELOADING.
    virtual bool IsReloading() const { return false; }

    bool ISCOPY() const override { return m_bAicontrol; }
    bool ISDASH() const { return m_bDash; }
    bool ISAVOID() const { return m_bAvoid || m_bEvade; }
    csCollisionManager* MYGAMEMANAGER();
    csCharacter* AITARGETMONSTER() const { return m_lpAitargetmonster.get(); }
    void AITARGETMONSTER(csCharacter* unit) { m_lpAitargetmonster = unit; }

    void AIUpdate(bool steer);
    void Crash(csCharacter* other);

    // Side-steps from the listed missiles and warning zones, the pull toward
    // an out-of-range target and, outside the inner circle, toward the centre.
    eng::Vector3 GetEscapeVector();

private:
    bool ShotReady(const csCharacter* target);
    float RangeRadius();
};
