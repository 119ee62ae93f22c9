#pragma once
// While a wave runs, deploys a turret unit at the anchor for each launch point
// every ATTACKDATA1 seconds; a wave start deploys at once and restarts the count.
#include <memory>
#include <string_view>

#include "engine/core/Task.h"
#include "game/battle/skills/csMinelayer.h"

class csMoveTurret : public csMinelayer {
public:
    static constexpr std::string_view kDeployTask = "CoDeploy";
    static constexpr const char* kLifetimeKey = "MISSILETYPE[0].TIME";
    static constexpr const char* kIntervalKey = "MISSILETYPE[0].SHOOTDELTATIME";

    float m_fLifetime = 0;
    float m_fShootinterval = 0;
    eng::Ref<csHero> m_lpHero;

    void InitMoveturret(std::shared_ptr<const jsOperatorskill> skill, csHero* owner, eng::Transform* anchor,
                        float power, float coefficient, const csSkillvalues::Acts* acts);
    void StartWave();
    void DeployTurret();

private:
    eng::Task CoDeploy();
    void Restart();
    const eng::ObjectTemplate* m_pfTurret = nullptr;
};
