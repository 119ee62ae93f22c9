#pragma once
// The hero ship: the lead operator's weapon on a spaceship, the fleet team's
// passive and active skills and two striker slots. Here: its creation, the
// set-ups its creator runs in order (InitHero, InitWeapon, InitSpaceship,
// InitEnergyUI, then InitPassiveskill and InitActiveskill per operator) and
// the stat properties the fire, hit and damage code reads.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csUserAI3.h"
#include "game/data/jsBattlerecords.h"
#include "game/data/jsContentrecords.h"
#include "game/data/jsShiprecords.h"
#include "game/data/jsUnitrecords.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csTeamloadout.h"

class csMainweapon;
class csMissile;
class csNewstriker;
class csAutoRecover;
class csHeroManager;
class csRelaunch;
class csReloadweapon;
struct csPassivesetup;
struct csPassiveresult;

// The team's four operator slots as the battle gets them.
using csOwnedoperators = std::array<ZGS_MYOPERATOR, 4>;
// Upgrade steps by team slot (0..3) and slot kind (0 weapon, 1 passive, 2 active).
using csUpgradegrid = std::array<std::array<int32_t, 3>, 4>;
// Per team slot the operator equipment's fleet-wide effects; none for a slot without equipment.
using csEquipeffects = std::array<std::optional<std::vector<jsOperatorequipSkillAct>>, 4>;
using csShipequips = std::vector<ZGS_MYSPACESHIPEQUIP>;
using csOperatorequips = std::vector<ZGS_MYOPERATOREQUIP>;

class csMissile;

class csHero : public csUserAI3 {
public:
    using csCharacter::Damage;

    static constexpr int32_t kPassiveslots = 8;
    static constexpr int32_t kActiveslots = 4;

    bool m_bIsmov = false;
    float m_fDashoffset = 180;
    float m_fSpeed = 10;
    float m_fMovspeed = 0;
    float m_fTurning = 420;
    float m_fSpeedup = 0, m_fSpeedupvalue = 0;
    int32_t m_iSpaceshipindex = 1;
    std::shared_ptr<const csTeamloadout> m_lpTeamloadout;  // the hero's own copy; none without a team
    std::shared_ptr<const jsSpaceship> m_lpSpaceship;
    float m_fDashcooltime = 0;
    int32_t m_iDashmax = 1, m_iDashcount = 1;
    float m_fCriticalrate = 0;  // percent
    float m_fCriticaldamage = 1.5f;
    int32_t m_iSpaceshiplevel = 1;
    // [0] long-range armour, [1] crash armour, [2] HP, [3] damage reduction; none before the ship set-up.
    std::optional<std::array<float, 4>> m_arrShipstats;
    std::vector<eng::Ref<csMainweapon>> m_lpMainweapons;
    std::shared_ptr<const jsWeapondata> m_lpWeapondata;
    eng::Ref<eng::GameObject> m_objHerochild;
    std::shared_ptr<const jsMissiledata> m_lpMissiledata;
    std::shared_ptr<const jsOperatordata> m_lpOperatordata;
    float m_fWeaponpower = 0;
    float m_fAddweaponpower = 0;
    std::array<float, 2> m_arrArmor{0, 0};  // [0] long-range, [1] crash
    float m_fDamagereduce = 0;
    float m_fShootdelta = 0;
    float m_fArmorup = 0, m_fArmorupvalue = 0, m_fLongarmorupvalue = 0, m_fDamagereduceup = 0,
          m_fDamagereduceupvalue = 0;
    float m_fHealup = 0;
    float m_fNextdeltatime = 0;
    eng::Ref<eng::Transform> m_tfWeapon;
    std::vector<eng::Ref<eng::Transform>> m_lpMuzzles;
    eng::Ref<eng::Transform> m_tfRotparent;  // the aim node, child "Axis"
    bool m_bIsshootmissile = false;
    std::vector<std::pair<eng::Ref<eng::Transform>, float>> m_hashContacts;
    std::array<eng::Ref<eng::Transform>, kPassiveslots> m_arrPassives;
    std::array<std::shared_ptr<const jsOperatorskill>, kPassiveslots> m_arrPassiveskills;
    int32_t m_iPassivecount = 0;
    float m_fSetpassiveaddpower = 0, m_fPassiveaddper = 0;
    std::array<eng::Ref<eng::Transform>, kActiveslots> m_arrActiveobjects;
    std::array<eng::Ref<csActiveskill>, kActiveslots> m_arrActiveskill;  // ACTIVESKILL
    std::array<std::shared_ptr<const jsOperatorskill>, kActiveslots> m_arrActiveskills;
    std::map<int32_t, std::shared_ptr<const jsOperatorskill>> m_hashActiveskillorder;  // ACTIVESKILLORDER
    bool m_bNohpdown = false;
    int32_t m_iActiveindex = 0;
    // Children of the aim node that keep their world orientation, each with the parent it returns to.
    std::vector<std::pair<eng::Ref<eng::GameObject>, eng::Ref<eng::Transform>>> m_hashOutobjects;
    eng::Ref<eng::SkeletonAnimation> m_lpPlaneSkeleton;
    int32_t m_iSdoperatorindex = 0;
    bool m_bShowactive = false;  // a skill cut-in shows: the battle holds still
    eng::Ref<csAutoRecover> m_AutoRecover;
    eng::Ref<eng::Image> m_sldActiveskill;
    std::vector<eng::Ref<eng::GameObject>> m_lpDashicons;
    std::array<eng::Ref<csNewstriker>, 2> m_objStrikers;
    std::array<float, 2> m_fStrikercooltime{0, 0};
    // m_lpBasicskill, the lead operator's weapon skill, is the AI base's field the range sensor reads.
    eng::Ref<eng::Component> m_Ghost;  // the figure's dash trail; the engine has no trail component yet
    eng::Ref<eng::Transform> m_tfShipweapon;
    std::vector<eng::Ref<csMissile>> m_lpSpeeddownareas;
    float m_fSpeeddownarea = 0;

