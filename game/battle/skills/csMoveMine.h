#pragma once
// Lays a batch of mines each time the hero has travelled m_fLaydist
// (ATTACKDATA2) while the battle clock runs; the surplus of a step is dropped.
#include <memory>

#include "engine/core/Vector.h"
#include "game/battle/skills/csMinelayer.h"

class csMoveMine : public csMinelayer {
public:
    static constexpr const char* kLaydistKey = "SKILLDIST2.CHANGE";

    eng::Vector3 m_vLastpos;
    float m_fMoved = 0;
    float m_fLaydist = 0;

    void InitMovemine(std::shared_ptr<const jsOperatorskill> skill, csHero* owner, eng::Transform* anchor,
                      float power, float coefficient, const csSkillvalues::Acts* acts);
    void LayMines();
    void FixedUpdate() override;
};
