#pragma once
// The stand-alone striker: an escort fighter beside a hero ship with its own
// striker weapon fired in bursts from the muzzles of a weapon object, a basic
// striker skill, an active striker skill and a movement component chosen by
// its move record. It carries its other skills as separate components and
// forwards its events to them. Also the unit of the ALTERGO alter ego.
//
// Owner's calling order: add it to a unit object made from the striker's
// template; InitWeapon; InitActiveskill; attach the mover; ShowStriker; the
// wave events; HideStriker.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/battle/csUserAI3.h"
#include "game/battle/csWeirdtag.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsBattlerecords.h"
#include "game/data/jsContentrecords.h"
#include "game/data/jsUnitrecords.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class AudioSource;
class Collider2D;
class GameObject;
class Transform;
}  // namespace eng
class csHero;
class csHeroManager;
class csMissile;
class csReloadpowerup;
class csTimelimitpowerup;
class csDistancepowerup;
class csRoloadignite;
class csGuidedmissile;
class csTimelimitMainspeed;
class csAttackcountPowerup;
class csTimelimitWeapondist;
class csWeirdCooltime;
class csMainarmortime;
class csStrikerResurrection;
class csClearmissile;
class csStrikerRelaunch;
class csStrengthenTwoside;
class csRelaunch;
class csTwiceWeird;
class csStrikerRemovemissile;
class csCriticaldice;
class csStrikerMoveup;
class csStrikerMoveup2;
class csReduceCooltime;

class csStriker : public csUserAI3 {
public:
    using csCharacter::Damage;

    static constexpr std::string_view kTargetingTask = "CoTargeting";
    static constexpr std::string_view kShootBurstTask = "CoShootBurst";
    static constexpr std::string_view kIdleAnimation = "Striker_idle";
    static constexpr float kShowdelay = 1.5f;  // no fire this long after a call-out
    static constexpr float kRehit = 0.5f;      // seconds between contact hits on one collider

    eng::Ref<csHero> m_lpOwnerhero;
    float m_fRotatespeed = 420;
    bool m_bMoving = false;
    float m_fShowtime = 0;
    float m_fLastturn = 0;
    float m_fAccel = 180;
    float m_fDecel = 180;
    float m_fSpeed = 10;
    float m_fMovspeed = 0;
    float m_fSpeedup = 0;
    eng::Ref<eng::Transform> m_tfAxis;
    bool m_bShootmissile = false;
    float m_fNextdeltatime = 0;
    eng::Ref<eng::Transform> m_tfWeapon;
    std::vector<eng::Ref<eng::Transform>> m_arrMuzzles;
    float m_fWeaponpower = 0;
    float m_fWeaponaddpower = 0;
    std::shared_ptr<const jsStrikerWeapondata> m_lpWeapondata;
    std::vector<float> m_fStrikerstats;
    csShared<jsMissiledata> m_lpMissiledata;
    std::shared_ptr<const jsStrikerdata> m_lpStrikerdata;
    float m_fShootdelta1time = 0;
    bool m_bPellomushroom = false;
    eng::Ref<csStriker> m_lpCopystriker;
    std::shared_ptr<const jsStrikerskill> m_lpStrikerBasicskill;
    std::shared_ptr<const jsStrikerskill> m_lpStrikerActiveskill;
    bool m_bActiveskill = false;
    float m_fCooltime = 0;
    std::array<eng::Ref<eng::Transform>, 4> m_tfPassiveskills;
    std::array<std::shared_ptr<const jsStrikerskill>, 4> m_lpPassiveskills;
    int32_t m_iPassiveskillcount = 0;
    float m_fSetpassiveaddpower = 0;
    float m_fPassiveaddper = 0;
    // Collider transform -> time of its last contact hit.
    std::vector<std::pair<eng::Ref<eng::Transform>, float>> m_hashContacts;
    eng::Ref<csReloadpowerup> m_lpReloadpowerup;
    eng::Ref<csTimelimitpowerup> m_lpTimelimitpowerup;
    eng::Ref<csDistancepowerup> m_lpDistancepowerup;
    std::vector<csWeirdtag> m_arrWeirdtags;  // carried by every shot
    eng::Ref<csRoloadignite> m_lpRoloadignite;
    eng::Ref<csGuidedmissile> m_lpGuidedmissile;
    eng::Ref<csTimelimitMainspeed> m_lpTimelimitMainspeed;
    eng::Ref<csAttackcountPowerup> m_lpAttackcountPowerup;
    eng::Ref<csTimelimitWeapondist> m_lpTimelimitWeapondist;
    eng::Ref<csWeirdCooltime> m_lpWeirdCooltime;
    eng::Ref<csMainarmortime> m_lpMainarmortime;
    eng::Ref<csStrikerResurrection> m_lpStrikerResurrection;
    eng::Ref<csClearmissile> m_lpClearmissile;
    eng::Ref<csStrikerRelaunch> m_lpStrikerRelaunch;
    eng::Ref<csStrengthenTwoside> m_lpStrengthenTwoside;
    eng::Ref<csRelaunch> m_lpRelaunch;
    eng::Ref<csTwiceWeird> m_lpTwiceWeird;
    eng::Ref<csStrikerRemovemissile> m_lpStrikerRemovemissile;
    eng::Ref<csCriticaldice> m_lpCriticaldice;
    std::optional<jsAttackMissile> m_lpDicemissile;
    eng::Ref<csStrikerMoveup> m_lpStrikerMoveup;
    eng::Ref<csStrikerMoveup2> m_lpStrikerMoveup2;
    eng::Ref<csReduceCooltime> m_lpReduceCooltime;
    eng::Ref<eng::AudioSource> m_asActivesound;
    std::shared_ptr<const jsStrikermovedata> m_lpMovedata;
    bool m_bReloaded = false;
    bool m_bAutopilot = false;

