/*
 * Fires bursts of missiles from the anchor's named children in an endless task, slowing the owner
 * during each burst. InitGatlinggun starts the task and StartWave restarts it. Slow records its
 * state in m_bSlowing, so StartWave and OnDestroy can cut a burst short and still give the speed
 * back exactly once.
 */
#include "game/battle/skills/csGatlinggun.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"

void csGatlinggun::InitGatlinggun(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                                  eng::Transform* anchor, float coefficient, float power,
                                  const csSkillvalues::Acts* acts) {
    Keep(owner, std::move(skill), anchor);
    m_fCoefficient = coefficient;
    m_fPower = power;
    if (acts)
        m_arrActs = *acts;
    else
        m_arrActs.clear();
    StartCoroutine(CoShoot(), kShootTask);
}

void csGatlinggun::Slow(bool on) {
    // Repeated calls with the same value do nothing; without this the owner's slow would be added
    // or removed twice.
    if (on == m_bSlowing) return;
    m_bSlowing = on;
    csCharacter* owner = m_lpOwner.get();
    if (!owner) return;
    const float d = on ? DATA2() : -DATA2();
    owner->SPEEDDOWN(owner->SPEEDDOWN() + d);
}

void csGatlinggun::StartWave() {
    // The stopped task never reaches its own Slow(false), so the slow is lifted here before a new
    // burst begins.
    StopCoroutine(kShootTask);
    Slow(false);
    StartCoroutine(CoShoot(), kShootTask);
}

void csGatlinggun::OnDestroy() {
    Slow(false);
    csPassivecomponent::OnDestroy();
}

eng::Task csGatlinggun::CoShoot() {
    const jsAttackMissile* mp = MT0();
    if (!mp || !m_lpSkill) co_return;
    const jsAttackMissile& m = *mp;
    const std::shared_ptr<jsMissiledata> row = csSkillmissile::Missiledata(m.UNIQINDEX);
    const float glove = csSkillvalues::ApplyActs(&m_arrActs, "GLOVEIGNORE.CHANGE", m_lpSkill->GLOVEIGNORE);
    if (!csGameManager::INSTANCE) co_return;
    const eng::ObjectTemplate* tmpl = row ? csSkillmissile::Template(row->PREFAB) : nullptr;
    // A view, not a copy: the row's string must live as long as the task.
    const std::string_view axis = m.AXISNAME ? std::string_view(*m.AXISNAME) : std::string_view();
    csSkillmissile::Shot shot;
    shot.shooter = m_lpOwner.get();
    shot.data = row;
    shot.speed = m.SPEED;
    shot.time = m.TIME;
    shot.coefficient = m_fCoefficient;
    shot.power = m_fPower;
    shot.pierce = m.ISNDAMAGE;
    shot.interval = m.NDAMAGETIME;
    shot.dead = csSkillmissile::Deadmissile(m);
    shot.rangetype = m_lpSkill->RANGETYPE;
    shot.glove = glove;
    for (;;) {
        if (const csGameManager* gm = csGameManager::INSTANCE.get(); gm && !gm->ISGAMETIMING())
            co_await eng::NextFrame();
        // Worked out again for each burst, so changes to the added power count from the next burst
        // on.
        shot.addpower = ADDPOWEROF(std::ceil(m_fCoefficient * m_fPower));
        Slow(true);
        for (int32_t v = 0; v < m.SHOOTCOUNT; ++v) {
            // Fetched again for each volley, because the anchor may have gone during the wait.
            eng::Transform* anchor = m_tfAnchor.get();
            for (int i = 0; tmpl && anchor && i < anchor->childCount(); ++i) {
                eng::Transform* child = anchor->GetChild(i);
                if (child->gameObject()->name() != axis) continue;
                shot.launcher = child;
                const eng::Vector3 at = child->position() + child->up() * m.DIST;
                csSkillmissile::Launch(tmpl, csSkillmissile::Container(), at, child->eulerAngles(), shot);
            }
            // The wait follows the last volley too, so 3 volleys 0.2 seconds apart keep the owner
            // slowed for about 0.6 seconds.
            co_await eng::WaitSeconds(m.SHOOTDELTATIME);
        }
        Slow(false);
        co_await eng::WaitSeconds(DATA1());
    }
}