    // ---- set-up ----
    virtual void InitHero(const csTeamloadout* team, eng::GameObject* manager, bool preview, int32_t side,
                          const csShipequips& shipequips, std::array<float, 6>& extrastats,
                          std::string_view name, bool copy);
    void InitWeapon(float power, std::shared_ptr<const jsOperatorskill> skill,
                    std::shared_ptr<const jsWeapondata> weapon, std::shared_ptr<const jsOperatordata> op,
                    const ZGS_MYOPERATOR& owned, const csEquipeffects& effects,
                    const ZGS_MYOPERATOREQUIP& equip, const csShipequips& shipequips, float factor,
                    int32_t tier);
    // The ship stats; none when the ship record or its stats for the level are missing.
    std::optional<std::array<float, 4>> InitSpaceship(
        int32_t index, int32_t level, std::u16string_view grade, const csOwnedoperators& operators,
        const csEquipeffects& effects, const csShipequips& shipequips, const csOperatorequips& equips,
        const std::array<float, 6>* extrastats, bool datedhull, int32_t skin, bool isfriend);
    void InitEnergyUI(float totalHp, int32_t bullets, float reload) override;
    void InitPassiveskill(float power, int32_t tier, std::shared_ptr<const jsOperatorskill> weaponskill,
                          std::shared_ptr<const jsOperatorskill> skill,
                          std::shared_ptr<const jsOperatordata> op, const ZGS_MYOPERATOR& owned, bool preview,
                          const csEquipeffects& effects,
                          const std::optional<std::vector<jsOperatorequipSkillAct>>& owneffects,
                          const ZGS_MYOPERATOREQUIP& equip, const csShipequips& shipequips);
    int32_t InitActiveskill(int32_t slot, float power, int32_t tier, int32_t ap,
                            std::shared_ptr<const jsOperatorskill> skill,
                            std::shared_ptr<const jsOperatordata> op, const ZGS_MYOPERATOR& owned,
                            bool preview, const csEquipeffects& effects, const ZGS_MYOPERATOREQUIP& equip,
                            const csShipequips& shipequips, std::span<const ZGS_MYPART> parts);

