/*
 * Resolves ATTACKDATA3 to an ailment kind once at set-up, for WEIRDTYPE to report. ShowStriker
 * only plays the effect, for MT0's TIME.
 */
#include "game/battle/skills/csWeirdCooltime.h"

#include <utility>

#include "game/battle/csHero.h"
#include "game/battle/csStriker.h"

void csWeirdCooltime::InitWeirdCooltime(std::shared_ptr<const jsStrikerskill> row, csStriker* striker,
                                        csHero* hero) {
    Keep(std::move(row), striker, striker, hero);
    // Reset first, so a repeated set-up with a missing row does not keep the earlier kind.
    m_iWeirdtype = kNoKind;
    if (const csJsondatas* data = csJsondatas::INSTANCE.get()) {
        const auto it = data->m_hashStrikerweirddata.find(Data3());
        if (it != data->m_hashStrikerweirddata.end() && it->second) m_iWeirdtype = it->second->TYPEINDEX;
    }
}

void csWeirdCooltime::ShowStriker() {
    const jsAttackMissile* m = MT0();
    csStriker* s = m_lpStriker.get();
    if (m && m->ATTACKANINAME && s) ShowEffect(*m->ATTACKANINAME, s->gameObject(), m->TIME);
}
