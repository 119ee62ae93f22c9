#pragma once
// GATLINGGUN: bursts from the passive object's muzzles; the hero is slowed for
// the length of each burst.
#include <memory>

#include "engine/core/Task.h"
#include "game/battle/skills/csSkillmissile.h"

class csGatlinggun : public csPassivecomponent {
public:
    static constexpr const char* kShootTask = "CoShoot";

    csSkillvalues::Acts m_arrActs;  // kept for the firing task
    bool m_bSlowing = false;        // the running burst holds the hero's slow-down

    void InitGatlinggun(csHero* owner, std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                        float coefficient, float power, const csSkillvalues::Acts* acts);
    // Restarts the firing; a burst cut short gives its slow-down back first.
    void StartWave();
    void OnDestroy() override;

private:
    eng::Task CoShoot();
    void Slow(bool on);
};