    void InitAIManager();
    void AddPvphpbar(int32_t battletype, int32_t unused);
    void ChangeOperatorSkin(int32_t operatorindex, bool playidle);
    void LevelupOperator(double hp, int32_t ap);
    // Back to the idle loop after "gamestart", "wavestart" or "hurt".
    void OnCompleteAnimation(eng::TrackEntry& entry);
    // The effect of that object key with the greatest ATTACKDATA1 over the four lists; the
    // lower slot wins a tie.
    static const jsOperatorequipSkillAct* BestEquipeffect(const csEquipeffects& effects,
                                                          std::string_view object);

    // ---- stats ----
    float WEAPONPOWER() const override;
    float CRITICALRATE(float distance, bool dice) override;
    float CRITICADAMAGE() const override;
    bool ISCRITICALDICE() const override;
    float CRITICALDICE0(eng::Vector3 point) override;
    bool IsAnglespecial(csMissile* missile, csCharacter* target) override;
    float PASSIVEADDPOWER(float x) override;
    float CheckSkillAddpower(float power, int32_t kind, bool stunCheck, csCharacter* target) override;
    csHero* GETTARGETHERO();

    float SPEED() const override { return m_fSpeed; }
    void SPEED(float value) override { m_fSpeed = value; }
    float MOVSPEED() const { return m_fMovspeed; }
    float SPEEDUP() const { return m_fSpeedup; }
    void SPEEDUP(float v) { m_fSpeedup = v; }
    float SPEEDUPVALUE() const { return m_fSpeedupvalue; }
    void SPEEDUPVALUE(float v) { m_fSpeedupvalue = v; }
    float TURNING() const override { return m_fTurning; }
    void TURNING(float value) override { m_fTurning = value; }
    float ARMORUP() const { return m_fArmorup; }
    void ARMORUP(float v) { m_fArmorup = v; }
    float ARMORUPVALUE() const { return m_fArmorupvalue; }
    void ARMORUPVALUE(float v) { m_fArmorupvalue = v; }
    float LONGARMORUPVALUE() const { return m_fLongarmorupvalue; }
    void LONGARMORUPVALUE(float v) { m_fLongarmorupvalue = v; }
    float DAMAGEREDUCEUP() const { return m_fDamagereduceup; }
    void DAMAGEREDUCEUP(float v) { m_fDamagereduceup = v; }
    float DAMAGEREDUCEUPVALUE() const { return m_fDamagereduceupvalue; }
    void DAMAGEREDUCEUPVALUE(float v) { m_fDamagereduceupvalue = v; }
    float SETPASSIVEADDPOWER() const { return m_fSetpassiveaddpower; }
    void SETPASSIVEADDPOWER(float v) { m_fSetpassiveaddpower = v; }
    float PASSIVEADDPER() const override { return m_fPassiveaddper; }
    void PASSIVEADDPER(float v) override { m_fPassiveaddper = v; }
    int32_t SPACESHIPINDEX() const { return m_iSpaceshipindex; }
    int32_t SDOPERATORINDEX() const { return m_iSdoperatorindex; }
    eng::Transform* ROTPARENT() const override { return m_tfRotparent.get(); }
    bool ISCHARACTERTYPE() const { return true; }
    int32_t DASHCOUNT() const { return m_iDashcount; }
    bool ISSHOOTMISSILE() const { return m_bIsshootmissile; }
    const std::array<eng::Ref<csActiveskill>, kActiveslots>& ACTIVESKILL() const { return m_arrActiveskill; }
    const std::map<int32_t, std::shared_ptr<const jsOperatorskill>>& ACTIVESKILLORDER() const {
        return m_hashActiveskillorder;
    }
    bool SHOWACTIVE() const { return m_bShowactive; }

    bool ISPREVIEW() const { return m_bIspreview; }
    void ISPREVIEW(bool value) { m_bIspreview = value; }
    float DASHCHARGE() const { return m_fDashcharge; }
    // The hero's target is the AI base's: the AI steers toward what the hero aims at.
    virtual csCharacter* TARGETMONSTER() const { return m_lpAitargetmonster.get(); }
    void TARGETMONSTER(csCharacter* unit) { m_lpAitargetmonster = unit; }

