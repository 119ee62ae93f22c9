#pragma once
// What the moving mine and the land mine share: the skill's set-up values, the
// launch points (the anchor's children named MT0.AXISNAME) and the batch they
// lay from each point, fanned out by ATTACKDATA1 degrees.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/skills/csSkillvalues.h"
#include "game/data/csJsondatas.h"

namespace eng {
class ObjectTemplate;
class Transform;
}  // namespace eng
class csHero;
class csMissile;

class csMinelayer : public csSkillcomponent {
public:
    static constexpr const char* kChase = "Prefabs/Missile/Chase";

    eng::Ref<eng::Transform> m_tfAnchor;

    csMinelayer() { m_fPower = 1.f; }

protected:
    // Keeps the values and finds the launch points and templates.
    void Keep(std::shared_ptr<const jsOperatorskill> skill, csHero* owner, eng::Transform* anchor,
              float power, float coefficient);
    const jsAttackMissile* Missile(size_t i) const;
    // Lays one batch; each mine is configured with `speed` and `addpower` and
    // handed to `laid` (none is a mine that could not be made).
    template <class Laid>
    void LayBatch(float speed, float addpower, Laid&& laid);

    csShared<jsMissiledata> m_lpMissiledata;
    const eng::ObjectTemplate* m_pfMine = nullptr;
    const eng::ObjectTemplate* m_pfChase = nullptr;
    std::vector<eng::Ref<eng::Transform>> m_arrPoints;

private:
    static float PointAngle(const eng::Transform* point);
    csMissile* LayOne(eng::Transform* point, float angle, float speed, float addpower);
};

template <class Laid>
void csMinelayer::LayBatch(float speed, float addpower, Laid&& laid) {
    const jsAttackMissile* m = Missile(0);
    if (!m || !m_lpSkill) return;
    for (const eng::Ref<eng::Transform>& ref : m_arrPoints) {
        eng::Transform* point = ref.get();
        if (!point) continue;
        float angle = PointAngle(point);
        for (int32_t i = 0; i < m->SHOOTCOUNT; ++i) {
            if (csMissile* mine = LayOne(point, angle, speed, addpower)) laid(mine);
            angle += m_lpSkill->ATTACKDATA1;
        }
    }
}
