#pragma once
// An added main weapon: another operator's weapon mounted on a turret of its
// own on the hero ship. It picks its own target, turns its turret toward it
// and fires bursts from its own magazine, reloading by itself.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/battle/csHero.h"

class csCharacter;
class csCollisionManager;
class csMissile;

class csMainweapon : public eng::Component {
public:
    static constexpr float kTurnspeed = 150;  // degrees per second until a weapon is set up

    float m_fWeaponpower = 0;  // WEAPONPOWER as stored
    eng::Ref<csHero> m_lpHero;
    eng::Ref<eng::GameObject> m_objHerochild;
    eng::Ref<eng::GameObject> m_objTurret;  // none when the hero's turret body could not be copied
    std::vector<eng::Ref<eng::Transform>> m_lpMuzzles;
    eng::Ref<eng::Transform> m_tfWeapon;
    std::shared_ptr<const jsOperatorskill> m_lpBasicskill;  // BASICSKILL
    int32_t m_iRangetype = 0;
    std::shared_ptr<const jsWeapondata> m_lpWeapondata;
    float m_fShootdelta = 0;  // SHOOTDELTA1TIME
    float m_fNextdeltatime = 0;
    std::shared_ptr<const jsMissiledata> m_lpMissiledata;
    std::shared_ptr<const jsOperatordata> m_lpOperatordata;
    eng::Ref<csCharacter> m_lpTargetmonster;
    bool m_bIsshootmissile = false;
    int32_t m_iTotalbulletcount = 0;
    int32_t m_iBulletcount = 0;
    bool m_bIsreloading = false;
    float m_fReloadclock = 0;
    float m_fReloattime = 0;
    float m_fTurnspeed = kTurnspeed;

    // Mounts the weapon (on a copy of the turret body under the turret axis) and works out its
    // power; `cards` saved bonus-card steps of this operator's weapon apply, `multiplier` 0 is none.
    void InitWeapon(float factor, csHero* hero, const eng::GameObject* turret, eng::Transform* axis,
                    const csTeamloadout* team, std::shared_ptr<const jsOperatorskill> skill,
                    std::shared_ptr<const jsWeapondata> weapon, std::shared_ptr<const jsOperatordata> op,
                    const ZGS_MYOPERATOR& owned, const csEquipeffects& effects,
                    const ZGS_MYOPERATOREQUIP& equip, const csShipequips* shipequips, float multiplier,
                    int32_t cards);
    void InitBulletinfo(int32_t total, float reload);
    // Starts the targeting task.
    void FindEnemy(bool preview, csCollisionManager* sensor, int32_t team, bool copy, csHero* hero);
    void StartMissile(csHero* hero, bool preview, bool force);
    csMissile* CreateMissile(float power, csHero* hero);
    void RefillBullet() { m_iBulletcount = m_iTotalbulletcount; }

    float WEAPONPOWER() const;
    void WEAPONPOWER(float value) { m_fWeaponpower = value; }
    int32_t BULLETCOUNT() const { return m_iBulletcount; }
    void BULLETCOUNT(int32_t value) { m_iBulletcount = value; }
    int32_t TOTALBULLETCOUNT() const { return m_iTotalbulletcount; }
    // Also fills the magazine.
    void TOTALBULLETCOUNT(int32_t value) { m_iTotalbulletcount = m_iBulletcount = value; }
    float RELOATTIME() const { return m_fReloattime; }
    bool ISRELOADING() const { return m_bIsreloading; }
    bool ISSHOOTMISSILE() const { return m_bIsshootmissile; }
    float SHOOTDELTA1TIME() const { return m_fShootdelta; }
    int32_t RANGETYPE() const { return m_iRangetype; }
    const jsOperatorskill* BASICSKILL() const { return m_lpBasicskill.get(); }
    csCharacter* TARGETMONSTER() const { return m_lpTargetmonster.get(); }
    void TARGETMONSTER(csCharacter* unit) { m_lpTargetmonster = unit; }

    void FixedUpdate() override;

    eng::Task CoFindEnemy(bool preview, eng::Ref<csCollisionManager> sensor, int32_t team, bool copy,
                          eng::Ref<csHero> hero);
    eng::Task CoShootMissile(eng::Ref<csHero> hero, bool preview);

private:
    // What turns and aims: the turret body, else the weapon itself.
    eng::Transform* Turret() const;
    // The angle from the turret's heading to the point, in -180..180; raw gets it unwrapped.
    float AimError(eng::Vector3 point, float* raw = nullptr) const;
    float Power(float base, const csTeamloadout* team, const jsOperatordata* op, const ZGS_MYOPERATOR& owned,
                const csEquipeffects& effects, const ZGS_MYOPERATOREQUIP& equip,
                const csShipequips* shipequips, int32_t cards) const;
};
