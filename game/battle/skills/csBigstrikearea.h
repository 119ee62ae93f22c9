#pragma once
// BIGSTRIKEAREA: a strike-area volley from the passive object's muzzles every
// so often of battle time.
#include <memory>

#include "game/battle/skills/csSkillmissile.h"

class csBigstrikearea : public csPassivecomponent {
public:
    float m_fTimer = 0;

    csBigstrikearea() { m_fPower = 1; }
    void InitBigstrikearea(std::shared_ptr<const jsOperatorskill> skill, csHero* owner,
                           eng::Transform* anchor, float power, float coefficient);
    void FixedUpdate() override;

private:
    void Volley();
    std::shared_ptr<jsMissiledata> m_lpMissiledata;
    const eng::ObjectTemplate* m_pfMissile = nullptr;
};
