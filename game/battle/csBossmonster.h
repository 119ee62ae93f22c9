#pragma once
// The monster of boss waves: carries a small figure of the enemy operator who
// pilots it, grows a rage over the battle clock (each step speeds it up and,
// through the projectile factory, strengthens its shots) and ends with its own
// destruction animation. Base of the goblin.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/battle/csMonster.h"

class csBossgauge;

class csBossmonster : public csMonster {
public:
    static constexpr int32_t kMaxRagestep = 5;
    // Rage time that lifts each step, and the skull scale the step shows.
    static constexpr std::array<float, kMaxRagestep> kRagetimes{20.f, 30.f, 40.f, 50.f, 60.f};
    static constexpr std::array<float, kMaxRagestep> kSkullscales{2.f, 3.f, 4.f, 5.f, 6.f};

    csBossmonster() { m_bIsboss = true; }  // the set-up stores the row's boss flag

    int32_t m_iRagestep = 0;                  // RAGESTEP, 0 to 5
    float m_fRagetime = 0;                    // battle-clock seconds the boss has lived
    eng::Ref<eng::Transform> m_tfOperator;    // "Axis/Axis_SD"
    eng::Ref<eng::GameObject> m_objOperator;  // the operator figure
    eng::Ref<eng::SkeletonAnimation> m_lpOperatorani;
    bool m_bOperatorbusy = false;  // a one-shot figure animation plays
    int32_t m_iOperatorindex = 0;  // enemy operator shown on the figure
    eng::Ref<csBossgauge> m_lpBossgauge;

    int32_t RAGESTEP() const { return m_iRagestep; }
    void RAGESTEP(int32_t value) { m_iRagestep = value; }
    // The share of SPEEDDOWN a rage step gives: -0.1 a step.
    static float RAGESPEED(int32_t step) { return -0.1f * static_cast<float>(step); }

    void FixedUpdate() override;
    bool DeadMonster(bool animate, csCharacter* killer) override;
    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                float gloveIgnore, float longIgnore, float crashIgnore, bool critical, int32_t flag,
                bool altNumber) override;
    bool InitMonsterHead(int32_t bossnumber, int32_t uniqindex, int32_t grade,
                         std::shared_ptr<const jsMonsterdata> monster,
                         std::shared_ptr<const jsAidataArray> aidata, eng::GameObject* target,
                         eng::Vector3 facing, float showdist, float playtime, float regendist, int32_t ap,
                         int32_t level, bool summoned, bool boss, bool dangle, bool avoidmonster,
                         int32_t strikermodel, bool bosswave, float extrahp) override;
    void ExcuteAttack(const jsAttacktype* attacktype) override;
    void EndAppear() override;
    // Loads the figure's skeleton: the operator's small figure.
    virtual void LoadOperatorskeleton();

    // "destroy_enemy" on the figure, then the boss object goes.
    void Bossdead();
    // One second on, the boss object goes and the row's death effect plays.
    eng::Task CoBossremove();

protected:
    bool LASTWAVE() const;

private:
    // Runs the rage clock; at most one step change per physics step.
    void UpdateRage();
    void RageUp();
    void FaceOperator();
    // A one-shot on the figure; `busy` marks it as one the others wait for.
    void PlayOperator(std::string_view name, bool busy);
    void OnOperatorDone();
    void HandOver(csBossmonster* next);
    // Bossdead and the removal, once.
    void EndBoss();

    bool m_bBossended = false;
};
