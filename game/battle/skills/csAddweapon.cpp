/*
 * Fires an extra gun's volleys from the named children of an anchor for as long as its hero is
 * active. Setting it up stores the figures and starts one endless coroutine, which holds between
 * waves and otherwise repeats volleys and a pause. That coroutine ends for good once the hero is
 * gone or inactive, so StartWave is what brings the gun back.
 */
#include "game/battle/skills/csAddweapon.h"

#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"

void csAddweapon::InitAddweapon(csHero* owner, std::shared_ptr<const jsOperatorskill> skill,
                                eng::Transform* anchor, float coefficient, float power,
                                const csSkillvalues::Acts* acts) {
    Keep(owner, std::move(skill), anchor);
    m_fCoefficient = coefficient;
    m_fPower = power;
    const jsAttackMissile* m = MT0();
    m_fInterval =
        csSkillvalues::ApplyActs(acts, "MISSILETYPE[0].SHOOTDELTATIME", m ? m->SHOOTDELTATIME : 0.f);
    StartCoroutine(CoShoot(), kShootTask);
}

void csAddweapon::StartWave() {
    // Stopping first keeps a single loop alive; a second one would double the shots.
    StopCoroutine(kShootTask);
    StartCoroutine(CoShoot(), kShootTask);
}

eng::Task csAddweapon::CoShoot() {
    static const jsAttackMissile none;
    for (;;) {
        const csHero* hero = HERO();
        if (!hero || !hero->gameObject()->activeInHierarchy()) co_return;
        // Tested just between cycles, so volleys already begun are finished after the wave ends.
        if (const csGameManager* gm = csGameManager::INSTANCE.get(); gm && !gm->ISWAVING()) {
            co_await eng::NextFrame();
            continue;
        }
        const jsAttackMissile* mp = MT0();
        const jsAttackMissile& m = mp ? *mp : none;
        // The gun's own row: ATTACKDATA1, not the first missile row's index.
        const std::shared_ptr<jsMissiledata> row =
            csSkillmissile::Missiledata(csSkillmissile::Trunc(DATA1()));
        const eng::ObjectTemplate* tmpl = row ? csSkillmissile::Template(row->PREFAB) : nullptr;
        const std::string_view axis = m_lpSkill && m_lpSkill->ATTACKDATA3
                                          ? std::string_view(*m_lpSkill->ATTACKDATA3)
                                          : std::string_view();
        const jsOperatorskill* basic = hero->m_lpBasicskill.get();
        // Filled once a cycle, so a change to the hero's basic skill reaches the shots with the
        // next cycle.
        csSkillmissile::Shot shot;
        shot.shooter = m_lpOwner.get();
        shot.data = row;
        shot.speed = m.SPEED;
        shot.dist = m.DIST;
        shot.time = m.TIME;
        shot.coefficient = m_fCoefficient;
        shot.power = m_fPower;
        shot.pierce = m.ISNDAMAGE;
        shot.interval = m.NDAMAGETIME;
        shot.launcher = m_tfAnchor.get();
        shot.dead = csSkillmissile::Deadmissile(m);
        shot.glove = basic ? basic->GLOVEIGNORE : 0.f;
        shot.longarmor = basic ? basic->LONGARMORIGNORE : 0.f;
        shot.crasharmor = basic ? basic->CRASHARMORIGNORE : 0.f;
        shot.addpower = ADDPOWEROF(m_fCoefficient * m_fPower);
        shot.pull = m.ISPULL;
        shot.pulldata = m.PULLDATA;
        for (int32_t v = 0; v < m.SHOOTCOUNT; ++v) {
            // Fetched again for each volley, as the anchor may go during a wait. The volley then
            // fires nothing but keeps its time.
            eng::Transform* anchor = m_tfAnchor.get();
            for (int i = 0; tmpl && anchor && i < anchor->childCount(); ++i) {
                eng::Transform* child = anchor->GetChild(i);
                if (child->gameObject()->name() != axis) continue;
                eng::Vector3 e = child->eulerAngles();
                e.z += csSkillmissile::Jitter(m);
                csSkillmissile::Launch(tmpl, csSkillmissile::Container(), child->position(), e, shot);
            }
            co_await eng::WaitSeconds(m_fInterval);
        }
        // Comes on top of the wait after the last volley: two volleys 0.25 s apart and a 2 s pause
        // start a new cycle every 2.5 s.
        co_await eng::WaitSeconds(DATA2());
    }
}