    csStriker();

    // ---- set-up ----
    void InitWeapon(int32_t teamnumber, csHero* hero, std::shared_ptr<const jsStrikerskill> basicskill,
                    std::shared_ptr<const jsStrikerWeapondata> weapon,
                    std::shared_ptr<const jsStrikerdata> striker, int32_t level, int32_t awaken,
                    std::span<const ZGS_MYSPACESHIPEQUIP> shipequips, std::span<const ZGS_MYPART> parts,
                    bool preview);
    void InitWeapon(csHero* hero, std::shared_ptr<const jsStrikerskill> basicskill,
                    std::shared_ptr<const jsStrikerWeapondata> weapon,
                    std::shared_ptr<const jsStrikerdata> striker, std::vector<float> stats, float weaponpower,
                    float shootreduce, bool preview, const std::vector<jsWeirdtag>* weirds);
    void InitActiveskill(std::shared_ptr<const jsStrikerskill> skill,
                         std::shared_ptr<const jsStrikerdata> striker, const ZGS_MYSTRIKER& owned,
                         float power);
    // Attaches the skill's component by its keyword (none for an unknown one) and
    // takes the next of the four passive slots; `power` is the hit value of the
    // kinds that fire (0: the weapon power).
    void InitPassiveskill(std::shared_ptr<const jsStrikerskill> skill,
                          std::shared_ptr<const jsStrikerdata> striker, const ZGS_MYSTRIKER& owned,
                          float power, csHero* hero);

    // ---- call-out ----
    void ShowStriker(std::shared_ptr<const jsStrikermovedata> movedata, bool preview, csHeroManager* manager);
    void HideStriker(csStriker* other);

    // ---- fire ----
    void StartMissile(bool forced) override;
    // One volley, one shot per muzzle; the last missile made, or none.
    csMissile* CreateMissile(float added);
    // Starts the active skill's task; isstart: the call at game start. The AI
    // base's slot form stays neutral: the striker has no skill slots.
    using csUserAI3::ActiveSkill;
    void ActiveSkill(bool isstart);

    // ---- movement and the wave ----
    void StartMov(eng::Vector2 dir, bool flag) override;
    void EndMov(bool stop) override;
    csCharacter* GetCloseEnemy(float range) override;
    void StartWave() override;
    void EndWave();
    void RefillBullet();
    void InitAIManager();
    void CheckFixedUpdate();