    // Pickups and targeting; neutral until the hero's own code fills them in.
    bool m_bHold = false;  // manual pickup: while set, drops are not pulled to the ship

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsReloading() const override;

    // ==== Active-skill use, damage and life, bonus cards, battle events, striker slots ====
    // (csHero_skill.cpp, csHero_life.cpp, csHero_cards.cpp, csHero_events.cpp)
public:
    // ---- active skills ----
    // The slot's record, or none when the slot may not fire; slot -1 is the first free slot.
    const jsOperatorskill* ActiveSkill(bool isauto, int32_t slot) override;
    void SetActivateSkill(int32_t slot, bool on);
    bool GetActivateSkill(int32_t slot) const;
    bool ISACTIVESKILL() const override;
    void ISACTIVESKILL(bool value) override;  // the slot fired last
    void OnDropShield() override;
    eng::Task CoActiveskill(int32_t slot, std::shared_ptr<const jsOperatorskill> record);

    // ---- damage, death, healing ----
    // Every hit enters here; the int flag is not read.
    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                float gloveIgnore, float longIgnore, float crashIgnore, bool critical, int32_t flag,
                bool altNumber) override;
    // The armour stage, which projectiles and contacts call directly: true when it killed the hero.
    virtual bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                        float gloveIgnore, float longIgnore, float crashIgnore, bool critical,
                        bool altNumber);
    // The main stage: true when the hero has no HP left afterwards.
    virtual bool Damage(double amount, bool critical, bool altNumber, bool noInvincible,
                        csCharacter* attacker);
    // True when the hero is really dead; false when a revive passive brought it back.
    virtual bool Dead(bool copy, csCharacter* attacker);
    // After a continue rebuilt the hero.
    void Resurrection(eng::Vector3 position);
    virtual void Heal(float amount);
    void SetHP(double hp) { HP(hp); }
    void SetAP(int32_t ap) { AP(ap); }
    int32_t AP() const override;  // the status bar's
    void AP(int32_t value) override;

    // ---- bonus cards ----
    virtual void SelectCard(const jsBuffData* card, int32_t tier, int32_t operatorindex, bool owned,
                            const csOwnedoperators& team, const csUpgradegrid* grid);
    // Whether the hero already carries that operator's weapon (12), passives (13) or active skill (14).
    virtual bool GetBuffcardtype(int32_t kind, int32_t operatorindex) const;
    void AddOperatorWeapon(const jsBuffData* card, int32_t tier, int32_t operatorindex, bool owned,
                           const csOwnedoperators& team, const csUpgradegrid* grid);
    void AddOperatorPassives(const jsBuffData* card, int32_t tier, int32_t operatorindex, bool owned,
                             const csOwnedoperators& team, const csUpgradegrid* grid);
    void AddOperatorActive(const jsBuffData* card, int32_t tier, int32_t operatorindex, bool owned,
                           const csOwnedoperators& team, const csUpgradegrid* grid);

    // ---- battle and wave events, pickups ----
    void GameStart();
    void StartMission();
    void StartWave() override;
    void EndWave();
    // True when a splash passive took over the kill.
    virtual bool DeadMonsterforCheckcollision(eng::Transform* zone, bool selfdestruct, csCharacter* killer);
    void OnDeadAnotherHero(csHero* hero);
    virtual void ApUp(int32_t amount);
    virtual void GoldUp(int32_t amount);

    // ---- striker slots ----
    static constexpr const char* kStrikercooltimeTask = "CoStrikerCooltime";
    virtual bool ISSTRIKER() const { return false; }
    void AddStriker(int32_t slot, csNewstriker* striker);
    // Calls the slot's striker out; the bool and the manager are not read. None for an empty slot.
    csNewstriker* ShowStriker(int32_t slot, bool unused, csHeroManager* manager, bool reset);
    // Puts the slots back as a resumed mission saved them.
    void ShowStriker(const std::array<bool, 2>& inplay, const std::array<float, 2>& playtimes,
                     const std::array<float, 2>& cooltimes);
    void StartStrikerCooltime(csNewstriker* striker);
    void RestartStrikerCooltime();
    void StopStrikerCooltime();
    eng::Task CoStrikerCooltime();

