/*
 * Fills the ailment descriptor from a skill row; when the row has no tag, the earlier descriptor
 * and level stay as they were.
 */
#include "game/battle/skills/csFrozen.h"

#include "game/battle/csCharacter.h"

void csFrozen::InitWeird(const jsStrikerskill& skill, csCharacter* source, float value, int32_t level) {
    if (!skill.MISSILETYPE || skill.MISSILETYPE->empty()) return;
    const jsAttackMissile& mt0 = skill.MISSILETYPE->front();
    if (!mt0.WEIRD || mt0.WEIRD->empty()) return;
    m_Weird = csWeirdtag(mt0.WEIRD->front());
    m_Weird.m_fPower = value;
    m_Weird.m_fRate = 1.f;
    m_Weird.m_lpAttacker = source;
    m_iLevel = level;
}
