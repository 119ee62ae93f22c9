/*
 * Answers a kill by the hero with a delayed, chance-based missile at the place of death.
 * InitSplash stores the record and power, Start resolves the missile data and template from that
 * record, and DeadMonster starts a coroutine that rolls and launches. InitSplash has to come
 * before Start, or the record has to be set already, since without a first missile row no template
 * is found and nothing fires.
 */
#include "game/battle/skills/csSplash.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"

namespace {
constexpr float kSplashDelay = 0.1f;
}

void csSplash::InitSplash(std::shared_ptr<const jsOperatorskill> skill, csHero* owner, eng::Transform* anchor,
                          float power, float coefficient) {
    Keep(owner, std::move(skill), anchor);
    m_fPower = power;
    m_fCoefficient = coefficient;
}

void csSplash::Start() {
    const jsAttackMissile* m = MT0();
    m_lpMissiledata = m ? csSkillmissile::Missiledata(m->UNIQINDEX) : nullptr;
    m_pfMissile = m_lpMissiledata ? csSkillmissile::Template(m_lpMissiledata->PREFAB) : nullptr;
}

void csSplash::DeadMonster(const csCharacter* unit, const csCharacter* killer) {
    const csHero* hero = HERO();
    if (!unit || !hero || killer != hero || !hero->gameObject()->activeInHierarchy()) return;
    // Position and rotation are copied now because the dead unit may be destroyed before the delay
    // ends.
    StartCoroutine(CoSplash(unit->transform()->position(), unit->transform()->rotation()));
}

eng::Task csSplash::CoSplash(eng::Vector3 position, eng::Quaternion rotation) {
    co_await eng::WaitSeconds(kSplashDelay);
    // The row is looked up again after the wait instead of being kept across it.
    const jsAttackMissile* m = MT0();
    if (!m_pfMissile || !m || !m_lpSkill) co_return;
    // DATA2 is the chance in percent: at 30 a roll of 45 ends here, at 100 no roll can exceed it,
    // and a negative value always misses.
    if (eng::Random::Range(0.f, 100.f) > DATA2()) co_return;
    csSkillmissile::Shot shot;
    shot.shooter = m_lpOwner.get();
    shot.data = m_lpMissiledata;
    shot.speed = m->SPEED;
    shot.dist = m->DIST;
    shot.time = m->TIME;
    shot.coefficient = m_fCoefficient;
    // The shot's addpower is left at 0 and its kind at ATTACK_PASSIVE.
    shot.power = m_fPower;
    shot.launcher = m_tfAnchor.get();
    shot.dead = csSkillmissile::Deadmissile(*m);
    shot.rangetype = m_lpSkill->RANGETYPE;
    shot.glove = m_lpSkill->GLOVEIGNORE;
    csSkillmissile::Launch(m_pfMissile, csSkillmissile::Container(), position, rotation.eulerAngles(), shot);
}
