/*
 * Rolls for a critical and launches one missile for it, with m_bBusy blocking both until the
 * cooldown task clears it. Hiding the striker stops that task but leaves m_bBusy set, so
 * ShowStriker starts it again.
 */
#include "game/battle/skills/csCriticalStrike.h"

#include <utility>

#include "engine/util/Random.h"
#include "game/battle/csStriker.h"
#include "game/battle/skills/csSkillmissile.h"

void csCriticalStrike::InitCriticalStrike(std::shared_ptr<const jsStrikerskill> row, csStriker* striker,
                                          csHero* hero) {
    Keep(std::move(row), striker, striker, hero);
}

bool csCriticalStrike::IsCritical() const {
    if (m_bBusy || !m_lpStrikerskill) return false;
    return eng::Random::Range(0.f, 100.f) <= Data1();
}

csMissile* csCriticalStrike::Strike(eng::Vector3 position) {
    if (m_bBusy) return nullptr;
    // Set before the launch, so the strike counts as used even when no row, striker or missile
    // data is found and the result is null.
    m_bBusy = true;
    csMissile* missile = nullptr;
    csStriker* striker = m_lpStriker.get();
    if (const jsAttackMissile* m = MT0(); m && striker) {
        csSkillmissile::Shot shot;
        shot.shooter = striker;
        shot.data = csSkillmissile::Missiledata(m->UNIQINDEX);
        shot.speed = m->SPEED;
        shot.dist = m->DIST;
        shot.time = m->TIME;
        shot.coefficient = m->POWER;
        shot.power = striker->WEAPONPOWER();
        // The missile's power is the striker's weapon power at this moment, with the row's POWER
        // as coefficient.
        shot.dead = csSkillmissile::Deadmissile(*m);
        shot.kind = csSkillvalues::ATTACK_SKILL;
        const eng::ObjectTemplate* tmpl = shot.data ? csSkillmissile::Template(shot.data->PREFAB) : nullptr;
        missile = csSkillmissile::Launch(tmpl, csSkillmissile::Container(), position, {}, shot);
    }
    if (CanRun()) {
        StartCoroutine(CoCooltime(), kCooltimeTask);
    } else if (m_fCooltime <= 0.f) {
        m_bBusy = false;  // a hidden striker runs no task, and there is nothing to wait for
    }
    return missile;
}

void csCriticalStrike::ShowStriker() {
    // When nothing is pending there is no task to resume.
    if (!m_bBusy) return;
    // Stopping first keeps a single cooldown task under this name.
    StopCoroutine(kCooltimeTask);
    if (CanRun()) StartCoroutine(CoCooltime(), kCooltimeTask);
}

void csCriticalStrike::HideStriker() { StopCoroutine(kCooltimeTask); }

eng::Task csCriticalStrike::CoCooltime() {
    while (m_fCooltime > 0.f) co_await eng::WaitSeconds(1.f);
    m_bBusy = false;
}
