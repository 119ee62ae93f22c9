#pragma once
// Base of the player's ships that a machine can steer (hero ship and
// strikers): the AI step that turns the situation into move, stop, dash and
// fire commands, the swerves on contacts and hits, and the automatic
// active-skill tasks. The commands are virtual hooks the ships override.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/battle/csCharacter.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class Collider2D;
class Transform;
}  // namespace eng
class csAiDirManager;
class csCollisionManager;
class csMissile;

class csUserAI3 : public csCharacter {
public:
    csUserAI3();

    bool m_bIspreview = false;                                 // ISPREVIEW
    bool m_bAicontrol = false;                                 // ISCOPY: AI-driven even without auto-pilot
    bool m_bIsdecoy = false;                                   // ISDECOY
    eng::Ref<csCollisionManager> m_lpMygamemanager;            // MYGAMEMANAGER: the range sensor
    eng::Ref<csCharacter> m_lpAitargetmonster;                 // AITARGETMONSTER
    std::vector<eng::Ref<eng::Transform>> m_arrSensortargets;  // units inside the close sensor
    std::vector<eng::Ref<csMissile>> m_arrZonemissiles;        // enemy missiles on the own zones
    bool m_bAvoid = false;
    bool m_bEvade = false;
    eng::Vector2 m_vAvoiddir{};
    eng::Vector2 m_vAvoidstart{};
    bool m_bIsredzone = false;  // ISREDZONE
    eng::Vector3 m_vMovedir{};
    bool m_bDash = false;
    int32_t m_iDashstep = 0;
    float m_fDashtime = 0;
    float m_fDashcharge = 0;
    std::array<float, 2> m_arrDashaccel{0.f, 0.f};
    eng::Vector3 m_vDashstart{};
    int32_t m_iRangetype = 0;  // RANGETYPE
    eng::Ref<csAiDirManager> m_lpAiDirManager;
    bool m_bRange = true;
    float m_fAitime = 0;

    // The ship's basic skill; the range sensor reads its weapon index.
    std::shared_ptr<const jsOperatorskill> m_lpBasicskill;

    // ---- commands, overridden by the ships ----
    // Overrides call this first.
    virtual void StartMov(eng::Vector2 dir, bool flag);
    virtual bool Dash() { return true; }
    virtual void EndMov(bool /*stop*/) {}
    virtual void StartWave();
    virtual csCharacter* GetCloseEnemy(float /*range*/) { return nullptr; }
    virtual void StartMissile(bool /*flag*/) {}
    // The record of the skill used, or none when nothing was used.
    virtual const jsOperatorskill* ActiveSkill(bool /*isauto*/, int32_t /*slot*/) { return nullptr; }
    virtual void DestroyMissile(csMissile* missile);

    // Whether the ship's magazine is reloading: its status bar's ISRELOADING.
    virtual bool IsReloading() const { return false; }

    bool ISCOPY() const override { return m_bAicontrol; }
    void ISCOPY(bool value) override { m_bAicontrol = value; }
    bool ISDECOY() const { return m_bIsdecoy; }
    void ISDECOY(bool value) { m_bIsdecoy = value; }
    bool ISPREVIEW() const { return m_bIspreview; }
    void ISPREVIEW(bool value) { m_bIspreview = value; }
    int32_t RANGETYPE() const { return m_iRangetype; }
    // Found on the child "GameManager" on first use unless already stored.
    csCollisionManager* MYGAMEMANAGER();
    csCharacter* AITARGETMONSTER() const { return m_lpAitargetmonster.get(); }
    void AITARGETMONSTER(csCharacter* unit) { m_lpAitargetmonster = unit; }
    bool ISDASH() const { return m_bDash; }
    bool ISAVOID() const { return m_bAvoid || m_bEvade; }

    // ---- the AI ----
    void AIUpdate(bool steer);
    void Crash(csCharacter* other);
    void EvadeOnHit(int32_t hitkind, eng::Transform* source);
    void AvoidTarget(eng::Vector3 point);
    void ForgetTarget(csCharacter* unit);
    // The ship's own part of shrinking or restoring its shooting range.
    virtual void ZeroRange();
    virtual void RollbackRange(float value, bool flag);
    void InitPvpautoActive();
    void InitDecoyautoActive();

    // The close sensor: bound to the collision relay on the child "Axis".
    void OnAxisEnter(eng::Collider2D* zone);
    void OnAxisExit(eng::Collider2D* zone);

    void Start() override {}
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

    void SetAvoid(bool on);
    void SetEvade(bool on);
    eng::Vector3 GetEscapeVector() const;

    eng::Task CoPvpautoActive();
    eng::Task CoDecoyautoActive();

private:
    bool AiDriven() const;
    bool InSensor(const eng::Transform* tf) const;
    void RemoveSensortarget(const eng::Transform* tf);
    float RangeRadius();
    // The first sensor's check point, else the fallback.
    eng::Vector3 GoodPoint(eng::Vector3 goal, const csCharacter* skipunit, const csCharacter* target,
                           eng::Vector3 fallback, int32_t* score);
};
