/*
 * Reports a living hero; a missing one counts as not alive.
 */
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"

bool csGameManager::IsHeroAlive() const { return m_lpHero && !m_lpHero->DEAD(); }
