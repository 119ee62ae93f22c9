#pragma once
// The skeletal monster: a chained monster whose look is a skeletal figure
// ("idle", "appear", "out", "die" and its attack animations), or a frozen
// turn sheet for one that borrows a striker's model. Adds the appear / leave
// / re-enter cycle, formations, freeze and stun, the attacks timed by the
// figure's animation events, and the drops and follow-ups of a kill.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/battle/csWorm.h"

class csMonster : public csWorm {
public:
    // Kind 1: a follower its leader moves (role 2); other kinds: a member with its
    // own AI that still belongs to the leader's list; 2 also keeps its own target.
    int32_t m_iFormationkind = 0;
    // The OUT flag is the base's m_bOut.
    std::optional<std::vector<eng::Ref<csMonster>>> m_arrFormation;  // a leader's members
    // Animation event name -> entries waiting for it, oldest first.
    std::unordered_map<std::string, std::vector<const jsAttackMissile*>> m_hashAttackqueue;
    std::unordered_map<std::string, std::vector<const jsAttacktype*>> m_hashCallqueue;
    bool m_bFreeze = false;       // a frozen monster skips its physics step
    int32_t m_iStrikermodel = 0;  // 0: its own skeletal model

    using csCharacter::APPEAR;
    using csCharacter::OUT;
    using csCharacter::SPEED;
    using csCharacter::TURNING;
    using csWorm::REGEN;

    void Start() override;
    float SPEED() const override;
    void REGEN(bool value) override;
    bool ISMOVINGTYPE() const override;
    void FixedUpdate() override;
    eng::Transform* ROTPARENT() const override { return transform(); }
    bool DeadMonster(bool animate, csCharacter* killer) override;
    float TURNING() const override;
    void OUT(bool value) override;
    void APPEAR(bool value) override;
    void OnCompleteAppear() override { EndAppear(); }
    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                float gloveIgnore, float longIgnore, float crashIgnore, bool critical, int32_t flag,
                bool altNumber) override;
    void Rotate(float degrees) override;
    bool InitMonsterTail(int32_t uniqindex, int32_t grade, std::shared_ptr<const jsMonsterdata> monster,
                         int32_t ap, float spacing, csWorm* prev, int32_t level, bool summoned,
                         bool imageworm, float extrahp) override;
    void Stun(float seconds) override;
    void AttackFormation() override;
    void RegenFormation() override;
    bool InitMonsterHead(int32_t bossnumber, int32_t uniqindex, int32_t grade,
                         std::shared_ptr<const jsMonsterdata> monster,
                         std::shared_ptr<const jsAidataArray> aidata, eng::GameObject* target,
                         eng::Vector3 facing, float showdist, float playtime, float regendist, int32_t ap,
                         int32_t level, bool summoned, bool boss, bool dangle, bool avoidmonster,
                         int32_t strikermodel, bool bosswave, float extrahp) override;
    bool ISFORMATION() const override { return m_arrFormation.has_value(); }
    void MoveFormation(int32_t sign, float degrees, eng::Vector3 step) override;
    void ExcuteAttack(const jsAttacktype* attacktype) override;
    void DestroyMonster(bool animate) override;

    virtual bool IsHealer() const { return false; }
    // The end of the appear animation: bar placed, idle looping.
    virtual void EndAppear();

    bool InitMonsterFormation(int32_t grade, std::shared_ptr<const jsMonsterdata> monster,
                              std::shared_ptr<const jsAidataArray> aidata, eng::GameObject* target,
                              eng::GameObject* leader, int32_t ap, int32_t level, bool summoned, int32_t kind,
                              float regendist);
    void AddFormation(csMonster* member);
    void DeadFormation(csMonster* member);
    bool FREEZE() const { return m_bFreeze; }
    void FREEZE(bool value) { m_bFreeze = value; }
    eng::Task CoStun(float seconds);
    void Relocate();

    void OnAppearAnimationEnd() { EndAppear(); }
    void OnOutComplete() { DeadMonster(false, nullptr); }
    void OnRegenOutComplete() { Relocate(); }
    void OnDieComplete();
    void OnAttackAnimationEnd();

    // ---- attacks timed by the figure's animation events ----
    void OnAnimationEvent(eng::TrackEntry& track, const eng::SkeletonEventData& e);
    // Fires the oldest entry queued under the event; the entries left.
    int32_t FireAttackEvent(const std::string& name);
    void FireDeadattackEvent(const std::string& name);
    eng::Task CoCallmonster(const jsAttacktype* attacktype, bool dead);
    eng::Task CoMissileattack(const jsAttacktype* attacktype);
    eng::Task CoSelfdestruct(const jsAttacktype* attacktype);
    eng::Task CoCallmonsterevent(std::string name);
    eng::Task CoDeadmissile(const jsAttackMissile* missile);

protected:
    eng::TrackEntry* PlayOnce(std::string_view name, void (csMonster::*done)());

private:
    bool OwnModel() const { return m_iStrikermodel < 1; }
    // Alive and neither appearing, leaving nor out.
    bool IsActing() const { return !DEAD() && !APPEAR() && !REGEN() && !OUT(); }
    void SetupStrikerModel();
    // Places the HUD bar and shows it exactly when the record asks for it.
    void ShowEnergyUI();
    float AttackValue() const;
    float AngleOffset(const jsMissile& e, bool alwaysSign) const;
    void FireVolley(const jsAttackMissile& e, bool mountParent, float offset);
    void WarningEffect(const jsAttackMissile& e);
    void CallMonster(const jsAttacktype& t, eng::GameObject* spawn, const eng::Transform* mount);
    static void CameraShake(const char* clip);
};
