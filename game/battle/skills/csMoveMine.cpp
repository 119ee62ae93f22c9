/*
 * Adds up the distance walked between physics steps and, once the sum reaches the threshold, hands
 * over to the batch laying inherited from csMinelayer. InitMovemine has to run first, because it
 * sets both the position the first step is measured from and the threshold itself.
 */
#include "game/battle/skills/csMoveMine.h"

#include <utility>

#include "engine/core/Transform.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"

void csMoveMine::InitMovemine(std::shared_ptr<const jsOperatorskill> skill, csHero* owner,
                              eng::Transform* anchor, float power, float coefficient,
                              const csSkillvalues::Acts* acts) {
    Keep(std::move(skill), owner, anchor, power, coefficient);
    m_vLastpos = transform()->position();
    m_fMoved = 0.f;
    m_fLaydist = csSkillvalues::ApplyActs(acts, kLaydistKey, m_lpSkill ? m_lpSkill->ATTACKDATA2 : 0.f);
}

void csMoveMine::FixedUpdate() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm || !gm->ISGAMETIMING()) return;
    const eng::Vector3 now = transform()->position();
    m_fMoved += eng::Vector3::Distance(now, m_vLastpos);
    // Stored on each running step, due or not, so the sum follows the path and not the straight
    // line: 3 units out and 3 back count as 6.
    m_vLastpos = now;
    // A threshold of 0 or less passes on each running step, even for a hero standing still.
    if (m_fMoved < m_fLaydist) return;
    m_fMoved = 0.f;
    LayMines();
}

void csMoveMine::LayMines() {
    const jsAttackMissile* m = Missile(0);
    csCharacter* owner = m_lpOwner.get();
    if (!m || !owner) return;
    // A row without its dead missile adds no power.
    const float deadpower = m->DEADMISSILE ? m->DEADMISSILE->POWER : 0.f;
    const float addpower = m->DEADMISSILE ? owner->PASSIVEADDPOWER(m_fPower * deadpower) : 0.f;
    LayBatch(m->SPEED, addpower, [](csMissile*) {});
}
