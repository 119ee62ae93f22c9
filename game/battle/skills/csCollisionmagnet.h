#pragma once
// A capture zone: hurts each foe it touches once and, when capturing, holds
// the survivors under itself (they move with it) until it goes.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/skills/csSkillvalues.h"

class csCollisionmagnet : public csSkillcomponent {
public:
    float m_fDamage = 0;
    bool m_bCapture = false;
    eng::Ref<eng::GameObject> m_objCapture;  // the first child of the zone
    std::vector<eng::Ref<csCharacter>> m_arrCaptured;

    void InitCollisionmaget(std::shared_ptr<const jsOperatorskill> skill, csCharacter* owner, float damage,
                            bool capture);
    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnDestroy() override;

private:
    float Turnslow() const { return m_lpSkill ? 1.f - m_lpSkill->ATTACKDATA2 : 1.f; }
};