    // ---- event forwards ----
    void OnHitMonster(csMissile* missile, const jsMissiledata* data, eng::Vector3 hit, eng::Vector3 angles,
                      csCharacter* unit, bool main, bool secondary) override;
    void OnDeadMonster(csCharacter* unit);
    void FullAp(int32_t value);
    void OnDamageHero(int32_t dead, float damage, csCharacter* attacker);  // dead: the hit killed the hero
    void SelectCard(const jsBuffData& buff, int32_t level);
    float CRITICALDICE0(eng::Vector3 position) override;
    // A projectile's hit; true when the striker takes it (the projectile is then spent).
    virtual bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker);

    // ---- properties ----
    bool ISAUTOPILOT() const { return m_bAutopilot; }
    void ISAUTOPILOT(bool v) { m_bAutopilot = v; }
    bool ISSHOOTMISSILE() const { return m_bShootmissile; }
    void ISSHOOTMISSILE(bool v) { m_bShootmissile = v; }
    bool ISACTIVESKILL() const override { return m_bActiveskill; }
    void ISACTIVESKILL(bool v) override { m_bActiveskill = v; }
    bool ISPELLOMUSHROOM() const { return m_bPellomushroom; }
    void ISPELLOMUSHROOM(bool v) { m_bPellomushroom = v; }
    bool ISCRITICALDICE() const override;
    csStriker* COPYSTRIKER() const { return m_lpCopystriker.get(); }
    float COOLTIME() const { return m_fCooltime; }
    void COOLTIME(float v) { m_fCooltime = v; }
    float SPEED() const override { return m_fSpeed; }
    void SPEED(float v) override { m_fSpeed = v; }
    float SPEEDUP() const { return m_fSpeedup; }
    void SPEEDUP(float v) { m_fSpeedup = v; }
    float MOVSPEED() const { return m_fMovspeed; }
    float WEAPONPOWER() const override { return m_fWeaponpower; }
    void WEAPONPOWER(float v) override { m_fWeaponpower = v; }
    float WEAPONADDPOWER() const { return m_fWeaponaddpower; }
    void WEAPONADDPOWER(float v) { m_fWeaponaddpower = v; }
    const jsStrikerWeapondata* WEAPONDATA() const { return m_lpWeapondata.get(); }
    const jsStrikerdata* STRIKERDATA() const { return m_lpStrikerdata.get(); }
    int32_t UNIQINDEX() const override { return m_lpStrikerdata ? m_lpStrikerdata->UNIQINDEX : 0; }
    float SHOOTDELTA1TIME() const { return m_fShootdelta1time; }
    void SHOOTDELTA1TIME(float v) { m_fShootdelta1time = v; }
    float SETPASSIVEADDPOWER() const { return m_fSetpassiveaddpower; }
    void SETPASSIVEADDPOWER(float v) { m_fSetpassiveaddpower = v; }
    float PASSIVEADDPER() const override { return m_fPassiveaddper; }
    void PASSIVEADDPER(float v) override { m_fPassiveaddper = v; }
    float PASSIVEADDPOWER(float) override { return 0; }
    eng::Transform* ROTPARENT() const override { return m_tfAxis.get(); }
    csCharacter* TARGETMONSTER() const { return AITARGETMONSTER(); }
    void TARGETMONSTER(csCharacter* unit) { AITARGETMONSTER(unit); }
    bool IsReloading() const override;

    // ---- the figure's contact relay ----
    void OnFigureContactEnter(eng::Collider2D* other);
    void OnFigureContactExit(eng::Collider2D* other);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // ---- tasks ----
    eng::Task CoTargeting(bool preview, eng::Ref<csHeroManager> manager);
    eng::Task CoShootBurst();
    eng::Task CoAlterego();
    eng::Task CoLaser();
    eng::Task CoShortattack();
    eng::Task CoMagicfire();
    eng::Task CoPellomushroom();
    eng::Task CoShield();
    eng::Task CoBoomerang();
    eng::Task CoReflection();

private:
    bool InitWeaponCore(csHero* hero, std::shared_ptr<const jsStrikerskill> basicskill,
                        std::shared_ptr<const jsStrikerWeapondata> weapon,
                        std::shared_ptr<const jsStrikerdata> striker, float shootreduce);
    void InitWeaponTail();
    int32_t Bullets() const;
    void Bullets(int32_t value);
    int32_t TotalBullets() const;
    static bool BattleHeroPreview();
    // The gun's heading (its z rotation + 90) and the direction to a unit, both in [0, 360].
    float GunHeading() const;
    float AngleTo(const csCharacter* unit) const;
    // The step's turn of the gun axis; false when the step ends early.
    bool TurnGun();
    void MoveStep();
    void ContactStep();
    // The contact hit of PELLOMUSHROOM; true when it killed the unit.
    bool ContactDamage(csCharacter* unit, bool firstTagOnly);
    void SetIdleFrame();
    void MakeRangeSensor();
    void NotifyShow();
    void WeirdCooldown();
    // A skill's first missile type, or none; the tasks pass the record they started with.
    static const jsAttackMissile* SkillMissile(const jsStrikerskill* skill);
    const jsAttackMissile* SkillMissile() const { return SkillMissile(m_lpStrikerActiveskill.get()); }
    // The skill's ailment list, one tag per entry of its first missile type's WEIRD.
    void SkillWeirdtags(const jsStrikerskill& skill, std::vector<csWeirdtag>& out) const;
    // One skill shot from every turret child of the weapon object; each turret child
    // is found through the names of the first missile type's AXISNAME.
    void SkillVolley(const jsStrikerskill& skill, const std::vector<csWeirdtag>& tags);
    // Calls f on every turret child, in name order then child order.
    template <class F>
    void ForTurrets(const jsAttackMissile& missile, F&& f) const;
    // AISHORTATTACK and MAGICFIRE; the first also needs a missile list before its delay.
    eng::Task CoVolleyskill(bool needlist);

    std::vector<csWeirdtag> m_arrContacttags;  // the contact hit's tags, made when the skill starts
};
