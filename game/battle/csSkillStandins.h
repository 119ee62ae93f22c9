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
#include "game/battle/skills/csActivepowerUp.h"
#include "game/battle/skills/csCircleknife.h"
#include "game/data/jsShiprecords.h"
#include "game/data/jsUnitrecords.h"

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

class csMoveMine : public csSkillstandin {
public:
    void InitMovemine(std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t, float power,
                      float factor, const csEquipactlist* effects);
};

class csBigstrikearea : public csSkillstandin {
public:
    void InitBigstrikearea(std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t,
                           float power, float factor);
};

class csBodysign : public csSkillstandin {
public:
    void InitBodysign(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float power,
                      float factor);
    // The crash-armour bonus rate: the record's ATTACKDATA1.
    float ADDBODYARMORUP() const { return m_lpSkill ? m_lpSkill->ATTACKDATA1 : 0.f; }
    float m_fBodydamage = 0;  // what BODYDAMAGE answers: the set-up power
    int32_t m_iCrashes = 0;   // CrashEnemy calls
    float BODYDAMAGE() const { return m_fBodydamage; }
    void CrashEnemy(const csCharacter* /*unit*/) { ++m_iCrashes; }
};

class csLandmine : public csSkillstandin {
public:
    void InitLandmine(std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t, float power,
                      float factor, const csEquipactlist* effects);
    int32_t m_iLaid = 0;       // ActiveLandmine calls
    int32_t m_iForgotten = 0;  // DestroyMissile calls
    void ActiveLandmine() { ++m_iLaid; }
    void DestroyMissile(const csMissile* /*missile*/) { ++m_iForgotten; }
};

class csMainweaponup : public csSkillstandin {
public:
    void InitMainweaponup(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor,
                          float zero, float hp);
    float m_fMaxenergy = 0;  // the HP value of its set-up
    // Heals stop at this HP while the hero carries the passive.
    float MAXENERGY() const { return m_fMaxenergy; }
};

class csGatlinggun : public csSkillstandin {
public:
    void InitGatlinggun(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor,
                        float power, const csEquipactlist* effects);
    void StartWave() { ++m_iStartwaves; }
};

class csInverseHpattack : public csSkillstandin {
public:
    void InitInverseHpattack(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                             float factor, float missilepower);
    float m_fPower = 0;  // its power value: the set-up missile power
    // HP fraction lost per step of the bonus.
    float INCREASEPER() const { return m_lpSkill ? m_lpSkill->ATTACKDATA1 : 0.f; }
};

class csReloadbuff : public csSkillstandin {
public:
    void InitReloadbuff(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                        float missilepower, float factor, float power);
    int32_t m_iReloads = 0;  // ReloadBullet calls
    void ReloadBullet() { ++m_iReloads; }
};

class csGreenmushroom : public csSkillstandin {
public:
    void InitGreenmushroom(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float hpfactor,
                           const csEquipactlist* effects);
    float m_fHp = 0;       // the HP fraction of its set-up
    bool m_bArmed = true;  // IsResurrection answers true once, then false until re-armed
    int32_t m_iResets = 0;
    float HP() const { return m_fHp; }
    // Invincibility seconds after a revive: the first projectile type's TIME.
    float SHIELDTIME() const;
    // The revive effect: the record's ATTACKDATA3.
    std::string EFFECTNAME() const;
    bool IsResurrection();
    void ResetGreenmushroom();
};

class csPassiveplus : public csSkillstandin {
public:
    // The power the passive adds to every passive; the stand-in answers its bonus argument.
    float InitPassiveplus(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float power,
                          float factor, float weaponbonus);
};

class csAddweapon : public csSkillstandin {
public:
    void InitAddweapon(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor,
                       float power, const csEquipactlist* effects);
    void StartWave() { ++m_iStartwaves; }
};

class csMainstun : public csSkillstandin {
public:
    float m_fPower = 0;    // its power bonus: the set-up power
    bool m_bStun = false;  // what IsStun answers
    void InitMainstun(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor, float power,
                      const csEquipactlist* effects);
    bool IsStun(const csCharacter* /*unit*/) const { return m_bStun; }
};

class csReloadweapon : public csSkillstandin {
public:
    void InitAddweapon(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor,
                       float power, float levelrate, float weaponpower, const csEquipactlist* effects);
    std::shared_ptr<const jsOperatorskill> m_lpPassiveskill;
    int32_t m_iShootcount = 0;  // the record's ATTACKDATA1, truncated
    float m_fPower = 0;         // the set-up weapon power
    int32_t SHOOTCOUNT() const { return m_iShootcount; }
    float WEAPONPOWER() const { return m_fPower; }
};

class csKilltoHp : public csSkillstandin {
public:
    void InitKilltoHp(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float power,
                      float factor, const csEquipactlist* effects);
    void DeadMonster(csCharacter* unit) { CountDead(unit, nullptr); }
};

