#pragma once
// Lays a batch of mines at each dash; a mine that has not hit anything ends
// after MT0.TIME seconds with its disappear effect.
#include <memory>
#include <utility>
#include <vector>

#include "game/battle/skills/csMinelayer.h"

class csLandmine : public csMinelayer {
public:
    static constexpr const char* kSpeedKey = "MISSILETYPE[0].SPEED";
    static constexpr size_t kMineReserve = 64;

    float m_fSpeed = 0;
    // Each live mine and its age in seconds.
    std::vector<std::pair<eng::Ref<csMissile>, float>> m_hashMines;

    void InitLandmine(std::shared_ptr<const jsOperatorskill> skill, csHero* owner, eng::Transform* anchor,
                      float power, float coefficient, const csSkillvalues::Acts* acts);
    void ActiveLandmine();
    // A mine that ended (by a hit or by age) is forgotten.
    void DestroyMissile(const csMissile* missile);
    void FixedUpdate() override;

private:
    std::vector<std::pair<eng::Ref<csMissile>, float>> m_arrAgeing;  // the step's copy, its room kept
};