protected:
    // The first revive passive that answers brings the hero back: true then.
    bool TryResurrection();
    // Ends every active skill, empties HP and hides the bar and the weapon.
    void ClearForDeath();
    void CreateDeathEffect();
    // Starts the targeting loop without the preview delay (a striker's call-out).
    void StartStrikerTargeting() { StartTargeting(false); }
    void PlayOnce(std::string_view animation, bool backtoidle);
    // A number pop-up over the hero: under the font layer at the UI anchor's screen point, spread
    // sideways when asked, scaled by the size setting and gone after a second.
    void PlaceNumber(eng::Transform* number, bool spread, bool byhero);

    // ---- calls into the added main weapons and the start animation, which come with that work ----
    // AddMainweapon with the next index, then InitBulletinfo with the weapon's magazine and reload.
    virtual void CardAddMainweapon(int32_t slot, float power, std::shared_ptr<const jsOperatorskill> skill,
                                   std::shared_ptr<const jsWeapondata> weapon,
                                   std::shared_ptr<const jsOperatordata> op, const ZGS_MYOPERATOR& owned,
                                   const csEquipeffects& effects, const ZGS_MYOPERATOREQUIP& equip,
                                   const csShipequips& shipequips);
    // Every added main weapon's WEAPONPOWER rises by that percentage of itself.
    virtual void CardRaiseMainweapons(float percent);
    // Some added main weapon's skill record belongs to the operator.
    virtual bool CardMainweaponOf(int32_t operatorindex) const;
    // The start-animation task of the battle start.
    virtual void StartStartanimation();

private:
    struct CardSetup;
    // What the operator cards share: the team's equipment, the team power and the operator's lists;
    // false when the operator is not in the team or the tables lack it.
    bool PrepareOperatorCard(int32_t operatorindex, const csOwnedoperators& team, CardSetup& out) const;
    // ==== end of active-skill use, damage and life, bonus cards, battle events, striker slots ====

private:
    eng::SkeletonAnimation* Figure() const { return m_lpSkeletonAnimation.get(); }
    // A copy of the operator's weapon template under the aim node; none when it is missing.
    eng::GameObject* MakeWeaponcopy(const jsOperatordata* op);
    void SetOutobject(eng::GameObject* object, eng::Transform* parent);
    void PlayIdle();
    // The keyword's changes to the hero beside (or instead of) its component.
    void ApplyPassiveKeyword(const std::string& keyword, const csPassivesetup& setup,
                             const csPassiveresult& result);

    // ---- the HUD bar, relays and steering sensors the set-up drives ----
    void AddCollisionRelays();
    void InitSteeringSensors(eng::GameObject* userai);
    void RefreshSteeringSensors();
    void MakeHudbar(bool withShield);
    void HudHideApbar();
    void HudInitEnergyUI(float hp, int32_t bullets, float reload);
    void HudInitApUI(int32_t ap);
    void HudAP(int32_t ap);
    // TOTALBULLETCOUNT = ceil(bullet slider maximum / divisor), for a divisor other than 0.
    void HudShareMagazine(float divisor);
    void HudDivideReloadtime(float divisor);  // RELOATTIME /= divisor
    void HudInitBasicskillup(float rate, float addhp);
    // The status bar's extra HP slider becomes that energy slider of the PvP solo header.
    void HudBindPvphpbar(int32_t slider);

    // ==== Movement, steering, main-weapon fire and the hero's tasks ====
    // (csHero_move.cpp, csHero_weapon.cpp, csHero_tasks.cpp)
