#pragma once
// Base of every battle unit that can be hit: HP, the damage path through
// shield and invincibility, slow-downs, knock-back and the ailment entry.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/battle/csOne.h"

class csEnergyUI;
class csBossgauge;
class csWeird;
class csWeirdiconui;
class csWeirdtag;
class csMissile;
class csWorm;
struct jsMissiledata;
struct jsStrikerWeird;

class csCharacter : public csOne {
public:
    eng::Ref<eng::SkeletonAnimation> m_lpSkeletonAnimation;  // none for sprite units
    float m_fLongattack = 0;
    float m_fCrashattack = 0;
    eng::Ref<csEnergyUI> m_lpEnergyUI;      // the HUD bar; none when the unit shows none
    eng::Ref<eng::Transform> m_tfParentUI;  // the UI anchor
    eng::Ref<eng::GameObject> m_objShieldbar;
    float m_fShieldtime = 0;  // one timer for shield and invincibility
    eng::Ref<eng::GameObject> m_objShieldeffect;
    std::array<bool, 2> m_arrShieldflags{false, false};  // [0] shield up, [1] invincible
    float m_fSpeeddown = 0;
    float m_fRotatedown = 0;
    double m_dTotalHP = 0;
    double m_dHP = 0;
    bool m_bAppear = false;
    eng::Ref<eng::Transform> m_tfFigure;
    bool m_bIsconfuse = false;
    float m_fDamagedown = 1;
    float m_fPowerdown = 0;
    eng::Ref<eng::GameObject> m_objWeirdeffect;
    eng::Ref<csWeirdiconui> m_lpWeirdiconui;  // none until the first ailment on a unit with a HUD bar

    // The unit's index in the battle (monsters: the wave row; strikers: their row);
    // keys boss gauges, damage numbers and the striker weapon row.
    int32_t m_iUniqindex = 0;
    bool m_bOut = false;
    bool m_bIsboss = false;
    // The transform the unit's body collider sits on; set by the unit template.
    eng::Ref<eng::Transform> m_tfBody;

    virtual int32_t UNIQINDEX() const { return m_iUniqindex; }
    double HP() const { return m_dHP; }
    // The setters also reach the HUD bar.
    void HP(double value);
    double TOTALHP() const { return m_dTotalHP; }
    void TOTALHP(double value);
    virtual bool DEAD() const { return m_dHP <= static_cast<double>(0.001f); }
    virtual bool OUT() const { return m_bOut; }
    virtual void OUT(bool) {}
    virtual bool ISBOSS() const { return m_bIsboss; }
    virtual bool ISDANGLE() const { return false; }
    virtual bool ISCONFUSE() const { return m_bIsconfuse; }
    virtual void ISCONFUSE(bool value) { m_bIsconfuse = value; }
    virtual bool APPEAR() const { return m_bAppear; }
    virtual void APPEAR(bool value);
    virtual void OnCompleteAppear();
    virtual void OnDropShield() {}

    // What any unit is asked without knowing its class; neutral here.
    virtual bool ISREDZONE() const { return false; }
    virtual void ISREDZONE(bool) {}
    virtual float SPEED() const { return 0; }
    virtual void SPEED(float) {}
    virtual bool REGEN() const { return false; }
    virtual void REGEN(bool) {}
    virtual float PASSIVEADDPER() const { return 0; }
    virtual void PASSIVEADDPER(float) {}
    virtual void OnReloadBullet() {}
    virtual float CRITICADAMAGE() const { return 0; }
    virtual float CheckSkillAddpower(float /*power*/, int32_t /*kind*/, bool /*stunCheck*/,
                                     csCharacter* /*target*/) {
        return 0;
    }
    virtual float PASSIVEADDPOWER(float) { return 0; }
    virtual bool ISMOVINGTYPE() const { return false; }
    virtual float CRITICALRATE(float /*distance*/, bool /*dice*/) { return 0; }
    virtual eng::Transform* ROTPARENT() const { return nullptr; }
    virtual bool ISHEAD() const { return true; }
    virtual void InitEnergyUI(float /*totalHp*/, int32_t /*bullets*/, float /*reload*/) {}
    virtual void Rotate(float) {}
    virtual bool ISMOV() const { return false; }
    virtual bool ISACTIVESKILL() const { return false; }
    virtual void ISACTIVESKILL(bool) {}
    virtual void OnHitMonster(csMissile*, const jsMissiledata*, eng::Vector3 /*hit*/, eng::Vector3 /*second*/,
                              csCharacter* /*unit*/, bool, bool) {}
    virtual bool IsAnglespecial(csMissile*, csCharacter*) { return false; }
    virtual bool DeadMonster(bool /*animate*/, csCharacter* /*killer*/) { return true; }
    virtual bool ISGOBLIN() const { return false; }
    virtual float TURNING() const { return 0; }
    virtual void TURNING(float) {}
    virtual float WEAPONPOWER() const { return 0; }
    virtual void WEAPONPOWER(float) {}
    virtual int32_t AP() const { return 0; }
    virtual void AP(int32_t) {}
    virtual csWorm* TAIL() const { return nullptr; }
    virtual bool ISCRITICALDICE() const { return false; }
    virtual float CRITICALDICE0(eng::Vector3) { return 0; }
    virtual bool ISCOPY() const { return false; }
    virtual void ISCOPY(bool) {}

