/*
 * Answers a monster's death with a burst of missiles, at most one per cooldown. InitBleeddead
 * finds the missile template and the launch points and makes the component ready. OnDeadmonster
 * checks readiness, distance and bleeding, launches the burst and clears m_bReady, which CoRearm
 * sets again after m_fCooltime.
 */
#include "game/battle/skills/csBleeddead.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csWeird.h"

namespace {

// Looks at the unit's direct children named WEIRD for one whose data has the kind kBleed. A child
// of another kind doesn't end the search, as a later one may still match.
bool Bleeds(const eng::GameObject* unit) {
    for (int i = 0; i < unit->childCount(); ++i) {
        const eng::GameObject* c = unit->GetChild(i);
        if (c->name() != "WEIRD") continue;
        const auto* w = c->GetComponent<csWeird>();
        if (w && w->m_lpWeirddata && w->m_lpWeirddata->TYPEINDEX == csBleeddead::kBleed) return true;
    }
    return false;
}

}  // namespace

void csBleeddead::InitBleeddead(eng::GameObject* anchor, std::shared_ptr<const jsStrikerskill> row,
                                csCharacter* owner, float power, float range, float cooltime) {
    Keep(std::move(row), owner, nullptr, nullptr);
    m_fPower = power;
    m_fRange = range;
    m_fCooltime = cooltime;
    m_bReady = true;
    const jsAttackMissile* m = MT0();
    m_lpMissiledata = m ? MissileRow(m->UNIQINDEX) : nullptr;
    m_pfMissile = nullptr;
    if (m_lpMissiledata && m_lpMissiledata->PREFAB && !m_lpMissiledata->PREFAB->empty())
        m_pfMissile =
            eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + *m_lpMissiledata->PREFAB);
    m_arrPoints.clear();
    // Points are collected once, so a child added to the anchor later isn't used until the next
    // InitBleeddead. With no AXISNAME the list stays empty.
    if (anchor && m && m->AXISNAME)
        for (int i = 0; i < anchor->childCount(); ++i)
            if (eng::GameObject* c = anchor->GetChild(i); c->name() == *m->AXISNAME)
                m_arrPoints.emplace_back(c->transform());
}

void csBleeddead::OnDeadmonster(csCharacter* monster, csHero* hero) {
    if (!m_bReady || !monster || !hero) return;
    const eng::Vector3 a = monster->transform()->position();
    const eng::Vector3 b = hero->transform()->position();
    // Distance is taken in the x-y plane and ignores z. Offsets of 3 and 4 give 5, which still
    // passes with a range of 5, as only a greater distance is refused.
    if (std::hypot(a.x - b.x, a.y - b.y) > m_fRange) return;
    if (!Bleeds(monster->gameObject())) return;
    const jsAttackMissile* m = MT0();
    const csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* holder = gm ? gm->m_MissileManager.get() : nullptr;
    if (m && m_pfMissile) {
        const jsStrikerskill& row = *m_lpStrikerskill;
        const jsDeadMissile* dead = m->DEADMISSILE ? &*m->DEADMISSILE : nullptr;
        for (const eng::Ref<eng::Transform>& ref : m_arrPoints) {
            eng::Transform* point = ref.get();
            // The points were stored at set-up and may be gone by now, so each is checked at every
            // burst.
            if (!point) continue;
            eng::GameObject* o = eng::Instantiate(m_pfMissile, holder, point->position(), point->rotation());
            if (!o) continue;
            o->AddComponent<csMissile>()->InitMissile(
                false, m_lpOwner.get(), m_lpMissiledata, m->SPEED, m->DIST, m->TIME, m->POWER, m_fPower, 0,
                0.f, point, dead, row.RANGETYPE, row.GLOVEIGNORE, row.LONGARMORIGNORE, row.CRASHARMORIGNORE,
                csSkillvalues::ATTACK_PASSIVE, 0.f, false, 0, 0.f, false, nullptr);
        }
    }
    // The cooldown is spent even if no missile was launched, for example with no template or no
    // launch points.
    m_bReady = false;
    if (CanRun()) StartCoroutine(CoRearm(), kRearmTask);
}

eng::Task csBleeddead::CoRearm() {
    co_await eng::WaitSeconds(m_fCooltime);
    m_bReady = true;
}