public:
    static constexpr float kContactRepeat = 0.2f;  // a touching unit hurts once per this many seconds
    static constexpr float kArenaLimit = 3.2f;     // arena radius per unit of the red mask's scale x

    // ---- movement ----
    void FixedUpdate() override;
    void StartMov(eng::Vector2 dir, bool flag) override;
    void EndMov(bool stop) override;
    bool Dash() override;
    void UpdateDash();
    // Turns the aim node about z; the figure, the HUD and the out-objects keep their orientation.
    void Rotate(float angle) override;
    csCharacter* GetCloseEnemy(float range) override;
    bool ISMOV() const override { return m_bIsmov; }
    bool ISMOVINGTYPE() const override { return true; }
    bool ISREDZONE() const override { return m_bIsredzone; }
    void ISREDZONE(bool value) override;
    // The hero's body contacts, relayed from "Spine".
    virtual void OnContactEnter(eng::Collider2D* zone);
    virtual void OnContactExit(eng::Collider2D* zone);
    // Slow-down areas the hero enters and leaves; only the strongest counts.
    virtual void AddSpeedownarea(csMissile* area);
    virtual void DelSpeedownarea(csMissile* area);
    eng::Task CoReddamage();

    // ---- main-weapon fire ----
    const jsWeapondata* WEAPONDATA() const { return m_lpWeapondata.get(); }
    float SHOOTDELTA1TIME() const { return m_fShootdelta; }
    void StartMissile(bool force) override;
    // The spread of one shot: ANGLE (mode 1) or up to ANGLE (mode 2), either side; 0 otherwise.
    static float SpreadAngle(const jsWeapondata& weapon);
    // One shot from every muzzle; the last projectile made, or none.
    csMissile* CreateMissile(float power);
    void OnHitMonster(csMissile* missile, const jsMissiledata* record, eng::Vector3 position,
                      eng::Vector3 angles, csCharacter* unit, bool weaponShot, bool secondary) override;
    // A projectile is going; the hero and its skills forget it.
    void DestroyMissile(csMissile* missile) override;
    void OnReloadBullet() override;
    void RefillBullet();
    void CompleteReloadweapon();
    eng::Task CoReloadweapon(eng::Ref<csReloadweapon> passive);

    // ---- added main weapons ----
    void InitBulletinfo(int32_t bullets, float reload, csMainweapon* weapon, bool preview);
    // None when the operator's weapon template is missing.
    csMainweapon* AddMainweapon(int32_t slot, float power, std::shared_ptr<const jsOperatorskill> skill,
                                std::shared_ptr<const jsWeapondata> weapon,
                                std::shared_ptr<const jsOperatordata> op, const ZGS_MYOPERATOR& owned,
                                const csEquipeffects& effects, const ZGS_MYOPERATOREQUIP& equip,
                                const csShipequips& shipequips, float factor);

    // ---- resumable tasks ----
    // Stops and starts the targeting loop, so one runs at a time.
    void StartTargeting(bool preview);
    void StartFriendAutoskill();
    eng::Task CoFindEnemy(bool preview);
    eng::Task CoShootMissile();
    eng::Task CoAutoActiveskill();
    eng::Task CoGamestart();

private:
    // Any active slot, in slot order, for which pred holds; none when no slot does.
    template <class Pred>
    csActiveskill* ActiveSlot(Pred pred) const {
        for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill)
            if (csActiveskill* slot = ref.get(); slot && pred(*slot)) return slot;
        return nullptr;
    }
    bool BodyattackOn() const;  // an active body-attack slot while skills run
    bool HomegroundOn() const;  // an active home-ground slot while skills run
    // The angle from the aim node's heading to the point, in -180..180; raw gets it unwrapped.
    float AimError(eng::Vector3 point, float* raw = nullptr) const;
    void DetachOutobjects();
    void AttachOutobjects();
    void DashButtonText(bool clear);
    void ShowDashicons();
    void RechargeDash(float dt);
    void MoveStep(float dt);
    void FaceFigure();
    void RepeatContacts();
    // A kind-9 hit of an active slot on a touching unit; true when it killed the unit.
    bool SkillContactHit(csActiveskill& slot, csCharacter* unit);
    void BodyContactHit(csCharacter* unit);
    void Relaunch(csRelaunch& relaunch, csMissile* missile, eng::Vector3 position, eng::Vector3 angles,
                  csCharacter* unit);
    // InitMissile with the main weapon's values.
    void InitMainmissile(csMissile* missile, float power, int32_t source, float bonus, bool pull);

    std::string m_strDashtext;                                 // reused for the recharge text
    std::vector<eng::Ref<eng::Transform>> m_lpContactscratch;  // zones hit in this contact walk
};