class csAnglespcieal : public csSkillstandin {
public:
    float m_fCriticaldamage = 0;  // its critical damage bonus: the set-up value
    bool m_bSpecial = false;      // what IsSpecial answers
    void InitAnglespecial(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float criticaldamage,
                          const csEquipactlist* effects);
    bool IsSpecial(const csMissile* /*missile*/, const csCharacter* /*target*/) const { return m_bSpecial; }
    float m_fDist = 0;         // its reach
    int32_t m_iTracked = 0;    // AddMissile calls
    int32_t m_iForgotten = 0;  // DestroyMissile calls
    // The heading tolerance in degrees.
    float m_fAngle = 0;  // the tolerance without a record
    std::vector<std::pair<eng::Ref<csMissile>, eng::Ref<csCharacter>>> m_arrMissiles;
    virtual float ANGLE() const { return m_lpSkill ? m_lpSkill->ATTACKDATA1 : m_fAngle; }
    // Tracks the shot and its target.
    virtual void AddMissile(csMissile* missile, csCharacter* target);
    void DestroyMissile(const csMissile* /*missile*/) { ++m_iForgotten; }
};

class csCombopower : public csSkillstandin {
public:
    float m_fAddpower = 0;  // what ADDPOWER answers
    void InitCombopower(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor,
                        float missilepower, const csEquipactlist* effects);
    float ADDPOWER(float /*power*/) const { return m_fAddpower; }
    int32_t m_iCombo = 0;  // OnDamageMonster calls
    void OnDamageMonster() { ++m_iCombo; }
};

class csAutoRecover : public csSkillstandin {
public:
    void InitAutoRecover(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float heal,
                         const csEquipactlist* effects);
    int32_t m_iDamaged = 0;
    // A hit: no recovery right after it.
    void Damaged() { ++m_iDamaged; }
    int32_t m_iUpdates = 0;  // RecoverUpdate calls
    void RecoverUpdate() { ++m_iUpdates; }
};

class csCriticaldice : public csSkillstandin {
public:
    float m_fCriticaldamage = 0;  // the set-up values
    float m_fMissilepower = 0;
    void InitCriticaldice(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float criticaldamage,
                          float missilepower);
    // The skill's own chance, in percent.
    float CRITICALRATE() const { return m_lpSkill ? m_lpSkill->ATTACKDATA1 : 0.f; }
};

class csGuidedmissile : public csSkillstandin {
public:
    void InitGuidedmissile(std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t,
                           float power, float factor, bool preview, bool hero, int32_t slot,
                           const csEquipactlist* effects);
    void StartWave() { ++m_iStartwaves; }
    void DeadMonster(csCharacter* unit) { CountDead(unit, nullptr); }
    int32_t m_iForgotten = 0;  // DestroyMissile calls
    void DestroyMissile(const csMissile* /*missile*/) { ++m_iForgotten; }
    jsAttackMissile m_Attackmissile;  // SHOOTCOUNT and SHOOTDELTATIME pace the launches
    std::vector<eng::Ref<eng::Transform>> m_arrShots;
    const jsAttackMissile& ATTACKMISSILE() const { return m_Attackmissile; }
    virtual void ShootMissile(eng::Transform* from, int32_t slot);
};

class csMoveTurret : public csSkillstandin {
public:
    void InitMoveturret(std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t, float power,
                        float factor, const csEquipactlist* effects);
    void StartWave() { ++m_iStartwaves; }
};

class csKillplusattack : public csSkillstandin {
public:
    void InitKillplusattack(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor,
                            float missilepower);
    void DeadMonster(csCharacter* unit) { CountDead(unit, nullptr); }
    float m_fAdddamage = 0;  // what ADDDAMAGE answers
    float ADDDAMAGE(float /*power*/) const { return m_fAdddamage; }
};

class csMainweaponup21 : public csSkillstandin {
public:
    float m_fAddpower = 0;  // what ADDPOWER answers
    void InitMainweaponup(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                          float factor, float missilepower);
    float ADDPOWER(float /*hpfraction*/, float /*weaponpower*/) const { return m_fAddpower; }
};

class csDistcritical : public csSkillstandin {
public:
    float m_fPower = 0;         // its power bonus: the set-up power
    float m_fCriticalrate = 0;  // what AddCriticalRate answers
    void InitDistcritical(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor,
                          float power);
    float AddCriticalRate(float /*distance*/) const { return m_fCriticalrate; }
};

class csCircleshield : public csSkillstandin {
public:
    void InitCircleshield(std::shared_ptr<const jsOperatorskill> k, csHero* h, int32_t drones, float rate,
                          const csEquipactlist* effects);
};

class csRelaunch : public csSkillstandin {
public:
    void InitRelaunch(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor, float power,
                      const csEquipactlist* effects);
    int32_t m_iGeneration = 1;  // what IsRelaunch answers
    float m_fBonuspower = 0;    // bonus power per generation: the set-up power
    std::vector<std::pair<eng::Ref<csMissile>, int32_t>> m_lpRelaunched;  // AddRelaunch calls
    int32_t IsRelaunch(const csMissile* /*missile*/) const { return m_iGeneration; }
    // The spread of a relaunch in degrees.
    float ANGLE() const { return m_lpSkill ? m_lpSkill->ATTACKDATA2 : 0.f; }
    void AddRelaunch(csMissile* missile, int32_t generation);
};

class csSplash : public csSkillstandin {
public:
    void InitSplash(std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t, float power,
                    float factor);
    void DeadMonster(csCharacter* unit, csCharacter* killer) { CountDead(unit, killer); }
};
