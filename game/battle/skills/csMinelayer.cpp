/*
 * Sets up a mine-laying skill and builds the single mines of a batch. Keep has to run first: it
 * stores the skill values and resolves the missile data, the templates and the launch points that
 * LayBatch later walks. For each shot LayBatch calls LayOne, which places one missile ahead of the
 * point and may hang a chaser on it. A missing mine template or an empty point list means that no
 * mine is laid.
 */
#include "game/battle/skills/csMinelayer.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/csChase.h"
#include "game/battle/skills/csTurret.h"

void csMinelayer::Keep(std::shared_ptr<const jsOperatorskill> skill, csHero* owner, eng::Transform* anchor,
                       float power, float coefficient) {
    m_lpSkill = std::move(skill);
    m_lpOwner = owner;
    m_tfAnchor = anchor;
    m_fPower = power;
    m_fCoefficient = coefficient;
    // Cleared before the early return below, so a second set-up with a skill that has no missile
    // row does not keep the old mine or points.
    m_lpMissiledata = nullptr;
    m_pfMine = nullptr;
    m_arrPoints.clear();
    const jsAttackMissile* m = Missile(0);
    if (!m) return;
    if (const csJsondatas* data = csJsondatas::INSTANCE.get()) {
        const auto it = data->m_hashMissiles.find(m->UNIQINDEX);
        if (it != data->m_hashMissiles.end()) m_lpMissiledata = it->second;
    }
    if (m_lpMissiledata && m_lpMissiledata->PREFAB && !m_lpMissiledata->PREFAB->empty())
        m_pfMine = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + *m_lpMissiledata->PREFAB);
    m_pfChase = eng::Resources::Load<eng::ObjectTemplate>(kChase);
    // Looks at direct children only; several may share the name, and each match becomes a launch
    // point of its own. Without an AXISNAME the list stays empty.
    if (anchor && m->AXISNAME)
        for (int i = 0; i < anchor->childCount(); ++i)
            if (eng::Transform* c = anchor->GetChild(i); c->gameObject()->name() == *m->AXISNAME)
                m_arrPoints.emplace_back(c);
}

// Null when there is no skill, no missile list or no row i. The pointer leads into the record
// m_lpSkill holds, so it is good only as long as that record lives.
const jsAttackMissile* csMinelayer::Missile(size_t i) const {
    const jsOperatorskill* k = m_lpSkill.get();
    return k && k->MISSILETYPE && k->MISSILETYPE->size() > i ? &(*k->MISSILETYPE)[i] : nullptr;
}

float csMinelayer::PointAngle(const eng::Transform* point) { return point->eulerAngles().z; }

// Null when the mine cannot be made; LayBatch skips it but still turns the angle, so the later
// mines keep their places in the fan.
csMissile* csMinelayer::LayOne(eng::Transform* point, float angle, float speed, float addpower) {
    const jsAttackMissile* m = Missile(0);
    if (!m_pfMine || !m) return nullptr;
    const float rad = angle * std::numbers::pi_v<float> / 180.f;
    // Angle 0 points along +y and grows counterclockwise: at 90 degrees this is (-1, 0), so the
    // mine lies DIST to the left of the point.
    const eng::Vector3 up{-std::sin(rad), std::cos(rad), 0.f};
    const eng::Vector3 euler = point->eulerAngles();
    const csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* holder = gm ? gm->m_MissileManager.get() : nullptr;
    // Parented to the missile holder and not to the point, so a laid mine does not travel with the
    // hero. Only the z angle is replaced; x and y tilt come from the point.
    eng::GameObject* o = eng::Instantiate(m_pfMine, holder, point->position() + up * m->DIST,
                                          eng::Quaternion::Euler({euler.x, euler.y, angle}));
    if (!o) return nullptr;
    // Missile(0) gave a row above, so m_lpSkill cannot be null here.
    const jsOperatorskill& k = *m_lpSkill;
    const jsDeadMissile* dead = m->DEADMISSILE ? &*m->DEADMISSILE : nullptr;
    auto* mine = o->AddComponent<csMissile>();
    mine->InitMissile(true, m_lpOwner.get(), m_lpMissiledata, speed, 0.f, m->TIME, m_fCoefficient, m_fPower,
                      0, 0.f, point, dead, k.RANGETYPE, k.GLOVEIGNORE, 0.f, 0.f,
                      csSkillvalues::ATTACK_PASSIVE, addpower, false, 0, 0.f, false, nullptr);
    // Without a second missile type the mine does not chase.
    if (const jsAttackMissile* chase = Missile(1); chase && m_pfChase)
        if (eng::GameObject* c = eng::Instantiate(m_pfChase, o, o->transform()->position())) {
            // Takes the csChase the template already carries, and adds one only if there is none.
            auto* chaser = c->GetComponent<csChase>();
            if (!chaser) chaser = c->AddComponent<csChase>();
            chaser->InitChase(chase->TIME, chase->SPEED, chase->DIST, m_lpOwner.get());
        }
    return mine;
}
