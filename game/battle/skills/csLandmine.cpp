/*
 * ActiveLandmine adds each laid mine to m_hashMines at age 0, FixedUpdate ages them, and
 * DestroyMissile drops one that has ended. InitLandmine must come first, as it sets the speed
 * given to each batch.
 */
#include "game/battle/skills/csLandmine.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "game/battle/csMissile.h"

void csLandmine::InitLandmine(std::shared_ptr<const jsOperatorskill> skill, csHero* owner,
                              eng::Transform* anchor, float power, float coefficient,
                              const csSkillvalues::Acts* acts) {
    Keep(std::move(skill), owner, anchor, power, coefficient);
    const jsAttackMissile* m = Missile(0);
    m_fSpeed = csSkillvalues::ApplyActs(acts, kSpeedKey, m ? m->SPEED : 0.f);
    // Both lists get the room because FixedUpdate swaps their buffers on each step with mines.
    m_hashMines.reserve(kMineReserve);
    m_arrAgeing.reserve(kMineReserve);
}

void csLandmine::ActiveLandmine() {
    LayBatch(m_fSpeed, 0.f, [this](csMissile* mine) { m_hashMines.emplace_back(mine, 0.f); });
}

void csLandmine::DestroyMissile(const csMissile* missile) {
    const auto it = std::find_if(m_hashMines.begin(), m_hashMines.end(),
                                 [missile](const auto& e) { return e.first.get() == missile; });
    if (it != m_hashMines.end()) m_hashMines.erase(it);
}

void csLandmine::FixedUpdate() {
    if (m_hashMines.empty()) return;
    const jsAttackMissile* m = Missile(0);
    const float life = m ? m->TIME : 0.f;
    const float dt = eng::Time::deltaTime;
    // Ending a mine reports back through DestroyMissile, so the walk runs over a copy.
    m_arrAgeing.swap(m_hashMines);
    // From here m_hashMines takes only the survivors of this step, so a mine reporting its end
    // during the walk cannot disturb the loop.
    m_hashMines.clear();
    for (auto& [ref, age] : m_arrAgeing) {
        csMissile* mine = ref.get();
        if (!mine) continue;
        // With a life of 3 s, a mine aged 2.99 ends at a step of 0.02. Mines that vanished are
        // skipped above and so forgotten.
        if (age + dt >= life)
            mine->DestroyMissile(true, false);
        else
            m_hashMines.emplace_back(std::move(ref), age + dt);
    }
    m_arrAgeing.clear();
}
