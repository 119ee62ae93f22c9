#pragma once
// Base of every enemy unit, and on its own the sprite-animated chained
// monster. A monster may be a chain: one head that runs the AI pattern and
// tail segments, each an object with its own HP, pulled along at a fixed
// spacing behind the segment in front. A head's death hands the head role
// and the AI state to the next segment.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animation.h"
#include "game/battle/csCharacter.h"
#include "game/data/jsBattlerecords.h"

class csWorm : public csCharacter {
public:
    csWorm();

    int32_t m_iSegmentrole = 0;  // 0 head, 1 tail segment, 2 formation follower
    int32_t m_iLevel = 1;
    int32_t m_iGrade = 0;                             // row of the record's BASEDATAS
    std::array<int32_t, 2> m_arrLastaction3{-1, -1};  // last two random picks, newest first
    std::shared_ptr<const jsAidataArray> m_lpAidata;  // the head's; none for a tail segment
    int32_t m_iAistep = 0;
    const jsAction1* m_lpAction1 = nullptr;
    const std::vector<jsAction2>* m_arrAction2 = nullptr;
    const jsAction3* m_lpAction3 = nullptr;
    const jsAttacktype* m_lpAttacktype = nullptr;
    int32_t m_iAction1order = 0;
    float m_fActionvalue1 = 0, m_fActionvalue2 = 0;
    float m_fAttacktime = 0;  // attack cadence, also the action2 time conditions
    int32_t m_iActionphase = 0;
    float m_fRegendist = 0;  // leash distance; 0 none
    float m_fShowdist = 0;   // head: re-entry distance; tail segment: spacing behind the one in front
    float m_fCurspeed = 0;
    float m_fPlaytime = 0;
    float m_fPlaytimer = 0;
    std::shared_ptr<const jsMonsterdata> m_lpMonsterdata;
    bool m_bAvoidmonster = false;
    int32_t m_iAP = 0;
    eng::Ref<eng::GameObject> m_objAitarget;
    bool m_bRedzone = false;
    float m_fRedzonetime = 0;
    bool m_bSummoned = false;
    eng::Ref<eng::Animation> m_lpAnimation;  // the image worm's sprite player on "Axis"
    bool m_bImageworm = false;
    bool m_bSelfdestruct = false;
    std::vector<eng::Ref<csWorm>> m_arrContacts;  // other heads touching this head
    // The head's boss flag is the base's m_bIsboss.
    eng::Ref<csWorm> m_lpPrevsegment;
    eng::Ref<csWorm> m_lpNextsegment;
    bool m_bDangle = false;
    bool m_bRegen = false;

