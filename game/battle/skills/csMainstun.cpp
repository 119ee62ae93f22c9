/*
 * IsStun rolls the chance, slows the unit and starts CoStun, which undoes the slow when the time
 * is up and hands the unit to CoStunGuard. A unit thus moves from m_arrStunned to m_arrGuarded and
 * then off both lists, and being on either one blocks another stun. The coroutines hold handles,
 * not bare pointers, because a unit may vanish while they wait.
 */
#include "game/battle/skills/csMainstun.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csHero.h"

namespace {

bool Listed(const std::vector<eng::Ref<csCharacter>>& list, const csCharacter* unit) {
    return std::any_of(list.begin(), list.end(), [unit](const auto& r) { return r.get() == unit; });
}

void Unlist(std::vector<eng::Ref<csCharacter>>& list, const csCharacter* unit) {
    // Units that vanished leave empty handles; they go too.
    std::erase_if(list, [unit](const auto& r) { return !r || r.get() == unit; });
}

}  // namespace

void csMainstun::InitMainstun(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor, float a,
                              float b, const csSkillvalues::Acts* acts) {
    // The record must not be null, as ATTACKDATA3 is read from it below.
    Keep(nullptr, std::move(skill), anchor);
    const jsAttackMissile* m = MT0();
    m_fChance = csSkillvalues::ApplyActs(acts, "MISSILETYPE[0].DIST", m ? m->DIST : 0.f);
    m_fStuntime = csSkillvalues::ApplyActs(acts, "MISSILETYPE[0].TIME", m ? m->TIME : 0.f);
    m_fGuardtime = csSkillvalues::ApplyActs(acts, "COOLTIME2.CHANGE", DATA2());
    m_fAddpower = std::ceil(a * b);
    m_pfStuneffect = csSkillmissile::Template(m_lpSkill->ATTACKDATA3);
}

bool csMainstun::IsStun(csCharacter* unit) {
    if (!unit) return false;
    if (Listed(m_arrStunned, unit) || Listed(m_arrGuarded, unit)) return false;
    if (eng::Random::Range(0.f, 100.f) > m_fChance) return false;
    // Added to the present value, not set, so that slows from elsewhere survive when CoStun
    // subtracts the same amount.
    unit->SPEEDDOWN(unit->SPEEDDOWN() + kStunslow);
    unit->ROTATEDOWN(unit->ROTATEDOWN() + kStunslow);
    Unlist(m_arrStunned, nullptr);
    m_arrStunned.emplace_back(unit);
    float duration = m_fStuntime;
    // DATA1 is the share taken off for heroes and bosses: 1 s at 0.5 becomes 0.5 s.
    if (dynamic_cast<const csHero*>(unit) || unit->ISBOSS()) duration -= duration * DATA1();
    eng::GameObject* effect = m_pfStuneffect ? eng::Instantiate(m_pfStuneffect, unit->gameObject(),
                                                                unit->transform()->position(), {})
                                             : nullptr;
    StartCoroutine(CoStun(unit, duration, effect));
    return true;
}

eng::Task csMainstun::CoStun(eng::Ref<csCharacter> unit, float duration, eng::Ref<eng::GameObject> effect) {
    co_await eng::WaitSeconds(duration);
    csCharacter* u = unit.get();
    if (!u || !Listed(m_arrStunned, u)) {
        Unlist(m_arrStunned, nullptr);
        if (eng::GameObject* fx = effect.get()) eng::Destroy(fx);
        co_return;
    }
    u->SPEEDDOWN(u->SPEEDDOWN() - kStunslow);
    u->ROTATEDOWN(u->ROTATEDOWN() - kStunslow);
    Unlist(m_arrStunned, u);
    if (eng::GameObject* fx = effect.get()) eng::Destroy(fx);
    // The guard starts only when the stun ends, so a 1 s stun and a 2 s guard block the unit for
    // about 3 s.
    m_arrGuarded.emplace_back(u);
    StartCoroutine(CoStunGuard(unit, m_fGuardtime));
}

eng::Task csMainstun::CoStunGuard(eng::Ref<csCharacter> unit, float seconds) {
    co_await eng::WaitSeconds(seconds);
    // If the unit is gone this still clears its empty handle.
    Unlist(m_arrGuarded, unit.get());
}
