/*
 * Multiplies the remaining time of matching ailments found among a unit's child objects.
 * InitTwiceWeird resolves the ailment row, CheckTarget lengthens and records each match, and the
 * cleanup coroutine drops records whose ailment is gone. ShowStriker and HideStriker both empty
 * the record.
 */
#include "game/battle/skills/csTwiceWeird.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csStriker.h"
#include "game/battle/csWeird.h"

void csTwiceWeird::InitTwiceWeird(std::shared_ptr<const jsStrikerskill> row, csStriker* striker,
                                  csHero* hero) {
    Keep(std::move(row), striker, striker, hero);
    m_lpWeirddata = nullptr;
    if (const csJsondatas* data = csJsondatas::INSTANCE.get()) {
        const auto it = data->m_hashStrikerweirddata.find(Data3());
        if (it != data->m_hashStrikerweirddata.end()) m_lpWeirddata = it->second;
    }
    m_arrWeirds.reserve(kWeirdReserve);
}

bool csTwiceWeird::CheckTarget(csCharacter* unit) {
    const jsAttackMissile* m = MT0();
    if (!unit || !m_lpWeirddata || !m) return true;
    // The fraction is cut off: a TIME of 2.9 gives 2, so 3 seconds left become 6.
    const int32_t times = static_cast<int32_t>(m->TIME);
    const eng::GameObject* o = unit->gameObject();
    for (int i = 0; i < o->childCount(); ++i) {
        const eng::GameObject* c = o->GetChild(i);
        if (c->name() != "WEIRD") continue;
        csWeird* w = c->GetComponent<csWeird>();
        if (!w || !w->m_lpWeirddata || w->m_lpWeirddata->TYPEINDEX != m_lpWeirddata->TYPEINDEX) continue;
        const bool seen = std::any_of(m_arrWeirds.begin(), m_arrWeirds.end(),
                                      [w](const eng::Ref<csWeird>& r) { return r.get() == w; });
        // Without this check each further hit would multiply the same ailment again.
        if (seen) continue;
        w->REMAINTIME(w->REMAINTIME() * times);
        m_arrWeirds.emplace_back(w);
    }
    return true;
}

void csTwiceWeird::ShowStriker() {
    // Forgetting the old entries lets an ailment that is still running be lengthened once more
    // after a new call-out.
    m_arrWeirds.clear();
    StopCoroutine(kCleanupTask);
    if (CanRun()) StartCoroutine(CoCleanup(), kCleanupTask);
}

void csTwiceWeird::HideStriker() {
    StopCoroutine(kCleanupTask);
    m_arrWeirds.clear();
}

eng::Task csTwiceWeird::CoCleanup() {
    for (;;) {
        const auto gone = std::find_if(m_arrWeirds.begin(), m_arrWeirds.end(),
                                       [](const eng::Ref<csWeird>& r) { return !r; });
        // Removes at most one dead entry per frame; the loop itself ends only when the coroutine
        // is stopped.
        if (gone != m_arrWeirds.end()) m_arrWeirds.erase(gone);
        co_await eng::NextFrame();
    }
}