    // ---- overrides of the character base ----
    bool ISREDZONE() const override { return m_bRedzone; }
    void ISREDZONE(bool value) override;
    bool REGEN() const override { return m_bRegen; }
    void REGEN(bool value) override;
    bool ISBOSS() const override;
    bool ISHEAD() const override { return m_iSegmentrole == 0; }
    bool DeadMonster(bool animate, csCharacter* killer) override;
    bool ISDANGLE() const override { return m_bDangle; }
    int32_t AP() const override { return m_iAP; }
    void AP(int32_t value) override { m_iAP = value; }
    csWorm* TAIL() const override { return m_lpNextsegment.get(); }
    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                float gloveIgnore, float longIgnore, float crashIgnore, bool critical, int32_t flag,
                bool altNumber) override;
    void Rotate(float degrees) override;
    void Start() override;
    void FixedUpdate() override;

    // ---- set-ups; false, with the unit left unset, for a record without the grade's row ----
    virtual bool InitMonsterHead(int32_t bossnumber, int32_t uniqindex, int32_t grade,
                                 std::shared_ptr<const jsMonsterdata> monster,
                                 std::shared_ptr<const jsAidataArray> aidata, eng::GameObject* target,
                                 eng::Vector3 facing, float showdist, float playtime, float regendist,
                                 int32_t ap, int32_t level, bool summoned, bool boss, bool dangle,
                                 bool avoidmonster, int32_t strikermodel, bool bosswave, float extrahp);
    virtual bool InitMonsterTail(int32_t uniqindex, int32_t grade,
                                 std::shared_ptr<const jsMonsterdata> monster, int32_t ap, float spacing,
                                 csWorm* prev, int32_t level, bool summoned, bool imageworm, float extrahp);

    // ---- what the subclasses fill in ----
    virtual void Stun(float /*seconds*/) {}
    virtual void AttackFormation() {}
    virtual void RegenFormation() {}
    virtual void RegenMonster(eng::Vector3 point);
    virtual bool ISFORMATION() const { return false; }
    virtual void MoveFormation(int32_t /*sign*/, float /*degrees*/, eng::Vector3 /*step*/) {}
    virtual void ExcuteAttack(const jsAttacktype* attacktype);
    // Removes this segment and everything behind it without a kill.
    virtual void DestroyMonster(bool animate);

    virtual void ChangeTarget(eng::GameObject* target) { m_objAitarget = target; }
    virtual bool ISNOCOLLISION() const { return m_lpMonsterdata && m_lpMonsterdata->ISNOCOLLISION == 1; }
    int32_t COUNT() const;
    std::shared_ptr<const jsAidataArray> AIDATA() const;
    virtual bool ISAVOIDMONSTER() const { return m_bAvoidmonster; }
    // The living, not leaving segment of this one and those behind it nearest the
    // transform within the distance; of equal ones the one nearer the head.
    virtual csWorm* GetCloseEnemy(const eng::Transform* tf, float maxDistance) const;
    // The same from a point already known (a search over every worm reads the seeker once).
    csWorm* GetCloseEnemy(eng::Vector3 point, float maxDistance) const;
    // The same within one search over many chains (from NewSearch), with the
    // distance found: each segment's distance is worked out once a search.
    csWorm* GetCloseEnemy(eng::Vector3 point, float maxDistance, std::uint32_t search, float& distance) const;
    static std::uint32_t NewSearch() noexcept;

    void OnContactEnter(eng::Collider2D* other);
    void OnContactExit(eng::Collider2D* other);
    bool CanMeet(const csWorm* other) const;

    // ---- the AI pattern ----
    void UpdateMonsterAI();
    void SelectAction3(const jsAction2& action2);
    const jsAction3* PickAction3(int32_t index) const;
    const jsAttacktype* PickAttacktype(int32_t index) const;
    // Whether the head must back away from the heads it touches, and the speed to use.
    bool YieldToContacts(float speed, float& speedOut) const;

protected:
    const jsMonsterBase* GRADEROW() const;
    // The stat set-up shared by heads, tail segments and formation members.
    bool InitStats(int32_t uniqindex, int32_t grade, const std::shared_ptr<const jsMonsterdata>& monster,
                   int32_t level, float hpfactor);
    // The AP set-up argument, or when it is 0 the grade row's AP drawn by its APPROB.
    void DrawAP(int32_t ap, bool boss, bool bosswave);
    static float WaveHpFactor();
    // The guards, the armour formula and the HP loss of a hit: D and the HP removed R.
    bool TakeHit(float power, bool body, float gloveIgnore, float longIgnore, float crashIgnore, float& shown,
                 float& removed);
    void ShowDamage(bool boss, float shown, float removed, bool critical, bool altNumber);
    void KnockbackFrom(const eng::Transform* source, float distance);
    void HideTargeton();
    void PlayDeadsound() const;
    // The kill handling every monster shares: report, unlink, promotion, death effect.
    bool ReportDeath(csCharacter* killer);
    // The record's death effect, unless a kill skill took it over.
    void DeathEffect(bool taken);
    void Promote(csWorm* next) const;
    void FollowPrevsegment();
    float Heading() const;
    void HideEnergyUI();
    // Tells the attacker's status bar the HP a hit removed (its hit statistic).
    static void TellAttackerHit(csCharacter* attacker, float removed);
    // The collision relay on the figure (csHeroCollision), bound to the contact callbacks.
    void BindContactRelay();

    bool m_bDeadreported = false;  // a unit reports its death once

private:
    // The segment's distance in the running search, worked out on its first ask.
    float SearchDistance(eng::Vector3 point, std::uint32_t search) const;
    mutable std::uint32_t m_searchStamp = 0;
    mutable float m_searchDistance = 0.f;

    int32_t TurnTowards(float bearing, float rotspeed, float& turned);
    bool Leash(float distance);
    bool CheckAction2(const jsAction2& e, float distance, float angle, float speedvalue, bool splitAngle);
    void AiChoose(const jsAidata& ai);
    void AiCruise();
    void AiManoeuvre();
    void AiAfter(const jsAidata& ai);
    // Attacks when due (T was at 0 when the step began), then runs T on.
    void AttackCadence(bool due);
    // One step of a speed-up then slow-down pulse; true in the step its slow-down ends.
    bool Pulse(float time, float time2, float accel, float speed, float maxspeed, float lowest,
               float& factor);
    void PlaytimeRule();
    eng::GameObject* TargetHeroObject() const;
};
