/*
 * Places a ring of missile objects round this object, spins them by turning the parent, and keeps
 * a timed slow on units the knives touch. InitCircleknife clears the previous ring and makes the
 * new knives children of this object, so a single Rotate in FixedUpdate carries them all. HitEnemy
 * adds the slow to the unit and an entry to m_hashSlowed; FixedUpdate counts that entry down and
 * then takes the slow off again. An entry therefore stands for one slow not yet given back, which
 * is what OnDestroy relies on.
 */
#include "game/battle/skills/csCircleknife.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/data/csJsondatas.h"

void csCircleknife::InitCircleknife(std::shared_ptr<const jsOperatorskill> skill, csHero* hero,
                                    float coefficient, float power, float turnspeed, float addpower,
                                    const csSkillvalues::Acts* acts, int32_t attackkind, float slow) {
    // The old knives go before any early return below, so a set-up that fails leaves no ring
    // instead of a stale one.
    DestoryCircleknife();
    m_lpSkill = std::move(skill);
    m_lpOwner = hero;
    m_fCoefficient = coefficient;
    m_fPower = power;
    m_fTurnspeed = turnspeed;
    m_fAddpower = addpower;
    m_fSlow = slow;
    const jsOperatorskill* k = m_lpSkill.get();
    const jsAttackMissile* mt0 =
        k && k->MISSILETYPE && !k->MISSILETYPE->empty() ? &k->MISSILETYPE->front() : nullptr;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!mt0 || !data) return;
    const auto it = data->m_hashMissiles.find(mt0->UNIQINDEX);
    if (it == data->m_hashMissiles.end() || !it->second || !it->second->PREFAB) return;
    const int32_t n = csSkillvalues::AddCount(acts, "MISSILETYPE[0].SHOOTCOUNT", mt0->SHOOTCOUNT);
    const auto* t = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + *it->second->PREFAB);
    if (!t || n < 1) return;
    const eng::Vector3 centre = transform()->position();
    for (int32_t i = 0; i < n; ++i) {
        // Knives are spread evenly, and a - 90 makes their up axis point outward: with n = 4,
        // knife 1 has a = 90, sits DIST above the centre and gets rotation 0.
        const float a = static_cast<float>(i) * 360.f / static_cast<float>(n);
        const float r = a * std::numbers::pi_v<float> / 180.f;
        const eng::Vector3 at{centre.x + std::cos(r) * mt0->DIST, centre.y + std::sin(r) * mt0->DIST, 0.f};
        eng::GameObject* o =
            eng::Instantiate(t, gameObject(), at, eng::Quaternion::Euler(0.f, 0.f, a - 90.f));
        if (!o) continue;
        csMissile* m = o->AddComponent<csMissile>();
        // k needs no check of its own here: mt0 is non-null only when k is.
        m->InitMissile(true, hero, it->second, turnspeed, mt0->DIST, mt0->TIME, coefficient, power,
                       mt0->ISNDAMAGE, mt0->NDAMAGETIME, transform(), nullptr, k->RANGETYPE, k->GLOVEIGNORE,
                       0.f, 0.f, attackkind, addpower, false, 0, 0.f, false, nullptr);
        m_arrKnives.emplace_back(m);
    }
}

float csCircleknife::SlowTime() const {
    const jsOperatorskill* k = m_lpSkill.get();
    return k && k->MISSILETYPE && !k->MISSILETYPE->empty() ? k->MISSILETYPE->front().TIME : 0.f;
}

void csCircleknife::HitEnemy(csCharacter* unit) {
    if (m_fSlow <= 0.f || !unit) return;
    const auto it = std::find_if(m_hashSlowed.begin(), m_hashSlowed.end(),
                                 [unit](const auto& e) { return e.first.get() == unit; });
    if (it != m_hashSlowed.end()) {
        it->second = SlowTime();  // the slow stays; its timer starts again
        return;
    }
    // The slow is added to what the unit already has, so slows from elsewhere are kept: with
    // m_fSlow = 30 a unit at 0.2 goes to 0.5, and back to 0.2 when the time is up.
    unit->SPEEDDOWN(unit->SPEEDDOWN() + m_fSlow * 0.01f);
    unit->ROTATEDOWN(unit->ROTATEDOWN() + m_fSlow * 0.01f);
    m_hashSlowed.emplace_back(unit, SlowTime());
}

void csCircleknife::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime;
    transform()->Rotate(0.f, 0.f, m_fTurnspeed * dt);
    for (auto& [ref, remaining] : m_hashSlowed) {
        csCharacter* unit = ref.get();
        if (!unit) continue;
        remaining -= dt;
        if (remaining <= 0.f) {
            unit->SPEEDDOWN(unit->SPEEDDOWN() - m_fSlow * 0.01f);
            unit->ROTATEDOWN(unit->ROTATEDOWN() - m_fSlow * 0.01f);
            // The entry is only marked here, because erasing inside the loop would invalidate its
            // iterators. The erase after the loop also drops units that no longer exist.
            ref = nullptr;
        }
    }
    std::erase_if(m_hashSlowed, [](const auto& e) { return !e.first; });
}

void csCircleknife::DestoryCircleknife() {
    for (eng::Ref<csMissile>& k : m_arrKnives)
        if (csMissile* m = k.get()) eng::Destroy(m->gameObject());
    m_arrKnives.clear();
}

// A ring removed while units are still slowed gives their speed back.
void csCircleknife::OnDestroy() {
    for (auto& [ref, remaining] : m_hashSlowed)
        if (csCharacter* unit = ref.get()) {
            unit->SPEEDDOWN(unit->SPEEDDOWN() - m_fSlow * 0.01f);
            unit->ROTATEDOWN(unit->ROTATEDOWN() - m_fSlow * 0.01f);
        }
    m_hashSlowed.clear();
    csSkillcomponent::OnDestroy();
}
