#pragma once
// SPLASH: a chance of a missile where a monster the hero killed died.
#include <memory>

#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/battle/skills/csSkillmissile.h"

class csSplash : public csPassivecomponent {
public:
    std::shared_ptr<jsMissiledata> m_lpMissiledata;
    const eng::ObjectTemplate* m_pfMissile = nullptr;

    csSplash() { m_fPower = 1; }
    void InitSplash(std::shared_ptr<const jsOperatorskill> skill, csHero* owner, eng::Transform* anchor,
                    float power, float coefficient);
    void Start() override;
    // Only a kill by the hero itself, while its object is active.
    void DeadMonster(const csCharacter* unit, const csCharacter* killer);

private:
    eng::Task CoSplash(eng::Vector3 position, eng::Quaternion rotation);
};
