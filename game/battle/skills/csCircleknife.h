#pragma once
// A ring of knives turning round its object; a knife that touches a unit may
// slow it for a while (one slow per unit, its timer restarted by each hit).
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/skills/csSkillvalues.h"

class csHero;
class csMissile;

class csCircleknife : public csSkillcomponent {
public:
    float m_fTurnspeed = 0;  // degrees a second
    float m_fSlow = 0;       // percent
    std::vector<eng::Ref<csMissile>> m_arrKnives;
    std::vector<std::pair<eng::Ref<csCharacter>, float>> m_hashSlowed;  // unit, remaining time

    void InitCircleknife(std::shared_ptr<const jsOperatorskill> skill, csHero* hero, float coefficient,
                         float power, float turnspeed, float addpower, const csSkillvalues::Acts* acts,
                         int32_t attackkind, float slow);
    // Its knives call this when they touch a unit.
    virtual void HitEnemy(csCharacter* unit);
    void DestoryCircleknife();
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    float SlowTime() const;
};
