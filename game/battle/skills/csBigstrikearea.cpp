/*
 * Fires a volley each time SHOOTDELTATIME of battle time has built up. InitBigstrikearea finds the
 * missile row and template, FixedUpdate runs the timer, and Volley fills one shot record and
 * launches it SHOOTCOUNT times from each child of the anchor named by AXISNAME.
 */
#include "game/battle/skills/csBigstrikearea.h"

#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"

void csBigstrikearea::InitBigstrikearea(std::shared_ptr<const jsOperatorskill> skill, csHero* owner,
                                        eng::Transform* anchor, float power, float coefficient) {
    Keep(owner, std::move(skill), anchor);
    m_fPower = power;
    m_fCoefficient = coefficient;
    // The row and its template are looked up once: the volley repeats all battle.
    const jsAttackMissile* m = MT0();
    m_lpMissiledata = m ? csSkillmissile::Missiledata(m->UNIQINDEX) : nullptr;
    m_pfMissile = m_lpMissiledata ? csSkillmissile::Template(m_lpMissiledata->PREFAB) : nullptr;
}

void csBigstrikearea::FixedUpdate() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    const jsAttackMissile* m = MT0();
    // Returning before the timer is touched means a pause keeps the time already counted.
    if (!gm || !gm->ISGAMETIMING() || !m) return;
    m_fTimer += eng::Time::deltaTime;
    if (m_fTimer < m->SHOOTDELTATIME) return;
    Volley();
    // The timer goes back to zero and drops any time past the mark, so the gap between volleys is
    // never shorter than SHOOTDELTATIME. It restarts even if Volley had nothing to launch.
    m_fTimer = 0;
}

void csBigstrikearea::Volley() {
    // The row is used without a check because FixedUpdate, the caller, has already returned if it
    // is null.
    const jsAttackMissile& m = *MT0();
    eng::Transform* anchor = m_tfAnchor.get();
    if (!m_pfMissile || !anchor || !m_lpSkill) return;
    const std::string_view axis = m.AXISNAME ? std::string_view(*m.AXISNAME) : std::string_view();
    csSkillmissile::Shot shot;
    shot.shooter = m_lpOwner.get();
    shot.data = m_lpMissiledata;
    shot.speed = m.SPEED;
    shot.time = m.TIME;
    shot.coefficient = m_fCoefficient;
    shot.power = m_fPower;
    shot.pierce = m.ISNDAMAGE;
    shot.interval = m.NDAMAGETIME;
    shot.dead = csSkillmissile::Deadmissile(m);
    shot.rangetype = m_lpSkill->RANGETYPE;
    shot.glove = m_lpSkill->GLOVEIGNORE;
    shot.addpower = ADDPOWEROF(m_fPower);
    shot.pull = m.ISPULL;
    shot.pulldata = m.PULLDATA;
    for (int i = 0; i < anchor->childCount(); ++i) {
        eng::Transform* child = anchor->GetChild(i);
        // Without an AXISNAME the view is empty, so a child that has a name is skipped.
        if (child->gameObject()->name() != axis) continue;
        shot.launcher = child;
        // The shots of one muzzle all start at the same place and angle.
        for (int32_t n = 0; n < m.SHOOTCOUNT; ++n)
            csSkillmissile::Launch(m_pfMissile, csSkillmissile::Container(), child->position(),
                                   child->eulerAngles(), shot);
    }
}
