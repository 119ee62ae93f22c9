/*
 * A named coroutine drives the deployments. InitMoveturret and StartWave both go through Restart,
 * which replaces a running CoDeploy with a fresh one. CoDeploy looks up the hero and the wave
 * state again in each round and leaves the spawning to DeployTurret, which uses the template,
 * lifetime and interval kept by InitMoveturret.
 */
#include "game/battle/skills/csMoveTurret.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/skills/csChase.h"
#include "game/battle/skills/csTurret.h"

void csMoveTurret::InitMoveturret(std::shared_ptr<const jsOperatorskill> skill, csHero* owner,
                                  eng::Transform* anchor, float power, float coefficient,
                                  const csSkillvalues::Acts* acts) {
    Keep(std::move(skill), owner, anchor, power, coefficient);
    m_lpHero = owner;
    const jsAttackMissile* m = Missile(0);
    m_fLifetime = csSkillvalues::ApplyActs(acts, kLifetimeKey, m ? m->TIME : 0.f);
    m_fShootinterval = csSkillvalues::ApplyActs(acts, kIntervalKey, m ? m->SHOOTDELTATIME : 0.f);
    // Cleared first, so that a second init with a record that names no prefab does not keep the
    // earlier template.
    m_pfTurret = nullptr;
    if (m_lpSkill && m_lpSkill->ATTACKDATA3 && !m_lpSkill->ATTACKDATA3->empty())
        m_pfTurret = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/char/" + *m_lpSkill->ATTACKDATA3);
    Restart();
}

void csMoveTurret::StartWave() { Restart(); }

void csMoveTurret::Restart() {
    // Without this stop the old loop would go on beside the new one and deploy twice per interval.
    StopCoroutine(kDeployTask);
    // On an inactive object no loop is started here; a later StartWave has to do it.
    if (gameObject()->activeInHierarchy()) StartCoroutine(CoDeploy(), kDeployTask);
}

eng::Task csMoveTurret::CoDeploy() {
    for (;;) {
        csHero* h = m_lpHero.get();
        if (!h || h->ISPREVIEW()) co_return;
        const csCollisionManager* sensor = h->MYGAMEMANAGER();
        const csGameManager* gm = sensor ? sensor->GetComponent<csGameManager>() : nullptr;
        // Between waves the loop skips the deployment but keeps waiting in the same rhythm, so it
        // needs no signal to carry on.
        if (gm && gm->ISWAVING()) DeployTurret();
        const float wait = m_lpSkill ? m_lpSkill->ATTACKDATA1 : 0.f;
        // No interval: one deployment per wave start, not one per frame.
        if (wait <= 0.f) co_return;
        co_await eng::WaitSeconds(wait);
    }
}

void csMoveTurret::DeployTurret() {
    const jsAttackMissile* m = Missile(0);
    csHero* h = m_lpHero.get();
    if (!m || !h || !m_pfTurret) return;
    for (const eng::Ref<eng::Transform>& ref : m_arrPoints) {
        if (!ref) continue;
        // A point decides whether there is a turret, not where: with three set points, three
        // turrets appear at this component's own position.
        eng::GameObject* o = eng::Instantiate(m_pfTurret, nullptr, transform()->position());
        if (!o) continue;
        // InitMoveturret loads the template only from an existing record, so the m_pfTurret check
        // above also covers the use of m_lpSkill here.
        o->AddComponent<csTurret>()->InitTurret(h, transform()->eulerAngles(), m->UNIQINDEX, *m, m_fLifetime,
                                                m_lpSkill->ATTACKDATA2, m_fCoefficient, m_fPower,
                                                h->PASSIVEADDPOWER(m_fCoefficient * m_fPower), true,
                                                m_fShootinterval, csSkillvalues::ATTACK_PASSIVE);
    }
}
