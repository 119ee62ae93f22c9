/*
 * Holds the helpers skills use to make missiles, and the base members a passive skill keeps.
 * Missiletype and Missiledata find the rows, Template loads the prefab, and Launch puts a
 * csMissile on a new object and fills it from a Shot. A failed lookup gives null, and Launch
 * answers a null template with null.
 */
#include "game/battle/skills/csSkillmissile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/data/csJsondatas.h"

namespace csSkillmissile {

// The pointer goes into the skill's own vector, so it is good only while the skill lives.
const jsAttackMissile* Missiletype(const jsOperatorskill* skill, size_t i) {
    return skill && skill->MISSILETYPE && skill->MISSILETYPE->size() > i ? &(*skill->MISSILETYPE)[i]
                                                                         : nullptr;
}

std::shared_ptr<jsMissiledata> Missiledata(int32_t index) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return nullptr;
    const auto it = data->m_hashMissiles.find(index);
    return it != data->m_hashMissiles.end() ? it->second : nullptr;
}

const eng::ObjectTemplate* Template(const jsText& name) {
    if (!name || name->empty()) return nullptr;
    std::string path = "Prefabs/Missile/";
    path += *name;
    return eng::Resources::Load<eng::ObjectTemplate>(path);
}

// Mode 1 with ANGLE 10 gives -10 or 10; mode 2 draws a size from 0 to 10, then a sign.
float Jitter(const jsMissile& row) {
    float s = 0;
    if (row.ANGLEMODE == 1)
        s = row.ANGLE;
    else if (row.ANGLEMODE == 2)
        s = eng::Random::Range(0.f, row.ANGLE);
    else
        return 0;
    return eng::Random::Range(0, 2) == 0 ? -s : s;
}

// An inactive manager object counts as none.
eng::GameObject* Container() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* holder = gm ? gm->m_MissileManager.get() : nullptr;
    return holder && holder->activeInHierarchy() ? holder : nullptr;
}

// Converting a float outside the int32_t range is undefined, so the value is clamped to 1e9 first;
// NaN and infinity give 0, and -2.7 gives -2.
int32_t Trunc(float value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(value), -1e9f, 1e9f));
}

csMissile* Launch(const eng::ObjectTemplate* tmpl, eng::GameObject* parent, eng::Vector3 position,
                  eng::Vector3 euler, const Shot& s) {
    if (!tmpl) return nullptr;
    eng::GameObject* obj = eng::Instantiate(tmpl, parent, position, eng::Quaternion::Euler(euler));
    if (!obj) return nullptr;
    csMissile* missile = obj->AddComponent<csMissile>();
    missile->InitMissile(true, s.shooter, s.data, s.speed, s.dist, s.time, s.coefficient, s.power, s.pierce,
                         s.interval, s.launcher, s.dead, s.rangetype, s.glove, s.longarmor, s.crasharmor,
                         s.kind, s.addpower, false, s.pull, s.pulldata, false, nullptr);
    return missile;
}

}  // namespace csSkillmissile

// Null both when there is no owner and when it is not a csHero, so callers must test the result.
csHero* csPassivecomponent::HERO() const { return dynamic_cast<csHero*>(m_lpOwner.get()); }

float csPassivecomponent::ADDPOWEROF(float x) const {
    csCharacter* owner = m_lpOwner.get();
    return owner ? owner->PASSIVEADDPOWER(x) : 0.f;
}

void csPassivecomponent::Keep(csCharacter* owner, std::shared_ptr<const jsOperatorskill> skill,
                              eng::Transform* anchor) {
    m_lpOwner = owner;
    m_lpSkill = std::move(skill);
    m_tfAnchor = anchor;
}
