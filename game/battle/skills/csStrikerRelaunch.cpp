/*
 * Splits a passive hit by one particular missile type into two new shots that leave the hit point
 * at mirrored angles. Setup stores the missile data and loads its template; each hit is then
 * filtered, and the shots draw their values from the striker's weapon, its basic skill and this
 * skill's row.
 */
#include "game/battle/skills/csStrikerRelaunch.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMissile.h"
#include "game/battle/csStriker.h"

void csStrikerRelaunch::InitStrikerRelaunch(std::shared_ptr<const jsStrikerskill> row, csStriker* striker,
                                            csHero* hero, csShared<jsMissiledata> missiledata) {
    Keep(std::move(row), striker, striker, hero);
    m_lpMissiledata = std::move(missiledata);
    // Cleared first so that a repeated setup without a usable prefab name does not keep the old
    // template.
    m_pfMissile = nullptr;
    if (m_lpMissiledata && m_lpMissiledata->PREFAB && !m_lpMissiledata->PREFAB->empty())
        m_pfMissile =
            eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + *m_lpMissiledata->PREFAB);
}

void csStrikerRelaunch::OnHitMonster(csMissile* missile, const jsMissiledata* data, eng::Vector3 hit,
                                     eng::Vector3 angles, csCharacter* unit, bool /*main*/, bool relaunched) {
    csStriker* s = m_lpStriker.get();
    // The data is compared by address, so another record with equal values does not count. Hits
    // flagged as relaunched stop here and cannot start further pairs.
    if (!missile || !s || relaunched || !m_lpMissiledata || data != m_lpMissiledata.get()) return;
    if (missile->m_iHeroattacktype != csSkillvalues::ATTACK_PASSIVE) return;
    const eng::ObjectTemplate* tmpl = m_pfMissile;
    const jsStrikerWeapondata* weapon = s->WEAPONDATA();
    const jsStrikerskill* basic = s->m_lpStrikerBasicskill.get();
    if (!tmpl || !weapon || !basic) return;
    const csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* holder = gm ? gm->m_MissileManager.get() : nullptr;
    // An inactive container is not used as the parent.
    if (holder && !holder->activeInHierarchy()) holder = nullptr;
    const jsAttackMissile* m = MT0();
    const float coefficient = m ? m->POWER : 0.f;
    // The power comes from the missile that hit, while the coefficient is this row's POWER, or 0
    // without a row.
    const float power = missile->MISSILEPOWER();
    const jsDeadMissile* dead = weapon->DEADMISSILE ? &*weapon->DEADMISSILE : nullptr;
    // Only z is turned: an incoming angle of 90 gives 90 + kSpread and 90 - kSpread.
    for (const float turn : {kSpread, -kSpread}) {
        const eng::Vector3 at{angles.x, angles.y, angles.z + turn};
        eng::GameObject* o = eng::Instantiate(tmpl, holder, hit, eng::Quaternion::Euler(at));
        if (!o) continue;
        auto* shot = o->AddComponent<csMissile>();
        // The shot starts at the hit point, so the unit just struck is excluded before the missile
        // is initialised.
        shot->AddIngnoreCharacter(unit);
        shot->InitMissile(true, s, m_lpMissiledata, weapon->SPEED, weapon->DIST, weapon->TIME, coefficient,
                          power, weapon->ISNDAMAGE, weapon->NDAMAGETIME, nullptr, dead, basic->RANGETYPE,
                          basic->GLOVEIGNORE, basic->LONGARMORIGNORE, basic->CRASHARMORIGNORE, 0, 0.f, true,
                          weapon->PULLTYPE, weapon->PULLDATA, true, nullptr);
    }
}