    // Monster stats: kind 1 grows the attacks with level and wave, 2 is the healer.
    void InitCharacter(int32_t kind, int32_t level, double hp, float longAttack, float crashAttack,
                       bool makeBar);

    float SPEEDDOWN() const { return m_fSpeeddown; }
    void SPEEDDOWN(float v) { m_fSpeeddown = v; }
    float ROTATEDOWN() const { return m_fRotatedown; }
    void ROTATEDOWN(float v) { m_fRotatedown = v; }
    float DAMAGEDOWN() const { return m_fDamagedown; }
    void DAMAGEDOWN(float v) { m_fDamagedown = v; }
    float POWERDOWN() const { return m_fPowerdown; }
    void POWERDOWN(float v) { m_fPowerdown = v; }
    float CRASHATTACK() const { return m_fCrashattack; }
    eng::Transform* SPINE() const { return m_tfFigure.get(); }
    csEnergyUI* ENERGYUI() const { return m_lpEnergyUI.get(); }

    // Creates the HUD bar under the battle HUD (a scene root without a battle).
    void MakeEnergyUI();
    // Puts the HUD bar at the UI anchor's screen point.
    void PlaceEnergyUI();
    // The shield bar, hidden, under the HUD bar; none without a HUD bar.
    eng::GameObject* AddShield();

    // Returns true when the hit killed the unit; the base takes no damage.
    virtual bool Damage(int32_t /*kind*/, eng::Transform* /*source*/, csCharacter* /*attacker*/,
                        float /*power*/, bool /*body*/, float /*gloveIgnore*/, float /*longIgnore*/,
                        float /*crashIgnore*/, bool /*critical*/, int32_t /*flag*/, bool /*altNumber*/) {
        return false;
    }

    // Runs an amount through shield, invincibility and HP; the HP removed.
    float ApplyDamage(double amount, bool keep);
    eng::GameObject* ActiveShield(float strength, float seconds, std::string_view effect, bool hidden);
    eng::GameObject* ActiveShieldPer(float fraction, float seconds, std::string_view effect, bool hidden);
    void ActiveInvincible(float seconds, std::string_view effect, bool showEffect);
    bool ISSHIELDBAR() const;
    void ISSHIELDBAR(bool value);

    void StartKnockback(eng::Vector3 direction, float distance);
    void StartSpeeddown(float rate, float seconds);
    void StartRotatedown(float rate, float seconds);
    virtual eng::Task CoKnockback(eng::Vector2 direction, float distance);

    bool PutWeird(const csWeirdtag& tag, float strength, csCharacter* attacker, int32_t rangeType,
                  const std::vector<std::string>* applied);
    // Ailments on the unit, in child order.
    void GetWeirds(std::vector<csWeird*>& out) const;

    // Armour reduction percentage scale × a / (a + 0.15 p), to the nearest whole
    // number (halves to even); 0 where a + 0.15 p is 0, so a unit never turns unkillable.
    static float ArmorReduction(float armor, float power, float scale);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The body transform, else the transform of the first collider below.
    eng::Transform* BODYTRANSFORM() const {
        if (eng::Transform* t = m_tfBody.get()) return t;
        auto* c = GetComponentInChildren<eng::Collider2D>(true);
        return c ? c->transform() : nullptr;
    }

private:
    eng::Task CoSpeeddown(float rate, float seconds);
    eng::Task CoRotatedown(float rate, float seconds);
    void UnitStep();
    void FindUIAnchor();
    // The ailment icon panel, under the HUD bar; none without a bar.
    void MakeWeirdiconUI();
    eng::GameObject* MakeEffect(std::string_view name);
    // The boss gauge that shows this unit's ailments; none for other units.
    csBossgauge* WeirdGauge() const;
    mutable std::vector<csWeird*> m_lpWeirdscratch;  // reused so a hit allocates nothing
};

// Two constants of the unit parts.
class csParts : public eng::Component {
public:
    static constexpr int32_t TEAM1_PARTS_COUNT = 4;
    static constexpr int32_t PARTS_ABILITY_COUNT = 5;
};
