/*
 * Sets shield drones evenly on a circle round this object and turns the object at a fixed rate.
 * InitCircleshield makes the drones its children, so FixedUpdate only has to rotate the parent and
 * never touches m_arrDrones.
 */
#include "game/battle/skills/csCircleshield.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/csHero.h"
#include "game/battle/skills/csShielddron.h"

void csCircleshield::InitCircleshield(std::shared_ptr<const jsOperatorskill> skill, csHero* owner,
                                      int32_t drones, float rate, const csSkillvalues::Acts* acts) {
    // skill is moved from here, so everything below reads the record through m_lpSkill.
    Keep(owner, std::move(skill), transform());
    // A NaN rate would pass the != 0 test in FixedUpdate and reach the transform, so a non-finite
    // rate means no turning.
    m_fTurnrate = std::isfinite(rate) ? rate : 0.f;
    const jsAttackMissile* mt0 = MT0();
    if (!mt0 || !m_lpSkill) return;
    const auto row = csSkillmissile::Missiledata(mt0->UNIQINDEX);
    const eng::ObjectTemplate* tmpl = row ? csSkillmissile::Template(row->PREFAB) : nullptr;
    const int32_t n = csSkillvalues::AddCount(acts, "MISSILETYPE[0].SHOOTCOUNT", mt0->SHOOTCOUNT);
    if (!tmpl || n < 1) return;
    const eng::Vector3 centre = transform()->position();
    const std::string idle = mt0->ATTACKANINAME.value_or(std::string());
    const std::string broken = m_lpSkill->ATTACKDATA3.value_or(std::string());
    for (int32_t k = 0; k < n; ++k) {
        const float a = static_cast<float>(k) * 360.f / static_cast<float>(n);
        const float r = a * std::numbers::pi_v<float> / 180.f;
        const eng::Vector3 at{centre.x + std::cos(r) * mt0->DIST, centre.y + std::sin(r) * mt0->DIST, 0.f};
        eng::GameObject* o =
            eng::Instantiate(tmpl, gameObject(), at, eng::Quaternion::Euler(0.f, 0.f, a - 90.f));
        if (!o) continue;
        auto* drone = o->AddComponent<csShielddron>();
        // Despite its name, drones is not the size of the ring, which is n; it is handed to each
        // drone as its hit count.
        drone->InitDron(drones, m_lpSkill->ATTACKDATA1, idle, broken);
        m_arrDrones.emplace_back(drone);
    }
}

void csCircleshield::FixedUpdate() {
    if (m_fTurnrate != 0.f) transform()->Rotate({0.f, 0.f, m_fTurnrate * eng::Time::fixedDeltaTime});
}
